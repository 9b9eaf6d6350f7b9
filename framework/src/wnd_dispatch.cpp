// CWnd message dispatch: the map, commands, notifications and reflection.
#include "wnd_internals.h"

using pf::ThreadState;

// Decides who handles a message that reaches a CWnd. OnWndMsg sends commands and notifications to
// their own methods and everything else to the message map. What a control sends is first offered
// to the control's own object through ReflectToChild, and goes on to this window's handlers only
// if that object declines. Reflected messages are looked up under WM_REFLECT_BASE, so a child's
// map can tell them from messages sent to it directly. Default and SendChildNotifyLastMsg read
// lastSentMsg and so make sense only while a message is being dispatched.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
  ON_WM_NCDESTROY()
  ON_WM_DRAWITEM()
  ON_WM_MEASUREITEM()
  ON_WM_COMPAREITEM()
  ON_WM_DELETEITEM()
END_MESSAGE_MAP()

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT result = 0;
  if (message == WM_COMMAND) {
    // FALSE makes WindowProc pass the message to DefWindowProc.
    if (!OnCommand(wParam, lParam)) return FALSE;
    result = 1;
  } else if (message == WM_NOTIFY) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->hwndFrom == nullptr || !OnNotify(wParam, lParam, &result)) return FALSE;
  } else if (!DispatchToMap(message, 0, 0, wParam, lParam, &result)) {
    return FALSE;
  }
  if (pResult != nullptr) *pResult = result;
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT nID = LOWORD(wParam);
  int nCode = HIWORD(wParam);
  HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
  if (hWndCtrl == nullptr) {
    nCode = CN_COMMAND;  // menu items (0) and accelerators (1) are plain commands
  } else {
    // Reporting the command as handled stops both reflection and default processing. Menu and
    // accelerator commands are not held back, as they take the branch above.
    if (ThreadState::Get()->hLockoutNotifyWindow == m_hWnd) return TRUE;
    if (ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    // A control without an ID cannot be routed by ID, so reflection was its only chance.
    if (nID == 0) return FALSE;
  }
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
  if (ThreadState::Get()->hLockoutNotifyWindow == m_hWnd) return TRUE;
  if (ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
  AFX_NOTIFY notify = {pResult, header};
  // The low word carries the notification code and the high word WM_NOTIFY, which keeps it apart
  // from command codes. NM_CLICK, which is -2, becomes 0x004EFFFE.
  return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)),
                  &notify, nullptr);
}

BOOL CWnd::ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // Only a permanently attached object can take the message; for other children the parent handles
  // it.
  CWnd* child = FromHandlePermanent(hWndChild);
  if (child == nullptr) return FALSE;
  LRESULT ignored = 0;
  return child->OnChildNotify(message, wParam, lParam, pResult != nullptr ? pResult : &ignored);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_COMMAND:
      if (!DispatchToMap(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, wParam, lParam, pResult))
        return FALSE;
      // A reflected command that was handled yields 1, whatever the handler stored.
      if (pResult != nullptr) *pResult = 1;
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      // The code is cut to its low 16 bits, just as OnNotify does when it packs the code.
      return DispatchToMap(WM_REFLECT_BASE + WM_NOTIFY, LOWORD(header->code), 0, wParam, lParam, pResult);
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
      return DispatchToMap(WM_REFLECT_BASE + message, 0, 0, wParam, lParam, pResult);
    default:
      return FALSE;
  }
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
  const MSG& current = ThreadState::Get()->lastSentMsg;
  LRESULT ignored = 0;
  return OnChildNotify(current.message, current.wParam, current.lParam,
                       pResult != nullptr ? pResult : &ignored);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
  CWnd* child = FromHandlePermanent(hWndChild);
  return child != nullptr && child->SendChildNotifyLastMsg(pResult);
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  // For a menu, hwndItem holds a menu handle and not a window, so there is no child to ask.
  if (lpDrawItemStruct->CtlType != ODT_MENU &&
      ReflectToChild(lpDrawItemStruct->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(nIDCtl),
                     reinterpret_cast<LPARAM>(lpDrawItemStruct), nullptr)) {
    return;
  }
  Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  // The structure names the control only by its ID.
  if (lpMeasureItemStruct->CtlType != ODT_MENU &&
      ReflectToChild(::GetDlgItem(m_hWnd, static_cast<int>(lpMeasureItemStruct->CtlID)), WM_MEASUREITEM,
                     static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(lpMeasureItemStruct), nullptr)) {
    return;
  }
  Default();
}

int CWnd::OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct) {
  LRESULT result = 0;
  if (ReflectToChild(lpCompareItemStruct->hwndItem, WM_COMPAREITEM, static_cast<WPARAM>(nIDCtl),
                     reinterpret_cast<LPARAM>(lpCompareItemStruct), &result)) {
    // The child's answer is the sort order and must be returned, so this handler passes a real
    // result where the other owner-draw handlers pass null.
    return static_cast<int>(result);
  }
  return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct) {
  if (lpDeleteItemStruct->CtlType != ODT_MENU &&
      ReflectToChild(lpDeleteItemStruct->hwndItem, WM_DELETEITEM, static_cast<WPARAM>(nIDCtl),
                     reinterpret_cast<LPARAM>(lpDeleteItemStruct), nullptr)) {
    return;
  }
  Default();
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg)) return TRUE;
    // The test comes after the offer, so hWndStop itself still sees the message. If it is not on
    // the path, the walk ends when GetParent returns null.
    if (hWnd == hWndStop) break;
  }
  return FALSE;
}
