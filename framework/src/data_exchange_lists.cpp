// Dialog data exchange with combo boxes, list boxes and sliders.
#include <afxwin.h>

#include "list_text.h"

namespace {

// The messages of one kind of list: a combo box's or a list box's.
struct ListMessages {
  UINT getCurSel, setCurSel, getTextLen, getText, selectString, findStringExact;
};
const ListMessages kComboBox = {CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_SELECTSTRING,
                                CB_FINDSTRINGEXACT};
const ListMessages kListBox = {LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXTLEN, LB_GETTEXT, LB_SELECTSTRING,
                               LB_FINDSTRINGEXACT};

void ExchangeIndex(CDataExchange* pDX, int nIDC, int& index, const ListMessages& list) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    index = static_cast<int>(::SendMessageW(control, list.getCurSel, 0, 0));
  } else {
    ::SendMessageW(control, list.setCurSel, static_cast<WPARAM>(index), 0);
  }
}

bool HasEditField(HWND comboBox) {
  return (::GetWindowLongW(comboBox, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST;
}

// Saves the selected item's text (a combo box with an edit field: the
// field's); loads by selecting the item that matches.
void ExchangeString(CDataExchange* pDX, int nIDC, CString& value, const ListMessages& list, bool exact) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  const bool comboBox = &list == &kComboBox;
  const bool edit = comboBox && HasEditField(control);
  if (pDX->m_bSaveAndValidate) {
    if (edit) {
      int length = ::GetWindowTextLengthW(control);
      ::GetWindowTextW(control, value.GetBuffer(length), length + 1);
      value.ReleaseBuffer();
    } else {
      const int selected = static_cast<int>(::SendMessageW(control, list.getCurSel, 0, 0));
      value = pf::ListLineText(control, list.getTextLen, list.getText, selected);
    }
    return;
  }
  LPARAM text = reinterpret_cast<LPARAM>(value.GetString());
  int found;
  if (exact) {
    found = static_cast<int>(::SendMessageW(control, list.findStringExact, static_cast<WPARAM>(-1), text));
    if (found >= 0) ::SendMessageW(control, list.setCurSel, static_cast<WPARAM>(found), 0);
  } else {
    found = static_cast<int>(::SendMessageW(control, list.selectString, static_cast<WPARAM>(-1), text));
  }
  if (found >= 0) return;
  // Nothing selected; a combo box's edit field shows the text.
  ::SendMessageW(control, list.setCurSel, static_cast<WPARAM>(-1), 0);
  if (edit) ::SetWindowTextW(control, value);
}

}  // namespace

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) { ExchangeIndex(pDX, nIDC, index, kComboBox); }

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  ExchangeString(pDX, nIDC, value, kComboBox, false);
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  ExchangeString(pDX, nIDC, value, kComboBox, true);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) { ExchangeIndex(pDX, nIDC, index, kListBox); }

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
  ExchangeString(pDX, nIDC, value, kListBox, false);
}

void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageW(control, TBM_GETPOS, 0, 0));
  } else {
    ::SendMessageW(control, TBM_SETPOS, TRUE, value);
  }
}
