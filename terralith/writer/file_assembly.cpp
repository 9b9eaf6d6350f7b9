/*
 * Turns the collected features and the attribute table into writes at fixed places and at the
 * section offsets of the directory. LayOutFile comes first: it fills the directory and the counts
 * in the shared WriterState, and the functions that write sections take their offsets from there.
 * Each of them picks its sections by the file kind, and every write ends in Put, whose result is
 * passed up so that a sequence stops at its first failure.
 */
#include "writer/file_assembly.h"

#include <string.h>

#include <algorithm>
#include <vector>

#include "platform/memory.h"
#include "terralith/results.h"
#include "writer/section_layout.h"

namespace terralith::writer {
namespace {

using MapGis::kOutOfRange;
using MapGis::kSuccess;

// Each index entry repeats one value; entries go out this many at a time.
constexpr size_t kEntriesPerWrite = 256;
constexpr uint32_t kIndexFlag = 0x00010000;

// An empty write succeeds without touching the file, so callers may pass arrays that hold nothing.
// A failed write is reported as kOutOfRange.
MapGisLong Put(WriterState& state, int64_t offset, const void* bytes, size_t length) {
  if (length == 0) return kSuccess;
  return state.file.WriteAt(offset, bytes, length) ? kSuccess : kOutOfRange;
}

template <typename Array>
MapGisLong PutArray(WriterState& state, int64_t offset, const Array& items) {
  // The operand of sizeof is not evaluated, so an empty array is not read here.
  return Put(state, offset, items.data(), items.size() * sizeof(items.data()[0]));
}

int64_t SectionOffset(const WriterState& state, int section) {
  return state.fixed.directory[section].sectionOffset;
}

// `count` copies of one entry, written in batches.
template <typename Entry>
MapGisLong PutRepeated(WriterState& state, int section, const Entry& entry, size_t count) {
  Entry batch[kEntriesPerWrite];
  // The batch is filled once and serves every round; 600 entries go out as 256, 256 and 88.
  std::fill(batch, batch + kEntriesPerWrite, entry);
  int64_t offset = SectionOffset(state, section);
  while (count > 0) {
    const size_t n = std::min(count, kEntriesPerWrite);
    if (Put(state, offset, batch, n * sizeof(Entry)) != kSuccess) return kOutOfRange;
    offset += static_cast<int64_t>(n * sizeof(Entry));
    count -= n;
  }
  return kSuccess;
}

// The extent section and the flag section that follow a record array.
MapGisLong PutIndexPair(WriterState& state, int extentSection, size_t records) {
  // Every record gets the extent of all points, not one of its own. The count includes record 0,
  // so a collection without features still gets one entry in both sections.
  MapGisLong r = PutRepeated(state, extentSection, state.features.extent(), records);
  if (r == kSuccess) r = PutRepeated(state, extentSection + 1, kIndexFlag, records);
  return r;
}

// The coordinates of line record k (from 1 on) as one write each, back to
// back from *offset on; the file seam gathers the writes.
MapGisLong PutCoordinateBlocks(WriterState& state, int64_t* offset) {
  const GrowingArray<MapGis::MAPGIS_LineInfo>& lines = state.features.lines();
  CoordinateStore::Reader blocks(state.features.coordinates());
  // Record 0 has no coordinate block, so the walk starts at 1. The reader keeps no block
  // boundaries: the blocks must be asked for in the order and with the sizes in which AppendArc
  // stored them.
  for (size_t k = 1; k < lines.size(); ++k) {
    const int32_t points = lines[k].pointCount;  // a packed member: copied, not bound
    const size_t doubles = 2 * static_cast<size_t>(points > 0 ? points : 0);
    const double* block = blocks.Next(doubles);
    // A record without points gets a non-null block of no doubles, so null here means that the
    // store holds fewer coordinates than the records claim.
    if (block == nullptr || Put(state, *offset, block, doubles * sizeof(double)) != kSuccess) {
      return kOutOfRange;
    }
    *offset += static_cast<int64_t>(doubles * sizeof(double));
  }
  return kSuccess;
}

}  // namespace

// The arc topology section: per arc record, the polygons on its left (bytes
// 8 to 11) and its right (bytes 12 to 15), every other byte zero.
MapGisLong PutArcTopology(WriterState& state) {
  const std::vector<CollectedFeatures::ArcSides>& sides = state.features.arcSides();
  std::vector<MapGis::MAPGIS_Topology> records;
  // The new records are value-initialised, which supplies the zero bytes around the two polygon
  // numbers. There is one per line record, record 0 included, so arc numbers index the section
  // directly.
  if (!platform::TryResize(records, sides.size())) return MapGis::kOutOfMemory;
  for (size_t a = 0; a < sides.size(); ++a) {
    memcpy(records[a].bytes + 8, &sides[a].left, 4);
    memcpy(records[a].bytes + 12, &sides[a].right, 4);
  }
  return PutArray(state, SectionOffset(state, 3), records);
}

MapGisLong LayOutFile(WriterState& state) {
  const CollectedFeatures& features = state.features;
  const uint16_t kind = state.kind();
  CollectedSizes sizes{};
  sizes.pointRecords = static_cast<int64_t>(features.points().size());
  sizes.lineRecords = static_cast<int64_t>(features.lines().size());
  sizes.polygonRecords = static_cast<int64_t>(features.polygons().size());
  sizes.coordinateDoubles = features.coordinateDoubles();
  sizes.arcListEntries = static_cast<int64_t>(features.arcLists().size());
  sizes.noteBytes = static_cast<int64_t>(features.notes().size());
  sizes.tableBytes = state.table.SectionLength();
  // Sizes of all collections are handed over whatever the kind. The directory must be recomputed
  // after further features or fields are added, since the offsets depend on these sizes.
  if (!LayOutSections(kind, sizes, state.fixed.directory)) return kOutOfRange;

  // The counts describe what the file holds: features of another kind than
  // the file's are collected but not written, so they are not counted. A
  // record array that holds record 0 alone counts 0, as in a new file.
  auto recordsOf = [](int64_t records) { return static_cast<int32_t>(records > 1 ? records : 0); };
  MapGis::MAPGIS_Element& counts = state.fixed.counts;
  memset(&counts, 0, sizeof counts);
  if (kind == MapGis::kPointFile) counts.featureRecords = recordsOf(sizes.pointRecords);
  // In a polygon file the arcs are the feature records, and the polygons are counted apart as
  // regions.
  if (kind == MapGis::kLineFile || kind == MapGis::kPolygonFile) {
    counts.featureRecords = recordsOf(sizes.lineRecords);
  }
  if (kind == MapGis::kPolygonFile) counts.regionRecords = recordsOf(sizes.polygonRecords);
  // Record 0 is no feature: three added points make 4 records and a count of 3. With none added,
  // recordsOf gives 0 and the guard keeps the count from becoming -1.
  if (counts.featureRecords > 0) counts.featureCount = counts.featureRecords - 1;
  if (counts.regionRecords > 0) counts.regionCount = counts.regionRecords - 1;
  return kSuccess;
}

MapGisLong WriteFixedArea(WriterState& state) {
  MapGisLong r = WriteHead(state);
  if (r == kSuccess) r = WriteFixedAreaBehindHead(state);
  return r;
}

MapGisLong WriteHead(WriterState& state) {
  const MapGis::MAPGIS_HEAD& head = state.fixed.head;
  constexpr size_t kSignature = sizeof head.magic;
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&head);
  // The head goes out without its signature, which follows only if this write succeeded. The split
  // relies on magic being the first member of the head.
  MapGisLong r = Put(state, kHeadOffset + int64_t{kSignature}, bytes + kSignature, sizeof head - kSignature);
  if (r == kSuccess) r = Put(state, kHeadOffset, bytes, kSignature);
  return r;
}

