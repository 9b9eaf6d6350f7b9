#ifndef TERRALITH_READER_READ_SCRATCH_H
#define TERRALITH_READER_READ_SCRATCH_H

/* Working buffers that one feature read after another reuses: the arc
 * numbers of a polygon and the (x, y) pairs read for it or for a line. A
 * reader walking a file reads features of much the same size, so after the
 * first few reads these cost no allocation; the arrays handed to the host are
 * allocated anew for every read, as ever. Buffers grown past a bound are let
 * go after the read, so that one huge feature does not pin its memory. */

#include <stddef.h>

#include <vector>

#include "platform/memory.h"
#include "terralith/types.h"

namespace terralith::reader {

class ReadScratch {
 public:
  /* v resized to n elements, allocating (through the platform's hook) only
   * when it has less room; the elements' values are unspecified. False when
   * memory cannot be had. */
  template <typename T>
  static bool Fit(std::vector<T>& v, size_t n) {
    if (n <= v.capacity()) {
      v.resize(n);  // within capacity: no allocation, cannot throw
      return true;
    }
    return platform::TryResize(v, n);
  }

  /* Lets go of buffers larger than kKeptBytes. */
  void Trim() {
    if (arcs.capacity() * sizeof(MapGisLong) > kKeptBytes) std::vector<MapGisLong>().swap(arcs);
    if (points.capacity() * sizeof(double) > kKeptBytes) std::vector<double>().swap(points);
  }
  void Clear() {
    std::vector<MapGisLong>().swap(arcs);
    std::vector<double>().swap(points);
  }

  std::vector<MapGisLong> arcs;
  std::vector<double> points;

 private:
  static constexpr size_t kKeptBytes = size_t{1} << 20;
};

}  // namespace terralith::reader

#endif
