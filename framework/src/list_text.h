// Framework-internal: the text of a line of a list box or of a combo box's
// list, for CListBox and the list exchanges alike.
#pragma once
#include <afxwin.h>

namespace pf {

// The text of line index, asked for with the control's length and text
// messages (LB_GETTEXTLEN and LB_GETTEXT, or the CB_ pair); empty for a line
// that is not there.
CString ListLineText(HWND control, UINT lengthMessage, UINT textMessage, int index);

}  // namespace pf
