#ifndef TERRALITH_GDAL_TEXT_H
#define TERRALITH_GDAL_TEXT_H

// Texts at the driver's edges: the code page that a MapGIS file's texts are
// in (the ENCODING option), the library's wide texts as UTF-8 and back, and
// result codes in words for the messages users read.

#include <string>

#include "terralith/types.h"

namespace mapgis_ogr {

// An encoding as the library and GDAL each name it: the Windows code page
// number that MapGis::SetThreadCodePage takes, and the name that CPLRecode
// (iconv) knows.
struct Encoding {
  unsigned codePage = 936;
  std::string iconvName = "CP936";
  bool IsUtf8() const { return codePage == 65001; }
};

// CP936, GBK, GB2312, GB18030, BIG5, UTF-8, LATIN1 or CPnnn (any case); false
// for a name that is none of these.
bool ParseEncoding(const char* name, Encoding* out);

// Text in the file's code page to UTF-8, and UTF-8 to the code page.
// Characters the target lacks become '?' (GDAL warns once about them).
std::string ToUtf8(const char* text, const Encoding& encoding);
std::string FromUtf8(const std::string& utf8, const Encoding& encoding);

// The library's wide texts (UTF-32 wchar_t on Linux) as UTF-8 and back.
std::string WideToUtf8(const wchar_t* text);
std::wstring Utf8ToWide(const std::string& utf8);
// A UTF-8 path as the wide path the library opens.
inline std::wstring WidePath(const char* utf8) { return Utf8ToWide(utf8 ? utf8 : ""); }

// What a result code of the library means, for messages.
const char* ResultWords(MapGisLong code);

}  // namespace mapgis_ogr

#endif
