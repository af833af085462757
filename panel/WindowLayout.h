// Sizes and places of the two main windows at start-up. Lengths are twips;
// the screen's size comes from the platform's services.
#pragma once

#include "app/Module1.h"

namespace platform {
class Form;
}

// A drawing-window height as the defaults file gives it: v itself when
// |v| >= 1, the screen's height for 0, that part of it for 0 < |v| < 1.
double LayoutWindowHeight(double v, double screenHeight);
// A width likewise, except that 0 makes the window as wide as it is high.
double LayoutWindowWidth(double v, double screenWidth, double windowHeight);
// A drawing offset: v rounded when not 0, else a thirtieth of the window's
// height, rounded down.
Long LayoutDrawOffset(double v, double windowHeight);

// Puts the panel to the right of the drawing window, level with its top, and
// pulls it back left when it would leave the screen's right edge. The other
// edges are not enforced.
void PlacePanel(platform::Form& panel, const platform::Form& drawing, double screenWidth);
