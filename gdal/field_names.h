#ifndef TERRALITH_GDAL_FIELD_NAMES_H
#define TERRALITH_GDAL_FIELD_NAMES_H

// Field names for a MapGIS attribute table. A field record keeps at most 20
// bytes of name in the file's code page, and readers know a field by the
// first word of its name, compared without regard to case. So a name has its
// spaces replaced, is cut after its last whole character that fits, and a
// name already taken gets a suffix (_1, _2, ...).

#include <string>
#include <vector>

#include "text.h"

namespace mapgis_ogr {

class FieldNamer {
 public:
  static constexpr size_t kNameBytes = 20;

  explicit FieldNamer(const Encoding& encoding) : encoding_(encoding) {}

  // What happened to a name on its way in.
  struct Changes {
    bool spaces = false;
    bool cut = false;
    bool renamed = false;
  };
  // The stored bytes of the next field's name, given its UTF-8 name.
  std::string Name(const std::string& utf8, Changes* changes);

 private:
  // The longest run of whole characters of utf8 whose stored form fits in limit bytes.
  std::string Fit(const std::string& utf8, size_t limit, bool* cut) const;
  bool Taken(const std::string& stored) const;

  Encoding encoding_;
  std::vector<std::string> taken_;
};

}  // namespace mapgis_ogr

#endif
