// The figure set-up: every figure and every live preview is drawn through
// here. A set-up entered while no other one runs owns the run (busy flag,
// Stop button, disabled Draw) and repeats its figure while autorun is on; one
// entered during another's yield is nested and only rewrites the pen and the
// records from the panel, so the running figure follows the panel from its
// next point on.
#include "figure/FigureSetup.h"

#include <exception>
#include <string>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "figure/FigureParameters.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/NumberText.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

unsigned long reportedFailures = 0;

long SelectedCode(const platform::ComboBox& list) { return list.itemData(list.listIndex()); }

}  // namespace

unsigned long ReportedSetupFailures() { return reportedFailures; }

void FrmIndstil::TegnFigur(bool& IsPreview) {
  const bool owner = DrawingRunState.DrawingBusy == 0;
  std::string SavedRotationXText;

  auto endRun = [this] {
    DrawingRunState.DrawingBusy = 0;
    if (cancelButton() == &Command17) setCancelButton(nullptr);
    Command17.setCaption(DrawingRunState.AutorunCaption);
    Command1.setEnabled(true);
  };

  try {
    if (owner) {
      DrawingRunState.DrawingBusy = 1;
      // "+" in Rotation X asks for half a turn per X period. The write runs
      // the box's Change handler, whose preview is nested because the busy
      // flag is already set.
      if (txtRotationX.text() == "+") {
        double frequency = vb::Val(txtFrequencyX.text());
        if (frequency != 0) {
          SavedRotationXText = "+";
          txtRotationX.setText("0.5/" + vb::LocaleText(frequency));
        }
      }
      Command17.setCaption(DrawingRunState.StopCaption);
      setCancelButton(&Command17);
    }

    platform::Canvas& drawing = frmTegn->canvas;
    drawing.setDrawMode(vb::CInt(static_cast<double>(SelectedCode(lstPenMode))));
    PenSettings.PenStyle = vb::CInt(static_cast<double>(SelectedCode(lstPenstyle)));
    drawing.setFillStyle(vb::CInt(static_cast<double>(SelectedCode(lstPattern))));
    double penSize = vb::Val(txtPenSize.text());
    drawing.setDrawWidth(penSize == 0 ? 1 : vb::CInt(penSize));

    FigureParameters.StepSize =
        txtStepSize.text().empty() ? 100 : vb::CLng(vb::Val(txtStepSize.text()));
    // One write per comma, as the box has always been rewritten.
    for (std::string times = txtTimes.text(); times.find(',') != std::string::npos;) {
      times[times.find(',')] = '.';
      txtTimes.setText(times);
    }
    FigureParameters.Times =
        txtTimes.text().empty() ? 1.0f : vb::CSng(vb::Val(txtTimes.text()));

    // A nested set-up makes exactly one pass: repeating here while autorun
    // is on would spin without ever yielding, since the engine returns at
    // once while the owner's figure runs.
    do {
      if (owner) DrawingRunState.StopRequest = 0;
      ReadFigureParameters();
      if (owner) Command1.setEnabled(false);
      if (DrawingRunState.AutoClean == 1 && !IsPreview) Command3_Click();
      CompleteFigureParameters();
      canvas.line(1750, 7020, 1750, 8320, canvas.backColor());
      frmTegn->Tegn(IsPreview);
    } while (owner && DrawingRunState.AutorunMode > 0);

    if (owner) endRun();
  } catch (const std::exception& e) {
    if (owner) {
      // Written back while the busy flag is still set, so the preview that
      // the write starts is nested: it neither expands the "+" again nor
      // fails back into here, and the chain ends with it.
      if (SavedRotationXText == "+") {
        try {
          txtRotationX.setText("+");
        } catch (const std::exception&) {
        }
      }
      DrawingRunState.AutorunMode = 0;
      endRun();
    }
    if (!IsPreview) {
      ++reportedFailures;
      platform::services().msgBox("An error has occurred\r\n" + vb::DescriptionOf(e), platform::OkOnly,
                                  "");
    }
  }
}
