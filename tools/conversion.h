#ifndef TERRALITH_TOOLS_CONVERSION_H
#define TERRALITH_TOOLS_CONVERSION_H

// One conversion through GDAL's vector translation (the library behind
// ogr2ogr): a source dataset into a destination file, or appended to a
// dataset that an earlier conversion made.

#include <string>
#include <vector>

#include "gdal.h"

namespace terralith_cli {

class ProgressMeter;

struct Conversion {
  std::string label;  // what messages name: the source as the user gave it
  std::string source;
  bool sourceIsMapGis = false;
  std::string destination;
  std::string format;    // GDAL driver short name
  std::string encoding;  // the MapGIS side's code page
  bool multiLayerFormat = false;
  std::vector<std::string> translation;  // ogr2ogr options passed through (-dsco, -lco, -t_srs, ...)
  std::vector<std::string> openOptions;  // the source's open options (--oo)
  std::string where;                     // the -where filter, which the features read count under
  bool lenient = false;                  // lost features warn rather than fail
  // OGR field types (GDAL's names, "Time", ...) the format cannot create,
  // written as strings instead.
  std::vector<std::string> typesAsStrings;
};

struct Outcome {
  bool ok = false;
  std::string reason;  // the first failure GDAL reported, in its words
  long long read = 0;      // features read from the source
  long long written = -1;  // features the destination holds; -1 when it cannot be read back
  long long emptied = 0;   // features whose geometry the source could not read (left empty)
  // Those of typesAsStrings that the source's fields had.
  std::vector<std::string> typesMapped;
};

// The features read that the destination, read back, lacks; 0 when it
// holds them all or cannot be read back.
inline long long FeaturesLost(const Outcome& outcome) {
  return outcome.written >= 0 && outcome.written < outcome.read ? outcome.read - outcome.written : 0;
}

// The field types a GDAL vector driver lacks among those a source can have,
// from the types it declares it creates; none when it declares none or lacks
// strings too.
std::vector<std::string> TypesLackedBy(GDALDriverH driver);

// Converts; `into` is a dataset to append to (null: create destination), and
// receives the dataset made when `keepOpen` is set. Warnings are printed as
// they come, prefixed with the label. A conversion succeeds only when the
// destination, read back, holds as many features as were read (fewer fail,
// or only warn when lenient); a failed one removes the layers it appended.
// Without `into`, the destination is written through a Staging and put in
// place only on success.
Outcome Convert(const Conversion& conversion, ProgressMeter* meter, int slot, GDALDatasetH* into,
                bool keepOpen);

}  // namespace terralith_cli

#endif
