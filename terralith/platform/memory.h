#ifndef TERRALITH_PLATFORM_MEMORY_H
#define TERRALITH_PLATFORM_MEMORY_H

/* Allocation for buffers that the library hands out or that files size. Every
 * allocation goes through here so that a product that overflows size_t is
 * refused and tests can make any allocation fail. Blocks come from the C
 * allocator: geometry arrays must, since hosts release them with free. */

#include <stddef.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace terralith::platform {

/* count * size zeroed bytes, or null when the product overflows or the heap
 * (or an injected fault) refuses. A request for zero bytes gives a valid
 * one-byte block, so that null always means failure. */
void* AllocZeroed(size_t count, size_t size);
/* Releases a block from AllocZeroed; null is ignored. */
void Free(void* block);

template <typename T>
T* AllocArray(size_t count) {
  return static_cast<T*>(AllocZeroed(count, sizeof(T)));
}

/* Resizes a vector without letting an exception escape; false when memory
 * cannot be had (the vector is then unchanged). */
template <typename T>
bool TryResize(std::vector<T>& v, size_t count);

bool AllocationAllowed();  // consults the fault hook

template <typename T>
bool TryResize(std::vector<T>& v, size_t count) {
  if (count > v.max_size() || !AllocationAllowed()) return false;
  try {
    v.resize(count);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

}  // namespace terralith::platform

#endif
