// Code-page conversion with iconv, for systems without the Win32 converters.
// Windows code page numbers map to iconv's names; wchar_t is iconv's WCHAR_T.
#include <errno.h>
#include <iconv.h>
#include <stdio.h>

#include <map>
#include <string>

#include "platform/codepage.h"

namespace terralith::platform {
namespace {

std::string IconvName(unsigned codePage) {
  switch (codePage) {
    case 65001: return "UTF-8";
    case 936: return "GBK";
    case 54936: return "GB18030";
    case 950: return "BIG5";
    case 20127: return "ASCII";
    case 28591: return "ISO-8859-1";
    default: {
      // Sixteen bytes suffice: "CP", at most ten digits of a 32-bit number and the terminator make
      // 13. Code page 1252 becomes "CP1252".
      char name[16];
      snprintf(name, sizeof name, "CP%u", codePage);
      return name;
    }
  }
}

// Descriptors are costly to open; each thread keeps the ones it used.
class Converters {
 public:
  ~Converters() {
    for (auto& entry : open_) iconv_close(entry.second);
  }
  enum class Way { kToWide, kFromWide, kToUtf8 };
  iconv_t Get(unsigned codePage, Way way) {
    auto key = std::make_pair(codePage, way);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    std::string name = IconvName(codePage);
    iconv_t cd = way == Way::kToWide     ? iconv_open("WCHAR_T", name.c_str())
                 : way == Way::kFromWide ? iconv_open(name.c_str(), "WCHAR_T")
                                         : iconv_open("UTF-8", name.c_str());
    open_[key] = cd;
    return cd;
  }

 private:
  std::map<std::pair<unsigned, Way>, iconv_t> open_;
};

// A descriptor carries conversion state between calls, so threads must not share one.
thread_local Converters converters;

bool Usable(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

}  // namespace

bool CodePageAvailable(unsigned codePage) {
  return Usable(converters.Get(codePage, Converters::Way::kToWide)) &&
         Usable(converters.Get(codePage, Converters::Way::kFromWide));
}

namespace {

// Runs `bytes` input bytes through cd into out (a string of Unit). Where the
// input cannot be converted, `bad` replaces `step` input bytes (the converter
// starts afresh behind them).
template <typename Unit>
std::basic_string<Unit> Run(iconv_t cd, const void* text, size_t bytes, size_t step,
                            const std::basic_string<Unit>& bad) {
  std::basic_string<Unit> out;
  if (bytes == 0) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = static_cast<char*>(const_cast<void*>(text));
  size_t inLeft = bytes;
  while (inLeft > 0) {
    Unit chunk[512 / sizeof(Unit)];
    char* outPtr = reinterpret_cast<char*>(chunk);
    size_t outLeft = sizeof chunk;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(chunk, (sizeof chunk - outLeft) / sizeof(Unit));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      out += bad;
      in += step;
      inLeft = inLeft >= step ? inLeft - step : 0;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace

std::wstring ToWide(const char* text, size_t length, unsigned codePage) {
  iconv_t cd = converters.Get(codePage, Converters::Way::kToWide);
  if (!Usable(cd)) return std::wstring();
  // An invalid or cut sequence: one replacement character per bad byte.
  return Run<wchar_t>(cd, text, length, 1, L"\xFFFD");
}

std::string ToNarrow(const wchar_t* text, size_t length, unsigned codePage) {
  iconv_t cd = converters.Get(codePage, Converters::Way::kFromWide);
  if (!Usable(cd)) return std::string();
  // A character the code page lacks, as the Win32 converter does.
  return Run<char>(cd, text, length * sizeof(wchar_t), sizeof(wchar_t), "?");
}

std::string ToUtf8(const char* text, size_t length, unsigned codePage) {
  iconv_t cd = converters.Get(codePage, Converters::Way::kToUtf8);
  if (!Usable(cd)) {
    // No direct converter for the pair: the two steps through wide text.
    std::wstring wide = ToWide(text, length, codePage);
    return ToNarrow(wide.data(), wide.size(), 65001);
  }
  // One replacement character per bad byte, as ToWide.
  return Run<char>(cd, text, length, 1, "\xEF\xBF\xBD");
}

}  // namespace terralith::platform
