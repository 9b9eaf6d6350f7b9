#include "platform/fault_injection.h"

namespace terralith::platform {
namespace {

struct Countdown {
  unsigned remaining = 0;  // 0: disarmed
};

thread_local Countdown countdowns[3];

Countdown& For(FaultKind kind) { return countdowns[static_cast<int>(kind)]; }

}  // namespace

void InjectFault(FaultKind kind, unsigned nth) { For(kind).remaining = nth; }

void ClearFaults() {
  for (Countdown& c : countdowns) c.remaining = 0;
}

bool ShouldFail(FaultKind kind) {
  Countdown& c = For(kind);
  if (c.remaining == 0) return false;
  return --c.remaining == 0;
}

}  // namespace terralith::platform
