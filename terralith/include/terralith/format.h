#ifndef TERRALITH_FORMAT_H
#define TERRALITH_FORMAT_H

/* What a program outside the library needs to know of the MapGIS file
 * layout, in one place: the signatures that tell the files apart, Identify
 * over the first bytes of a file, a typed view of the projection block
 * (MAP_PARAstruct) and the stored forms of dates and times.
 *
 * The library's readers and writer use the same definitions, so a program
 * that identifies a file here agrees with what a reader will accept. */

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "terralith/export.h"
#include "terralith/records.h"

namespace MapGis {

/* ---- Signatures ---- */

/* Every signature is 8 bytes at offset 0, without a terminator. */
constexpr size_t kSignatureBytes = 8;
/* Identify needs this many bytes to name a vector file's kind (its whole head). */
constexpr size_t kIdentifyBytes = sizeof(MAPGIS_HEAD);

/* The signature of a vector file kind (line, point, polygon, network,
 * table); null for a kind code that has none. */
inline const char* VectorSignature(int kind) {
  switch (kind) {
    case kLineFile: return "WMAP`D21";
    case kPointFile: return "WMAP`D22";
    case kPolygonFile: return "WMAP`D23";
    case kNetworkFile: return "WMAP`D25";
    case kTableFile: return "WMAP`D28";
    default: return nullptr;
  }
}
constexpr char kProjectSignature[] = "WMAP`D2:";
constexpr char kLegendSignature[] = "WMAP`D2>";
constexpr char kColorLibrarySignature[] = "PCOLOR 3";

/* What the first bytes of a file say it is. */
enum class FileSort : int {
  kUnknown = 0,       // none of the signatures, or too few bytes to tell
  kVector = 1,        // a vector file whose kind and signature agree
  kProject = 2,
  kLegend = 3,
  kColorLibrary = 4,
};
struct FileIdentity {
  FileSort sort;
  int kind;  // for kVector: the file kind code (0, 1, 2, 4, 7); else -1
};

/* Identifies a file by its first bytes (size of them; kIdentifyBytes are
 * enough for every sort). A vector file needs its whole 20-byte head, whose
 * kind must be the signature's; the head's other checks (reserved word,
 * directory limits) are left to the readers, which report them with their
 * own codes. Never reads beyond size. */
TERRALITH_API FileIdentity Identify(const void* bytes, size_t size);

/* ---- The projection block ---- */

/* Projection codes (ProjectionParameters::projection). */
enum ProjectionCode : int {
  kGeographicProjection = 0,
  kAlbersProjection = 2,
  kLambertProjection = 3,
  kGaussKruegerProjection = 5,
};

/* The fields of a MAP_PARAstruct that the library and its tools interpret,
 * read from and written to their places in the block (offsets in the
 * comments). Angles stay packed DDDMMSS.ss as stored (DMS2Degree unpacks
 * them); lengths are in metres. */
struct ProjectionParameters {
  int type;                 // 0: byte 0, nonzero when the map is projected
  int projection;           // 18: ProjectionCode
  int ellipsoid;            // 19: ellipsoid (and datum) code
  double scale;             // 52: the map's scale denominator, as stored
  double centralMeridian;   // 60
  double latitudeOfOrigin;  // 84
  double firstParallel;     // 92
  double secondParallel;    // 100
  double falseEasting;      // 108
  double falseNorthing;     // 116
};

namespace format_detail {
inline double DoubleAt(const MAP_PARAstruct& block, size_t offset) {
  double v;
  memcpy(&v, reinterpret_cast<const uint8_t*>(&block) + offset, sizeof v);
  return v;
}
inline void PutDouble(MAP_PARAstruct* block, size_t offset, double v) {
  memcpy(reinterpret_cast<uint8_t*>(block) + offset, &v, sizeof v);
}
}  // namespace format_detail

/* The interpreted fields of a block. */
inline ProjectionParameters ReadProjectionParameters(const MAP_PARAstruct& block) {
  using format_detail::DoubleAt;
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&block);
  ProjectionParameters p;
  p.type = bytes[0];
  p.projection = bytes[18];
  p.ellipsoid = bytes[19];
  p.scale = block.scaleFactor;
  p.centralMeridian = DoubleAt(block, 60);
  p.latitudeOfOrigin = DoubleAt(block, 84);
  p.firstParallel = DoubleAt(block, 92);
  p.secondParallel = DoubleAt(block, 100);
  p.falseEasting = DoubleAt(block, 108);
  p.falseNorthing = DoubleAt(block, 116);
  return p;
}

/* Stores the fields into their places; every other byte of the block is
 * carried unchanged. Codes are stored as their low byte. */
inline void WriteProjectionParameters(const ProjectionParameters& p, MAP_PARAstruct* block) {
  using format_detail::PutDouble;
  uint8_t* bytes = reinterpret_cast<uint8_t*>(block);
  bytes[0] = static_cast<uint8_t>(p.type);
  bytes[18] = static_cast<uint8_t>(p.projection);
  bytes[19] = static_cast<uint8_t>(p.ellipsoid);
  block->scaleFactor = p.scale;
  PutDouble(block, 60, p.centralMeridian);
  PutDouble(block, 84, p.latitudeOfOrigin);
  PutDouble(block, 92, p.firstParallel);
  PutDouble(block, 100, p.secondParallel);
  PutDouble(block, 108, p.falseEasting);
  PutDouble(block, 116, p.falseNorthing);
}

/* ---- Dates and times ----
 *
 * A date value is the year (int16, little-endian), the month (1 to 12) and
 * the day (1 to 31), one byte each. A time value is the hour and the minute,
 * one byte each, and the second as an f64 (fraction kept). Values that break
 * these ranges mean "no value" (a field left empty is all zero). */

struct CalendarDate {
  int year;
  int month;
  int day;
};
struct ClockTime {
  int hour;
  int minute;
  double second;
};

/* False (and *out untouched) when the bytes hold no date. */
inline bool DecodeDate(const DATE_STRUstruct& stored, CalendarDate* out) {
  const uint8_t* b = stored.bytes;
  const int year = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
  const int month = b[2], day = b[3];
  if (year <= 0 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  *out = CalendarDate{year, month, day};
  return true;
}
inline DATE_STRUstruct EncodeDate(const CalendarDate& date) {
  DATE_STRUstruct stored;
  const uint16_t year = static_cast<uint16_t>(static_cast<int16_t>(date.year));
  stored.bytes[0] = static_cast<uint8_t>(year & 0xFF);
  stored.bytes[1] = static_cast<uint8_t>(year >> 8);
  stored.bytes[2] = static_cast<uint8_t>(date.month);
  stored.bytes[3] = static_cast<uint8_t>(date.day);
  return stored;
}

/* False (and *out untouched) when the bytes hold no time of day (a leap
 * second, up to 61, is one). */
inline bool DecodeTime(const TIME_STRUstruct& stored, ClockTime* out) {
  const uint8_t* b = stored.bytes;
  double second;
  memcpy(&second, b + 2, sizeof second);
  if (b[0] > 23 || b[1] > 59 || !(second >= 0.0 && second < 61.0)) return false;
  *out = ClockTime{b[0], b[1], second};
  return true;
}
inline TIME_STRUstruct EncodeTime(const ClockTime& time) {
  TIME_STRUstruct stored;
  stored.bytes[0] = static_cast<uint8_t>(time.hour);
  stored.bytes[1] = static_cast<uint8_t>(time.minute);
  memcpy(stored.bytes + 2, &time.second, sizeof time.second);
  return stored;
}

}  // namespace MapGis

#endif
