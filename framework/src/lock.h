// A slim reader/writer lock that needs no dynamic initialisation, usable from
// DllMain and from static constructors.
#pragma once
#include <windows.h>

namespace pf {

// Lets many readers or one writer hold the lock. The guards take it when constructed and release
// it when destroyed, on early returns too, and cannot be copied, so each acquisition has one
// release. The lock is not recursive: a thread that holds it must not take it again.
class Lock {
 public:
  void LockShared() { AcquireSRWLockShared(&m_lock); }
  void UnlockShared() { ReleaseSRWLockShared(&m_lock); }
  void LockExclusive() { AcquireSRWLockExclusive(&m_lock); }
  void UnlockExclusive() { ReleaseSRWLockExclusive(&m_lock); }

 private:
  SRWLOCK m_lock = SRWLOCK_INIT;
};

class SharedGuard {
 public:
  explicit SharedGuard(Lock& lock) : m_lock(lock) { m_lock.LockShared(); }
  ~SharedGuard() { m_lock.UnlockShared(); }
  SharedGuard(const SharedGuard&) = delete;
  SharedGuard& operator=(const SharedGuard&) = delete;

 private:
  Lock& m_lock;
};

class ExclusiveGuard {
 public:
  explicit ExclusiveGuard(Lock& lock) : m_lock(lock) { m_lock.LockExclusive(); }
  ~ExclusiveGuard() { m_lock.UnlockExclusive(); }
  ExclusiveGuard(const ExclusiveGuard&) = delete;
  ExclusiveGuard& operator=(const ExclusiveGuard&) = delete;

 private:
  Lock& m_lock;
};

}  // namespace pf
