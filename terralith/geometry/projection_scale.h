#ifndef TERRALITH_GEOMETRY_PROJECTION_SCALE_H
#define TERRALITH_GEOMETRY_PROJECTION_SCALE_H

// How every object that hands out projection parameters (vector files,
// project files) presents the scale factor: a map without a projection, or
// with a scale too small to be meant, is drawn at scale 1. A factor of exactly
// 0.001 stays, and so does one that is not a number.

#include "terralith/records.h"

namespace terralith::geometry {

inline char HandOutProjection(const MapGis::MAP_PARAstruct& stored, MapGis::MAP_PARAstruct* out) {
  if (out != nullptr) {
    *out = stored;
    if (stored.projectionType == 0 || stored.scaleFactor < 0.001) out->scaleFactor = 1.0;
  }
  return static_cast<char>(stored.projectionType);
}

}  // namespace terralith::geometry

#endif
