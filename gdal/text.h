#ifndef TERRALITH_GDAL_TEXT_H
#define TERRALITH_GDAL_TEXT_H

// Texts at the driver's edges: the code page that a MapGIS file's texts are
// in (the ENCODING option), stored texts as UTF-8 and back through the
// library's converters, and the library's wide texts (field and item names)
// as UTF-8.

#include <string>

#include "terralith/codepage.h"

namespace mapgis_ogr {

// An encoding as the library names it: a Windows code page number.
struct Encoding {
  unsigned codePage = 936;
};

// CP936, GBK, GB2312, GB18030, BIG5, UTF-8, LATIN1 or CPnnn (any case) of a
// code page the library converts; false for anything else.
bool ParseEncoding(const char* name, Encoding* out);

// Stored text to UTF-8, and UTF-8 to stored text. Characters the target
// lacks become '?'.
inline std::string ToUtf8(const char* text, const Encoding& encoding) {
  return MapGis::StoredTextAsUtf8(text, encoding.codePage);
}
inline std::string FromUtf8(const std::string& utf8, const Encoding& encoding) {
  return MapGis::Utf8AsStoredText(utf8.c_str(), encoding.codePage);
}

// Stored texts of one code page to UTF-8, feature after feature: pure
// ASCII passes as it is (when the code page keeps ASCII as ASCII, which is
// checked once), anything else takes one conversion into a buffer that is
// kept from text to text. Not for use by two threads at once.
class Utf8Recoder {
 public:
  explicit Utf8Recoder(const Encoding& encoding = Encoding());
  // The text as UTF-8; valid until the next call. Null gives "".
  const char* Convert(const char* text);

 private:
  unsigned codePage_;
  bool asciiIsAscii_;
  std::string buffer_;
};

// The library's wide names (UTF-32 wchar_t on Linux) as UTF-8 and back.
inline std::string WideToUtf8(const wchar_t* text) { return MapGis::WideTextAsUtf8(text); }
inline std::wstring Utf8ToWide(const std::string& utf8) { return MapGis::Utf8AsWideText(utf8.c_str()); }

}  // namespace mapgis_ogr

#endif
