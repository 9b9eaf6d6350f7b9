#include "projection.h"

#include <math.h>
#include <string.h>

#include "cpl_string.h"
#include "ogr_srs_api.h"
#include "terralith/angles.h"
#include "terralith/format.h"

namespace mapgis_ogr {
namespace {

// The block's fields are read and written through the library's typed view
// (terralith/format.h).
constexpr int kGeographic = MapGis::kGeographicProjection, kAlbers = MapGis::kAlbersProjection,
              kLambert = MapGis::kLambertProjection, kGaussKrueger = MapGis::kGaussKruegerProjection;

// The ellipsoids (and datums) of the table: the geographic system each
// stands for, and what tells it from the others when writing.
struct Ellipsoid {
  int code;
  int epsg;  // its geographic system; 0: built from the ellipsoid alone
  double semiMajor;
  double inverseFlattening;
  bool shiftToWgs84;  // Beijing 1954: the shift tells it from plain Krassovsky
};
const Ellipsoid kEllipsoids[] = {
    {1, 4214, 6378245.0, 298.3, true},
    {2, 4610, 6378140.0, 6378140.0 / (6378140.0 - 6356755.288157528), false},
    {7, 4326, 6378137.0, 298.257223563, false},
    {9, 4322, 6378135.0, 298.26, false},
    {16, 0, 6378245.0, 298.3, false},
};
const double kBeijingShift[3] = {15.8, -154.4, -82.3};

const Ellipsoid* EllipsoidOf(int code) {
  for (const Ellipsoid& e : kEllipsoids) {
    if (e.code == code) return &e;
  }
  return nullptr;
}

// The geographic system of an ellipsoid code, without its shift to WGS 84
// (which goes on the whole system once it is complete).
bool GeographicOf(const Ellipsoid& e, OGRSpatialReference* srs) {
  if (e.epsg != 0) return srs->importFromEPSG(e.epsg) == OGRERR_NONE;
  return srs->SetGeogCS("Krassovsky", "Not specified (based on Krassovsky ellipsoid)", "Krassovsky",
                        e.semiMajor, e.inverseFlattening) == OGRERR_NONE;
}

std::string Proj4Of(const OGRSpatialReference& srs) {
  char* text = nullptr;
  std::string out;
  if (srs.exportToProj4(&text) == OGRERR_NONE && text != nullptr) out = text;
  CPLFree(text);
  return out;
}

// Replaces a system by the first registered one that defines the same
// coordinates (names and the order of axes aside; a Chinese Gauss-Krueger
// system registers its northing first), so that it carries that name and
// code. A system with Beijing 1954's shift to WGS 84 stays as built: the
// registered one in its place would move the map by tens of metres in
// transformations, which take that system's own choice of shift.
void PreferRegistered(OGRSpatialReference*& srs) {
  double shift[7] = {0};
  if (srs->GetTOWGS84(shift, 7) == OGRERR_NONE) return;
  int count = 0;
  int* confidence = nullptr;
  OGRSpatialReferenceH* matches = srs->FindMatches(nullptr, &count, &confidence);
  const std::string own = Proj4Of(*srs);
  for (int i = 0; i < count && !own.empty(); ++i) {
    OGRSpatialReference* match = OGRSpatialReference::FromHandle(matches[i]);
    const char* authority = match->GetAuthorityName(nullptr);
    if (confidence[i] < 50 || authority == nullptr || !EQUAL(authority, "EPSG") || Proj4Of(*match) != own) {
      continue;
    }
    srs->Release();
    srs = match->Clone();
    break;
  }
  OSRFreeSRSArray(matches);
  CPLFree(confidence);
}

}  // namespace

double PackDegrees(double degrees) {
  double sign = degrees < 0 ? -1.0 : 1.0;
  double a = fabs(degrees);
  double d = floor(a);
  double m = floor((a - d) * 60.0);
  double s = ((a - d) * 60.0 - m) * 60.0;
  // Seconds that round up to 60 carry into the minutes.
  if (s > 59.9999999) {
    s = 0;
    if (++m >= 60) {
      m = 0;
      ++d;
    }
  }
  return sign * (d * 10000.0 + m * 100.0 + s);
}

MapCrs ReadCrs(const MapGis::MAP_PARAstruct& block) {
  MapCrs crs;
  const MapGis::ProjectionParameters p = MapGis::ReadProjectionParameters(block);
  const int projection = p.projection, ellipsoidCode = p.ellipsoid;
  if (projection == 0 && ellipsoidCode == 0) return crs;  // the block names no system

  const Ellipsoid* ellipsoid = EllipsoidOf(ellipsoidCode);
  const bool projectionKnown = projection == kGeographic || projection == kGaussKrueger ||
                               projection == kAlbers || projection == kLambert;
  if (ellipsoid == nullptr || !projectionKnown) {
    crs.state = MapCrs::State::kUnknown;
    crs.unknown = ellipsoid == nullptr ? CPLSPrintf("ellipsoid code %d", ellipsoidCode) : "";
    if (!projectionKnown) {
      crs.unknown +=
          std::string(crs.unknown.empty() ? "" : " and ") + CPLSPrintf("projection code %d", projection);
    }
    return crs;
  }

  auto* srs = new OGRSpatialReference();
  srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  bool ok = true;
  if (projection == kGeographic) {
    ok = GeographicOf(*ellipsoid, srs);
  } else {
    OGRSpatialReference geographic;
    ok = GeographicOf(*ellipsoid, &geographic) && srs->CopyGeogCSFrom(&geographic) == OGRERR_NONE;
    const double centralMeridian = DMS2Degree(p.centralMeridian);
    const double origin = DMS2Degree(p.latitudeOfOrigin);
    double falseEasting = p.falseEasting, falseNorthing = p.falseNorthing;
    ok = ok && isfinite(centralMeridian) && isfinite(origin) && isfinite(falseEasting) &&
         isfinite(falseNorthing);
    if (ok && projection == kGaussKrueger) {
      // Gauss-Krueger maps that leave the false origin zero mean the usual one.
      if (falseEasting == 0) falseEasting = 500000.0;
      srs->SetProjCS("Gauss-Krueger");
      ok = srs->SetTM(origin, centralMeridian, 1.0, falseEasting, falseNorthing) == OGRERR_NONE;
    } else if (ok) {
      const double first = DMS2Degree(p.firstParallel), second = DMS2Degree(p.secondParallel);
      ok = isfinite(first) && isfinite(second);
      srs->SetProjCS(projection == kAlbers ? "Albers equal-area conic" : "Lambert conformal conic");
      if (ok && projection == kAlbers) {
        ok = srs->SetACEA(first, second, origin, centralMeridian, falseEasting, falseNorthing) == OGRERR_NONE;
      } else if (ok) {
        ok = srs->SetLCC(first, second, origin, centralMeridian, falseEasting, falseNorthing) == OGRERR_NONE;
      }
    }
    // Stored millimetres on the sheet to metres on the ground.
    crs.scale.factor = p.scale / 1000.0;
  }
  if (ok && ellipsoid->shiftToWgs84) {
    ok = srs->SetTOWGS84(kBeijingShift[0], kBeijingShift[1], kBeijingShift[2]) == OGRERR_NONE;
  }
  if (!ok) {
    srs->Release();
    crs.state = MapCrs::State::kUnknown;
    crs.unknown = "parameters that make no valid system";
    crs.scale = CoordinateScale();
    return crs;
  }
  PreferRegistered(srs);
  srs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  crs.state = MapCrs::State::kKnown;
  crs.srs = srs;
  return crs;
}

bool WriteCrs(const OGRSpatialReference& srs, double scaleDenominator, MapGis::MAP_PARAstruct* block,
              CoordinateScale* scale, std::string* why) {
  *scale = CoordinateScale();
  OGRErr error = OGRERR_NONE;
  const double a = srs.GetSemiMajor(&error);
  const double invf = srs.GetInvFlattening(&error);
  double shift[7] = {0};
  const bool hasShift = srs.GetTOWGS84(shift, 7) == OGRERR_NONE;
  const char* datumCode = srs.GetAuthorityCode("GEOGCS");
  const bool beijing =
      (hasShift && fabs(shift[0] - kBeijingShift[0]) < 1e-6 && fabs(shift[1] - kBeijingShift[1]) < 1e-6 &&
       fabs(shift[2] - kBeijingShift[2]) < 1e-6) ||
      (datumCode != nullptr && EQUAL(datumCode, "4214"));
  const Ellipsoid* ellipsoid = nullptr;
  for (const Ellipsoid& e : kEllipsoids) {
    // Close enough to tell WGS 84 from GRS 1980 (CGCS2000), which differ in
    // the ninth digit of the inverse flattening.
    if (fabs(e.semiMajor - a) < 1e-3 && fabs(e.inverseFlattening - invf) < 1e-7 &&
        (e.semiMajor != 6378245.0 || e.shiftToWgs84 == beijing)) {
      ellipsoid = &e;
      break;
    }
  }
  if (error != OGRERR_NONE || ellipsoid == nullptr) {
    *why = CPLSPrintf(
        "its ellipsoid (a %.3f, 1/f %.9f) is none of Beijing 1954, Xian 1980, WGS 84, WGS 72 "
        "or Krassovsky",
        a, invf);
    return false;
  }
  int projection = kGeographic;
  if (srs.IsProjected()) {
    const char* method = srs.GetAttrValue("PROJECTION");
    const double k = srs.GetNormProjParm(SRS_PP_SCALE_FACTOR, 1.0);
    if (method == nullptr || !EQUAL(method, SRS_PT_TRANSVERSE_MERCATOR) || fabs(k - 1.0) > 1e-12) {
      *why = CPLSPrintf(
          "its projection (%s%s) is not a Gauss-Krueger zone (transverse Mercator, scale factor 1)",
          method != nullptr ? method : "unnamed",
          method != nullptr && fabs(k - 1.0) > 1e-12 ? CPLSPrintf(", scale factor %.6g", k) : "");
      return false;
    }
    const double toMetres = srs.GetLinearUnits();
    if (fabs(toMetres - 1.0) > 1e-12) {
      *why = "its unit is not the metre";
      return false;
    }
    projection = kGaussKrueger;
  } else if (!srs.IsGeographic()) {
    *why = "it is neither geographic nor projected";
    return false;
  }

  MapGis::ProjectionParameters p = MapGis::ReadProjectionParameters(*block);
  // The type says whether the map is projected; readers take the scale only then.
  p.type = projection;
  p.projection = projection;
  p.ellipsoid = ellipsoid->code;
  p.scale = scaleDenominator;
  if (projection == kGaussKrueger) {
    p.centralMeridian = PackDegrees(srs.GetNormProjParm(SRS_PP_CENTRAL_MERIDIAN, 0.0));
    p.latitudeOfOrigin = PackDegrees(srs.GetNormProjParm(SRS_PP_LATITUDE_OF_ORIGIN, 0.0));
    p.falseEasting = srs.GetNormProjParm(SRS_PP_FALSE_EASTING, 0.0);
    p.falseNorthing = srs.GetNormProjParm(SRS_PP_FALSE_NORTHING, 0.0);
    scale->factor = scaleDenominator / 1000.0;
  }
  MapGis::WriteProjectionParameters(p, block);
  return true;
}

}  // namespace mapgis_ogr
