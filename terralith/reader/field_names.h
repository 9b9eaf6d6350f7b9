#ifndef TERRALITH_READER_FIELD_NAMES_H
#define TERRALITH_READER_FIELD_NAMES_H

/* Field names as a host sees them. A stored name is 20 bytes of 8-bit text
 * in the thread's code page, ended by a zero byte or by the end of the 20
 * bytes; the host knows the field by the first word of it (leading spaces
 * skipped, ending before the next space), converted to wide text. */

#include <stddef.h>

#include <string>

namespace terralith::reader {

/* The fixed name of a field whose stored name holds no word ("field name
 * error", U+5B57 U+6BB5 U+540D U+9519 U+8BEF). */
extern const wchar_t kUnnamedField[];

/* The first word of length wide characters of text. */
std::wstring FirstWord(const wchar_t* text, size_t length);

/* The first word of a stored 20-byte field name, converted from the thread's
 * code page; empty when the name holds no word (or memory ran out). */
std::wstring StoredFieldWord(const char* storedName);

/* True when both words are equal, letters compared without regard to case. */
bool SameFieldName(const std::wstring& a, const std::wstring& b);

}  // namespace terralith::reader

#endif
