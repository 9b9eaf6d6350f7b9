#ifndef TERRALITH_READER_VECTOR_FILE_H
#define TERRALITH_READER_VECTOR_FILE_H

/* An open MapGIS vector file: the head and fixed area read at opening, the
 * section directory, and reads inside sections that are checked against the
 * section and the file before anything is read or sized by them.
 *
 * Fixed area: the 20-byte head at 0, the projection at 91, the element counts
 * at 260, the extent at 304 and the control point locator at 592; the
 * directory lies where the head says. Everything the file says about where
 * things are is outside input: a range that does not lie inside its section
 * and inside the file is refused, never read. */

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "platform/file.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

/* Section numbers that every kind with geometry shares. */
constexpr int kRecordSection = 0;  // points, lines or arcs
constexpr int kDataSection = 1;    // coordinates, note texts, arc lists, control points
constexpr int kPolygonSection = 8;

struct Extent {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/* Where a section lies in the file, as its directory entry says. */
struct SectionRange {
  int64_t offset = 0;
  int64_t length = 0;
};

/* How a reader treats a head that fails its checks. */
struct OpenRules {
  bool acceptsNetwork = false;
  // The plain reader lets go of a file at once when the reserved word or the
  // directory limits are wrong; the buffered readers keep every file they
  // opened until Close.
  bool keepsFileOnBadHead = false;
  // How the file seam serves the reader's reads (platform/file.h).
  platform::ReadWindows windows;
  // Record arrays, tables and sections held whole are mapped from the file
  // rather than read into memory, where the file can be mapped.
  bool mapsHeldRecords = false;
};

class VectorFile {
 public:
  VectorFile() = default;
  VectorFile(VectorFile&&) noexcept = default;
  VectorFile& operator=(VectorFile&&) noexcept = default;
  VectorFile(const VectorFile&) = delete;
  VectorFile& operator=(const VectorFile&) = delete;

  /* Opens the file (-9996 when it cannot be opened) and reads its head,
   * fixed area and directory (ReadHeadInfo). Closes what was open first. */
  MapGisLong Open(const wchar_t* path, const OpenRules& rules);
  /* The opening checks and reads on the open file. The head, fixed area and
   * directory take the file's values only when all of them were read and
   * passed; otherwise they are left as in a file never opened. */
  MapGisLong ReadHeadInfo(const OpenRules& rules);
  void Close();
  bool IsOpen() const { return file_.IsOpen(); }
  /* True once the head passed its checks and the fixed area and directory
   * were read: only then do kind, counts and sections describe the file. */
  bool HasHead() const { return hasHead_; }

  uint16_t kind() const { return head_.kind; }
  const MapGis::MAPGIS_HEAD& head() const { return head_; }
  const MapGis::MAP_PARAstruct& projection() const { return projection_; }
  const MapGis::MAPGIS_Element& counts() const { return counts_; }
  const Extent& extent() const { return extent_; }
  const MapGis::MAPGIS_Tic_Stru& ticLocator() const { return ticLocator_; }
  /* Size of the file, learned once when it was opened. */
  uint64_t size() const { return size_; }

  /* The directory entry of section k; offset and length 0 for a section the
   * directory does not list. */
  SectionRange Section(int k) const;
  /* True when length bytes at offset within section k lie inside the section
   * and inside the file. Negative values lie nowhere. */
  bool Holds(int section, int64_t offset, int64_t length) const;
  /* Reads length bytes at offset within section k: -9983 when the range is
   * not held (Holds) or the read fails, the reason recorded as the last
   * error (a damaged file, a file that changed while open, or the system). */
  MapGisLong Read(int section, int64_t offset, void* buffer, int64_t length);
  /* Records why a read of length bytes at fileOffset failed (the file
   * changed since it was opened, or the system refused) and returns -9983. */
  MapGisLong ReadFailure(int64_t fileOffset, int64_t length);
  /* Reads count items of itemBytes each from a file offset on, inside a
   * range that Holds already accepted, as one read per item (see
   * platform::File::ReadItems); returns the items read before a failure. */
  size_t ReadItemsInHeldRange(int64_t fileOffset, void* buffer, size_t itemBytes, size_t count) {
    return file_.ReadItems(fileOffset, buffer, itemBytes, count);
  }
  /* True when the reader's rules ask for held records to be mapped. */
  bool MapsHeldRecords() const { return mapsHeldRecords_; }
  /* Maps length bytes at offset within section k in place of reading them:
   * kMapped, kFailed where Read would have failed (-9983), kUnavailable when
   * they must be read instead. */
  platform::MapResult Map(int section, int64_t offset, int64_t length, platform::MappedBytes* out);

  /* The projection as handed to a host: the stored bytes, with the scale
   * factor read as 1.0 when there is no projection or it is below 0.001.
   * Returns the projection type code; param may be null. */
  char GetProjection(MapGis::MAP_PARAstruct* param) const;
  /* Copies the stored extent to the pointers that are not null. */
  void GetExtent(double* xMin, double* yMin, double* xMax, double* yMax) const;

 private:
  void ForgetHead();

  platform::File file_;
  uint64_t size_ = 0;
  bool hasHead_ = false;
  bool mapsHeldRecords_ = false;
  MapGis::MAPGIS_HEAD head_{};
  MapGis::MAP_PARAstruct projection_{};
  MapGis::MAPGIS_Element counts_{};
  Extent extent_;
  MapGis::MAPGIS_Tic_Stru ticLocator_{};
  std::vector<MapGis::MAPGIS_Part> directory_;
};

}  // namespace terralith::reader

#endif
