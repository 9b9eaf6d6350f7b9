// Win32 code-page conversion: MultiByteToWideChar / WideCharToMultiByte.
#include <windows.h>

#include "platform/codepage.h"

namespace terralith::platform {
namespace {
// In Win32 the value 0 is CP_ACP, the system's code page, so kThreadAnsi has to be translated to
// mean the thread's.
UINT Win32CodePage(unsigned codePage) { return codePage == kThreadAnsi ? CP_THREAD_ACP : codePage; }
}  // namespace

bool CodePageAvailable(unsigned codePage) { return codePage == kThreadAnsi || IsValidCodePage(codePage); }

std::wstring ToWide(const char* text, size_t length, unsigned codePage) {
  // The Win32 converters take int lengths and treat 0 as an error, so both cases end here with
  // empty text.
  if (length == 0 || length > 0x7FFFFFFF) return std::wstring();
  UINT cp = Win32CodePage(codePage);
  // Without an output buffer the call only returns the size needed. As the length is explicit, n
  // counts no terminator and the string fits exactly.
  int n = MultiByteToWideChar(cp, 0, text, static_cast<int>(length), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(cp, 0, text, static_cast<int>(length), &out[0], n);
  return out;
}

std::string ToNarrow(const wchar_t* text, size_t length, unsigned codePage) {
  if (length == 0 || length > 0x7FFFFFFF) return std::string();
  UINT cp = Win32CodePage(codePage);
  // The last two arguments stay null: the system's default character is used, and CP_UTF8 accepts
  // nothing else there.
  int n = WideCharToMultiByte(cp, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(cp, 0, text, static_cast<int>(length), &out[0], n, nullptr, nullptr);
  return out;
}

// The Win32 converters have no step from a code page to UTF-8 but through UTF-16.
std::string ToUtf8(const char* text, size_t length, unsigned codePage) {
  std::wstring wide = ToWide(text, length, codePage);
  return ToNarrow(wide.data(), wide.size(), CP_UTF8);
}

}  // namespace terralith::platform
