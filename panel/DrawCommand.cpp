// The Draw command: one drawing, or a sweep of the first parameter box that
// holds a "start<step<end" text, drawn once per value.
#include "panel/DrawCommand.h"

#include <array>
#include <exception>
#include <string>

#include "app/Module1.h"
#include "figure/FigureSetup.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

struct SweepBox {
  platform::TextBox* box;
  // Amplitude X and Frequency X raise every non-zero end; the others move it
  // away from zero.
  bool raiseEnd;
};

std::array<SweepBox, 26> SearchOrder(FrmIndstil& p) {
  return {{{&p.txtAmplitudeX, true},    {&p.txtFrequencyX, true},    {&p.txtAmplitudeY, false},
           {&p.txtFrequencyY, false},   {&p.txtPower1X, false},      {&p.txtPower2X, false},
           {&p.txtRotationX, false},    {&p.txtStretchX, false},     {&p.txtRotationY, false},
           {&p.txtStretchY, false},     {&p.txtRadiusX, false},      {&p.txtRadiusY, false},
           {&p.txtPower1Y, false},      {&p.txtPower2Y, false},      {&p.txtOffsetX, false},
           {&p.txtOffsetY, false},      {&p.txtSpiralFixedX, false}, {&p.txtSpiralFixedY, false},
           {&p.txtSpiralMoveX, false},  {&p.txtSpiralMoveY, false},  {&p.txtCycloX, false},
           {&p.txtCycloY, false},       {&p.txtCycloPowerX, false},  {&p.txtCycloPowerY, false},
           {&p.txtCombineX, false},     {&p.txtCombineY, false}}};
}

// After a drawing of a sweep failed and its message was shown: the user
// decides whether the remaining values are drawn. Without this a sweep whose
// every value fails (a 1/0 in another box, say) shows one message per value,
// and with a step of 0 never ends, as Stop cannot be reached meanwhile.
bool UserContinuesSweep() {
  return platform::services().msgBox("The drawing failed. Continue the sweep?", platform::YesNo,
                                     "") == platform::ResultYes;
}

void Sweep(FrmIndstil& panel, platform::TextBox& box, bool raiseEnd) {
  const std::string saved = box.text();
  for (std::string t = box.text(); t.find(',') != std::string::npos;) {
    t[t.find(',')] = '.';
    box.setText(t);
  }

  const std::string text = box.text();
  const std::size_t first = text.find('<');
  const std::string rest = text.substr(first + 1);
  const std::size_t second = rest.find('<');
  if (second == std::string::npos) vb::Raise(vb::ErrInvalidCall);
  const Single start = vb::CSng(vb::Val(std::string_view(text).substr(0, first)));
  const Single step = vb::CSng(vb::Val(std::string_view(rest).substr(0, second)));
  const Single end = vb::CSng(vb::Val(std::string_view(rest).substr(second + 1)));

  const int s = vb::Sgn(end);
  const Double limit = raiseEnd ? static_cast<Double>(end) + 0.0001 * s * s
                                : static_cast<Double>(end) + 0.0001 * s;

  for (Double v = start;; v += static_cast<Double>(step)) {
    if (step >= 0 ? v > limit : v < limit) break;
    box.setText(vb::SignText(v));
    // A sweep reached from inside a running figure's yield draws nothing per
    // value (the engine is taken) and, with a step of 0, writes nothing new
    // either: without this yield it would spin with Stop out of reach.
    if (CurveEngine.CurveLoopBusy) platform::services().yield();
    const unsigned long failuresBefore = ReportedSetupFailures();
    bool isPreview = false;
    panel.TegnFigur(isPreview);
    if (panel.stands) {
      panel.stands = false;
      break;
    }
    if (ReportedSetupFailures() != failuresBefore && !UserContinuesSweep()) break;
  }
  box.setText(saved);
}

}  // namespace

void FrmIndstil::Command1_Click() {
  try {
    stands = false;
    for (const SweepBox& candidate : SearchOrder(*this)) {
      if (candidate.box->text().find('<') != std::string::npos) {
        Sweep(*this, *candidate.box, candidate.raiseEnd);
        return;
      }
    }
    bool isPreview = false;
    TegnFigur(isPreview);
  } catch (const std::exception& e) {
    platform::services().msgBox("An error has occurred\r\n" + vb::DescriptionOf(e), platform::OkOnly,
                                "");
  }
}

void WireDrawCommands(FrmIndstil& panel) {
  panel.Command1.onClick = [&panel] { panel.Command1_Click(); };
  panel.Command17.onClick = [&panel] { panel.Command17_Click(); };
}
