#include "text_output.h"

#include <string.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <iconv.h>
#include <stdio.h>
#endif

namespace example {

#if defined(_WIN32)

std::wstring PathFromArgument(const char* argument) {
  int n = MultiByteToWideChar(CP_ACP, 0, argument, -1, nullptr, 0);
  std::wstring out(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(CP_ACP, 0, argument, -1, &out[0], n);
  return out;
}

std::string ToUtf8(const wchar_t* text) {
  if (text == nullptr) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? n - 1 : 0, '\0');
  if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
  return out;
}

std::string ToUtf8(const char* text, unsigned codePage) {
  if (text == nullptr) return std::string();
  int n = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
  if (n <= 1) return std::string(text);
  std::wstring wide(n - 1, L'\0');
  MultiByteToWideChar(codePage, 0, text, -1, &wide[0], n);
  return ToUtf8(wide.c_str());
}

#else

namespace {
std::string Convert(const char* from, const char* to, const char* bytes, size_t length) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes, length);
  char* in = const_cast<char*>(bytes);
  size_t inLeft = length;
  char buffer[256];
  while (inLeft > 0) {
    char* o = buffer;
    size_t oLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buffer, sizeof buffer - oLeft);
    if (r == static_cast<size_t>(-1) && oLeft == sizeof buffer) {
      out.push_back('?');  // a byte the code page does not know
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}
}  // namespace

std::wstring PathFromArgument(const char* argument) {
  // Paths on the command line are UTF-8; the library takes UTF-32 wchar_t.
  std::string wide = Convert("UTF-8", "WCHAR_T", argument, strlen(argument));
  return std::wstring(reinterpret_cast<const wchar_t*>(wide.data()), wide.size() / sizeof(wchar_t));
}

std::string ToUtf8(const wchar_t* text) {
  if (text == nullptr) return std::string();
  return Convert("WCHAR_T", "UTF-8", reinterpret_cast<const char*>(text), wcslen(text) * sizeof(wchar_t));
}

std::string ToUtf8(const char* text, unsigned codePage) {
  if (text == nullptr) return std::string();
  char name[16];
  snprintf(name, sizeof name, codePage == 936 ? "GBK" : "CP%u", codePage);
  return Convert(codePage == 65001 ? "UTF-8" : name, "UTF-8", text, strlen(text));
}

#endif

}  // namespace example
