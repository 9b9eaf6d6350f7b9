#ifndef TERRALITH_AUXFILES_ITEM_NAME_H
#define TERRALITH_AUXFILES_ITEM_NAME_H

// Project item names: 8-bit text in the thread's code page inside the file,
// wide text at the library's boundary.

#include <stddef.h>

#include <string>

namespace terralith::auxfiles {

// What the host is told an item is called: the first space-separated word of
// the stored name (at most `nameBytes` bytes, up to its first zero), or
// "字段名错误" when the name holds no word; at most `maxUnits` wide units, never
// ending inside a surrogate pair. False only when memory cannot be had.
bool ReportedItemName(const char* stored, size_t nameBytes, size_t maxUnits, std::wstring* word);

// The 8-bit form of the host's name in the thread's code page, cut to at most
// `maxBytes` bytes at a character boundary (a double-byte character is never
// halved). False only when memory cannot be had.
bool StoredItemName(const wchar_t* name, size_t maxBytes, std::string* bytes);

}  // namespace terralith::auxfiles

#endif
