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
  // OGR field types (GDAL's names, "Time", ...) the format cannot create,
  // written as strings instead.
  std::vector<std::string> typesAsStrings;
};

struct Outcome {
  bool ok = false;
  std::string reason;  // the first failure GDAL reported, in its words
  // Those of typesAsStrings that the source's fields had.
  std::vector<std::string> typesMapped;
};

// The field types a GDAL vector driver lacks among those a source can have,
// from the types it declares it creates; none when it declares none or lacks
// strings too.
std::vector<std::string> TypesLackedBy(GDALDriverH driver);

// Converts; `into` is a dataset to append to (null: create destination), and
// receives the dataset made when `keepOpen` is set. Warnings are printed as
// they come, prefixed with the label.
Outcome Convert(const Conversion& conversion, ProgressMeter* meter, int slot, GDALDatasetH* into,
                bool keepOpen);

}  // namespace terralith_cli

#endif
