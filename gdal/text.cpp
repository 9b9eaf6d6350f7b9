#include "text.h"

#include <stdlib.h>
#include <string.h>

#include "cpl_string.h"

namespace mapgis_ogr {
namespace {

void AppendUtf8(std::string& out, unsigned long c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

bool ParseEncoding(const char* name, Encoding* out) {
  if (name == nullptr) return false;
  struct Known {
    const char* name;
    unsigned codePage;
  };
  static const Known kKnown[] = {
      {"CP936", 936},   {"GBK", 936},    {"GB2312", 936},   {"GB18030", 54936},    {"BIG5", 950},
      {"UTF-8", 65001}, {"UTF8", 65001}, {"LATIN1", 28591}, {"ISO-8859-1", 28591},
  };
  unsigned codePage = 0;
  for (const Known& k : kKnown) {
    if (EQUAL(name, k.name)) codePage = k.codePage;
  }
  if (codePage == 0 && STARTS_WITH_CI(name, "CP") && name[2] >= '1' && name[2] <= '9') {
    char* end = nullptr;
    unsigned long number = strtoul(name + 2, &end, 10);
    if (*end == 0 && number <= 65535) codePage = static_cast<unsigned>(number);
  }
  if (codePage == 0 || !MapGis::IsCodePageSupported(codePage)) return false;
  out->codePage = codePage;
  return true;
}

std::string WideToUtf8(const wchar_t* text) {
  std::string out;
  if (text == nullptr) return out;
  for (const wchar_t* p = text; *p != 0; ++p) {
    unsigned long c = static_cast<unsigned long>(*p);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    AppendUtf8(out, c);
  }
  return out;
}

std::wstring Utf8ToWide(const std::string& utf8) {
  std::wstring out;
  size_t i = 0;
  const size_t n = utf8.size();
  while (i < n) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    unsigned long c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char t = static_cast<unsigned char>(utf8[i + k]);
      if ((t & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (t & 0x3F);
    }
    if (!ok) {
      out.push_back(static_cast<wchar_t>(0xFFFD));
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(c));
    i += 1 + extra;
  }
  return out;
}

}  // namespace mapgis_ogr
