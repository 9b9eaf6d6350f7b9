// The per-thread choice of code page, shared by both converters.
#include "platform/codepage.h"
#include "terralith/codepage.h"

namespace terralith::platform {
namespace {
#if defined(_WIN32)
constexpr unsigned kDefaultCodePage = kThreadAnsi;
#else
constexpr unsigned kDefaultCodePage = 936;  // GBK, the code page of Chinese MapGIS data
#endif
thread_local unsigned threadCodePage = kDefaultCodePage;
}  // namespace

unsigned ThreadCodePage() { return threadCodePage; }

std::wstring ToWide(const char* text, size_t length) { return ToWide(text, length, ThreadCodePage()); }

std::string ToNarrow(const wchar_t* text, size_t length) { return ToNarrow(text, length, ThreadCodePage()); }

void SetThreadCodePageImpl(unsigned codePage) {
#if !defined(_WIN32)
  if (codePage == kThreadAnsi) codePage = kDefaultCodePage;
#endif
  threadCodePage = codePage;
}

}  // namespace terralith::platform

void MapGis::SetThreadCodePage(unsigned codePage) { terralith::platform::SetThreadCodePageImpl(codePage); }
