// The maps from Win32 handles to the framework objects that wrap them.
//
// Permanent entries (objects that called Attach, including every window the
// framework created or subclassed) are shared by all threads. Temporary
// wrappers, made by FromHandle for handles that no object owns, belong to the
// thread that asked and are deleted at its next idle time (or when it ends),
// without destroying the handle.
#pragma once
#include <unordered_map>

#include "lock.h"
#include "thread_state.h"

namespace pf {

template <class Object, class Handle, std::unordered_map<Handle, Object*> ThreadState::*Temporaries>
class HandleMap {
 public:
  void SetPermanent(Handle handle, Object* object) {
    ExclusiveGuard guard(m_lock);
    m_permanent[handle] = object;
  }
  void RemovePermanent(Handle handle, const Object* object) {
    ExclusiveGuard guard(m_lock);
    auto it = m_permanent.find(handle);
    if (it != m_permanent.end() && it->second == object) m_permanent.erase(it);
  }
  Object* LookupPermanent(Handle handle) {
    SharedGuard guard(m_lock);
    auto it = m_permanent.find(handle);
    return it == m_permanent.end() ? nullptr : it->second;
  }
  // The permanent object of the handle, else the thread's temporary wrapper,
  // made by makeTemporary(handle) when there is none yet.
  template <class MakeTemporary>
  Object* FromHandle(Handle handle, MakeTemporary makeTemporary) {
    if (handle == nullptr) return nullptr;
    if (Object* object = LookupPermanent(handle)) return object;
    std::unordered_map<Handle, Object*>& temporaries = ThreadState::Get()->*Temporaries;
    auto it = temporaries.find(handle);
    if (it != temporaries.end()) return it->second;
    Object* object = makeTemporary(handle);
    temporaries[handle] = object;
    return object;
  }

 private:
  Lock m_lock;
  std::unordered_map<Handle, Object*> m_permanent;
};

}  // namespace pf
