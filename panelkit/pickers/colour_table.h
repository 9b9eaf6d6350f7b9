// The picker's 40 named colours, shown row-major in 5 rows of 8 columns. The
// names are also the cells' tooltips. Every value carries top byte 0xFF.
#pragma once

#include "colour_word.h"

namespace panelkit {

struct ColourTableEntry {
  ColourWord crColour;
  const wchar_t* szName;
};

constexpr int kColourTableSize = 40;

extern const ColourTableEntry kColourTable[kColourTableSize];

}  // namespace panelkit
