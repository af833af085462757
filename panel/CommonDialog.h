// The panel's common dialog: what each command sets before it opens the
// platform's file, colour or printer dialog. The settings outlive a dialog,
// so a command sees what the previous one left (the cancel signal stays on
// once Ink, Backgnd or Print switched it on).
#pragma once

#include <string>

#include "platform/Numeric.h"

struct CommonDialog {
  std::string DefaultExt;
  std::string FileName;
  // Pairs of description and pattern, separated by "|".
  std::string Filter;
  int FilterIndex = 0;
  std::string InitDir;
  std::string DialogTitle;
  vb::Long Flags = 0;
  vb::Long Color = 0;
  // A cancelled dialog raises vb::ErrCancel when this is on.
  bool CancelError = false;
};
