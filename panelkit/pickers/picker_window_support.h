// Window-side pieces the picker buttons and their popups share: the system
// metrics and font they size themselves by, the popup window class, the
// button's frame, arrow and text, a popup's self-deletion, the data-exchange
// look-up, and the conversions between the framework's rectangles and the
// logic's.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "arrow_key.h"
#include "cell_look.h"
#include "picker_button_layout.h"
#include "picker_geometry.h"
#include "picker_message.h"

namespace panelkit {

inline Rect ToLogic(const CRect& r) { return Rect{r.left, r.top, r.right, r.bottom}; }
inline CRect ToWindow(const Rect& r) { return CRect(r.left, r.top, r.right, r.bottom); }
inline Point ToLogic(const CPoint& p) { return Point{p.x, p.y}; }

EdgeMetrics PickerEdgeMetrics();

// The primary screen's size, which popups keep inside.
Size ScreenSize();

// panelkit.dll itself, whose resources the controls use.
HINSTANCE PanelkitModule();

// The system's message font, which popups write their texts in.
BOOL CreateMessageFont(CFont& font);

// The class of picker popups: saves the bits beneath it, redraws whole on resize,
// paints on button face, and sets no cursor or icon.
LPCTSTR PopupWindowClass();

// Resizes a button to the picker layout, keeping its position; returns the
// arrow's place in its client area.
CRect FitPickerButton(CWnd& button);

// Repaints a control at once (invalidate, erase, update), when it has a window.
void RedrawNow(CWnd& control);

// Sends message to the control's parent with lParam = the control's ID;
// nothing when the control has no parent window.
void SendToParentOf(CWnd& control, const PickerMessage& message);

// Sends message with lParam 0 to window, by handle, while it exists: a
// popup's picker object may be gone by the time the popup ends.
void SendToWindow(HWND window, const PickerMessage& message);

// Releases the mouse when popup holds it.
void ReleaseMouseOf(CWnd& popup);

// Whether the message being handled happened inside screenRect (its screen
// position, as signed 16-bit halves; with the capture it may lie outside).
bool CurrentMessageInside(const CRect& screenRect);

// The arrow key of a virtual key; false for any other key.
bool ArrowKeyOf(UINT nChar, ArrowKey* key);

// What a popup does with every message before its base: hands it to its
// tooltips, and takes back a capture that another window took, so that a
// press outside still ends the popup.
void RelayAndKeepCapture(CWnd& popup, CToolTipCtrl& tooltips, MSG* pMsg);

// Draws the drop-down arrow (pushed when the item state says selected,
// inactive when disabled) and a sunken edge round the item; returns the area
// inside the edges and left of the arrow.
CRect DrawPickerButtonFrame(CDC* pDC, const DRAWITEMSTRUCT& item, UINT state, const CRect& arrowRect);

// The button's text centred on one line with a transparent background: in
// colour when enabled, embossed (light copy offset by one pixel, shadow in
// place) when disabled.
void DrawPickerButtonText(CDC* pDC, const CString& text, CRect rect, bool disabled, COLORREF colour);

// The edge of a popup cell: raised inside when hot, sunken outside when chosen.
void DrawCellEdge(CDC* pDC, CRect rect, const CellLook& look);

// A popup deletes itself when its window goes (WM_NCDESTROY). The window may
// go while one of the popup's own handlers still runs, since the picker's
// parent may destroy it while a message from the popup is on its way; then
// the object lives on until the outermost handler returns.
class PopupLifetime {
 public:
  // Marks one of the popup's handlers as running for its scope.
  class HandlerScope {
   public:
    HandlerScope(PopupLifetime& lifetime, CWnd* pPopup) : m_lifetime(lifetime), m_pPopup(pPopup) {
      ++m_lifetime.m_busy;
    }
    ~HandlerScope() {
      if (--m_lifetime.m_busy == 0 && m_lifetime.m_deletePending) delete m_pPopup;
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    PopupLifetime& m_lifetime;
    CWnd* m_pPopup;
  };

  // From the popup's OnNcDestroy: deletes it now, or once its handlers return.
  void WindowGone(CWnd* pPopup) {
    if (m_busy > 0) {
      m_deletePending = true;
    } else {
      delete pPopup;
    }
  }

 private:
  int m_busy = 0;
  bool m_deletePending = false;
};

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
