// The Draw and Autorun buttons of the Parameters panel.
#pragma once

class FrmIndstil;

// Connects Command1 (Draw) and Command17 (Autorun / Stop) to their handlers.
void WireDrawCommands(FrmIndstil& panel);
