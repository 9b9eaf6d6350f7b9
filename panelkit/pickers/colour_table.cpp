/*
 * Builds the colour table by expanding the rows of an included list.
 */
#include "colour_table.h"

namespace panelkit {

const ColourTableEntry kColourTable[kColourTableSize] = {
#define COLOUR_TABLE_ROW(value, name) {value, name},
#include "colour_table_rows.inc"
#undef COLOUR_TABLE_ROW
};

}  // namespace panelkit
