#ifndef TERRALITH_GDAL_VSI_FILE_ACCESS_H
#define TERRALITH_GDAL_VSI_FILE_ACCESS_H

// Terralith's file table over GDAL's virtual file functions (VSIFOpenL,
// VSIFReadL, ...): with it the readers and the writer reach every file
// system GDAL offers, /vsizip/, /vsimem/, /vsicurl/, object storage, as well
// as plain paths. The driver installs it for the calling thread around each
// open and create (MapGis::FileAccessScope); the files keep it until closed.

#include "terralith/file_access.h"

namespace mapgis_ogr {

const terralith_file_access* VsiFileAccess();

}  // namespace mapgis_ogr

#endif
