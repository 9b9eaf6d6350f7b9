#include "reader/field_names.h"

#include <string.h>

#include <new>

#include "platform/codepage.h"

namespace terralith::reader {
namespace {

constexpr size_t kStoredNameBytes = 20;

// Field names are ASCII or Chinese in practice; Chinese has no letter case, so
// folding the ASCII letters is what comparing without regard to case means.
wchar_t FoldCase(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

}  // namespace

const wchar_t kUnnamedField[] = L"\u5B57\u6BB5\u540D\u9519\u8BEF";

std::wstring FirstWord(const wchar_t* text, size_t length) {
  size_t start = 0;
  while (start < length && text[start] == L' ') ++start;
  size_t end = start;
  while (end < length && text[end] != L' ' && text[end] != L'\0') ++end;
  try {
    return std::wstring(text + start, end - start);
  } catch (const std::bad_alloc&) {
    return std::wstring();
  }
}

std::wstring StoredFieldWord(const char* storedName) {
  const void* zero = memchr(storedName, 0, kStoredNameBytes);
  size_t length = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - storedName)
                                  : kStoredNameBytes;
  try {
    std::wstring wide = platform::ToWide(storedName, length);
    return FirstWord(wide.data(), wide.size());
  } catch (const std::bad_alloc&) {
    return std::wstring();
  }
}

bool SameFieldName(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace terralith::reader
