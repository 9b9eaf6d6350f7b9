// The creation hook: a per-thread CBT hook that attaches the waiting CWnd to
// the window at HCBT_CREATEWND, so that WM_NCCREATE and WM_CREATE already
// reach the object's message map, and PreSubclassWindow may still change the
// window's style before the window reads it.
#include "wnd_internals.h"

namespace pf {

namespace {

// Windows that the system creates by itself while our window is being made
// (the input-method window of a thread) must not take the object.
bool IsSystemHelperWindow(HWND hWnd) {
  wchar_t name[32] = {};
  ::GetClassNameW(hWnd, name, 32);
  return lstrcmpiW(name, L"IME") == 0 || lstrcmpiW(name, L"MSCTFIME UI") == 0;
}

LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
  ThreadState* state = ThreadState::Get();
  if (code == HCBT_CREATEWND && state->pWndInit != nullptr) {
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (!IsSystemHelperWindow(hWnd)) {
      CWnd* pWnd = state->pWndInit;
      state->pWndInit = nullptr;
      WndInternals::Subclass(pWnd, hWnd);
    }
  }
  return ::CallNextHookEx(state->hCbtHook, code, wParam, lParam);
}

}  // namespace

void HookWindowCreate(CWnd* pWnd) {
  ThreadState* state = ThreadState::Get();
  if (state->nCbtHookUsers++ == 0 && state->hCbtHook == nullptr) {
    state->hCbtHook = ::SetWindowsHookExW(WH_CBT, CbtFilterHook, nullptr, ::GetCurrentThreadId());
  }
  state->pWndInit = pWnd;
}

bool UnhookWindowCreate() {
  ThreadState* state = ThreadState::Get();
  bool attached = state->pWndInit == nullptr;
  state->pWndInit = nullptr;
  if (--state->nCbtHookUsers == 0 && state->hCbtHook != nullptr) {
    ::UnhookWindowsHookEx(state->hCbtHook);
    state->hCbtHook = nullptr;
  }
  return attached;
}

namespace {
BOOL CALLBACK InitCommonControlsOnce(PINIT_ONCE, PVOID, PVOID*) {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  return TRUE;
}
}  // namespace

void EnsureCommonControls() {
  static INIT_ONCE once = INIT_ONCE_STATIC_INIT;
  ::InitOnceExecuteOnce(&once, InitCommonControlsOnce, nullptr, nullptr);
}

}  // namespace pf
