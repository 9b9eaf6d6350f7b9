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
#include <vector>

#include "geometry_conversion.h"
#include "ogr_spatialref.h"
#include "terralith/records.h"

namespace mapgis_ogr {

// An ellipsoid code that the user's MapGIS installation defines and the
// driver's table lacks (the ELLIPSOID_CODES option): the geographic system
// it stands for.
struct ExtraEllipsoid {
  int code;
  int epsg;  // the geographic system; 0: one built on the ellipsoid alone
  double semiMajor;
  double inverseFlattening;
};
using ExtraEllipsoids = std::vector<ExtraEllipsoid>;

// Parses "11:CGCS2000,12:EPSG:7019": each code is followed by CGCS2000, by
// EPSG:n of a geographic system, or by EPSG:n of an ellipsoid. False, with
// what is wrong, for anything else.
bool ParseEllipsoidCodes(const char* text, ExtraEllipsoids* out, std::string* why);

// The ELLIPSOID_CODES option among options, else the configuration option
// MAPGIS_ELLIPSOID_CODES; false (reported through GDAL) when it does not parse.
bool EllipsoidCodesOption(char** options, ExtraEllipsoids* out);

// How a user supplies a code the tables lack, for messages.
extern const char kEllipsoidCodesHint[];

struct MapCrs {
  enum class State { kNone, kKnown, kUnknown };
  State state = State::kNone;          // kNone: the block names no system at all
  std::string unknown;                 // what in the block is not in the tables, for the warning
  OGRSpatialReference* srs = nullptr;  // owned (Release) when known
  CoordinateScale scale;               // stored to ground units
  int registeredEpsg = 0;  // the registered system it is apart from Beijing 1954's shift, if any
};

// Reads the block. The scale is what the library reports (1.0 when unusable).
MapCrs ReadCrs(const MapGis::MAP_PARAstruct& block, const ExtraEllipsoids& extra);

// What a spatial reference becomes in a new file's block, with the scale
// denominator to store; `why` says what is outside the tables when the
// result is false (the block then stays without a projection).
bool WriteCrs(const OGRSpatialReference& srs, double scaleDenominator, const ExtraEllipsoids& extra,
              MapGis::MAP_PARAstruct* block, CoordinateScale* scale, std::string* why);

// True for a system that names no real one: local, empty, or marked
// undefined or unknown (GeoPackage's "Undefined geographic SRS").
bool IsUndefined(const OGRSpatialReference& srs);

// The block's codes and scale as name=value pairs (the layer's MAPGIS
// metadata), with the whole block in hex so that a MapGIS file written from
// the layer can carry what no spatial reference says.
char** BlockMetadata(const MapGis::MAP_PARAstruct& block);

// A degree value packed DDDMMSS.ss, as MapGIS keeps angles.
double PackDegrees(double degrees);

}  // namespace mapgis_ogr

#endif
