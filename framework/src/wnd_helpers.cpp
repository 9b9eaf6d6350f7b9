// CWnd's helpers over the window: text, styles, relatives and geometry.
#include <afxwin.h>

namespace {

// Wraps Win32 calls on m_hWnd for styles, text, fonts, menus, relatives and placement. Both style
// methods share one function that differs only in the index it is given. The relatives are found
// by climbing from a window to its parents, and handles become objects through FromHandle. Nothing
// is cached here, so each call asks the window again.
BOOL ModifyWindowLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  DWORD style = static_cast<DWORD>(::GetWindowLongW(hWnd, nIndex));
  // Bits are removed first and added second, so a bit named in both ends up set. Style 0x5 with
  // 0x4 removed and 0x2 added gives 0x3.
  DWORD newStyle = (style & ~dwRemove) | dwAdd;
  // FALSE means that nothing had to change; the SetWindowPos below is then skipped too, whatever
  // nFlags holds.
  if (style == newStyle) return FALSE;
  ::SetWindowLongW(hWnd, nIndex, static_cast<LONG>(newStyle));
  // A caller passes SWP_FRAMECHANGED here when the new style alters the frame, because the system
  // keeps the old frame until then.
  if (nFlags != 0) {
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  }
  return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::GetWindowText(CString& rString) const {
  // The length excludes the terminating null, hence length + 1 in the copy. It may also exceed the
  // real text, so ReleaseBuffer sets the final length from the null that was written.
  int length = ::GetWindowTextLengthW(m_hWnd);
  ::GetWindowTextW(m_hWnd, rString.GetBuffer(length), length + 1);
  rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  HWND item = ::GetDlgItem(m_hWnd, nID);
  // Emptied before the check, so a missing control gives an empty string and 0 instead of the
  // caller's old text.
  rString.Empty();
  if (item == nullptr) return 0;
  int length = ::GetWindowTextLengthW(item);
  ::GetWindowTextW(item, rString.GetBuffer(length), length + 1);
  rString.ReleaseBuffer();
  return rString.GetLength();
}

// WM_SETFONT does not hand over ownership: the font must outlive its use by the window.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
  ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), bRedraw);
}

CFont* CWnd::GetFont() const {
  return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
  return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }

BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu()); }

// GA_ROOTOWNER follows owners as well as parents, so an owned popup yields its owner's top window
// and not itself.
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOTOWNER)); }

CFrameWnd* CWnd::GetParentFrame() const {
  // The search starts at the parent, so a frame never finds itself here.
  for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
    if (parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(parent);
  }
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
  CFrameWnd* frame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this))
                                                         : GetParentFrame();
  // Frames can be nested: climb until a frame has no frame above it.
  while (frame != nullptr) {
    CFrameWnd* outer = frame->GetParentFrame();
    if (outer == nullptr) break;
    frame = outer;
  }
  return frame;
}

CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop) {
  HWND hWnd = pParent->GetSafeHwnd();
  if (hWnd == nullptr) {
    if (CWnd* main = AfxGetMainWnd()) hWnd = main->m_hWnd;
  }
  // A popup cannot be owned by a child window.
  while (hWnd != nullptr && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD)) hWnd = ::GetParent(hWnd);
  // No window is disabled here, so the caller gets none to enable again.
  if (pWndTop != nullptr) *pWndTop = nullptr;
  return FromHandle(hWnd);
}

// A RECT is laid out as two POINTs, left/top and right/bottom, so each corner is converted as one
// point.
void CWnd::ClientToScreen(LPRECT lpRect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  RECT area;
  HWND owner = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd
               : (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd)
                                         : ::GetWindow(m_hWnd, GW_OWNER);
  if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
    ::GetWindowRect(owner, &area);
  } else {
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  RECT rect;
  ::GetWindowRect(m_hWnd, &rect);
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  POINT position = {(area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2};
  if (!(GetStyle() & WS_CHILD)) {
    // A window centred on an owner near the edge stays on the owner's monitor.
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfoW(::MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &monitor)) {
      const RECT& work = monitor.rcWork;
      if (position.x + width > work.right) position.x = work.right - width;
      if (position.y + height > work.bottom) position.y = work.bottom - height;
      if (position.x < work.left) position.x = work.left;
      if (position.y < work.top) position.y = work.top;
    }
  } else {
    ::ScreenToClient(::GetParent(m_hWnd), &position);
  }
  ::SetWindowPos(m_hWnd, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
  return ::RedrawWindow(m_hWnd, lpRectUpdate, static_cast<HRGN>(prgnUpdate->GetSafeHandle()), flags);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  for (HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message, wParam, lParam);
    // A child gets the message before its own children do; without bDeep only the direct children
    // get it.
    if (bDeep) FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
  }
}
