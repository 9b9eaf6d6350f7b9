#include "auxfiles/item_name.h"

#include <string.h>
#include <wchar.h>

#include <new>

#include "platform/codepage.h"

namespace terralith::auxfiles {
namespace {

// The name given to an item whose stored name holds no word.
const wchar_t kNoName[] = L"\u5B57\u6BB5\u540D\u9519\u8BEF";

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The number of wide units that a cut after at most `limit` units keeps
// without splitting a surrogate pair.
size_t CutAt(const wchar_t* text, size_t length, size_t limit) {
  if (length <= limit) return length;
  return limit > 0 && IsHighSurrogate(text[limit - 1]) ? limit - 1 : limit;
}

}  // namespace

bool ReportedItemName(const char* stored, size_t nameBytes, size_t maxUnits, std::wstring* word) {
  try {
    const void* end = memchr(stored, 0, nameBytes);
    size_t length = end == nullptr ? nameBytes : static_cast<size_t>(static_cast<const char*>(end) - stored);
    std::wstring wide = platform::ToWide(stored, length);
    size_t first = wide.find_first_not_of(L' ');
    if (first == std::wstring::npos) {
      word->assign(kNoName);
    } else {
      size_t last = wide.find(L' ', first);
      word->assign(wide, first, last == std::wstring::npos ? std::wstring::npos : last - first);
    }
    word->resize(CutAt(word->data(), word->size(), maxUnits));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool StoredItemName(const wchar_t* name, size_t maxBytes, std::string* bytes) {
  try {
    size_t length = wcslen(name);
    // Every character takes at least one byte, so no more than maxBytes + 1
    // characters need converting to learn where the cut falls.
    length = CutAt(name, length, maxBytes + 1);
    *bytes = platform::ToNarrow(name, length);
    if (bytes->size() <= maxBytes) return true;
    // The longest prefix whose 8-bit form fits: the form grows with the
    // prefix, so a binary search over the prefix length finds it. `fits`
    // characters are known to fit and `tooMany` known not to.
    size_t fits = 0;
    size_t tooMany = length;
    while (tooMany - fits > 1) {
      size_t middle = fits + (tooMany - fits) / 2;
      if (IsHighSurrogate(name[middle - 1])) ++middle;  // keep the pair whole
      if (middle >= tooMany) break;                     // only a split pair lies between them
      if (platform::ToNarrow(name, middle).size() <= maxBytes) {
        fits = middle;
      } else {
        tooMany = middle;
      }
    }
    *bytes = platform::ToNarrow(name, fits);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace terralith::auxfiles
