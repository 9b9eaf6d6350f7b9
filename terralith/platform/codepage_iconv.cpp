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

thread_local Converters converters;

bool Usable(iconv_t cd) { return cd != reinterpret_cast<iconv_t>(-1); }

}  // namespace

bool CodePageAvailable(unsigned codePage) {
  return Usable(converters.Get(codePage, Converters::Way::kToWide)) &&
         Usable(converters.Get(codePage, Converters::Way::kFromWide));
}

std::wstring ToWide(const char* text, size_t length, unsigned codePage) {
  std::wstring out;
  iconv_t cd = converters.Get(codePage, Converters::Way::kToWide);
  if (!Usable(cd) || length == 0) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(text);
  size_t inLeft = length;
  while (inLeft > 0) {
    wchar_t chunk[256];
    char* outPtr = reinterpret_cast<char*>(chunk);
    size_t outLeft = sizeof chunk;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(chunk, (sizeof chunk - outLeft) / sizeof(wchar_t));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // An invalid or cut sequence: one replacement character per bad byte.
      out.push_back(L'\xFFFD');
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::string ToNarrow(const wchar_t* text, size_t length, unsigned codePage) {
  std::string out;
  iconv_t cd = converters.Get(codePage, Converters::Way::kFromWide);
  if (!Usable(cd) || length == 0) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text));
  size_t inLeft = length * sizeof(wchar_t);
  while (inLeft > 0) {
    char chunk[512];
    char* outPtr = chunk;
    size_t outLeft = sizeof chunk;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(chunk, sizeof chunk - outLeft);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // A character the code page lacks, as the Win32 converter does.
      out.push_back('?');
      in += sizeof(wchar_t);
      inLeft = inLeft >= sizeof(wchar_t) ? inLeft - sizeof(wchar_t) : 0;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::string ToUtf8(const char* text, size_t length, unsigned codePage) {
  std::string out;
  iconv_t cd = converters.Get(codePage, Converters::Way::kToUtf8);
  if (!Usable(cd)) {
    // No direct converter for the pair: the two steps through wide text.
    std::wstring wide = ToWide(text, length, codePage);
    return ToNarrow(wide.data(), wide.size(), 65001);
  }
  if (length == 0) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out.reserve(length + length / 2);
  char* in = const_cast<char*>(text);
  size_t inLeft = length;
  while (inLeft > 0) {
    char chunk[512];
    char* outPtr = chunk;
    size_t outLeft = sizeof chunk;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(chunk, sizeof chunk - outLeft);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // An invalid or cut sequence: one replacement character per bad byte, as ToWide.
      out.append("\xEF\xBF\xBD");
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

}  // namespace terralith::platform
