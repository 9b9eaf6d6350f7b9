// Window-side pieces the picker popups share: their window class, font and
// screen, sending to the picker, the mouse capture, keys and the place of a
// release, and the cells' edges. The popups' shared handlers are
// CPickerPopup's (<panelkit/picker_popup.h>).
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "arrow_key.h"
#include "cell_look.h"
#include "picker_message.h"
#include "picker_window_support.h"

namespace panelkit {

// The class of picker popups: saves the bits beneath it, redraws whole on resize,
// paints on button face, and sets no cursor or icon.
LPCTSTR PopupWindowClass();

// The primary screen's size, which popups keep inside.
Size ScreenSize();

// The system's message font, which popups write their texts in.
BOOL CreateMessageFont(CFont& font);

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

// The edge of a popup cell: raised inside when hot, sunken outside when chosen.
void DrawCellEdge(CDC* pDC, CRect rect, const CellLook& look);

}  // namespace panelkit
