// The defaults file "cyclodef.txt" in the program's folder: the start-up
// configuration that the panel's load applies over its start values, and
// that a press on Exit with Shift writes back. 45 lines, each a value and a
// comment; bytes pass through as they are, whatever their code page.
#pragma once

#include <string>

#include "app/Module1.h"

class FrmIndstil;

// What the load keeps to itself while it reads the file: the start pen
// colour (the channel minima once the file names them) and the text of the
// persistent-image line, which decides whether Print is offered.
struct DefaultsLoadValues {
  Integer StartPenRed = 255, StartPenGreen = 255, StartPenBlue = 255;
  std::string AutoRedrawSetting = "0";
};

// The file's full name in the program's folder.
std::string DefaultsFileName();

// Applies the file's settings, in line order, to the panel, the drawing
// window, the shared records and `values`. A missing or unreadable file is
// silent and changes nothing; a file that ends early applies what it holds.
// A value that its target cannot take leaves that one setting as it was.
// Controls that change run their handlers before the next line is read.
void ReadDefaultsFile(FrmIndstil& panel, DefaultsLoadValues& values);

// Writes the file from the panel, the drawing window and the shared records.
// A failure is a vb::Error for the caller to show; the file is replaced only
// once the new one is complete, so a failed write keeps the earlier file.
void WriteDefaultsFile(FrmIndstil& panel);
