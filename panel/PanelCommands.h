// The panel's picture, printer, colour and help commands: Undo, Preserve,
// Print, Ink, Backgnd, Color and Help.
#pragma once

class FrmIndstil;

// Connects Command8 (Undo), Command9 (Preserve), Command16 (Print), cmdInk
// (Ink), Command6 (Backgnd), Command7 (Color) and Command10 (Help) to their
// handlers.
void WirePanelCommands(FrmIndstil& panel);
