#include "writer/section_layout.h"

namespace terralith::writer {
namespace {

using MapGis::MAPGIS_LineInfo;
using MapGis::MAPGIS_PntInfo;
using MapGis::MAPGIS_RegInfo;

// Sections the writer lays out and leaves zero: the arc topology (one slot
// per record), the 55-byte block that holds nodes in network files, and a
// 392-byte block.
constexpr int64_t kTopologyBytes = sizeof(MapGis::MAPGIS_Topology);
constexpr int64_t kNodeBlockBytes = 55;
constexpr int64_t kReservedBlockBytes = 392;
// The index sections: one extent and one flag word per record.
constexpr int64_t kExtentEntryBytes = sizeof(Extent);
constexpr int64_t kFlagEntryBytes = 4;

constexpr int kMaxSectionsUsed = 12;

struct SectionLengths {
  int64_t length[kMaxSectionsUsed];
  int used;
};

template <size_t N>
SectionLengths Sections(const int64_t (&lengths)[N]) {
  static_assert(N <= kMaxSectionsUsed, "sections of a kind");
  SectionLengths out{};
  for (size_t k = 0; k < N; ++k) out.length[k] = lengths[k];
  out.used = static_cast<int>(N);
  return out;
}

// Section lengths of the kind, in section order.
SectionLengths LengthsOf(uint16_t kind, const CollectedSizes& s) {
  const int64_t data = kDataSectionLead;
  switch (kind) {
    case MapGis::kLineFile: {
      const int64_t n = s.lineRecords;
      return Sections({n * int64_t{sizeof(MAPGIS_LineInfo)}, 8 * s.coordinateDoubles + data, s.tableBytes,
                       n * kTopologyBytes, kNodeBlockBytes, kReservedBlockBytes, n * kExtentEntryBytes,
                       n * kFlagEntryBytes});
    }
    case MapGis::kPointFile: {
      const int64_t n = s.pointRecords;
      return Sections({n * int64_t{sizeof(MAPGIS_PntInfo)}, s.noteBytes + data, s.tableBytes,
                       n * kExtentEntryBytes, n * kFlagEntryBytes});
    }
    case MapGis::kPolygonFile: {
      const int64_t a = s.lineRecords;
      const int64_t r = s.polygonRecords;
      // Section 2 (the arc table) keeps the size of the polygon table but
      // stays zero. The topology section has one slot per arc record, as
      // readers of arc topology expect.
      return Sections({a * int64_t{sizeof(MAPGIS_LineInfo)},
                       8 * s.coordinateDoubles + 4 * s.arcListEntries + data, s.tableBytes,
                       a * kTopologyBytes, kNodeBlockBytes, kReservedBlockBytes, a * kExtentEntryBytes,
                       a * kFlagEntryBytes, r * int64_t{sizeof(MAPGIS_RegInfo)}, s.tableBytes,
                       r * kExtentEntryBytes, r * kFlagEntryBytes});
    }
    case MapGis::kTableFile:
      return Sections({s.tableBytes, data});  // the second section: two zero bytes
    default:
      return SectionLengths{};
  }
}

}  // namespace

int TableSection(uint16_t kind) {
  switch (kind) {
    case MapGis::kPolygonFile: return 9;
    case MapGis::kTableFile: return 0;
    default: return 2;
  }
}

bool LayOutSections(uint16_t kind, const CollectedSizes& sizes,
                    MapGis::MAPGIS_Part (&directory)[kSectionCount]) {
  const SectionLengths sections = LengthsOf(kind, sizes);
  int64_t offset = kFirstSectionOffset;
  for (MapGis::MAPGIS_Part& entry : directory) entry.sectionOffset = entry.sectionLength = 0;
  for (int k = 0; k < sections.used; ++k) {
    const int64_t length = sections.length[k];
    if (length < 0 || length > INT32_MAX - offset) {
      for (MapGis::MAPGIS_Part& entry : directory) entry.sectionOffset = entry.sectionLength = 0;
      return false;
    }
    directory[k].sectionOffset = static_cast<int32_t>(offset);
    directory[k].sectionLength = static_cast<int32_t>(length);
    offset += length;
  }
  return true;
}

}  // namespace terralith::writer
