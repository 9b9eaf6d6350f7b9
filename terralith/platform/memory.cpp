/*
 * Hands out zeroed blocks from the C heap, testing the product for overflow before consulting the
 * fault hook, so an overflowing request never reaches the hook.
 */
#include "platform/memory.h"

#include <stdlib.h>

#include "platform/fault_injection.h"

namespace terralith::platform {

bool AllocationAllowed() { return !ShouldFail(FaultKind::kAlloc); }

void* AllocZeroed(size_t count, size_t size) {
  if (size != 0 && count > static_cast<size_t>(-1) / size) return nullptr;
  if (!AllocationAllowed()) return nullptr;
  if (count == 0 || size == 0) return calloc(1, 1);
  return calloc(count, size);
}

void Free(void* block) { free(block); }

}  // namespace terralith::platform
