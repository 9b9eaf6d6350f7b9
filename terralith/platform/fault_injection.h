#ifndef TERRALITH_PLATFORM_FAULT_INJECTION_H
#define TERRALITH_PLATFORM_FAULT_INJECTION_H

/* Test hook of the platform seam: makes the n-th file read, file write or
 * allocation of the calling thread fail, so that tests can reach the error
 * paths that a real disk or heap seldom shows. Not part of the public API. */

namespace terralith::platform {

enum class FaultKind { kRead, kWrite, kAlloc };

/* From now on, the nth operation of this kind (1 = the next one) fails, once.
 * 0 disarms the kind. Counting restarts with every call. */
void InjectFault(FaultKind kind, unsigned nth);
/* Disarms every kind. */
void ClearFaults();

/* Called by the seam before each operation: true when this one must fail. */
bool ShouldFail(FaultKind kind);

}  // namespace terralith::platform

#endif
