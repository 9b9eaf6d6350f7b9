// CListBox: the list-box control (one or several selected lines).
#pragma once
#include <panelframe/wnd.h>

// Wraps a Win32 list box: nearly every method sends one LB_ message to the control and casts the
// reply. Lines, selection and item data live in the control, not in this object, so a window must
// exist before the calls mean anything. Failures come back as the control's own negative codes,
// LB_ERR (-1) or LB_ERRSPACE (-2).
class PANELFRAME_API CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

 public:
  CListBox() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
  // With LBS_SORT the line lands at its sorted place, so use the returned index for SetItemData.
  int AddString(LPCWSTR lpszItem) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
  }
  // Index -1 appends; LBS_SORT is not applied here.
  int InsertString(int nIndex, LPCWSTR lpszItem) {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                                        reinterpret_cast<LPARAM>(lpszItem)));
  }
  int DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetTextLen(int nIndex) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, nIndex)); }
  // The text of line nIndex; empty for a line that is not there.
  void GetText(int nIndex, CString& rString) const;
  // Matches a prefix without regard to case, starting after nStartAfter and wrapping round; -1
  // searches from the top.
  int FindString(int nStartAfter, LPCWSTR lpszItem) const {
    return static_cast<int>(
        SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
  }
  int FindStringExact(int nIndexStart, LPCWSTR lpszFind) const {
    return static_cast<int>(
        SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
  }
  int SelectString(int nStartAfter, LPCWSTR lpszItem) {
    return static_cast<int>(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
  }
  DWORD_PTR GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, nIndex)); }
  int SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), dwItemData));
  }
  int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int nIndex) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, nIndex)); }

  // ---- single selection ----
  int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
  // Passing -1 clears the selection and returns LB_ERR although nothing failed.
  int SetCurSel(int nSelect) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }

  // ---- multiple selection (LBS_MULTIPLESEL, LBS_EXTENDEDSEL) ----
  int GetSel(int nIndex) const { return static_cast<int>(SendMessage(LB_GETSEL, nIndex)); }
  // nIndex -1: every line.
  int SetSel(int nIndex, BOOL bSelect = TRUE) {
    // LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of the other
    // messages.
    return static_cast<int>(SendMessage(LB_SETSEL, bSelect, nIndex));
  }
  int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
  // rgIndex needs room for nMaxItems ints; the result is how many were filled in.
  int GetSelItems(int nMaxItems, LPINT rgIndex) const {
    return static_cast<int>(SendMessage(LB_GETSELITEMS, nMaxItems, reinterpret_cast<LPARAM>(rgIndex)));
  }
};
