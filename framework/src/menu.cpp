// CMenu over the Win32 menu functions, with its own handle map.
#include <afxwin.h>

#include "handle_map.h"

namespace {
// Wraps menu handles, with this map leading from a handle back to its object. Attach makes a CMenu
// the owner, Detach gives the handle up, and the destructor destroys whatever menu is still held.
pf::HandleMap<CMenu, HMENU, &pf::ThreadState::tempMenus> g_menus;
}

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::CMenu() : m_hMenu(nullptr) {}

CMenu::~CMenu() { DestroyMenu(); }

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  return g_menus.FromHandle(hMenu, [](HMENU handle) {
    CMenu* wrapper = new CMenu;
    wrapper->m_hMenu = handle;
    return wrapper;
  });
}

void PASCAL CMenu::DeleteTempMap() { AfxUnlockTempMaps(TRUE); }

HMENU CMenu::GetSafeHmenu() const { return this == nullptr ? nullptr : m_hMenu; }

BOOL CMenu::Attach(HMENU hMenu) {
  // Unlike the GDI and image list versions, this refuses to replace a menu already held; call
  // Detach or DestroyMenu first.
  if (hMenu == nullptr || m_hMenu != nullptr) return FALSE;
  m_hMenu = hMenu;
  g_menus.SetPermanent(hMenu, this);
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU handle = m_hMenu;
  if (handle != nullptr) g_menus.RemovePermanent(handle, this);
  m_hMenu = nullptr;
  return handle;
}

BOOL CMenu::LoadMenu(LPCWSTR lpszResourceName) {
  return Attach(::LoadMenuW(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}

BOOL CMenu::DestroyMenu() {
  if (m_hMenu == nullptr) return FALSE;
  return ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  int length = ::GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
  if (length <= 0) {
    rString.Empty();
    return 0;
  }
  // The first call returned the length without the terminator, while this one counts it: "Open"
  // gives 4, then 5 is passed.
  length = ::GetMenuStringW(m_hMenu, nIDItem, rString.GetBuffer(length), length + 1, nFlags);
  rString.ReleaseBuffer(length);
  return length;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  // With TPM_RETURNCMD in nFlags the result is the chosen command's identifier, not a success
  // flag.
  return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}
