// The defaults file "cyclodef.txt" in the program's folder: the start-up
// configuration that the panel's load applies over its start values.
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

// Applies the file to the panel, the shared records and `values`. A missing
// or unreadable file is silent and changes nothing. So far the reader only
// looks whether the file can be opened; its 45 lines are not applied yet.
void ReadDefaultsFile(FrmIndstil& panel, DefaultsLoadValues& values);