// The counts and the directory come from LayOutFile, while the extent is read from the features
// themselves.
MapGisLong WriteFixedAreaBehindHead(WriterState& state) {
  const FixedArea& fixed = state.fixed;
  const Extent& extent = state.features.extent();
  MapGisLong r = Put(state, kProjectionOffset, &fixed.projection, sizeof fixed.projection);
  if (r == kSuccess) r = Put(state, kCountsOffset, &fixed.counts, sizeof fixed.counts);
  if (r == kSuccess) r = Put(state, kExtentOffset, &extent, sizeof extent);
  if (r == kSuccess) r = Put(state, kTicLocatorOffset, &fixed.ticLocator, sizeof fixed.ticLocator);
  if (r == kSuccess) r = Put(state, kDirectoryOffset, fixed.directory, sizeof fixed.directory);
  return r;
}

MapGisLong WriteRecordArrays(WriterState& state) {
  CollectedFeatures& features = state.features;
  switch (state.kind()) {
    case MapGis::kPointFile:
      return PutArray(state, SectionOffset(state, 0), features.points());
    case MapGis::kLineFile:
      return PutArray(state, SectionOffset(state, 0), features.lines());
    case MapGis::kPolygonFile: {
      MapGisLong r = PutArray(state, SectionOffset(state, 0), features.lines());
      if (r != kSuccess) return r;
      // The arc lists lie behind all coordinates in the data section.
      const int32_t listsStart = static_cast<int32_t>(8 * features.coordinateDoubles() + kDataSectionLead);
      // The records are changed in place for the write. With 20 doubles of coordinates, a list
      // starting at entry 6 goes from offset 24 to 184 plus the lead.
      features.ShiftArcListOffsets(listsStart);
      r = PutArray(state, SectionOffset(state, 8), features.polygons());
      // Taken back even when the write failed, so that a later call does not add the shift twice.
      features.ShiftArcListOffsets(-listsStart);
      return r;
    }
    default:
      return kSuccess;  // a table file has no records of features
  }
}

