// CBitmapButton: loading its bitmaps and drawing the one of the state.
#include <afxext.h>

// Draws an owner-drawn button from up to four bitmaps. LoadBitmaps replaces the whole set,
// SizeToContent fits the window to the normal bitmap, and DrawItem picks a bitmap from the item
// state. The normal bitmap is the fallback for a state without its own, so it must load before
// anything is drawn.
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(LPCWSTR lpszBitmapResource, LPCWSTR lpszBitmapResourceSel,
                                LPCWSTR lpszBitmapResourceFocus, LPCWSTR lpszBitmapResourceDisabled) {
  m_bitmap.DeleteObject();
  m_bitmapSel.DeleteObject();
  m_bitmapFocus.DeleteObject();
  m_bitmapDisabled.DeleteObject();
  // The old set is already gone here, so after this failure DrawItem draws nothing.
  if (!m_bitmap.LoadBitmap(lpszBitmapResource)) return FALSE;
  BOOL ok = TRUE;
  // A failure is remembered without stopping, so the remaining bitmaps still load and the button
  // stays usable although FALSE is returned.
  if (lpszBitmapResourceSel != nullptr) ok &= m_bitmapSel.LoadBitmap(lpszBitmapResourceSel);
  if (lpszBitmapResourceFocus != nullptr) ok &= m_bitmapFocus.LoadBitmap(lpszBitmapResourceFocus);
  if (lpszBitmapResourceDisabled != nullptr) ok &= m_bitmapDisabled.LoadBitmap(lpszBitmapResourceDisabled);
  return ok;
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel,
                                UINT nIDBitmapResourceFocus, UINT nIDBitmapResourceDisabled) {
  // ID 0 means that there is no bitmap for that state.
  auto name = [](UINT id) { return id == 0 ? nullptr : MAKEINTRESOURCEW(id); };
  return LoadBitmaps(name(nIDBitmapResource), name(nIDBitmapResourceSel), name(nIDBitmapResourceFocus),
                     name(nIDBitmapResourceDisabled));
}

void CBitmapButton::SizeToContent() {
  BITMAP info;
  if (m_bitmap.GetSafeHandle() == nullptr || !m_bitmap.GetBitmap(&info)) return;
  SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  UINT state = lpDrawItemStruct->itemState;
  CBitmap* bitmap = &m_bitmap;
  // The order decides when states combine: a pressed button with the focus shows the selected
  // bitmap, or the focus one if no selected bitmap was loaded.
  if ((state & ODS_SELECTED) && m_bitmapSel.GetSafeHandle() != nullptr) {
    bitmap = &m_bitmapSel;
  } else if ((state & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle() != nullptr) {
    bitmap = &m_bitmapFocus;
  } else if ((state & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle() != nullptr) {
    bitmap = &m_bitmapDisabled;
  }
  if (bitmap->GetSafeHandle() == nullptr) return;
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  CBitmap* old = memory.SelectObject(bitmap);
  const RECT& item = lpDrawItemStruct->rcItem;
  dc->BitBlt(item.left, item.top, item.right - item.left, item.bottom - item.top, &memory, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while selected into a device context, so it is released for the
  // next LoadBitmaps.
  memory.SelectObject(old);
}
