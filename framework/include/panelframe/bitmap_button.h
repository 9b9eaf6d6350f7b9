// CBitmapButton: an owner-drawn button showing one of up to four bitmaps
// (normal, pressed, focused, disabled).
#pragma once
#include <panelframe/controls.h>

class PANELFRAME_API CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  CBitmapButton() = default;

  // Bitmap resources of the application or an extension library; the
  // normal one is required, the others default to it.
  BOOL LoadBitmaps(LPCWSTR lpszBitmapResource, LPCWSTR lpszBitmapResourceSel = NULL,
                   LPCWSTR lpszBitmapResourceFocus = NULL, LPCWSTR lpszBitmapResourceDisabled = NULL);
  BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                   UINT nIDBitmapResourceDisabled = 0);
  // Resizes the button to the normal bitmap.
  void SizeToContent();

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  CBitmap m_bitmap;
  CBitmap m_bitmapSel;
  CBitmap m_bitmapFocus;
  CBitmap m_bitmapDisabled;
};
