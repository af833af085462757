// The three pen lists of the panel, with the code each entry carries.
#pragma once

#include <array>
#include <span>

namespace platform {
class ComboBox;
}

struct PenListEntry {
  const char* text;
  int code;
};

extern const std::array<PenListEntry, 13> PenModeEntries;
extern const std::array<PenListEntry, 111> PenStyleEntries;
extern const std::array<PenListEntry, 8> PatternEntries;

// Appends every entry, in table order, with its code as the item code. The
// list is emptied first, so it holds exactly the table afterwards.
void FillPenList(platform::ComboBox& list, std::span<const PenListEntry> entries);
