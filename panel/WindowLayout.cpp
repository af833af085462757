/*
 * Works out the window sizes, a drawing offset and the panel's place; the height must be known
 * first, as a zero width or offset is derived from it.
 */
#include "panel/WindowLayout.h"

#include <cmath>

#include "platform/Forms.h"

double LayoutWindowHeight(double v, double screenHeight) {
  if (std::fabs(v) >= 1) return v;
  if (v == 0) return screenHeight;
  return screenHeight * v;
}

double LayoutWindowWidth(double v, double screenWidth, double windowHeight) {
  if (std::fabs(v) >= 1) return v;
  if (v == 0) return windowHeight;
  return screenWidth * v;
}

Long LayoutDrawOffset(double v, double windowHeight) {
  if (v != 0) return vb::CLng(v);
  // A height of 10000 gives 333.3, so 333.
  return vb::CLng(vb::Int(windowHeight / 30));
}

void PlacePanel(platform::Form& panel, const platform::Form& drawing, double screenWidth) {
  // Window places are single-precision numbers, and so is the test.
  Single top = static_cast<Single>(drawing.top());
  Single left = static_cast<Single>(drawing.left()) + static_cast<Single>(drawing.width());
  Single width = static_cast<Single>(panel.width());
  // A panel 4000 wide at 12000 on a 15000 screen moves to 11000; one wider than the screen starts
  // left of 0.
  if (left + width > static_cast<Single>(screenWidth)) left = static_cast<Single>(screenWidth) - width;
  panel.move(left, top, panel.width(), panel.height());
}
