// The panel as it is designed: every control's place, size, caption and
// design value, and the wiring of the panel's own handlers. Places and sizes
// are twips within the panel's inside.
#include "panel/FrmIndstil.h"

#include <utility>
#include <vector>

namespace {

constexpr platform::Color White = 0xffffff;
constexpr platform::Color Black = 0x000000;
constexpr platform::Color Yellow = 0x00ffff;

// Text boxes are as wide as their sliders and stand 60 twips higher, so that
// in either mode one control fills the place.
constexpr double BoxWidth = 795, BoxHeight = 285, SliderHeight = 255, SliderDrop = 60;

struct SliderPlace {
  platform::ScrollBar* slider;
  platform::TextBox* box;
  double left, top;
  int min, max, largeChange, design;
};

struct Place {
  platform::Control* control;
  const char* caption;
  double left, top, width, height;
};

}  // namespace

void FrmIndstil::LayOutControls() {
  const Place places[] = {
      // Commands.
      {&Command6, "&Backgnd", 2820, 4080, 855, 315},
      {&Command7, "&Color", 2820, 4500, 855, 315},
      {&cmdInk, "In&k", 2820, 4920, 855, 315},
      {&Command4, "&Save", 2820, 5400, 855, 315},
      {&Command5, "&Load", 2820, 5820, 855, 315},
      {&Command16, "&Print", 2820, 6240, 855, 315},
      {&Command3, "&Clean", 2820, 7080, 855, 315},
      {&Command8, "&Undo", 2820, 7500, 855, 315},
      {&Command9, "Preser&ve", 2820, 7920, 855, 315},
      {&Command1, "Draw", 1860, 7080, 855, 315},
      {&Command17, "Autorun", 1860, 7500, 855, 315},
      {&Command10, "&?", 1860, 7920, 375, 315},
      {&Command2, "Exit", 2280, 7920, 435, 315},
      // Pen lists and their captions.
      {&lstPenMode, "", 1020, 5400, 1695, 315},
      {&lstPenstyle, "", 1020, 5820, 1695, 315},
      {&lstPattern, "", 1020, 6240, 1680, 315},
      {&Label4, "Pen M&ode:", 120, 5460, 855, 195},
      {&lblPenstyle, "Pen St&yle:", 120, 5880, 855, 195},
      {&lblPattern, "Patter&n:", 120, 6300, 855, 195},
      // Column headings, the hidden area between them and the marker.
      {&Label1, "X", 1320, 60, 255, 195},
      {&Label2, "Y", 2220, 60, 255, 195},
      {&Label11, "", 1680, 0, 315, 315},
      {&Label12, "", 2580, 0, 315, 195},
      // Row captions.
      {&Label13, "&Amplitude:", 120, 420, 855, 195},
      {&Label14, "&Frequency:", 120, 780, 855, 195},
      {&Label15, "Power &1:", 120, 1140, 855, 195},
      {&Label16, "Power &2:", 120, 1500, 855, 195},
      {&Label5, "&Rotation:", 120, 1860, 855, 195},
      {&Label6, "Stretc&h:", 120, 2220, 855, 195},
      {&Label7, "Ra&dius:", 120, 2580, 855, 195},
      {&Label8, "Offse&t:", 120, 2940, 855, 195},
      {&Label19, "Spiral fi&xed:", 120, 3300, 855, 195},
      {&Label20, "Spiral &move:", 120, 3660, 855, 195},
      {&Label17, "Cyclo:", 120, 4020, 855, 195},
      {&Label21, "Cyclo power:", 120, 4380, 855, 195},
      {&Label18, "Combine:", 120, 4740, 855, 195},
      {&Label3, "Pen Si&ze:", 120, 5100, 855, 195},
      // Step size and Times share the row between the pattern list and the
      // preview area.
      {&Label9, "St&ep size:", 120, 6660, 855, 195},
      {&txtStepSize, "", 1020, 6600, 615, BoxHeight},
      {&Label10, "T&imes:", 1680, 6660, 495, 195},
      {&txtTimes, "", 2220, 6600, 495, BoxHeight},
      // The pen style value stands right of the pen size, in the Y column.
      {&txtPenStyleValue, "", 1920, 5040, BoxWidth, BoxHeight},
      // Option switches.
      {&chkSliders, "Sliders", 2820, 60, 855, 195},
      {&chkXMirror, "X Mirror", 2820, 420, 855, 195},
      {&chkYMirror, "Y Mirror", 2820, 780, 855, 195},
      {&chkRotate, "X <-> Y", 2820, 1140, 975, 195},
      {&chkCentreMirror, "Centre", 2820, 1500, 855, 195},
      {&chkAltPower, "Power", 2820, 1860, 855, 195},
      {&chkAltSpiral, "Spiral", 2820, 2220, 855, 195},
      {&chkPropeller, "Propeller", 2820, 2580, 915, 195},
      {&chkSqueeze, "Squeeze", 2820, 2940, 975, 195},
      {&chkRibbon, "Ribbon", 2820, 3300, 975, 195},
      {&chkFlower, "Flower", 2820, 3660, 975, 195},
      {&chkAutoClean, "Auto Clean", 2820, 6600, 795, 375},
      // Quadrant switches in the corners of the preview area; only their
      // squares show.
      {&Check1, "Check1", 120, 7080, 195, 195},
      {&Check2, "Check2", 1460, 7080, 195, 195},
      {&Check3, "Check3", 1440, 8040, 195, 195},
      {&Check4, "Check4", 120, 8040, 195, 195},
  };
  for (const Place& p : places) {
    platform::Control& c = *p.control;
    c.move(p.left, p.top, p.width, p.height);
    c.setCaption(p.caption);
  }

  // The 27 pairs, in the order Sliders mode treats them.
  const SliderPlace sliderPlaces[] = {
      {&scrAmplitudeX, &txtAmplitudeX, 1020, 420, 0, 50, 2, 10},
      {&scrAmplitudeY, &txtAmplitudeY, 1920, 420, 0, 50, 2, 10},
      {&scrFrequencyX, &txtFrequencyX, 1020, 780, 2, 50, 2, 2},
      {&scrFrequencyY, &txtFrequencyY, 1920, 780, 2, 50, 2, 2},
      {&scrPenSize, &txtPenSize, 1020, 5100, 1, 10, 1, 1},
      {&scrPower1X, &txtPower1X, 1020, 1140, 2, 30, 2, 10},
      {&scrPower1Y, &txtPower1Y, 1920, 1140, 2, 30, 2, 10},
      {&scrPower2X, &txtPower2X, 1020, 1500, 2, 30, 2, 10},
      {&scrPower2Y, &txtPower2Y, 1920, 1500, 2, 30, 2, 10},
      {&scrRadiusX, &txtRadiusX, 1020, 2580, 1, 10, 2, 10},
      {&scrRadiusY, &txtRadiusY, 1920, 2580, 1, 10, 2, 10},
      {&scrRotationX, &txtRotationX, 1020, 1860, 0, 10, 2, 0},
      {&scrRotationY, &txtRotationY, 1920, 1860, 0, 10, 2, 0},
      {&scrOffsetX, &txtOffsetX, 1020, 2940, -10, 10, 2, 0},
      {&scrOffsetY, &txtOffsetY, 1920, 2940, -10, 10, 2, 0},
      {&scrSpiralFixedX, &txtSpiralFixedX, 1020, 3300, 0, 10, 2, 10},
      {&scrSpiralFixedY, &txtSpiralFixedY, 1920, 3300, 0, 10, 2, 10},
      {&scrSpiralMoveX, &txtSpiralMoveX, 1020, 3660, 0, 10, 2, 10},
      {&scrSpiralMoveY, &txtSpiralMoveY, 1920, 3660, 0, 10, 2, 10},
      {&scrStretchX, &txtStretchX, 1020, 2220, 0, 10, 2, 0},
      {&scrStretchY, &txtStretchY, 1920, 2220, 0, 10, 2, 0},
      {&scrCycloX, &txtCycloX, 1020, 4020, 0, 50, 2, 0},
      {&scrCycloY, &txtCycloY, 1920, 4020, 0, 50, 2, 0},
      {&scrCycloPowerX, &txtCycloPowerX, 1020, 4380, 2, 30, 2, 10},
      {&scrCycloPowerY, &txtCycloPowerY, 1920, 4380, 2, 30, 2, 10},
      {&scrCombineX, &txtCombineX, 1020, 4740, 0, 10, 2, 0},
      {&scrCombineY, &txtCombineY, 1920, 4740, 0, 10, 2, 0},
  };
  for (const SliderPlace& p : sliderPlaces) {
    platform::ScrollBar& s = *p.slider;
    platform::TextBox& b = *p.box;
    b.move(p.left, p.top - SliderDrop, BoxWidth, BoxHeight);
    s.move(p.left, p.top, BoxWidth, SliderHeight);
    s.setRange(p.min, p.max);
    s.setSmallChange(1);
    s.setLargeChange(p.largeChange);
    s.setValue(p.design);
    s.setVisible(false);
  }

  // Every label is transparent on the panel; captions are white, the marker
  // yellow.
  for (platform::Control* c : controls()) {
    if (c->kind() != platform::Control::Kind::Label) continue;
    auto* l = static_cast<platform::Label*>(c);
    l->transparentBack = true;
    l->setForeColor(White);
  }
  Label12.alignment = platform::Label::AlignCenter;
  Label12.setForeColor(Yellow);

  // A caption's access key moves the focus to the first box of its row; in
  // Sliders mode, where that box is hidden, to its slider if the slider
  // takes the focus.
  const std::pair<Label*, std::vector<platform::Control*>> accessKeys[] = {
      {&Label13, {&txtAmplitudeX, &scrAmplitudeX}},
      {&Label14, {&txtFrequencyX, &scrFrequencyX}},
      {&Label15, {&txtPower1X, &scrPower1X}},
      {&Label16, {&txtPower2X, &scrPower2X}},
      {&Label5, {&txtRotationX, &scrRotationX}},
      {&Label6, {&txtStretchX, &scrStretchX}},
      {&Label7, {&txtRadiusX, &scrRadiusX}},
      {&Label8, {&txtOffsetX, &scrOffsetX}},
      {&Label19, {&txtSpiralFixedX, &scrSpiralFixedX}},
      {&Label20, {&txtSpiralMoveX, &scrSpiralMoveX}},
      {&Label3, {&txtPenSize, &scrPenSize}},
      {&Label4, {&lstPenMode}},
      {&lblPenstyle, {&lstPenstyle}},
      {&lblPattern, {&lstPattern}},
      {&Label9, {&txtStepSize}},
      {&Label10, {&txtTimes}},
  };
  for (const auto& [label, targets] : accessKeys) label->accessKeyTargets = targets;

  // The option boxes carry the frame colours; the quadrant boxes do not.
  for (CheckBox* b : {&chkAutoClean, &chkSliders, &chkAltPower, &chkAltSpiral, &chkCentreMirror,
                      &chkRibbon, &chkSqueeze, &chkXMirror, &chkYMirror, &chkFlower,
                      &chkPropeller, &chkRotate}) {
    b->setBackColor(Black);
    b->setForeColor(White);
  }
  // The Sliders box was designed on the system's button-text colour, which
  // shows black as well; the defaults file records the reference itself.
  chkSliders.setBackColorValue(platform::SystemColorValue(platform::SystemButtonText));

  chkSliders.setToolTip("Check this box if you prefer sliders instead of entering numbers");
  Command2.setToolTip("Exit Cyclotrace");

  // Design values.
  txtStepSize.setText("100");
  txtTimes.setText("1");
  for (CheckBox* b : {&Check1, &Check2, &Check3, &Check4, &chkAutoClean}) b->setValue(1);
  Command16.setEnabled(false);
  Command3.setEnabled(false);
  setDefaultButton(&Command1);
  setCancelButton(&Command2);

  // The panel's own handlers; parameter entry wires its boxes, switches and
  // sliders itself.
  lstPenstyle.onClick = [this] { lstPenstyle_Click(); };
  Label12.onClick = [this] { Label12_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  onMouseDown = [this](int button, int shift, double x, double y) {
    Form_MouseDown(button, shift, x, y);
  };
  onClose = [this] { Form_Unload(); };
  Command2.onMouseDown = [this](int button, int shift, double x, double y) {
    Command2_MouseDown(button, shift, x, y);
  };
  Command2.onClick = [this] { Command2_Click(); };
}
