/*
 * Hands out zeroed blocks from the C heap once a request has passed an overflow check and a gate
 * shared by all threads. Whatever stops a request, the caller gets null and the reason is in the
 * thread's last error.
 */
#include "platform/memory.h"

#include <stdint.h>
#include <stdlib.h>

#include <atomic>

#include "platform/last_error.h"

namespace terralith::platform {
namespace {

std::atomic<AllocationGate> g_gate{nullptr};

}  // namespace

void SetAllocationGate(AllocationGate gate) { g_gate.store(gate); }

bool AllocationAllowed() {
  AllocationGate gate = g_gate.load(std::memory_order_relaxed);
  if (gate == nullptr || gate()) return true;
  RecordError(MapGis::ErrorCategory::kMemory, "no memory: the allocation was refused");
  return false;
}

void RecordAllocationFailure(size_t count, size_t size) {
  // Dividing avoids the overflow it tests for: with a 32-bit size_t, 65536 items of 65536 bytes
  // would multiply to 0.
  if (size != 0 && count > SIZE_MAX / size) {
    RecordError(MapGis::ErrorCategory::kMemory, "%llu items of %llu bytes are more than memory can address",
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(size));
  } else {
    RecordError(MapGis::ErrorCategory::kMemory, "no memory for %llu bytes",
                static_cast<unsigned long long>(count * size));
  }
}

void* AllocZeroed(size_t count, size_t size) {
  void* block = nullptr;
  if ((size == 0 || count <= SIZE_MAX / size) && AllocationAllowed()) {
    block = count == 0 || size == 0 ? calloc(1, 1) : calloc(count, size);
  }
  // After a refusal by the gate, this replaces the record AllocationAllowed made.
  if (block == nullptr) RecordAllocationFailure(count, size);
  return block;
}

void Free(void* block) { free(block); }

}  // namespace terralith::platform
