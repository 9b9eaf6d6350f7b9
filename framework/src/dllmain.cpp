// The framework DLL's entry: per-thread state is freed when a thread ends.
#include <afx.h>

#include "thread_state.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID lpReserved) {
  if (dwReason == DLL_THREAD_DETACH || (dwReason == DLL_PROCESS_DETACH && lpReserved == nullptr)) {
    // At process exit (lpReserved set) other threads are gone without notice;
    // the memory goes with the process.
    pf::ThreadState::Release();
  }
  return TRUE;
}
