// Per-thread framework state and the deletion of temporary wrappers.
#include "thread_state.h"

#include <afxcmn.h>
#include <afxwin.h>

namespace pf {

namespace {
// A plain pointer, so that the thread-local slot needs no destructor of its
// own; DllMain releases it at thread exit.
thread_local ThreadState* t_state = nullptr;

template <class Map, class Drop>
void DeleteAll(Map& map, Drop drop) {
  Map doomed;
  doomed.swap(map);  // a destructor may make new temporaries; they survive
  for (auto& entry : doomed) {
    drop(entry.second);
    delete entry.second;
  }
}
}  // namespace

ThreadState* ThreadState::Get() {
  if (t_state == nullptr) t_state = new ThreadState;
  return t_state;
}

void ThreadState::Release() {
  ThreadState* state = t_state;
  if (state == nullptr) return;
  state->nTempMapLock = 0;
  state->DeleteTemporaryObjects();
  if (state->hCbtHook != nullptr) UnhookWindowsHookEx(state->hCbtHook);
  t_state = nullptr;
  delete state;
}

void ThreadState::DeleteTemporaryObjects() {
  if (nTempMapLock > 0) return;
  // Temporary wrappers never own their handles: drop the handle, then delete.
  DeleteAll(tempWindows, [](CWnd* wnd) { wnd->m_hWnd = nullptr; });
  DeleteAll(tempDCs, [](CDC* dc) { dc->m_hDC = dc->m_hAttribDC = nullptr; });
  DeleteAll(tempGdiObjects, [](CGdiObject* object) { object->m_hObject = nullptr; });
  DeleteAll(tempImageLists, [](CImageList* list) { list->m_hImageList = nullptr; });
  DeleteAll(tempMenus, [](CMenu* menu) { menu->m_hMenu = nullptr; });
}

}  // namespace pf

void AFXAPI AfxLockTempMaps() { ++pf::ThreadState::Get()->nTempMapLock; }

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps) {
  pf::ThreadState* state = pf::ThreadState::Get();
  if (state->nTempMapLock > 0) --state->nTempMapLock;
  if (state->nTempMapLock == 0 && bDeleteTemps) state->DeleteTemporaryObjects();
  return state->nTempMapLock != 0;
}
