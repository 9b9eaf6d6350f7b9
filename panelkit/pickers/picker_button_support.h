// Window-side pieces the picker buttons share: their size and arrow, their
// frame and text, redrawing and telling the parent, and the look-up of a
// picker for dialog data exchange.
#pragma once

#include <afxwin.h>

#include "picker_message.h"
#include "picker_window_support.h"

namespace panelkit {

// Resizes a button to the picker layout, keeping its position; returns the
// arrow's place in its client area.
CRect FitPickerButton(CWnd& button);

// Repaints a control at once (invalidate, erase, update), when it has a window.
void RedrawNow(CWnd& control);

// Sends message to the control's parent with lParam = the control's ID;
// nothing when the control has no parent window.
void SendToParentOf(CWnd& control, const PickerMessage& message);

// Draws the drop-down arrow (pushed when the item state says selected,
// inactive when disabled) and a sunken edge round the item; returns the area
// inside the edges and left of the arrow.
CRect DrawPickerButtonFrame(CDC* pDC, const DRAWITEMSTRUCT& item, UINT state, const CRect& arrowRect);

// The button's text centred on one line with a transparent background: in
// colour when enabled, embossed (light copy offset by one pixel, shadow in
// place) when disabled.
void DrawPickerButtonText(CDC* pDC, const CString& text, CRect rect, bool disabled, COLORREF colour);

// The picker of class Picker that control nIDC of the exchange's dialog is
// (subclassed by DDX_Control or SubclassDlgItem); NULL, with the exchange
// failed, when there is no such control or it is another kind of window.
template <class Picker>
Picker* PickerForExchange(CDataExchange* pDX, int nIDC) {
  if (pDX->m_bFailed) return NULL;
  HWND hWnd = pDX->PrepareCtrl(nIDC);
  if (hWnd == NULL) return NULL;
  Picker* pPicker = DYNAMIC_DOWNCAST(Picker, CWnd::FromHandlePermanent(hWnd));
  if (pPicker == NULL) pDX->Fail();
  return pPicker;
}

}  // namespace panelkit
