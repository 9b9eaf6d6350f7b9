#include "text.h"

#include <stdlib.h>
#include <string.h>

#include "cpl_conv.h"
#include "cpl_string.h"
#include "terralith/results.h"

namespace mapgis_ogr {
namespace {

bool AllAscii(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (*p >= 0x80) return false;
  }
  return true;
}

std::string Recode(const char* text, const char* from, const char* to) {
  char* recoded = CPLRecode(text, from, to);
  std::string out = recoded != nullptr ? recoded : "";
  CPLFree(recoded);
  return out;
}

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
  struct Known { const char* name; unsigned codePage; const char* iconvName; };
  static const Known kKnown[] = {
      {"CP936", 936, "CP936"},       {"GBK", 936, "CP936"},          {"GB2312", 936, "CP936"},
      {"GB18030", 54936, "GB18030"}, {"BIG5", 950, "BIG5"},          {"CP950", 950, "BIG5"},
      {"UTF-8", 65001, "UTF-8"},     {"UTF8", 65001, "UTF-8"},       {"LATIN1", 28591, "ISO-8859-1"},
      {"ISO-8859-1", 28591, "ISO-8859-1"},
  };
  for (const Known& k : kKnown) {
    if (EQUAL(name, k.name)) {
      out->codePage = k.codePage;
      out->iconvName = k.iconvName;
      return true;
    }
  }
  if (STARTS_WITH_CI(name, "CP") && name[2] >= '1' && name[2] <= '9') {
    char* end = nullptr;
    unsigned long number = strtoul(name + 2, &end, 10);
    if (*end != 0 || number > 65535) return false;
    out->codePage = static_cast<unsigned>(number);
    out->iconvName = CPLSPrintf("CP%lu", number);
    return true;
  }
  return false;
}

std::string ToUtf8(const char* text, const Encoding& encoding) {
  if (text == nullptr) return std::string();
  if (AllAscii(text)) return text;
  if (encoding.IsUtf8()) {
    if (CPLIsUTF8(text, -1)) return text;
    return Recode(text, CPL_ENC_ISO8859_1, CPL_ENC_UTF8);
  }
  return Recode(text, encoding.iconvName.c_str(), CPL_ENC_UTF8);
}

std::string FromUtf8(const std::string& utf8, const Encoding& encoding) {
  if (encoding.IsUtf8() || AllAscii(utf8.c_str())) return utf8;
  return Recode(utf8.c_str(), CPL_ENC_UTF8, encoding.iconvName.c_str());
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

const char* ResultWords(MapGisLong code) {
  switch (code) {
    case MapGis::kSuccess: return "success";
    case MapGis::kPartlyStored: return "the geometry was stored only in part";
    case MapGis::kBadArcList: return "a polygon's arc list is empty or malformed";
    case MapGis::kNoTable: return "the attribute table is missing or not recognised";
    case MapGis::kDeleted: return "the record is deleted";
    case MapGis::kProjectNotSaved: return "the project file was not saved";
    case MapGis::kOutOfRange:
      return "a read or write failed, or a record lies outside the file (is it cut short?)";
    case MapGis::kCannotOpen:
      return "the file cannot be opened or created, or its section directory lies beyond the limits";
    case MapGis::kBadSignature: return "the signature does not match the file's kind, or the kind is unknown";
    case MapGis::kOutOfMemory: return "out of memory";
    case MapGis::kBadHead: return "the file's head is malformed, or a polygon's rings could not be assembled";
    default: return "unknown failure";
  }
}

}  // namespace mapgis_ogr
