// What typing may put into the parameter and count boxes, and the step keys
// that tune a box's number key by key.
//
// The filter judges one character at a time, never the form of the whole
// text: sweeps, fractions and shortcuts are checked when a figure is drawn.
// Texts that the program writes itself pass no filter.
#include <string>
#include <string_view>

#include "entry/ParameterEntry.h"
#include "panel/FrmIndstil.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"

namespace {

constexpr int KeyBackspace = 8;

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

// Makes the first comma of the box's text a point in one write; a second
// comma stays. A text without a comma is not written.
void FirstCommaToPoint(platform::TextBox& box) {
  std::string text = box.text();
  const auto comma = text.find(',');
  if (comma == std::string::npos) return;
  text[comma] = '.';
  box.setText(text);
}

// Replaces the box's text by its number plus `step`, written in the user's
// locale. A number beyond the Double range writes nothing.
void WriteStepped(platform::TextBox& box, double step) {
  vb::Try([&] { box.setText(vb::LocaleText(vb::Checked(vb::Val(box.text()) + step))); });
}

}  // namespace

void FrmIndstil::ParameterBox_KeyPress(TextBox& box, std::string_view extras, int& KeyAscii) {
  const int key = KeyAscii;
  if (IsDigit(key) || key == '-' || key == '/' || key == '.' || key == '<' ||
      key == KeyBackspace)
    return;
  if (key > 0 && key < 128 && extras.find(static_cast<char>(key)) != std::string_view::npos)
    return;
  if (key == ',') {
    KeyAscii = '.';
    return;
  }

  double step = 0;
  switch (key) {
    case 'u': step = 0.1; break;
    case 'U': step = 1; break;
    case 'D': step = -1; break;
    case 'd': step = -0.1; break;
    default: KeyAscii = 0; return;
  }
  // A decimal comma that an earlier step wrote in a comma locale must become
  // a point first, or the number would stop at it.
  vb::Try([&] { FirstCommaToPoint(box); });
  // Read afresh: the write above ran the box's Change handler, which yields.
  WriteStepped(box, step);
  KeyAscii = 0;
}

void FrmIndstil::CountBox_KeyPress(TextBox& box, int bigStep, bool decimals, int& KeyAscii) {
  const int key = KeyAscii;
  if (IsDigit(key) || key == KeyBackspace) return;
  if (decimals && (key == '-' || key == '.')) return;
  if (key == ',') {
    KeyAscii = decimals ? '.' : 0;
    return;
  }

  double step = 0;
  switch (key) {
    case 'u': step = 1; break;
    case 'U': step = bigStep; break;
    case 'd': step = -1; break;
    case 'D': step = -bigStep; break;
    default: KeyAscii = 0; return;
  }
  KeyAscii = 0;

  if (step < 0) {
    // A down key acts only while the number stands above its guard (the
    // result may fall below it). The guard reads the text as it stands,
    // before a comma is mended; a text it cannot read lets the step go on.
    const double guard = -step;
    bool above = true;
    vb::Try([&] { above = vb::Val(box.text()) > guard; });
    if (!above) return;
  }
  vb::Try([&] { FirstCommaToPoint(box); });
  WriteStepped(box, step);
}

void WireKeyFilters(FrmIndstil& panel) {
  using TextBox = platform::TextBox;
  struct ParameterBox {
    TextBox* box;
    std::string_view extras;
  };
  // A leading "+" is a shortcut in these boxes; the parentheses of the
  // Rotation boxes are for the user's notes, since a number ends before them.
  const ParameterBox parameterBoxes[] = {
      {&panel.txtAmplitudeX, ""},     {&panel.txtAmplitudeY, ""},
      {&panel.txtFrequencyX, ""},     {&panel.txtFrequencyY, ""},
      {&panel.txtPower1X, "+"},       {&panel.txtPower1Y, ""},
      {&panel.txtPower2X, ""},        {&panel.txtPower2Y, ""},
      {&panel.txtRotationX, "+()"},   {&panel.txtRotationY, "()"},
      {&panel.txtStretchX, "+"},      {&panel.txtStretchY, ""},
      {&panel.txtRadiusX, "+"},       {&panel.txtRadiusY, "+"},
      {&panel.txtOffsetX, ""},        {&panel.txtOffsetY, ""},
      {&panel.txtSpiralFixedX, "+"},  {&panel.txtSpiralFixedY, "+"},
      {&panel.txtSpiralMoveX, "+"},   {&panel.txtSpiralMoveY, "+"},
      {&panel.txtCycloX, ""},         {&panel.txtCycloY, ""},
      {&panel.txtCycloPowerX, ""},    {&panel.txtCycloPowerY, ""},
      {&panel.txtCombineX, ""},       {&panel.txtCombineY, ""},
  };
  for (const ParameterBox& p : parameterBoxes) {
    TextBox& box = *p.box;
    const std::string_view extras = p.extras;
    box.onKeyPress = [&panel, &box, extras](int& key) {
      panel.ParameterBox_KeyPress(box, extras, key);
    };
  }

  struct CountBox {
    TextBox* box;
    int bigStep;
    bool decimals;
  };
  const CountBox countBoxes[] = {
      {&panel.txtPenSize, 1, false},
      {&panel.txtStepSize, 10, true},
      {&panel.txtTimes, 1, true},
      {&panel.txtPenStyleValue, 10, true},
  };
  for (const CountBox& c : countBoxes) {
    TextBox& box = *c.box;
    const int bigStep = c.bigStep;
    const bool decimals = c.decimals;
    box.onKeyPress = [&panel, &box, bigStep, decimals](int& key) {
      panel.CountBox_KeyPress(box, bigStep, decimals, key);
    };
  }
}
