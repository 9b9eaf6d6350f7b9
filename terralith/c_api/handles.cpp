// The table of live handles and the set of live geometries, behind one lock:
// handles may be made on one thread and used or released on another.
#include "c_api/handles.h"

#include <deque>
#include <mutex>
#include <new>
#include <unordered_set>
#include <vector>

#include "platform/last_error.h"

namespace terralith::c_api {
namespace {

// Handle bits: 1 (never an aligned address), 3 bits of kind, 8 bits of
// generation, the slot index above them.
constexpr uintptr_t kTagBit = 1;
constexpr unsigned kKindShift = 1, kGenerationShift = 4, kIndexShift = 12;
constexpr uintptr_t kKindMask = 7, kGenerationMask = 0xFF;
constexpr size_t kMaxSlots = (size_t{1} << 20) - 1;  // the index must fit a 32-bit handle
constexpr size_t kSlotsWaiting = 64;

struct Slot {
  void* object = nullptr;  // null: free
  HandleKind kind = HandleKind::kReader;
  uint8_t generation = 0;
};

struct Table {
  std::mutex lock;
  std::vector<Slot> slots;
  std::deque<size_t> free;  // released slots, the longest free first, so reuse comes late
  std::unordered_set<const void*> geometries;
};

Table& TheTable() {
  static Table* table = new Table;  // never destroyed: hosts may release handles at exit
  return *table;
}

const char* KindName(HandleKind kind) {
  switch (kind) {
    case HandleKind::kReader: return "reader";
    case HandleKind::kWriter: return "writer";
    case HandleKind::kColorLib: return "colour library";
    case HandleKind::kLegend: return "legend";
    case HandleKind::kProject: return "project";
  }
  return "?";
}

uintptr_t Encode(size_t index, HandleKind kind, uint8_t generation) {
  return (static_cast<uintptr_t>(index) << kIndexShift) |
         (static_cast<uintptr_t>(generation) << kGenerationShift) |
         (static_cast<uintptr_t>(kind) << kKindShift) | kTagBit;
}

// The slot a handle names while it is live (any kind); null otherwise, with
// the reason in *why. Called with the lock held.
Slot* LiveSlot(Table& t, uintptr_t handle, const char** why) {
  *why = "not a handle of this library";
  if ((handle & kTagBit) == 0 || (handle >> kIndexShift) > kMaxSlots) return nullptr;
  const size_t index = static_cast<size_t>(handle >> kIndexShift);
  if (index >= t.slots.size()) return nullptr;
  Slot& slot = t.slots[index];
  const uint8_t generation = static_cast<uint8_t>((handle >> kGenerationShift) & kGenerationMask);
  const uintptr_t kind = (handle >> kKindShift) & kKindMask;
  if (slot.object == nullptr || slot.generation != generation || static_cast<uintptr_t>(slot.kind) != kind) {
    *why = "the handle was released";
    return nullptr;
  }
  return &slot;
}

// The object of a live handle of the kind, or null with the reason recorded.
Slot* Check(Table& t, uintptr_t handle, HandleKind kind, const char* function) {
  if (handle == 0) {
    platform::RecordError(MapGis::ErrorCategory::kCaller, "%s: the %s handle is null", function,
                          KindName(kind));
    return nullptr;
  }
  const char* why = nullptr;
  Slot* slot = LiveSlot(t, handle, &why);
  if (slot != nullptr && slot->kind != kind) {
    platform::RecordError(MapGis::ErrorCategory::kCaller, "%s: a %s handle where a %s handle belongs",
                          function, KindName(slot->kind), KindName(kind));
    return nullptr;
  }
  if (slot == nullptr) {
    platform::RecordError(MapGis::ErrorCategory::kCaller, "%s: %s (a %s handle was expected)", function, why,
                          KindName(kind));
  }
  return slot;
}

}  // namespace

void RecordCallerError(const char* function, const char* what) {
  platform::RecordError(MapGis::ErrorCategory::kCaller, "%s: %s", function, what);
}

uintptr_t Register(HandleKind kind, void* object) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  try {
    size_t index;
    // A released slot waits until many others were released after it, so
    // that its generations come round slowly.
    if (t.free.size() > kSlotsWaiting) {
      index = t.free.front();
      t.free.pop_front();
    } else {
      // Slot 0 is never used, so that no handle is the bare tag bit.
      if (t.slots.empty()) t.slots.emplace_back();
      if (t.slots.size() > kMaxSlots) {
        if (t.free.empty()) return 0;
        index = t.free.front();
        t.free.pop_front();
      } else {
        index = t.slots.size();
        t.slots.emplace_back();
      }
    }
    Slot& slot = t.slots[index];
    slot.object = object;
    slot.kind = kind;
    return Encode(index, kind, slot.generation);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

void* Find(uintptr_t handle, HandleKind kind, const char* function) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  Slot* slot = Check(t, handle, kind, function);
  return slot != nullptr ? slot->object : nullptr;
}

void* Withdraw(uintptr_t handle, HandleKind kind, const char* function) {
  if (handle == 0) return nullptr;
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  Slot* slot = Check(t, handle, kind, function);
  if (slot == nullptr) return nullptr;
  void* object = slot->object;
  slot->object = nullptr;
  ++slot->generation;
  const size_t index = static_cast<size_t>(handle >> kIndexShift);
  try {
    t.free.push_back(index);
  } catch (const std::bad_alloc&) {
    // The slot is then never used again: a small loss, and no handle breaks.
  }
  return object;
}

bool RegisterGeometry(const void* geometry) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  try {
    return t.geometries.insert(geometry).second;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool IsLiveGeometry(const void* geometry, const char* function) {
  if (geometry == nullptr) {
    RecordCallerError(function, "the geometry is null");
    return false;
  }
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  if (t.geometries.count(geometry) == 1) return true;
  RecordCallerError(function,
                    "not a geometry of this library, or one already destroyed (make them with "
                    "terralith_geometry_create)");
  return false;
}

bool WithdrawGeometry(const void* geometry, const char* function) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  if (t.geometries.erase(geometry) == 1) return true;
  RecordCallerError(function, "the geometry was destroyed already, or is not one of this library");
  return false;
}

}  // namespace terralith::c_api
