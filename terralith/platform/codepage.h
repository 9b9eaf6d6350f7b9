#ifndef TERRALITH_PLATFORM_CODEPAGE_H
#define TERRALITH_PLATFORM_CODEPAGE_H

/* Conversion between 8-bit text in a code page and wide text. "The thread's
 * code page" is the one MapGis::SetThreadCodePage chose for the calling
 * thread; on Windows it is CP_THREAD_ACP until a thread chooses one, elsewhere
 * it starts as 936 (GBK). */

#include <stddef.h>

#include <string>

namespace terralith::platform {

/* The code page texts of the calling thread are in; kThreadAnsi on Windows
 * when the thread chose none. */
constexpr unsigned kThreadAnsi = 0;
unsigned ThreadCodePage();
/* True when the converters know the code page (kThreadAnsi included). */
bool CodePageAvailable(unsigned codePage);

/* 8-bit text (length bytes, zeros included as they come) to wide text.
 * Bytes that do not form a character of the code page become a replacement
 * character (U+FFFD; the Win32 converter may give '?'). */
std::wstring ToWide(const char* text, size_t length, unsigned codePage);
std::wstring ToWide(const char* text, size_t length);  // thread's code page

/* Wide text to 8-bit text; characters the code page lacks become '?'. */
std::string ToNarrow(const wchar_t* text, size_t length, unsigned codePage);
std::string ToNarrow(const wchar_t* text, size_t length);  // thread's code page

/* 8-bit text in a code page straight to UTF-8, with the replacement rule of
 * ToWide: what ToNarrow(ToWide(text), 65001) gives, in one step. */
std::string ToUtf8(const char* text, size_t length, unsigned codePage);

}  // namespace terralith::platform

#endif
