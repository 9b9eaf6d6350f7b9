#ifndef TERRALITH_PLATFORM_FAULT_INJECTION_H
#define TERRALITH_PLATFORM_FAULT_INJECTION_H

/* Test hook: makes the n-th file read, file write, size query or allocation
 * of the calling thread fail, so that tests can reach the error paths that a
 * real disk or heap seldom shows. Not part of the public API.
 *
 * File faults come from a file table (terralith/file_access.h) that wraps
 * the one installed before it: InstallFaultInjection puts it in place as the
 * process default, once, before the program opens files (the tests' support
 * library does so when the program starts). While a fault is armed the table
 * asks to be unbuffered, so that it sees every read and write the caller
 * makes, one transfer each, served from a window or held in a batch alike.
 * Allocation faults are asked for by platform/memory.cpp. */

#include "terralith/file_access.h"

namespace terralith::platform {

/* kSeek: learning a file's size or stamp, the seam's only positioning
 * queries (every transfer carries its own offset). kShortWrite: the write
 * stores the first half of its bytes and then fails, as on a disk that fills
 * up. A sync and a replace count as writes; a map counts as a read. */
enum class FaultKind { kRead, kWrite, kAlloc, kSeek, kShortWrite };
constexpr int kFaultKinds = 5;

/* Wraps the process default file table in the fault-injecting one, once
 * (later calls do nothing). */
void InstallFaultInjection();
/* The fault-injecting table, wrapping inner (for a test that installs it
 * itself). */
const terralith_file_access* FaultInjectingAccess();

/* From now on, the nth operation of this kind (1 = the next one) fails, once.
 * 0 disarms the kind. Counting restarts with every call. */
void InjectFault(FaultKind kind, unsigned nth);
/* Disarms every kind. */
void ClearFaults();

/* True while the fault armed for this kind has not yet struck: the code under
 * test made fewer operations of the kind than the fault waited for. */
bool FaultPending(FaultKind kind);

/* Asked before each operation: true when this one must fail. */
bool ShouldFail(FaultKind kind);
/* True while a countdown is armed on some thread: until then ShouldFail
 * answers false, so a run of operations may skip asking for each one. */
bool AnyFaultArmed();

}  // namespace terralith::platform

#endif
