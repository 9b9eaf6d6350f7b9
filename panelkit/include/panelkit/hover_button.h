// CHoverButton: a push button drawn from one bitmap that holds three images
// of one size side by side: normal (from x 0), pressed (from one image
// width) and hovered (from two image widths). The button takes the size of
// one image. An optional tooltip shows a text while the mouse rests on it.
#pragma once

#include <afxcmn.h>
#include <afxext.h>
#include <afxwin.h>

#include <memory>

#include <panelkit/export.h>

class PANELKIT_API CHoverButton : public CBitmapButton {
  DECLARE_DYNAMIC(CHoverButton)

 public:
  CHoverButton();
  virtual ~CHoverButton();

  // The three-image bitmap, from the resources of the application or an
  // extension library; the button is resized to one image, in place.
  // (<windows.h> names it LoadBitmapW.) FALSE when there is no such bitmap.
  BOOL LoadBitmap(UINT nBitmapId);

  // The tooltip's text; the tooltip is made on first need. Nothing for NULL,
  // or for a string resource that is missing or empty.
  void SetToolTipText(LPCTSTR lpszText, BOOL bActivate = TRUE);
  void SetToolTipText(UINT nTextId, BOOL bActivate = TRUE);
  void ActivateTooltip(BOOL bActivate = TRUE);

  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  // Passes the mouse messages on to the tooltip.
  virtual BOOL PreTranslateMessage(MSG* pMsg);

 protected:
  // Makes the button owner-drawn (and no icon or bitmap button).
  virtual void PreSubclassWindow();
  // Makes the tooltip control, inactive, if there is none yet.
  void InitToolTip();

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  DECLARE_MESSAGE_MAP()

  CSize m_imageSize;
  CBitmap m_strip;
  CToolTipCtrl m_ToolTip;

 private:
  // The mouse state.
  class State;
  std::unique_ptr<State> m_pState;
};
