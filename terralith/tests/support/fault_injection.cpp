#include "platform/fault_injection.h"

#include <atomic>
#include <mutex>
#include <new>

#include "platform/last_error.h"
#include "platform/memory.h"

namespace terralith::platform {
namespace {

struct Countdown {
  unsigned remaining = 0;  // 0: disarmed
};

thread_local Countdown countdowns[kFaultKinds];

// Countdowns armed on any thread. Every read, write and allocation asks the
// hook, so the common answer (nothing armed anywhere) must not cost a lookup
// of the thread's own countdowns.
std::atomic<unsigned> armed{0};

Countdown& For(FaultKind kind) { return countdowns[static_cast<int>(kind)]; }

// ---- The wrapping file table ----

const terralith_file_access* g_inner = nullptr;  // the table wrapped; set before the first open

struct WrappedFile {
  const terralith_file_access* inner;
  void* file;
};

WrappedFile* Of(void* file) { return static_cast<WrappedFile*>(file); }

// A failure of the hook's making, recorded as the system's would be.
bool Injected(FaultKind kind) {
  if (!ShouldFail(kind)) return false;
  RecordError(MapGis::ErrorCategory::kFileSystem, "injected failure");
  return true;
}

void* Open(void*, const char* path, int mode) {
  const terralith_file_access* inner = g_inner != nullptr ? g_inner : MapGis::OsFileAccess();
  void* file = inner->open(inner->context, path, mode);
  if (file == nullptr) return nullptr;
  WrappedFile* wrapped = new (std::nothrow) WrappedFile{inner, file};
  if (wrapped == nullptr) inner->close(file);
  return wrapped;
}

int Read(void* file, int64_t offset, void* buffer, size_t length) {
  if (Injected(FaultKind::kRead)) return 0;
  return Of(file)->inner->read(Of(file)->file, offset, buffer, length);
}

int Write(void* file, int64_t offset, const void* buffer, size_t length) {
  if (Injected(FaultKind::kWrite)) return 0;
  if (Injected(FaultKind::kShortWrite)) {
    // A disk that fills up: half of this write reaches the file, and the write fails.
    Of(file)->inner->write(Of(file)->file, offset, buffer, length / 2);
    return 0;
  }
  return Of(file)->inner->write(Of(file)->file, offset, buffer, length);
}

int Size(void* file, uint64_t* size) {
  if (Injected(FaultKind::kSeek)) return 0;
  return Of(file)->inner->size(Of(file)->file, size);
}

int Stamp(void* file, terralith_file_stamp* stamp) {
  if (Injected(FaultKind::kSeek)) return 0;
  const terralith_file_access* inner = Of(file)->inner;
  if (inner->stamp != nullptr) return inner->stamp(Of(file)->file, stamp);
  *stamp = terralith_file_stamp{};
  return inner->size(Of(file)->file, &stamp->size);
}

int Sync(void* file) {
  if (Injected(FaultKind::kWrite)) return 0;
  const terralith_file_access* inner = Of(file)->inner;
  return inner->sync == nullptr || inner->sync(Of(file)->file);
}

int Map(void* file, int64_t offset, size_t length, terralith_file_view* view) {
  if (Injected(FaultKind::kRead)) return TERRALITH_MAP_FAILED;
  const terralith_file_access* inner = Of(file)->inner;
  if (inner->map == nullptr) return TERRALITH_MAP_UNAVAILABLE;
  return inner->map(Of(file)->file, offset, length, view);
}

void Unmap(void*, const terralith_file_view* view) {
  const terralith_file_access* inner = g_inner != nullptr ? g_inner : MapGis::OsFileAccess();
  inner->unmap(inner->context, view);
}

void Close(void* file) {
  Of(file)->inner->close(Of(file)->file);
  delete Of(file);
}

const terralith_file_access* Inner() { return g_inner != nullptr ? g_inner : MapGis::OsFileAccess(); }

// Putting a file in another's place writes the folder: it counts as a write,
// so that sweeps reach a refused rename. Removing is a clean-up, passed on.
int Replace(void*, const char* from, const char* to) {
  if (Injected(FaultKind::kWrite)) return 0;
  if (Inner()->replace != nullptr) return Inner()->replace(Inner()->context, from, to);
  RecordError(MapGis::ErrorCategory::kFileSystem, "cannot replace '%s': the file access cannot replace files", to);
  return 0;
}

int Remove(void*, const char* path) { return Inner()->remove != nullptr && Inner()->remove(Inner()->context, path); }

// Not const: flags say "unbuffered" while a fault is armed.
terralith_file_access g_table = {
    TERRALITH_FILE_ACCESS_VERSION, 0, nullptr, Open, Read, Write, Size, Close, Stamp, Sync, Map, Unmap,
    Replace, Remove,
};

void Set(Countdown& c, unsigned nth) {
  if (c.remaining == 0 && nth != 0) armed.fetch_add(1, std::memory_order_relaxed);
  if (c.remaining != 0 && nth == 0) armed.fetch_sub(1, std::memory_order_relaxed);
  c.remaining = nth;
  g_table.flags = armed.load(std::memory_order_relaxed) != 0 ? TERRALITH_FILE_ACCESS_UNBUFFERED : 0;
}

}  // namespace

const terralith_file_access* FaultInjectingAccess() { return &g_table; }

void InstallFaultInjection() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_inner = MapGis::CurrentFileAccess();
    MapGis::SetDefaultFileAccess(&g_table);
    SetAllocationGate([] { return !ShouldFail(FaultKind::kAlloc); });
  });
}

namespace {

// Every test program that links the fault hook has it in place before main.
const bool g_installed = (InstallFaultInjection(), true);

}  // namespace

void InjectFault(FaultKind kind, unsigned nth) { Set(For(kind), nth); }

void ClearFaults() {
  for (Countdown& c : countdowns) Set(c, 0);
}

bool FaultPending(FaultKind kind) { return For(kind).remaining != 0; }

bool AnyFaultArmed() { return armed.load(std::memory_order_relaxed) != 0; }

bool ShouldFail(FaultKind kind) {
  if (armed.load(std::memory_order_relaxed) == 0) return false;
  Countdown& c = For(kind);
  if (c.remaining == 0) return false;
  if (c.remaining == 1) {
    Set(c, 0);
    return true;
  }
  --c.remaining;
  return false;
}

}  // namespace terralith::platform
