#include "writer/coordinate_store.h"

#include <algorithm>

namespace terralith::writer {
namespace {

// Where a block of no doubles lies: anywhere, as long as it is not null.
double noDoubles[1];

}  // namespace

double* CoordinateStore::Append(size_t n) {
  if (n == 0) return noDoubles;
  if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < n) {
    size_t grown = chunks_.empty() ? kFirstChunk : std::min(2 * chunks_.back().capacity, kLargestChunk);
    Chunk chunk;
    chunk.capacity = std::max(grown, n);
    chunk.data.reset(platform::AllocArray<double>(chunk.capacity));
    if (chunk.data == nullptr || !platform::TryResize(chunks_, chunks_.size() + 1)) return nullptr;
    chunks_.back() = std::move(chunk);
  }
  Chunk& last = chunks_.back();
  double* block = last.data.get() + last.used;
  last.used += n;
  doubles_ += n;
  return block;
}

CoordinateStore::Mark CoordinateStore::Here() const {
  return {chunks_.size(), chunks_.empty() ? 0 : chunks_.back().used, doubles_};
}

void CoordinateStore::RollBack(const Mark& mark) {
  chunks_.resize(mark.chunks);  // shrinking neither allocates nor throws
  if (!chunks_.empty()) chunks_.back().used = mark.lastUsed;
  doubles_ = mark.doubles;
}

void CoordinateStore::Clear() {
  std::vector<Chunk>().swap(chunks_);
  doubles_ = 0;
}

const double* CoordinateStore::Reader::Next(size_t n) {
  if (n == 0) return noDoubles;
  // A block that did not fit behind the ones before it starts the next chunk.
  while (chunk_ < store_.chunks_.size() && store_.chunks_[chunk_].used - used_ < n) {
    ++chunk_;
    used_ = 0;
  }
  if (chunk_ >= store_.chunks_.size()) return nullptr;
  const double* block = store_.chunks_[chunk_].data.get() + used_;
  used_ += n;
  return block;
}

}  // namespace terralith::writer
