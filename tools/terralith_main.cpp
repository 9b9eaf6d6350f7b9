// terralith: MapGIS files in the GIS tool chain.
//
//   terralith info FILE...
//   terralith convert SRC DST [-f FORMAT] [--encoding CP] [-j N] [-q]

#include <string>
#include <vector>

#include "CLI/CLI.hpp"
#include "convert_command.h"
#include "gdal_session.h"
#include "info_command.h"

// Parses the command line into two request structs and runs the chosen subcommand, whose result is
// the exit status. The structs are declared before parsing because CLI11 keeps references to their
// fields and writes into them.
int main(int argc, char** argv) {
  CLI::App app{
      "MapGIS files in the GIS tool chain: what they hold, and conversions to and from the vector "
      "formats GDAL writes."};
  // Exactly one subcommand is required, so if info was not chosen, the last line can run convert
  // without a test.
  app.require_subcommand(1);

  terralith_cli::InfoRequest info;
  CLI::App* infoCommand = app.add_subcommand("info",
                                             "Kind, counts, extent, projection, control points and fields "
                                             "of MapGIS vector and project files");
  infoCommand->add_option("files", info.files, "MapGIS files")->required();
  // The help text shows the value the field holds at this point, CP936.
  infoCommand->add_option("--encoding", info.encoding, "Code page of the texts in the files")
      ->capture_default_str();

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
  // Zero and negative numbers are refused while parsing.
  convertCommand->add_option("-j,--jobs", convert.jobs, "Files of a folder converted at once")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  convertCommand->add_flag("-q,--quiet", convert.quiet, "No progress bar");

  // Returns from main on a usage error or a help request, before GDAL is set up.
  CLI11_PARSE(app, argc, argv);

  // Declared before either command runs, so it is destroyed only after the command has returned.
  terralith_cli::GdalSession gdal;
  if (*infoCommand) return terralith_cli::RunInfo(info);
  return terralith_cli::RunConvert(convert);
}
