#ifndef TERRALITH_TESTS_AUXFILES_PROJECT_IMAGE_H
#define TERRALITH_TESTS_AUXFILES_PROJECT_IMAGE_H

// Project files built byte by byte: signature, version, the 1101-byte head at
// offset 12, items of 400 bytes at the head's item offset. Bytes that the
// library only carries hold a pattern, so that a byte moved or lost shows.

#include <stdint.h>
#include <string.h>

#include "fixture.h"

namespace terralith::testing {

namespace project {
constexpr size_t kCount = 12;        // int16 item count
constexpr size_t kExtent = 14;       // four doubles
constexpr size_t kItemOffset = 750;  // int32 file offset of item 0
constexpr size_t kProjection = 816;  // 169 bytes; type code first
constexpr size_t kScale = 868;       // double scale factor of the projection
constexpr size_t kHeadEnd = 1113;
// Within an item.
constexpr size_t kKind = 0;
constexpr size_t kName = 2;
constexpr size_t kValue1 = 324;
constexpr size_t kValue2 = 332;
}  // namespace project

inline uint8_t CarriedByte(size_t offset) { return static_cast<uint8_t>(offset * 13 + 5); }

// A project head with `count` items at `itemOffset`; the file ends at 1113.
inline Bytes ProjectHead(int16_t count, int32_t itemOffset) {
  Bytes b;
  b.PutText("WMAP`D2:").Put<int32_t>(9);
  while (b.size() < project::kHeadEnd) b.Put<uint8_t>(CarriedByte(b.size()));
  b.Set<int16_t>(project::kCount, count);
  b.Set<double>(project::kExtent, 100.5).Set<double>(project::kExtent + 8, 200.25);
  b.Set<double>(project::kExtent + 16, 300.75).Set<double>(project::kExtent + 24, 400.125);
  b.Set<int32_t>(project::kItemOffset, itemOffset);
  b.Set<uint8_t>(project::kProjection, 3).Set<double>(project::kScale, 2.5);
  return b;
}

// Item `index` of a file whose items start at `itemOffset`: carried bytes in
// the pattern, then the kind, the name's bytes (zero-terminated) and values.
inline Bytes& PutItem(Bytes& b, int32_t itemOffset, int index, uint8_t kind, const char* name, double value1,
                      double value2) {
  size_t at = static_cast<size_t>(itemOffset) + 400 * static_cast<size_t>(index);
  for (size_t i = 0; i < 400; ++i) b.Set<uint8_t>(at + i, CarriedByte(at + i));
  b.Set<uint8_t>(at + project::kKind, kind);
  b.SetRaw(at + project::kName, name, strlen(name) + 1);
  b.Set<double>(at + project::kValue1, value1).Set<double>(at + project::kValue2, value2);
  return b;
}

}  // namespace terralith::testing

#endif
