#ifndef TERRALITH_TESTS_WRITER_WRITER_FIXTURE_H
#define TERRALITH_TESTS_WRITER_WRITER_FIXTURE_H

// Helpers of the writer tests: host geometries and records to add, and the
// bytes of a written file with its section directory.

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/writer.h"

namespace terralith::testing {

using Points = std::vector<std::pair<double, double>>;

// A geometry as a host builds it (arrays from the C allocator), destroyed at
// scope end. partStarts: the first point of each part; partTypes: the type
// of each part (left null when empty).
class HostGeometry {
 public:
  explicit HostGeometry(const Points& points, const std::vector<int32_t>& partStarts = {0},
                        const std::vector<int32_t>& partTypes = {});
  ~HostGeometry();
  HostGeometry(const HostGeometry&) = delete;
  HostGeometry& operator=(const HostGeometry&) = delete;
  MapGis::Geometry* get() const { return geometry_; }

 private:
  MapGis::Geometry* geometry_;
};

// Records in use, with recognisable graphic parameters that the writer must
// carry unchanged.
MapGis::MAPGIS_PntInfo PointRecord(double x, double y);
MapGis::MAPGIS_LineInfo LineRecord();
MapGis::MAPGIS_RegInfo PolygonRecord();

// A written file: its bytes and the directory that its head points to.
class WrittenFile {
 public:
  explicit WrittenFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  // A value at a file offset; a value beyond the end fails the test and
  // reads as zero.
  template <typename T>
  T At(size_t offset) const {
    T value;
    memset(&value, 0, sizeof value);
    if (InBounds(offset, sizeof value)) memcpy(&value, bytes_.data() + offset, sizeof value);
    return value;
  }
  std::vector<uint8_t> Range(size_t offset, size_t length) const;

  int32_t SectionOffset(int section) const;
  int32_t SectionLength(int section) const;
  std::vector<uint8_t> Section(int section) const;
  // A value at an offset within a section.
  template <typename T>
  T InSection(int section, size_t offset) const {
    return At<T>(static_cast<size_t>(SectionOffset(section)) + offset);
  }

 private:
  bool InBounds(size_t offset, size_t length) const;
  std::vector<uint8_t> bytes_;
};

// Creates a file of the kind, lets `add` fill the writer, flushes, closes
// and returns the file's bytes. Failures of Create and Flush fail the test.
std::vector<uint8_t> WriteFile(int kind, const std::function<void(MapGis::MapGis_Writer&)>& add);

// The calling thread's code page for texts is GB2312 (936) while it lives.
struct ChineseCodePage {
  ChineseCodePage();
  ~ChineseCodePage();
};

// Equal sizes and bytes; otherwise says where the first difference lies.
::testing::AssertionResult SameBytes(const std::vector<uint8_t>& actual,
                                     const std::vector<uint8_t>& expected);

}  // namespace terralith::testing

#endif
