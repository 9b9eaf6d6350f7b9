/*
 * Collects the parts of a vector file in memory and joins them in Build. The constructor sets up
 * head, counts and record 0 for the kind; the Add calls append a feature's data to section 1
 * first, then its record, which carries the offset and length of that data, and then update the
 * counts. Build only reads this state, so an image can be extended and built again. Offsets inside
 * records are relative to section 1, and so stay valid wherever Build places it.
 */
#include "vector_file_image.h"

#include <string.h>

#include <algorithm>

namespace terralith::testing {
namespace {

// The signature of each kind, as the file format fixes it.
const char* SignatureOf(uint16_t kind) {
  switch (kind) {
    case 0: return "WMAP`D21";
    case 1: return "WMAP`D22";
    case 2: return "WMAP`D23";
    case 4: return "WMAP`D25";
    case 7: return "WMAP`D28";
    // Other kinds get a signature of the same eight characters, so the constructor's memcpy finds
    // as many bytes as for a listed kind.
    default: return "WMAP`D00";
  }
}

// Clears the whole object, padding included, because records go into the image as raw memory.
template <typename Record>
Record Zeroed() {
  Record r;
  memset(&r, 0, sizeof r);
  return r;
}

// Returns the index of the record just added. With record 0 in place, the first append leaves two
// records and returns 1. The section must hold nothing but records of this type.
template <typename Record>
int32_t Append(Bytes& section, const Record& record) {
  section.Put(record);
  return static_cast<int32_t>(section.size() / sizeof(Record)) - 1;
}

}  // namespace

MapGis::MAPGIS_PntInfo LivePoint() {
  auto r = Zeroed<MapGis::MAPGIS_PntInfo>();
  r.status = 1;
  return r;
}

MapGis::MAPGIS_LineInfo LiveLine() {
  auto r = Zeroed<MapGis::MAPGIS_LineInfo>();
  r.status = 1;
  return r;
}

MapGis::MAPGIS_RegInfo LivePolygon() {
  auto r = Zeroed<MapGis::MAPGIS_RegInfo>();
  r.status = 1;
  return r;
}

MapGis::MAPGIS_NetPntInfo LiveNode() {
  auto r = Zeroed<MapGis::MAPGIS_NetPntInfo>();
  r.status = 1;
  return r;
}

VectorFileImage::VectorFileImage(uint16_t kind)
    : head(Zeroed<MapGis::MAPGIS_HEAD>()),
      projection(Zeroed<MapGis::MAP_PARAstruct>()),
      counts(Zeroed<MapGis::MAPGIS_Element>()),
      extent{0, 0, 0, 0},
      ticLocator(Zeroed<MapGis::MAPGIS_Tic_Stru>()) {
  memcpy(head.magic, SignatureOf(kind), sizeof head.magic);
  head.kind = kind;
  head.directoryOffset = kFixedAreaSize;
  head.directoryCount = 16;
  // Leaves before any section or count is set, so a table file starts with all counts zero.
  if (kind == 7) return;  // a table file: the table goes into section 0
  // With these two bytes in front, the first data appended gets offset 2, never 0.
  section(1).PutZeros(2);
  if (kind == 1) section(0).Put(Zeroed<MapGis::MAPGIS_PntInfo>());
  if (kind == 0 || kind == 2 || kind == 4) section(0).Put(Zeroed<MapGis::MAPGIS_LineInfo>());
  if (kind == 2) section(8).Put(Zeroed<MapGis::MAPGIS_RegInfo>());
  if (kind == 4) section(4).Put(Zeroed<MapGis::MAPGIS_NetPntInfo>());
  // Record 0 counts as a record but not as a feature, so featureCount stays 0 here.
  counts.featureRecords = 1;
  if (kind == 2) counts.regionRecords = 1;
  if (kind == 4) counts.nodeRecords = 1;
}

Bytes& VectorFileImage::section(int k) { return sections_[k]; }

int32_t VectorFileImage::AddData(const void* bytes, size_t n) {
  Bytes& data = section(1);
  int32_t offset = static_cast<int32_t>(data.size());
  data.PutRaw(bytes, n);
  return offset;
}

// A point takes 16 bytes: two points appended at offset 2 put the next data at 34.
int32_t VectorFileImage::AddPoints(const std::vector<XY>& points) {
  Bytes& data = section(1);
  int32_t offset = static_cast<int32_t>(data.size());
  for (const XY& p : points) data.Put(p.x).Put(p.y);
  return offset;
}

int32_t VectorFileImage::AddInts(const std::vector<int32_t>& values) {
  Bytes& data = section(1);
  int32_t offset = static_cast<int32_t>(data.size());
  for (int32_t v : values) data.Put(v);
  return offset;
}

int32_t VectorFileImage::AddPoint(double x, double y, const std::string& note,
                                  MapGis::MAPGIS_PntInfo record) {
  record.x = x;
  record.y = y;
  record.noteLength = static_cast<int16_t>(note.size());
  // An empty note still gets an offset, the current end of the data section, with length 0.
  record.noteOffset = AddData(note.data(), note.size());
  int32_t n = Append(section(0), record);
  counts.featureRecords = n + 1;
  counts.featureCount = n;
  return n;
}

int32_t VectorFileImage::AddLine(const std::vector<XY>& points, MapGis::MAPGIS_LineInfo record) {
  record.pointCount = static_cast<int32_t>(points.size());
  record.dataOffset = AddPoints(points);
  int32_t n = Append(section(0), record);
  counts.featureRecords = n + 1;
  // Deleted records are counted as well: after two live lines and one with status 0 this is 3.
  counts.featureCount = n;
  return n;
}

int32_t VectorFileImage::AddPolygon(const std::vector<int32_t>& arcList, MapGis::MAPGIS_RegInfo record) {
  record.arcListLength = static_cast<int32_t>(arcList.size());
  record.arcListOffset = AddInts(arcList);
  int32_t n = Append(section(8), record);
  counts.regionRecords = n + 1;
  counts.regionCount = n;
  return n;
}

int32_t VectorFileImage::AddNode(double x, double y, const std::vector<uint8_t>& styleBlock,
                                 MapGis::MAPGIS_NetPntInfo record) {
  record.x = x;
  record.y = y;
  record.styleOffset = AddData(styleBlock.data(), styleBlock.size());
  int32_t n = Append(section(4), record);
  counts.nodeRecords = n + 1;
  counts.nodeCount = n;
  return n;
}

// The locator describes a single run of points, so a second call replaces the count and offset of
// the first.
void VectorFileImage::AddControlPoints(const std::vector<MapGis::MAPGIS_Tic_Info>& points) {
  ticLocator.ticCount = static_cast<int16_t>(points.size());
  ticLocator.ticOffset = AddData(points.data(), points.size() * sizeof(MapGis::MAPGIS_Tic_Info));
}

Bytes VectorFileImage::Build() const {
  Bytes file;
  file.Put(head);
  // The padding fixes where the projection starts, whatever the size of the head record.
  file.PadTo(91).Put(projection).Put(counts);
  for (double v : extent) file.Put(v);
  file.PadTo(592).Put(ticLocator).PadTo(kFixedAreaSize);

  int32_t entries = head.directoryCount > 0 ? head.directoryCount : 0;
  size_t directoryOffset = head.directoryOffset > 0 ? static_cast<size_t>(head.directoryOffset) : 0;
  // Sections start behind both the fixed area and the directory: by default at 657 + 10 * 16 =
  // 817.
  size_t next = std::max<size_t>(kFixedAreaSize, directoryOffset + 10 * static_cast<size_t>(entries));
  std::vector<MapGis::MAPGIS_Part> directory(static_cast<size_t>(entries));
  // Only sections with a directory entry are written; lowering head.directoryCount drops those
  // numbered at or above it.
  for (int32_t k = 0; k < entries; ++k) {
    MapGis::MAPGIS_Part& entry = directory[static_cast<size_t>(k)];
    entry.sectionOffset = 0;
    entry.sectionLength = 0;
    entry.reserved = -1;
    auto it = sections_.find(k);
    if (it != sections_.end() && it->second.size() > 0) {
      entry.sectionOffset = static_cast<int32_t>(next);
      entry.sectionLength = static_cast<int32_t>(it->second.size());
      file.SetRaw(next, it->second.data().data(), it->second.size());
      next += it->second.size();
    }
    auto override = entryOverrides.find(k);
    // Only the entry changes; the section's bytes stay where they were laid out.
    if (override != entryOverrides.end()) entry = override->second;
  }
  // A directory the head places before the file's start is not written at all.
  if (!directory.empty() && head.directoryOffset >= 0) {
    // Written last, so a directory placed inside the fixed area overwrites what is there. The
    // factor 10 relies on MAPGIS_Part being packed to 10 bytes.
    file.SetRaw(directoryOffset, directory.data(), directory.size() * 10);
  }
  return file;
}

}  // namespace terralith::testing
