// The Save and Load buttons of the Parameters panel: pictures and parameter
// files through the panel's one file dialog, told apart by extension.
#pragma once

class FrmIndstil;

// Connects Command4 (Save) and Command5 (Load) to their handlers.
void WireSaveLoad(FrmIndstil& panel);
