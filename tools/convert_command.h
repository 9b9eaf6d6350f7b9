#ifndef TERRALITH_TOOLS_CONVERT_COMMAND_H
#define TERRALITH_TOOLS_CONVERT_COMMAND_H

// terralith convert SRC DST: MapGIS files to any vector format GDAL writes,
// and other formats to MapGIS.
//
//   SRC a MapGIS file        one conversion into DST
//   SRC a folder             every MapGIS file below it, each into the same
//                            place below DST, in parallel with -j
//   SRC a project file       every layer it lists: all into DST when the
//                            format keeps several layers in one file
//                            (GeoPackage), otherwise one file each in DST
//   SRC anything else        one conversion, typically into MapGIS

#include <string>
#include <vector>

namespace terralith_cli {

struct ConvertRequest {
  std::string source;
  std::string destination;
  std::string format;  // a GDAL driver's short name; empty: from DST's extension
  std::string encoding = "CP936";
  int jobs = 1;
  bool quiet = false;    // no progress bar
  bool lenient = false;  // features lost or emptied warn, and do not make the exit status 1
  // Passed to GDAL's translation as ogr2ogr takes them.
  std::vector<std::string> datasetOptions;  // --dsco
  std::vector<std::string> layerOptions;    // --lco
  std::vector<std::string> openOptions;     // --oo, of the source
  std::string targetSrs;                    // -t_srs
  std::string geometryType;                 // -nlt
  std::string where;                        // -where
};

// Runs the conversions, reporting each failure with the file's name and the
// reason on standard error. Returns the exit status: 0 when every file was
// converted, 1 when any failed or (unless lenient) lost or emptied features,
// 2 when the request itself cannot be done.
int RunConvert(const ConvertRequest& request);

}  // namespace terralith_cli

#endif
