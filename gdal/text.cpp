#include "text.h"

#include <stdlib.h>
#include <string.h>

#include "cpl_string.h"

namespace mapgis_ogr {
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
  // Requiring a digit from 1 to 9 first keeps out the blanks and signs strtoul would skip, as in
  // "CP-5"; *end must be 0, so "CP1252x" fails.
  if (codePage == 0 && STARTS_WITH_CI(name, "CP") && name[2] >= '1' && name[2] <= '9') {
    char* end = nullptr;
    unsigned long number = strtoul(name + 2, &end, 10);
    if (*end == 0 && number <= 65535) codePage = static_cast<unsigned>(number);
  }
  if (codePage == 0 || !MapGis::IsCodePageSupported(codePage)) return false;
  out->codePage = codePage;
  return true;
}

namespace {

// True when every byte below 0x80 stands for itself in the code page, so
// that ASCII text needs no conversion.
bool KeepsAscii(unsigned codePage) {
  char ascii[128];
  for (int i = 1; i < 128; ++i) ascii[i - 1] = static_cast<char>(i);
  ascii[127] = 0;
  char out[4 * 128];
  MapGisLong n = MapGis::StoredTextToUtf8(ascii, 127, codePage, out, sizeof out);
  return n == 127 && memcmp(ascii, out, 127) == 0;
}

}  // namespace

Utf8Recoder::Utf8Recoder(const Encoding& encoding)
    : codePage_(encoding.codePage), asciiIsAscii_(KeepsAscii(encoding.codePage)) {}

const char* Utf8Recoder::Convert(const char* text) {
  if (text == nullptr) return "";
  size_t length = 0;
  bool ascii = true;
  for (; text[length] != 0; ++length) ascii = ascii && static_cast<unsigned char>(text[length]) < 0x80;
  if (ascii && asciiIsAscii_) return text;
  if (length >= 0x7FFFFFFF / 4) return "";
  // A stored byte becomes at most three bytes of UTF-8 (a replacement
  // character, or a character of the Basic Multilingual Plane); should a
  // converter ever make more, it said how much, and the second call fits.
  for (size_t capacity = 3 * length + 1, tries = 0; tries < 2; ++tries) {
    if (buffer_.size() < capacity) buffer_.resize(capacity);
    MapGisLong n = MapGis::StoredTextToUtf8(text, static_cast<int>(length), codePage_, &buffer_[0],
                                            static_cast<int>(buffer_.size()));
    if (n < 0) break;
    if (static_cast<size_t>(n) < buffer_.size()) return buffer_.c_str();
    capacity = static_cast<size_t>(n) + 1;
  }
  return "";
}

}  // namespace mapgis_ogr
