#ifndef TERRALITH_C_API_HANDLES_H
#define TERRALITH_C_API_HANDLES_H

// The handles of the C interface, and the check each function makes of
// them before it does anything.
//
// Objects (readers, writers, colour libraries, legends, projects) are handed
// out as numbers, not addresses: a handle is an index into one table of live
// objects, with the object's kind and the slot's generation folded in, and
// its lowest bit set. Checking one reads nothing through it, so a null
// handle, a released one, one of another kind, a geometry or any stray
// pointer is refused without touching memory that may be gone; a freed
// object is really freed; and a slot used again carries a new generation,
// so an old handle to it stays refused (until the slot has been reused 256
// times). A tag inside the object could only be read while the object's
// memory is still the library's, which after release it is not.
//
// Geometries are structures the host reads directly, so they stay
// addresses; the library keeps the set of those it made and has not
// destroyed, and checks a geometry against it.
//
// Each refusal records a kCaller last error naming the function.

#include <stdint.h>

#include "terralith/terralith_c.h"

namespace terralith::c_api {

enum class HandleKind : uint32_t { kReader = 1, kWriter, kColorLib, kLegend, kProject };

// The handle of a new object of the kind; 0 when memory runs out.
uintptr_t Register(HandleKind kind, void* object);
// The object of a live handle of that kind; null (recorded) otherwise.
void* Find(uintptr_t handle, HandleKind kind, const char* function);
// Takes a live handle out of the table and gives its object to release;
// null (recorded) when the handle is not live. A null handle gives null
// without a record: releasing nothing is allowed.
void* Withdraw(uintptr_t handle, HandleKind kind, const char* function);

// Geometries the library made.
bool RegisterGeometry(const void* geometry);
// True for a geometry the library made and has not destroyed; false
// (recorded) otherwise, null included.
bool IsLiveGeometry(const void* geometry, const char* function);
// Forgets a live geometry before it is destroyed; false (recorded) when it
// is not live.
bool WithdrawGeometry(const void* geometry, const char* function);

// Records a refused argument (kCaller): "<function>: <what>".
void RecordCallerError(const char* function, const char* what);

// The code every refused handle or geometry gives.
constexpr int32_t kBadHandle = TERRALITH_BAD_HANDLE;

// A C handle as the number it is, and back.
template <typename Handle>
uintptr_t Number(const Handle* handle) {
  return reinterpret_cast<uintptr_t>(handle);
}
template <typename Handle>
Handle* AsHandle(uintptr_t number) {
  return reinterpret_cast<Handle*>(number);
}

}  // namespace terralith::c_api

#endif