MapGisLong WriteDataSection(WriterState& state) {
  const CollectedFeatures& features = state.features;
  // The lead bytes are skipped here, not written; offsets stored in the records count from the
  // section start and include them.
  int64_t offset = SectionOffset(state, kDataSection) + kDataSectionLead;
  switch (state.kind()) {
    case MapGis::kPointFile:
      return Put(state, offset, features.notes().data(), features.notes().size());
    case MapGis::kLineFile:
    case MapGis::kPolygonFile:
      // This moves offset behind the last coordinate, which is the place WriteRecordArrays
      // computed for the arc lists. Both must change together.
      if (PutCoordinateBlocks(state, &offset) != kSuccess) return kOutOfRange;
      if (state.kind() == MapGis::kPolygonFile) return PutArray(state, offset, features.arcLists());
      return kSuccess;
    default:
      return kSuccess;
  }
}

MapGisLong WriteTableHead(WriterState& state) {
  const int64_t offset = SectionOffset(state, TableSection(state.kind()));
  const AttributeTable& table = state.table;
  MapGisLong r = Put(state, offset, &table.head(), sizeof table.head());
  // The fields follow the head without a gap, as AddField assumes when it sets recordsOffset.
  if (r == kSuccess) r = PutArray(state, offset + int64_t{sizeof table.head()}, table.fields());
  return r;
}

MapGisLong WriteTableRecords(WriterState& state) {
  const AttributeTable& table = state.table;
  const int64_t offset = SectionOffset(state, TableSection(state.kind())) + table.head().recordsOffset;
  // Before the first value is written there are no record bytes and nothing goes out. That also
  // covers a table without fields, whose recordsOffset is still 0.
  return PutArray(state, offset, table.records());
}

MapGisLong WriteIndexSections(WriterState& state) {
  const CollectedFeatures& features = state.features;
  switch (state.kind()) {
    case MapGis::kPointFile:
      return PutIndexPair(state, 3, features.points().size());
    case MapGis::kLineFile:
      return PutIndexPair(state, 6, features.lines().size());
    case MapGis::kPolygonFile: {
      MapGisLong r = PutIndexPair(state, 6, features.lines().size());
      if (r == kSuccess) r = PutIndexPair(state, 10, features.polygons().size());
      // The topology is written only on request.
      if (r == kSuccess && state.arcTopology) r = PutArcTopology(state);
      return r;
    }
    case MapGis::kTableFile: {
      const uint8_t zeros[kDataSectionLead] = {};
      // A table file has no coordinates or notes, so its data section gets just the lead, as
      // zeros.
      return Put(state, SectionOffset(state, kDataSection), zeros, sizeof zeros);
    }
    default:
      return kSuccess;
  }
}

}  // namespace terralith::writer
