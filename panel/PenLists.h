// The three pen lists of the panel, with the code each entry carries.
#pragma once

#include <array>

struct PenListEntry {
  const char* text;
  int code;
};

extern const std::array<PenListEntry, 13> PenModeEntries;
extern const std::array<PenListEntry, 111> PenStyleEntries;
extern const std::array<PenListEntry, 8> PatternEntries;
