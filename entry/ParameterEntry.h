// Parameter entry on the Parameters panel: the live preview that follows
// every parameter change, the option and quadrant switches and Auto Clean,
// the key filters and step keys, the sliders and the caption shortcuts.
#pragma once

class FrmIndstil;

// Connects the Change handlers of the 26 parameter boxes and the Click
// handlers of the ten option switches, the four quadrant switches and Auto
// Clean to the panel's controls, and runs the three wirings below.
void WireParameterEntry(FrmIndstil& panel);

// The KeyPress handlers of the 26 parameter boxes and the four count boxes.
void WireKeyFilters(FrmIndstil& panel);
// The Click handler of "Sliders" and the Change handlers of the 27 sliders.
void WireSliders(FrmIndstil& panel);
// The Click and DblClick handlers of the captions that empty boxes.
void WireCaptionShortcuts(FrmIndstil& panel);
