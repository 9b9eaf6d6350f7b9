#ifndef TERRALITH_WRITER_GROWING_ARRAY_H
#define TERRALITH_WRITER_GROWING_ARRAY_H

// An array of plain records in one block from the C allocator, grown with
// realloc. A large block grows in place or by moving its pages (as the C
// library does for blocks it maps), not by copying every element into fresh
// memory as std::vector does: collecting a large file then touches its
// memory about once. Growth consults the platform's allocation hook on every
// call, as platform::TryResize does, so injected failures land alike.

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <type_traits>
#include <utility>

#include "platform/memory.h"

namespace terralith::writer {

template <typename T>
class GrowingArray {
  static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes");

 public:
  GrowingArray() = default;
  ~GrowingArray() { free(data_); }
  GrowingArray(GrowingArray&& other) noexcept { *this = std::move(other); }
  GrowingArray& operator=(GrowingArray&& other) noexcept {
    if (this != &other) {
      free(data_);
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
      capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
  }
  GrowingArray(const GrowingArray&) = delete;
  GrowingArray& operator=(const GrowingArray&) = delete;

  // n elements; those added are zero bytes. False, and nothing changes, when
  // memory cannot be had.
  bool Resize(size_t n) {
    if (!platform::AllocationAllowed()) return false;
    if (n > capacity_) {
      size_t grown = capacity_ < SIZE_MAX / 2 / sizeof(T) ? 2 * capacity_ : n;
      size_t capacity = n > grown ? n : grown < 16 ? 16 : grown;
      if (capacity > SIZE_MAX / sizeof(T)) return false;
      void* block = realloc(data_, capacity * sizeof(T));
      if (block == nullptr) return false;
      data_ = static_cast<T*>(block);
      capacity_ = capacity;
    }
    if (n > size_) memset(static_cast<void*>(data_ + size_), 0, (n - size_) * sizeof(T));
    size_ = n;
    return true;
  }
  // Drops the elements from n on; keeps the block.
  void Truncate(size_t n) {
    if (n < size_) size_ = n;
  }
  void Clear() { size_ = 0; }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T& back() { return data_[size_ - 1]; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }

 private:
  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace terralith::writer

#endif
