// The query paths into a version resource, apart from the resource itself.
//
// A version resource lists its translations (language, code page pairs) under
// \VarFileInfo\Translation and keeps one block of string items per
// translation under \StringFileInfo\ followed by the pair as 8 hexadecimal
// digits: language 0x0804 with code page 0x04B0 is \StringFileInfo\080404b0\.
#pragma once

#include <cstdint>
#include <string>

namespace panelkit {

// The longest item query, in characters, that is looked up.
constexpr std::size_t kMaxVersionQuery = 1024;

// The path of the string block of a translation, ending in a backslash.
std::wstring VersionStringBlock(std::uint16_t language, std::uint16_t codePage);

// The query of one item: block + name. Empty when it would be longer than
// kMaxVersionQuery, so that a long name never finds a shorter item.
std::wstring VersionItemQuery(const std::wstring& block, const std::wstring& name);

// The first translation of a \VarFileInfo\Translation value of `size` bytes:
// false when the value holds no whole pair.
bool FirstTranslation(const void* value, std::size_t size, std::uint16_t* language, std::uint16_t* codePage);

// The text of a string item as the resource holds it: `length` characters at
// most, ending early at a terminating zero (a damaged resource need not have one).
std::wstring VersionItemText(const wchar_t* text, std::size_t length);

}  // namespace panelkit
