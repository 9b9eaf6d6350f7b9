// The public text conversions: stored 8-bit text in a code page to and from
// UTF-8 and UTF-16, and wide text to and from UTF-8, through wide text and the
// code-page seam.
#include <string.h>

#include <new>
#include <string>

#include "platform/codepage.h"
#include "terralith/codepage.h"
#include "terralith/results.h"

namespace terralith::platform {
namespace {

// Wide text is UTF-16 on Windows and UTF-32 elsewhere; the public UTF-16
// forms are the same everywhere.
std::u16string WideToUtf16(const std::wstring& wide) {
  std::u16string out;
  for (wchar_t w : wide) {
    uint32_t c = static_cast<uint32_t>(w);
    if (sizeof(wchar_t) == 4 && c >= 0x10000 && c <= 0x10FFFF) {
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c));
    }
  }
  return out;
}

// A lone surrogate becomes U+FFFD, which every converter can take.
std::wstring Utf16ToWide(const char16_t* text, size_t length) {
  std::wstring out;
  for (size_t i = 0; i < length; ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      uint32_t low = text[++i];
      if (sizeof(wchar_t) == 2) {
        out.push_back(static_cast<wchar_t>(c));
        out.push_back(static_cast<wchar_t>(low));
      } else {
        out.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00)));
      }
    } else {
      out.push_back(static_cast<wchar_t>(c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c));
    }
  }
  return out;
}

constexpr unsigned kUtf8 = 65001;

unsigned Chosen(unsigned codePage) { return codePage == 0 ? ThreadCodePage() : codePage; }

template <typename In>
bool Measure(const In* text, int length, size_t* n) {
  if (text == nullptr || length < -1) return false;
  if (length >= 0) {
    *n = static_cast<size_t>(length);
  } else {
    *n = 0;
    while (text[*n] != 0) ++*n;
  }
  return true;
}

// Hands a converted text to the caller: its length, and the text with a
// terminating zero when the caller's buffer holds both.
template <typename Text>
MapGisLong Deliver(const Text& text, typename Text::value_type* out, int capacity) {
  if (text.size() >= 0x7FFFFFFF) return MapGis::kOutOfMemory;
  if (out != nullptr && capacity > 0 && text.size() < static_cast<size_t>(capacity)) {
    memcpy(out, text.data(), text.size() * sizeof(typename Text::value_type));
    out[text.size()] = 0;
  }
  return static_cast<MapGisLong>(text.size());
}

// The steps every conversion shares: the input measured, the code page
// chosen and known, the text converted by `convert` (from the input's length
// and the code page) and handed over. The converters may run out of memory;
// no exception leaves the library.
template <typename In, typename Out, typename Convert>
MapGisLong Run(const In* text, int length, unsigned codePage, Out* out, int capacity, Convert convert) {
  size_t n = 0;
  if (!Measure(text, length, &n)) return MapGis::kOutOfRange;
  unsigned cp = Chosen(codePage);
  if (!CodePageAvailable(cp)) return MapGis::kBadSignature;
  try {
    return Deliver(convert(n, cp), out, capacity);
  } catch (const std::bad_alloc&) {
    return MapGis::kOutOfMemory;
  }
}

}  // namespace
}  // namespace terralith::platform

namespace MapGis {

using namespace terralith::platform;

bool IsCodePageSupported(unsigned codePage) { return CodePageAvailable(Chosen(codePage)); }

MapGisLong StoredTextToUtf8(const char* text, int length, unsigned codePage, char* out, int capacity) {
  return Run(text, length, codePage, out, capacity, [&](size_t n, unsigned cp) { return ToUtf8(text, n, cp); });
}

MapGisLong Utf8ToStoredText(const char* utf8, int length, unsigned codePage, char* out, int capacity) {
  return Run(utf8, length, codePage, out, capacity, [&](size_t n, unsigned cp) {
    std::wstring wide = ToWide(utf8, n, kUtf8);
    return ToNarrow(wide.data(), wide.size(), cp);
  });
}

MapGisLong StoredTextToUtf16(const char* text, int length, unsigned codePage, char16_t* out, int capacity) {
  return Run(text, length, codePage, out, capacity,
             [&](size_t n, unsigned cp) { return WideToUtf16(ToWide(text, n, cp)); });
}

MapGisLong Utf16ToStoredText(const char16_t* utf16, int length, unsigned codePage, char* out, int capacity) {
  return Run(utf16, length, codePage, out, capacity, [&](size_t n, unsigned cp) {
    std::wstring wide = Utf16ToWide(utf16, n);
    return ToNarrow(wide.data(), wide.size(), cp);
  });
}

MapGisLong WideTextToUtf8(const wchar_t* text, int length, char* out, int capacity) {
  return Run(text, length, kUtf8, out, capacity,
             [&](size_t n, unsigned) { return ToNarrow(text, n, kUtf8); });
}

MapGisLong Utf8ToWideText(const char* utf8, int length, wchar_t* out, int capacity) {
  return Run(utf8, length, kUtf8, out, capacity, [&](size_t n, unsigned) { return ToWide(utf8, n, kUtf8); });
}

}  // namespace MapGis
