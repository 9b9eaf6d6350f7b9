#ifndef TERRALITH_PLATFORM_MEMORY_H
#define TERRALITH_PLATFORM_MEMORY_H

/* Allocation for buffers that the library hands out or that files size. Every
 * allocation goes through here so that a product that overflows size_t is
 * refused, a refusal is recorded as the last error, and tests can make any
 * allocation fail. Blocks come from the C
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

/* The allocation gate: asked before every allocation; a test installs one to
 * make allocations fail (null: every allocation may go to the heap). Not
 * part of the public API. */
using AllocationGate = bool (*)();
void SetAllocationGate(AllocationGate gate);
bool AllocationAllowed();
/* Records in the last error that count items of size bytes could not be had. */
void RecordAllocationFailure(size_t count, size_t size);

template <typename T>
bool TryResize(std::vector<T>& v, size_t count) {
  bool resized = false;
  if (count <= v.max_size() && AllocationAllowed()) {
    try {
      v.resize(count);
      resized = true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
  }
  if (!resized) RecordAllocationFailure(count, sizeof(T));
  return resized;
}

}  // namespace terralith::platform

#endif
