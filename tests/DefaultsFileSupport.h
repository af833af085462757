// A panel on a scripted machine with a defaults file in its program folder:
// the file as it is written after a start without one, ways to write and
// read it, and a restart that keeps the folder.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "panel/DefaultsFile.h"

namespace defaultstest {

// The 45 lines written right after a start without a defaults file on a
// 1920 x 1080 screen.
inline const std::vector<std::string>& StartLines() {
  static const std::vector<std::string> lines = {
      "255 ' foreground red minimum (0-255)",
      "255 ' foreground red maximum (0-255)",
      "0 ' foreground red contrast (-50 - 50)",
      "0 ' foreground red randomize (0-100)",
      "0 ' foreground red effect (0=one color 1-16=color effects 17=random)",
      "255 ' foreground green minimum (0-255)",
      "255 ' foreground green maximum (0-255)",
      "0 ' foreground green contrast (-50 - 50)",
      "0 ' foreground green randomize (0-100)",
      "0 ' foreground green effect (0=one color 1-16=color effects 17=random)",
      "0 ' foreground blue minimum (0-255)",
      "0 ' foreground blue maximum (0-255)",
      "0 ' foreground blue contrast (-50 - 50)",
      "0 ' foreground blue randomize (0-100)",
      "0 ' foreground blue effect (0=one color 1-16=color effects 17=random)",
      "0 ' background red (0-255)",
      "0 ' background green (0-255)  <- all three = 255 results in white",
      "0 ' background blue (0-255)",
      "-2147483630 ' frame background color (RGB-value=65536*blue+256*green+red)",
      "16777215 ' frame foreground color (RGB-value=65536*blue+256*green+red)",
      "0 ' 0=no auto run 1=auto run 2-6=autorun with change of colors",
      "1 ' Auto clean (1=yes 0=no)",
      "1 ' Auto redraw (1=yes 0=no - auto redraw is necessary for print/save!)",
      "100 ' step size (default: 100)",
      "1 ' numbers of times drawn (default: 1)",
      " ' pen size (1=default)",
      "0 ' pen mode (0=Copy Pen... read more in README.TXT)",
      "0 ' pen style (0=dot 1-5 lines 6-11 rectangles 12 circle 13-32 ellipses 33-41 radiate)",
      " ' pen style value (1 for dot and 100-1000 for lines and circles)",
      "6990 ' height of program window (0=screen height - else absolute value for example: 10000)",
      "1620 ' window offset from top of screen (absolute value)",
      "8055 ' width of program window (0=sized to screen height - else absolute value e.g.: 8000)",
      "1395 ' window offset from left side of screen (absolute value)",
      "250 ' drawing offset from left side of program window",
      "250 ' drawing offset from top of program window",
      "1 ' part of screen in x-direction used for drawing (1=recommended)",
      "1 ' part of screen in y-direction used for drawing (1=recommended)",
      "0 ' delay between new drawings when auto run is running",
      "0.12 ' preview radius (0=no preview <0=always use frame foreground color)",
      "2 ' preview number of times drawn",
      "7003 ' preview step size",
      "0 ' 0=enter values/numbers 1=use sliders ",
      "0 ' Ink color RGB (used when pattern is not transparent)",
      "0 ' 0=no mirror  1=x mirror  2=y mirror  3=x and y mirror",
      "notepad.exe ' text editor to be used for opening readme.txt from the program",
  };
  return lines;
}

class DefaultsFixture : public paneltest::PanelFixture {
 protected:
  static constexpr const char* DefaultsFileName = "cyclodef.txt";

  std::string FileName() const { return PathOf(DefaultsFileName); }
  std::string FileBytes() const { return ReadFile(DefaultsFileName); }
  void PutBytes(const std::string& bytes) const { WriteFile(DefaultsFileName, bytes); }
  // Lines ended by CR LF, as the writer ends them.
  void PutLines(const std::vector<std::string>& lines) const {
    WriteLines(DefaultsFileName, lines);
  }

  // The start file with line `number` (1-based) replaced.
  void PutStartFileWith(int number, const std::string& line) const {
    auto lines = StartLines();
    lines.at(static_cast<std::size_t>(number - 1)) = line;
    PutLines(lines);
  }

  // The file split at its CR LF pairs; a file that does not end in one
  // gives a last element that shows it.
  std::vector<std::string> FileLines() const {
    std::string bytes = FileBytes();
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    if (start < bytes.size()) lines.push_back("<no line end>" + bytes.substr(start));
    return lines;
  }

  // A new process on the same machine: fresh records and windows, then the
  // panel's load, which reads whatever file the folder now holds.
  void Restart() {
    CloseWindows();
    StartWindows();
    Load();
  }

  std::vector<std::string> FolderEntries() const { return FolderNames(); }
};

}  // namespace defaultstest
