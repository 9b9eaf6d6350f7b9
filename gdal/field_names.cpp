#include "field_names.h"

#include <ctype.h>

namespace mapgis_ogr {
namespace {

// Length of the UTF-8 character that starts with byte b.
size_t CharLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b >> 5) == 6) return 2;
  if ((b >> 4) == 14) return 3;
  if ((b >> 3) == 30) return 4;
  return 1;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

std::string FieldNamer::Fit(const std::string& utf8, size_t limit, bool* cut) const {
  std::string whole = FromUtf8(utf8, encoding_);
  if (whole.size() <= limit) return whole;
  *cut = true;
  // Characters are taken one by one on the UTF-8 side, so that the cut
  // never falls inside a character of whatever code page is in use.
  std::string fitted;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t next = i + CharLength(static_cast<unsigned char>(utf8[i]));
    std::string stored = FromUtf8(utf8.substr(0, next), encoding_);
    if (stored.size() > limit) break;
    fitted = stored;
    i = next;
  }
  return fitted;
}

bool FieldNamer::Taken(const std::string& stored) const {
  for (const std::string& t : taken_) {
    if (SameIgnoringCase(t, stored)) return true;
  }
  return false;
}

std::string FieldNamer::Name(const std::string& utf8, Changes* changes) {
  std::string name = utf8;
  for (char& c : name) {
    if (c == ' ' || c == '\t') {
      c = '_';
      changes->spaces = true;
    }
  }
  if (name.empty()) name = "FIELD";
  std::string stored = Fit(name, kNameBytes, &changes->cut);
  for (int k = 1; Taken(stored) || stored.empty(); ++k) {
    changes->renamed = true;
    std::string suffix = "_" + std::to_string(k);
    bool ignored = false;
    stored = Fit(name, kNameBytes - suffix.size(), &ignored) + suffix;
  }
  taken_.push_back(stored);
  return stored;
}

}  // namespace mapgis_ogr
