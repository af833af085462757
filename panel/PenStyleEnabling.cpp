#include "panel/PenStyleEnabling.h"

#include "panel/FrmIndstil.h"

PatternInkState PatternInkStateFor(long c) {
  // Dots, lines, radiating lines and the sized line stamps draw no inside.
  if ((c >= -1 && c <= 6) || (c >= -44 && c <= -23)) return PatternInkState::Disabled;
  if ((c >= 7 && c <= 199) || (c >= -22 && c <= -2) || (c >= -199 && c <= -45))
    return PatternInkState::Enabled;
  return PatternInkState::Unchanged;
}

void FrmIndstil::lstPenstyle_Click() {
  int i = lstPenstyle.listIndex();
  // Typed text that names no entry leaves nothing to judge by.
  if (i < 0) return;
  PatternInkState state = PatternInkStateFor(lstPenstyle.itemData(i));
  if (state == PatternInkState::Unchanged) return;
  bool on = state == PatternInkState::Enabled;
  lstPattern.setEnabled(on);
  lblPattern.setEnabled(on);
  cmdInk.setEnabled(on);
}
