/*
 * Fills the table from layout_table_rows.inc and searches it from the front, so a cell's index is
 * its table index and the first match wins.
 */
#include "layout_table.h"

namespace panelkit {

const LayoutEntry kLayoutTable[kLayoutTableSize] = {
#define LAYOUT_TABLE_ROW(layout, name) {layout, name},
#include "layout_table_rows.inc"
#undef LAYOUT_TABLE_ROW
};

int FindCellFromLayout(int layout) {
  for (int i = 0; i < kLayoutTableSize; ++i) {
    if (kLayoutTable[i].eLayout == layout) return i;
  }
  return -1;
}

const wchar_t* LayoutName(int layout) {
  const int cell = FindCellFromLayout(layout);
  return cell >= 0 ? kLayoutTable[cell].szName : nullptr;
}

}  // namespace panelkit
