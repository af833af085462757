// The Exit button. A mouse press ends the program before the button's Click
// could run, so the Click is reached only from the keyboard.
#include "panel/DefaultsFile.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/Services.h"

void FrmIndstil::Command2_MouseDown(int Button, int Shift, double X, double Y) {
  (void)Button, (void)X, (void)Y;
  // Shift alone, with any button, is the one way to save the defaults.
  if (Shift == platform::ShiftMask) {
    try {
      WriteDefaultsFile(*this);
    } catch (const std::exception& e) {
      // The user asked for the file: stay open, so the write can be tried
      // again once the folder or the disk allows it.
      platform::services().msgBox(
          "An error occurred, when Cyclotrace terminated\r\n" + vb::DescriptionOf(e),
          platform::OkOnly, "");
      return;
    }
  }
  platform::services().endProcess();
}

void FrmIndstil::Command2_Click() { platform::services().endProcess(); }
