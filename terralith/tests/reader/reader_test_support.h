#ifndef TERRALITH_TESTS_READER_READER_TEST_SUPPORT_H
#define TERRALITH_TESTS_READER_READER_TEST_SUPPORT_H

// Helpers of the reader tests: a file image written to a temporary file and
// opened, a geometry that is destroyed at scope end, and the points of a
// geometry as a list.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "attribute_table_image.h"
#include "fixture.h"
#include "terralith/fast_reader.h"
#include "terralith/geometry.h"
#include "terralith/mem_reader.h"
#include "terralith/reader.h"
#include "terralith/results.h"
#include "vector_file_image.h"

namespace terralith::testing {

// A built file on disk, with a reader that opened it.
template <typename Reader>
struct OpenedWith {
  explicit OpenedWith(const Bytes& bytes, const std::string& tag = "map.bin") : file(tag) {
    file.Write(bytes);
    opened = reader.Open(file.path());
  }
  explicit OpenedWith(const VectorFileImage& image, const std::string& tag = "map.bin")
      : OpenedWith(image.Build(), tag) {}

  TempFile file;
  Reader reader;
  MapGisLong opened = 0;
};
using OpenedFile = OpenedWith<MapGis::MapGis_Reader>;

// The three readers, for tests of what all of them do alike (the operations
// they share have the same names).
using AllReaders = ::testing::Types<MapGis::MapGis_Reader, MapGis::MapGis_FastReader, MapGis::MapGis_MemReader>;
struct AllReaderNames {
  template <typename T>
  static std::string GetName(int i) {
    return i == 0 ? "Reader" : i == 1 ? "FastReader" : "MemReader";
  }
};

struct GeometryDeleter {
  void operator()(MapGis::Geometry* g) const { MapGis::DestroyGeometry(g); }
};
using GeometryPtr = std::unique_ptr<MapGis::Geometry, GeometryDeleter>;
inline GeometryPtr NewGeometry() { return GeometryPtr(MapGis::CreateGeometry()); }

inline std::vector<std::pair<double, double>> PointsOf(const MapGis::Geometry& g) {
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < g.pointCount; ++k) points.emplace_back(g.x[k], g.y[k]);
  return points;
}

inline std::vector<int32_t> Ints(const int32_t* values, int count) {
  return values == nullptr ? std::vector<int32_t>() : std::vector<int32_t>(values, values + count);
}

}  // namespace terralith::testing

#endif
