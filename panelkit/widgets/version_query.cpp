// Query paths into version resources (see version_query.h).
#include "version_query.h"

#include <cstring>

namespace panelkit {

// Forms query paths for version strings and reads the values found. FirstTranslation yields the
// pair that VersionStringBlock turns into a path, VersionItemQuery appends the item name, and
// VersionItemText trims the result.
std::wstring VersionStringBlock(std::uint16_t language, std::uint16_t codePage) {
  static const wchar_t kDigits[] = L"0123456789abcdef";
  const std::uint32_t key = (static_cast<std::uint32_t>(language) << 16) | codePage;
  std::wstring block = L"\\StringFileInfo\\";
  // Highest digit first, leading zeros kept: 0x080404b0 gives 0 at shift 28 and 8 at shift 24.
  for (int shift = 28; shift >= 0; shift -= 4) block += kDigits[(key >> shift) & 0xF];
  block += L'\\';
  return block;
}

std::wstring VersionItemQuery(const std::wstring& block, const std::wstring& name) {
  // A total of 1024 characters passes; 1025 gives an empty query.
  if (block.size() + name.size() > kMaxVersionQuery) return std::wstring();
  return block + name;
}

bool FirstTranslation(const void* value, std::size_t size, std::uint16_t* language, std::uint16_t* codePage) {
  if (value == nullptr || size < 2 * sizeof(std::uint16_t)) return false;
  std::uint16_t pair[2];
  // Copied bytewise, so value needs no 16-bit alignment.
  std::memcpy(pair, value, sizeof pair);
  *language = pair[0];
  *codePage = pair[1];
  return true;
}

std::wstring VersionItemText(const wchar_t* text, std::size_t length) {
  if (text == nullptr) return std::wstring();
  std::size_t end = 0;
  while (end < length && text[end] != L'\0') ++end;
  return std::wstring(text, end);
}

}  // namespace panelkit
