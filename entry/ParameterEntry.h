// Parameter entry on the Parameters panel: the live preview that follows
// every parameter change, the option and quadrant switches and Auto Clean.
#pragma once

class FrmIndstil;

// Connects the Change handlers of the 26 parameter boxes and the Click
// handlers of the ten option switches, the four quadrant switches and Auto
// Clean to the panel's controls.
void WireParameterEntry(FrmIndstil& panel);
