// CWnd: the handle map, creation, subclassing and the window procedure.
#include "wnd_internals.h"

namespace pf {

WindowMap& Windows() {
  static WindowMap windows;
  return windows;
}

void WndInternals::Subclass(CWnd* pWnd, HWND hWnd) {
  pWnd->Attach(hWnd);
  pWnd->PreSubclassWindow();
  WNDPROC old = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  // A window that already ran through the framework keeps its own default.
  if (old != &AfxWndProc) pWnd->m_pfnSuper = old;
}

void WndInternals::Release(CWnd* pWnd) {
  HWND hWnd = pWnd->m_hWnd;
  if (hWnd == nullptr) return;
  WNDPROC current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
  if (current == &AfxWndProc && pWnd->m_pfnSuper != nullptr) {
    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pWnd->m_pfnSuper));
  }
  pWnd->m_pfnSuper = nullptr;
  pWnd->Detach();
}

}  // namespace pf

using pf::ThreadState;
using pf::Windows;
using pf::WndInternals;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

// The insert-after objects hold pseudo handles and never enter the map.
CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
  if (this == &wndTop || this == &wndBottom || this == &wndTopMost || this == &wndNoTopMost) return;
  if (m_hWnd == nullptr || Windows().LookupPermanent(m_hWnd) != this) return;
  const MSG& current = ThreadState::Get()->lastSentMsg;
  bool inNcDestroy = current.hwnd == m_hWnd && current.message == WM_NCDESTROY;
  if (!inNcDestroy && ::IsWindow(m_hWnd)) {
    // The messages of the destruction reach this object as a plain CWnd now;
    // its WM_NCDESTROY detaches it.
    DestroyWindow();
  }
  WndInternals::Release(this);
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
  return Windows().FromHandle(hWnd, [](HWND handle) {
    CWnd* wrapper = new CWnd;
    wrapper->m_hWnd = handle;
    return wrapper;
  });
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  return hWnd == nullptr ? nullptr : Windows().LookupPermanent(hWnd);
}

void PASCAL CWnd::DeleteTempMap() { AfxUnlockTempMaps(TRUE); }

HWND CWnd::GetSafeHwnd() const { return this == nullptr ? nullptr : m_hWnd; }

BOOL CWnd::Attach(HWND hWndNew) {
  if (hWndNew == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWndNew) != nullptr) return FALSE;
  m_hWnd = hWndNew;
  Windows().SetPermanent(hWndNew, this);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (hWnd != nullptr) Windows().RemovePermanent(hWnd, this);
  m_hWnd = nullptr;
  return hWnd;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
    cs.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  }
  return TRUE;
}

BOOL CWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd != nullptr) return FALSE;
  CREATESTRUCT cs = {};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  pf::EnsureCommonControls();
  pf::HookWindowCreate(this);
  HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                                cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  if (!pf::UnhookWindowCreate()) {
    // The window never existed, so no WM_NCDESTROY will clean up.
    PostNcDestroy();
  }
  // When the window was made but failed in WM_NCCREATE or WM_CREATE, its
  // WM_NCDESTROY has run PostNcDestroy, and the object may be gone.
  return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow() {
  HWND hWnd = m_hWnd;
  if (hWnd == nullptr) return FALSE;
  bool permanent = Windows().LookupPermanent(hWnd) == this;
  BOOL result = ::DestroyWindow(hWnd);
  // A routed object was detached by its WM_NCDESTROY and may have deleted
  // itself; one that is still mapped never saw the message (it was only
  // attached), so it is detached here. Temporary wrappers keep their handle
  // until they are deleted at idle time.
  if (permanent && Windows().LookupPermanent(hWnd) == this) Detach();
  return result;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (hWnd == nullptr || !::IsWindow(hWnd) || m_hWnd != nullptr || FromHandlePermanent(hWnd) != nullptr) {
    return FALSE;
  }
  WndInternals::Subclass(this, hWnd);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  HWND hWnd = ::GetDlgItem(pParent->GetSafeHwnd(), static_cast<int>(nID));
  return hWnd != nullptr && SubclassWindow(hWnd);
}

HWND CWnd::UnsubclassWindow() {
  HWND hWnd = m_hWnd;
  WndInternals::Release(this);
  return hWnd;
}

void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper != nullptr) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  const MSG& current = ThreadState::Get()->lastSentMsg;
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage() { return &ThreadState::Get()->lastSentMsg; }

void CWnd::OnNcDestroy() {
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pMainWnd == this) {
    // The main window is gone: the application's message loop ends.
    app->m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
  }
  Default();
  WndInternals::Release(this);
  PostNcDestroy();
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == nullptr) return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  ThreadState* state = ThreadState::Get();
  MSG saved = state->lastSentMsg;
  state->lastSentMsg.hwnd = hWnd;
  state->lastSentMsg.message = nMsg;
  state->lastSentMsg.wParam = wParam;
  state->lastSentMsg.lParam = lParam;
  LRESULT result = WndInternals::CallWindowProc(pWnd, nMsg, wParam, lParam);
  // A handler of WM_NCDESTROY that skipped CWnd::OnNcDestroy leaves the
  // object attached to a window that is gone; release it. (An object that
  // deleted itself has left the map in its destructor.)
  if (nMsg == WM_NCDESTROY && Windows().LookupPermanent(hWnd) == pWnd) WndInternals::Release(pWnd);
  state->lastSentMsg = saved;
  return result;
}

LPCWSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
  HINSTANCE instance = AfxGetInstanceHandle();
  wchar_t* name = ThreadState::Get()->className;
  _snwprintf(name, 95, L"PanelFrame:%p:%x:%p:%p:%p", instance, nClassStyle, hCursor, hbrBackground, hIcon);
  WNDCLASSW existing;
  if (::GetClassInfoW(instance, name, &existing)) return name;
  WNDCLASSW wc = {};
  wc.style = nClassStyle;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = hCursor;
  wc.hbrBackground = hbrBackground;
  wc.hIcon = hIcon;
  wc.lpszClassName = name;
  if (!::RegisterClassW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
  return name;
}
