/*
 * Maps an encoding name to a Windows code page number, first by table and then from digits after
 * "CP", and accepts it only if the library supports that page.
 */
#include "text.h"

#include <stdlib.h>
#include <string.h>

#include "cpl_string.h"

namespace mapgis_ogr {
bool ParseEncoding(const char* name, Encoding* out) {
  if (name == nullptr) return false;
  struct Known {
    const char* name;
    unsigned codePage;
  };
  static const Known kKnown[] = {
      {"CP936", 936},   {"GBK", 936},    {"GB2312", 936},   {"GB18030", 54936},    {"BIG5", 950},
      {"UTF-8", 65001}, {"UTF8", 65001}, {"LATIN1", 28591}, {"ISO-8859-1", 28591},
  };
  unsigned codePage = 0;
  for (const Known& k : kKnown) {
    if (EQUAL(name, k.name)) codePage = k.codePage;
  }
  // Requiring a digit from 1 to 9 first keeps out the blanks and signs strtoul would skip, as in
  // "CP-5"; *end must be 0, so "CP1252x" fails.
  if (codePage == 0 && STARTS_WITH_CI(name, "CP") && name[2] >= '1' && name[2] <= '9') {
    char* end = nullptr;
    unsigned long number = strtoul(name + 2, &end, 10);
    if (*end == 0 && number <= 65535) codePage = static_cast<unsigned>(number);
  }
  if (codePage == 0 || !MapGis::IsCodePageSupported(codePage)) return false;
  out->codePage = codePage;
  return true;
}

}  // namespace mapgis_ogr
