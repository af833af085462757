// The Autorun button, which is the Stop button while a figure set-up runs.
#include "app/Module1.h"
#include "panel/FrmIndstil.h"

using namespace Module1;

void FrmIndstil::Command17_Click() {
  if (DrawingRunState.DrawingBusy != 0) {
    // Stop only raises flags: the running work polls them at its next yield
    // and puts the buttons back itself when it ends.
    DrawingRunState.AutorunMode = 0;
    DrawingRunState.StopRequest = 1;
    stands = true;
    return;
  }
  // Empty amplitude and frequency boxes make every figure a random one; the
  // Y boxes follow their emptied X partners.
  txtAmplitudeX.setText("");
  txtFrequencyX.setText("");
  txtAmplitudeY.setText("");
  txtFrequencyY.setText("");
  if (DrawingRunState.AutorunMode < 1) DrawingRunState.AutorunMode = 6;
  chkAutoClean.setValue(1);
  Command1_Click();
}
