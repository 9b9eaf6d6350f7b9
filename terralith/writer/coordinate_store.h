#ifndef TERRALITH_WRITER_COORDINATE_STORE_H
#define TERRALITH_WRITER_COORDINATE_STORE_H

// The coordinates of every line or arc the host added, one block of x, y
// pairs per line record, in the order of the records. The blocks lie in
// chunks that never move: growing the store allocates a new chunk and copies
// nothing, so collecting a large file costs one pass over its coordinates.
// A block never straddles two chunks, so that it is written with one write.

#include <stddef.h>

#include <memory>
#include <vector>

#include "platform/memory.h"

namespace terralith::writer {

class CoordinateStore {
 public:
  // Room for n more doubles, as one block; null when memory cannot be had
  // (nothing changes then).
  double* Append(size_t n);

  // Where the store stands, to go back to after a failed Add... .
  struct Mark {
    size_t chunks, lastUsed, doubles;
  };
  Mark Here() const;
  void RollBack(const Mark& mark);
  void Clear();

  // Doubles in all blocks.
  size_t size() const { return doubles_; }

  // Walks the blocks in order: Next(n) gives the block of n doubles that
  // follows the one given before (the first block, for the first call).
  class Reader {
   public:
    explicit Reader(const CoordinateStore& store) : store_(store) {}
    const double* Next(size_t n);

   private:
    const CoordinateStore& store_;
    size_t chunk_ = 0;
    size_t used_ = 0;  // doubles of the chunk that earlier blocks took
  };

 private:
  struct Free {
    void operator()(double* p) const { platform::Free(p); }
  };
  struct Chunk {
    std::unique_ptr<double, Free> data;
    size_t capacity = 0;
    size_t used = 0;
  };
  static constexpr size_t kFirstChunk = size_t{1} << 12;  // doubles; chunks double up to kLargestChunk
  static constexpr size_t kLargestChunk = size_t{1} << 20;

  std::vector<Chunk> chunks_;
  size_t doubles_ = 0;
};

}  // namespace terralith::writer

#endif
