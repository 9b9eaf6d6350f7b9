// terralith: MapGIS files in the GIS tool chain.
//
//   terralith info FILE...
//   terralith convert SRC DST [-f FORMAT] [--encoding CP] [-j N] [-q] [--lenient]
//                     [--dsco NAME=VALUE] [--lco NAME=VALUE] [--oo NAME=VALUE]
//                     [-t_srs SRS] [-nlt TYPE] [-where EXPRESSION]
//   terralith --version
//
// Exit status: 0 done, 1 a file was not converted (or lost features), 2 a
// usage error or a request that cannot be done.

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CLI/CLI.hpp"
#include "convert_command.h"
#include "gdal_session.h"
#include "info_command.h"

int main(int argc, char** argv) {
  CLI::App app{
      "MapGIS files in the GIS tool chain: what they hold, and conversions to and from the vector "
      "formats GDAL writes."};
  app.require_subcommand(1);
  app.set_version_flag("--version", "terralith " TERRALITH_VERSION);

  terralith_cli::InfoRequest info;
  CLI::App* infoCommand = app.add_subcommand("info",
                                             "Kind, counts, extent, projection, control points and fields "
                                             "of MapGIS vector and project files");
  infoCommand->add_option("files", info.files, "MapGIS files")->required();
  infoCommand->add_option("--encoding", info.encoding, "Code page of the texts in the files")
      ->capture_default_str();
  infoCommand->add_flag("--stored", info.stored, "The extent as the file stores it too");

  terralith_cli::ConvertRequest convert;
  CLI::App* convertCommand = app.add_subcommand(
      "convert",
      "Convert a MapGIS file, a folder of them or a project file to another vector format, or another "
      "format to MapGIS");
  convertCommand
      ->add_option("source", convert.source, "MapGIS file, folder, project file, or any vector dataset")
      ->required();
  convertCommand->add_option("destination", convert.destination, "File or folder to write")->required();
  convertCommand->add_option("-f,--format", convert.format,
                             "GDAL driver of the output (GPKG, GeoJSON, \"ESRI Shapefile\", MapGIS, ...); "
                             "by default from the destination's extension");
  convertCommand->add_option("--encoding", convert.encoding, "Code page of the MapGIS side's texts")
      ->capture_default_str();
  convertCommand->add_option("-j,--jobs", convert.jobs, "Files of a folder converted at once")
      ->check(CLI::Validator(
          [](std::string& text) {
            return atoi(text.c_str()) >= 1 ? std::string()
                                           : "-j " + text + ": give the number of files to convert at once, 1 or more";
          },
          "N >= 1"))
      ->capture_default_str();
  convertCommand->add_flag("-q,--quiet", convert.quiet, "No progress bar");
  convertCommand->add_flag("--lenient,--keep-going", convert.lenient,
                           "Accept features lost or left without geometry (warned of) with exit status 0");
  convertCommand->add_option("--dsco", convert.datasetOptions, "Creation option of the output (NAME=VALUE)");
  convertCommand->add_option("--lco", convert.layerOptions,
                             "Layer creation option of the output (NAME=VALUE; CSV: GEOMETRY=AS_WKT)");
  convertCommand->add_option("--oo", convert.openOptions, "Open option of the source (NAME=VALUE)");
  convertCommand->add_option("--t_srs", convert.targetSrs, "Reproject into this system (EPSG:4326, ...)");
  convertCommand->add_option("--nlt", convert.geometryType, "Geometry type of the output layers");
  convertCommand->add_option("--where", convert.where, "Only the features this attribute filter selects");

  // ogr2ogr spells these with one dash; so may its users here.
  std::vector<std::string> words(argv + 1, argv + argc);
  for (std::string& w : words) {
    if (w == "-t_srs" || w == "-nlt" || w == "-where" || w == "-dsco" || w == "-lco" || w == "-oo") w = "-" + w;
  }
  std::reverse(words.begin(), words.end());  // CLI11 takes them last first

  // Usage errors exit 2, as for every request the command cannot do.
  try {
    app.parse(words);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }

  terralith_cli::GdalSession gdal;
  if (*infoCommand) return terralith_cli::RunInfo(info);
  return terralith_cli::RunConvert(convert);
}
