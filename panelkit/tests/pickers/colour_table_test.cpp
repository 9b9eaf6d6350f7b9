// The 40 named colours, checked against their red, green and blue values
// written out separately, so that a slip in either the word or the name shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "colour_table.h"

namespace panelkit {
namespace {

// Compares the colour table row by row with a second list of red, green and blue values and names,
// then looks at the table as a whole for repeated colours. The word of each row is collected on
// the way, so the last checks depend on the loop having visited the full table.
TEST(ColourTable, HoldsTheFortyColoursInOrderWithTheirNames) {
  // The array takes its size from the table: a surplus row here does not compile, while a missing
  // one would be left with a null name.
  const struct {
    int red, green, blue;
    const wchar_t* name;
  } expected[kColourTableSize] = {
      {0, 0, 0, L"Black"}, {165, 42, 0, L"Brown"}, {0, 64, 64, L"Dark Olive Green"},
      {0, 85, 0, L"Dark Green"}, {0, 0, 94, L"Dark Teal"}, {0, 0, 139, L"Dark blue"},
      {75, 0, 130, L"Indigo"}, {40, 40, 40, L"Dark grey"},
      {139, 0, 0, L"Dark red"}, {255, 104, 32, L"Orange"}, {139, 139, 0, L"Dark yellow"},
      {0, 147, 0, L"Green"}, {56, 142, 142, L"Teal"}, {0, 0, 255, L"Blue"},
      {123, 123, 192, L"Blue-grey"}, {102, 102, 102, L"Grey - 40"},
      {255, 0, 0, L"Red"}, {255, 173, 91, L"Light orange"}, {50, 205, 50, L"Lime"},
      {60, 179, 113, L"Sea green"}, {127, 255, 212, L"Aqua"}, {125, 158, 192, L"Light blue"},
      {128, 0, 128, L"Violet"}, {127, 127, 127, L"Grey - 50"},
      {255, 192, 203, L"Pink"}, {255, 215, 0, L"Gold"}, {255, 255, 0, L"Yellow"},
      {0, 255, 0, L"Bright green"}, {64, 224, 208, L"Turquoise"}, {192, 255, 255, L"Skyblue"},
      {72, 0, 72, L"Plum"}, {192, 192, 192, L"Light grey"},
      {255, 228, 225, L"Rose"}, {210, 180, 140, L"Tan"}, {255, 255, 224, L"Light yellow"},
      {152, 251, 152, L"Pale green "}, {175, 238, 238, L"Pale turquoise"}, {104, 131, 139, L"Pale blue"},
      {230, 230, 250, L"Lavender"}, {255, 255, 255, L"White"},
  };
  std::set<ColourWord> words;
  for (int i = 0; i < kColourTableSize; ++i) {
    const ColourTableEntry& e = kColourTable[i];
    SCOPED_TRACE(testing::Message() << "row " << i);
    EXPECT_EQ(e.crColour >> 24, 0xFFu) << "every stored colour carries top byte 0xFF";
    EXPECT_EQ(RedOf(e.crColour), expected[i].red);
    EXPECT_EQ(GreenOf(e.crColour), expected[i].green);
    EXPECT_EQ(BlueOf(e.crColour), expected[i].blue);
    // Wrapped in wstring so that the text is compared and not the pointers. The match is exact,
    // down to the space at the end of "Pale green ".
    EXPECT_EQ(std::wstring(e.szName), std::wstring(expected[i].name));
    words.insert(e.crColour);
  }
  // A set keeps equal words once, so two rows of the same colour would make it smaller than the
  // table.
  EXPECT_EQ(words.size(), static_cast<size_t>(kColourTableSize)) << "each colour marks one cell";
  EXPECT_EQ(kColourTable[0].crColour, kAutomaticColour) << "Black is the automatic colour's word";
}

}  // namespace
}  // namespace panelkit
