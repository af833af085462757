// Sliders mode: 27 sliders stand in for the parameter boxes and the pen-size
// box. The boxes stay the only source of the figure; a slider acts only by
// writing its own box, so leaving Sliders mode copies nothing back.
#include <string>

#include "app/Module1.h"
#include "entry/ParameterEntry.h"
#include "panel/FrmIndstil.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"

namespace {

struct SliderPair {
  platform::ScrollBar FrmIndstil::*slider;
  platform::TextBox FrmIndstil::*box;
  int scale;  // slider value = number of the text x scale
};

// In the order the switch treats them.
constexpr SliderPair Pairs[] = {
    {&FrmIndstil::scrAmplitudeX, &FrmIndstil::txtAmplitudeX, 10},
    {&FrmIndstil::scrAmplitudeY, &FrmIndstil::txtAmplitudeY, 10},
    {&FrmIndstil::scrFrequencyX, &FrmIndstil::txtFrequencyX, 1},
    {&FrmIndstil::scrFrequencyY, &FrmIndstil::txtFrequencyY, 1},
    {&FrmIndstil::scrPenSize, &FrmIndstil::txtPenSize, 1},
    {&FrmIndstil::scrPower1X, &FrmIndstil::txtPower1X, 10},
    {&FrmIndstil::scrPower1Y, &FrmIndstil::txtPower1Y, 10},
    {&FrmIndstil::scrPower2X, &FrmIndstil::txtPower2X, 10},
    {&FrmIndstil::scrPower2Y, &FrmIndstil::txtPower2Y, 10},
    {&FrmIndstil::scrRadiusX, &FrmIndstil::txtRadiusX, 10},
    {&FrmIndstil::scrRadiusY, &FrmIndstil::txtRadiusY, 10},
    {&FrmIndstil::scrRotationX, &FrmIndstil::txtRotationX, 10},
    {&FrmIndstil::scrRotationY, &FrmIndstil::txtRotationY, 10},
    {&FrmIndstil::scrOffsetX, &FrmIndstil::txtOffsetX, 10},
    {&FrmIndstil::scrOffsetY, &FrmIndstil::txtOffsetY, 10},
    {&FrmIndstil::scrSpiralFixedX, &FrmIndstil::txtSpiralFixedX, 10},
    {&FrmIndstil::scrSpiralFixedY, &FrmIndstil::txtSpiralFixedY, 10},
    {&FrmIndstil::scrSpiralMoveX, &FrmIndstil::txtSpiralMoveX, 10},
    {&FrmIndstil::scrSpiralMoveY, &FrmIndstil::txtSpiralMoveY, 10},
    {&FrmIndstil::scrStretchX, &FrmIndstil::txtStretchX, 10},
    {&FrmIndstil::scrStretchY, &FrmIndstil::txtStretchY, 10},
    {&FrmIndstil::scrCycloX, &FrmIndstil::txtCycloX, 50},
    {&FrmIndstil::scrCycloY, &FrmIndstil::txtCycloY, 50},
    {&FrmIndstil::scrCycloPowerX, &FrmIndstil::txtCycloPowerX, 10},
    {&FrmIndstil::scrCycloPowerY, &FrmIndstil::txtCycloPowerY, 10},
    {&FrmIndstil::scrCombineX, &FrmIndstil::txtCombineX, 10},
    {&FrmIndstil::scrCombineY, &FrmIndstil::txtCombineY, 10},
};

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void FrmIndstil::chkSliders_Click() {
  // No guard: a click that arrives during one of the previews below runs
  // the switch again inside this one, and this run then finishes its steps.
  if (chkSliders.value() == 1) {
    for (const SliderPair& p : Pairs) {
      ScrollBar& slider = this->*p.slider;
      TextBox& box = this->*p.box;
      vb::Try([&] { slider.setVisible(true); });
      // A number the slider cannot show (out of its range, or unreadable)
      // leaves slider and text as they are; the figure follows the text.
      vb::Try([&] {
        if (Blank(box.text())) return;
        slider.setValue(vb::CInt(vb::Val(box.text()) * p.scale));
      });
    }
    for (const SliderPair& p : Pairs) vb::Try([&] { (this->*p.box).setVisible(false); });
  } else {
    for (const SliderPair& p : Pairs) vb::Try([&] { (this->*p.slider).setVisible(false); });
    for (const SliderPair& p : Pairs) vb::Try([&] { (this->*p.box).setVisible(true); });
  }
}

void FrmIndstil::Slider_Change(ScrollBar& slider, TextBox& box, int divisor) {
  // Disabled while the box's Change handler redraws the preview and yields,
  // so that the user cannot move this slider inside its own write.
  slider.setEnabled(false);
  try {
    std::string text = vb::LocaleText(static_cast<double>(slider.value()) / divisor);
    // The figure set-up reads only a decimal point.
    box.setText(CommaToPoint(text));
  } catch (...) {
    slider.setEnabled(true);
    throw;
  }
  slider.setEnabled(true);
}

void WireSliders(FrmIndstil& panel) {
  panel.chkSliders.onClick = [&panel] { panel.chkSliders_Click(); };
  for (const SliderPair& p : Pairs) {
    platform::ScrollBar& slider = panel.*p.slider;
    platform::TextBox& box = panel.*p.box;
    const int divisor = p.scale;
    slider.onChange = [&panel, &slider, &box, divisor] {
      panel.Slider_Change(slider, box, divisor);
    };
  }
}
