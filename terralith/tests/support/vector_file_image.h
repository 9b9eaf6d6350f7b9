#ifndef TERRALITH_TESTS_SUPPORT_VECTOR_FILE_IMAGE_H
#define TERRALITH_TESTS_SUPPORT_VECTOR_FILE_IMAGE_H

// The image of a MapGIS vector file, built field by field for tests: the
// 657-byte fixed area (head, projection, counts, extent, control point
// locator), the section directory and the sections.
//
// Build() writes the fixed area, puts the directory at head.directoryOffset
// and lays the sections out one after another behind both, in section order,
// filling in every directory entry. The Add... calls append records and
// their data and keep the counts equal to what was added. A test that needs
// a file that lies changes the members (counts, head) before Build, or the
// built bytes after it; entryOverrides replaces directory entries as built.

#include <stddef.h>
#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "terralith/records.h"

namespace terralith::testing {

struct XY {
  double x;
  double y;
};

// A record in use, all other bytes zero: the defaults of the Add... calls.
MapGis::MAPGIS_PntInfo LivePoint();
MapGis::MAPGIS_LineInfo LiveLine();
MapGis::MAPGIS_RegInfo LivePolygon();
MapGis::MAPGIS_NetPntInfo LiveNode();

class VectorFileImage {
 public:
  static constexpr int32_t kFixedAreaSize = 657;

  // A file of the given kind with its signature, 16 directory entries at 657,
  // a data section holding its two unused bytes, and record 0 (zero bytes) in
  // each record section the kind has: section 0 (points, lines or arcs),
  // section 8 (polygons), section 4 (nodes).
  explicit VectorFileImage(uint16_t kind);

  MapGis::MAPGIS_HEAD head;
  MapGis::MAP_PARAstruct projection;
  MapGis::MAPGIS_Element counts;
  double extent[4];  // minimum x, minimum y, maximum x, maximum y
  MapGis::MAPGIS_Tic_Stru ticLocator;
  // Directory entries used as they stand in place of the laid-out ones.
  std::map<int, MapGis::MAPGIS_Part> entryOverrides;

  // The contents of section k (created empty on first use).
  Bytes& section(int k);

  // Data section (section 1) contents; each returns the offset, within the
  // data section, of what it appended.
  int32_t AddData(const void* bytes, size_t n);
  int32_t AddPoints(const std::vector<XY>& points);
  int32_t AddInts(const std::vector<int32_t>& values);

  // Features; each returns the record number given to the new record (1 for
  // the first). The record's offsets and lengths are filled in; everything
  // else comes from the record passed.
  int32_t AddPoint(double x, double y, const std::string& note = std::string(),
                   MapGis::MAPGIS_PntInfo record = LivePoint());
  int32_t AddLine(const std::vector<XY>& points, MapGis::MAPGIS_LineInfo record = LiveLine());
  // arcList is the whole list: the vertex total first, then arc numbers and
  // 0 separators.
  int32_t AddPolygon(const std::vector<int32_t>& arcList, MapGis::MAPGIS_RegInfo record = LivePolygon());
  // A network node with its 94-byte point style block in the data section.
  int32_t AddNode(double x, double y, const std::vector<uint8_t>& styleBlock,
                  MapGis::MAPGIS_NetPntInfo record = LiveNode());
  // Control points, appended to the data section; sets the locator.
  void AddControlPoints(const std::vector<MapGis::MAPGIS_Tic_Info>& points);

  Bytes Build() const;
  void WriteTo(const TempFile& file) const { file.Write(Build()); }

 private:
  std::map<int, Bytes> sections_;
};

}  // namespace terralith::testing

#endif
