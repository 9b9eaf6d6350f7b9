#ifndef TERRALITH_TOOLS_MAPGIS_FILES_H
#define TERRALITH_TOOLS_MAPGIS_FILES_H

// Telling MapGIS files from others by their first bytes, and finding them in
// a folder.

#include <string>
#include <vector>

namespace terralith_cli {

enum class FileSort { kUnreadable, kOther, kVector, kProject };

// A vector file (point, line, polygon, network or table) by its head or by
// its extension, a project file by its signature, something else, or a file
// that cannot be read (missing, a folder, shorter than a signature).
FileSort SortOf(const std::string& path);

// True for the extensions MapGIS gives its vector files (.WT .WL .WP .WN .WB).
bool HasVectorExtension(const std::string& path);

// The files below folder, at any depth, that are MapGIS vector files or
// carry their extensions (so that a broken one is reported, not passed
// over), in name order, as paths relative to folder.
std::vector<std::string> VectorFilesBelow(const std::string& folder);

}  // namespace terralith_cli

#endif
