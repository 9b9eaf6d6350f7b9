#include "platform/fault_injection.h"

#include <atomic>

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

void Set(Countdown& c, unsigned nth) {
  if (c.remaining == 0 && nth != 0) armed.fetch_add(1, std::memory_order_relaxed);
  if (c.remaining != 0 && nth == 0) armed.fetch_sub(1, std::memory_order_relaxed);
  c.remaining = nth;
}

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
