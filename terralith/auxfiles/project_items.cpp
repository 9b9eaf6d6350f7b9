// The project's items as the host sees them: kind codes in place of the stored
// kinds, wide names in place of the stored 8-bit names.
#include <string.h>

#include <string>

#include "auxfiles/item_name.h"
#include "terralith/project.h"

namespace MapGis {
namespace {

struct KindCode {
  uint8_t kind;  // as stored in an item
  int code;      // as exchanged with the host
};

// Point, line and polygon files are coded by the shapeType of their features.
constexpr KindCode kKindCodes[] = {{1, 1}, {0, 3}, {2, 5}, {7, 7}, {11, 9}};

constexpr size_t kNameBytes = sizeof(PROJECTITEM::name);

}  // namespace

bool MapGis_Prj::HasItem(int index) const {
  return items_ != nullptr && index >= 0 && index < head_.itemCount;
}

MapGisLong MapGis_Prj::GetItemInfo(int index, wchar_t* name, double* value1, double* value2) const {
  if (!HasItem(index)) return 0;
  const PROJECTITEM& item = items_[index];
  if (name != nullptr) {
    // The host's buffer holds 128 characters, the terminating zero included.
    std::wstring word;
    if (!terralith::auxfiles::ReportedItemName(item.name, kNameBytes, kNameBytes - 1, &word)) return 0;
    memcpy(name, word.c_str(), (word.size() + 1) * sizeof(wchar_t));
  }
  if (value1 != nullptr) *value1 = item.value1;
  if (value2 != nullptr) *value2 = item.value2;
  for (const KindCode& k : kKindCodes) {
    if (k.kind == item.kind) return k.code;
  }
  return 0;
}

MapGisLong MapGis_Prj::SetItemInfo(int index, const wchar_t* name, double value1, double value2, int code) {
  if (!HasItem(index)) return 0;
  PROJECTITEM& item = items_[index];
  if (name != nullptr) {
    // The stored name keeps room for its terminating zero.
    std::string bytes;
    if (!terralith::auxfiles::StoredItemName(name, kNameBytes - 1, &bytes)) return 0;
    memset(item.name, 0, kNameBytes);
    memcpy(item.name, bytes.data(), bytes.size());
  }
  item.value1 = value1;
  item.value2 = value2;
  for (const KindCode& k : kKindCodes) {
    if (k.code == code) item.kind = k.kind;
  }
  return static_cast<int8_t>(item.kind);
}

}  // namespace MapGis
