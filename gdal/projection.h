#ifndef TERRALITH_GDAL_PROJECTION_H
#define TERRALITH_GDAL_PROJECTION_H

// The coordinate reference system of a MapGIS file, read from and written
// into its 169-byte projection block (MAP_PARAstruct) through the library's
// typed view of it (MapGis::ProjectionParameters, terralith/format.h):
//
//   offset 18  projection code: 0 geographic, 5 Gauss-Krueger (transverse
//              Mercator, scale factor 1), 2 Albers equal-area conic,
//              3 Lambert conformal conic
//   offset 19  ellipsoid code: 1 Beijing 1954 (Krassovsky, with its shift to
//              WGS 84), 2 Xian 1980, 7 WGS 84, 9 WGS 72, 16 Krassovsky alone
//   offset 52  the map's scale denominator
//   offset 60  central meridian; 84, 92, 100 latitude of origin, first and
//              second standard parallel, each packed DDDMMSS.ss
//   offset 108, 116  false easting and false northing in metres
//
// Projected maps store millimetres on the map sheet: ground metres are the
// stored values times the scale denominator over 1000. Geographic maps store
// degrees.

#include <memory>
#include <string>

#include "geometry_conversion.h"
#include "ogr_spatialref.h"
#include "terralith/records.h"

namespace mapgis_ogr {

struct MapCrs {
  enum class State { kNone, kKnown, kUnknown };
  State state = State::kNone;          // kNone: the block names no system at all
  std::string unknown;                 // what in the block is not in the tables, for the warning
  OGRSpatialReference* srs = nullptr;  // owned (Release) when known
  CoordinateScale scale;               // stored to ground units
};

// Reads the block. The scale is what the library reports (1.0 when unusable).
MapCrs ReadCrs(const MapGis::MAP_PARAstruct& block);

// What a spatial reference becomes in a new file's block, with the scale
// denominator to store; `why` says what is outside the tables when the
// result is false (the block then stays without a projection).
bool WriteCrs(const OGRSpatialReference& srs, double scaleDenominator, MapGis::MAP_PARAstruct* block,
              CoordinateScale* scale, std::string* why);

// A degree value packed DDDMMSS.ss, as MapGIS keeps angles.
double PackDegrees(double degrees);

}  // namespace mapgis_ogr

#endif
