#ifndef TERRALITH_PLATFORM_FAULT_INJECTION_H
#define TERRALITH_PLATFORM_FAULT_INJECTION_H

/* Test hook of the platform seam: makes the n-th file read, file write, size
 * query or allocation of the calling thread fail, so that tests can reach the
 * error paths that a real disk or heap seldom shows. Not part of the public
 * API. */

namespace terralith::platform {

/* kSeek: learning a file's size, the seam's only positioning query (every
 * transfer carries its own offset). kShortWrite: the write stores the first
 * half of its bytes and then fails, as on a disk that fills up. */
enum class FaultKind { kRead, kWrite, kAlloc, kSeek, kShortWrite };
constexpr int kFaultKinds = 5;

/* From now on, the nth operation of this kind (1 = the next one) fails, once.
 * 0 disarms the kind. Counting restarts with every call. */
void InjectFault(FaultKind kind, unsigned nth);
/* Disarms every kind. */
void ClearFaults();

/* True while the fault armed for this kind has not yet struck: the code under
 * test made fewer operations of the kind than the fault waited for. */
bool FaultPending(FaultKind kind);

/* Called by the seam before each operation: true when this one must fail. */
bool ShouldFail(FaultKind kind);
/* True while a countdown is armed on some thread: until then ShouldFail
 * answers false, so a run of operations may skip asking for each one. */
bool AnyFaultArmed();

}  // namespace terralith::platform

#endif
