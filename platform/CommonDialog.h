// The one common dialog a window keeps for its file, colour and printer
// questions. Its properties persist from one show to the next, so each
// command sets only what it needs and inherits the rest from earlier ones
// (the cancel signal that Print switches on stays on for a later Save).
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

// Option bits of Flags, numbered as the old dialogs numbered them. The file
// dialogs look at the first two only; the printer dialog at its three.
enum CommonDialogFlags : int {
  OfnOverwritePrompt = 0x2,   // the save dialog asks before replacing a file
  OfnFileMustExist = 0x1000,  // the open dialog takes only existing files
  PdNoSelection = 0x4,        // no "print selection" choice
  PdNoPageNums = 0x8,         // no page range
  PdUseDevModeCopiesAndCollate = 0x40000,  // copies and collation left to the driver
};

class CommonDialog {
 public:
  std::string dialogTitle;
  // "Description|pattern|Description|pattern"; a pattern may list several
  // globs separated by ';'.
  std::string filter;
  // Added, after a dot, to a chosen name without extension.
  std::string defaultExt;
  std::string initDir;
  // Preset before a file dialog opens; the chosen path after it confirmed.
  std::string fileName;
  // When on, a cancelled dialog throws vb::Error(vb::ErrCancel); when off it
  // returns false and changes nothing.
  bool cancelError = false;
  int flags = 0;
  // The starting colour of the colour dialog and, after it, the chosen one.
  Color color = 0;

  // Each returns true when the user confirmed.
  bool showOpen();
  bool showSave();
  bool showColor();
  // Lets the user choose the printer that services().printPicture uses.
  bool showPrinter();

 private:
  bool showFile(bool save);
  bool cancelled();
};

struct FilterEntry {
  std::string description;
  std::vector<std::string> patterns;
  bool operator==(const FilterEntry&) const = default;
};

// The description and pattern pairs of a filter text, in order. A trailing
// description without its pattern is dropped, as are blank globs.
std::vector<FilterEntry> ParseFilter(const std::string& filter);

// `name` with "." and `ext` appended when its last path component has no
// extension. A leading dot of `ext` is ignored; an empty name, an empty
// extension or a name ending in a separator come back as given.
std::string WithDefaultExtension(const std::string& name, const std::string& ext);

}  // namespace platform
