// Dialog data exchange: UpdateData and the DDX functions.
#include <afxwin.h>

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>

#include "thread_state.h"

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange exchange(this, bSaveAndValidate);
  pf::ThreadState* state = pf::ThreadState::Get();
  HWND previousLockout = state->hLockoutNotifyWindow;
  state->hLockoutNotifyWindow = m_hWnd;
  DoDataExchange(&exchange);
  state->hLockoutNotifyWindow = previousLockout;
  return !exchange.m_bFailed;
}

void CWnd::DoDataExchange(CDataExchange*) {}

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(nullptr),
      m_bEditLastControl(FALSE), m_bFailed(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND control = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
  if (control == nullptr) {
    Fail();
    return nullptr;
  }
  m_hWndLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND control = PrepareCtrl(nIDC);
  if (control != nullptr) m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (m_bFailed) return;
  m_bFailed = TRUE;
  if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (pDX->m_bFailed || rControl.m_hWnd != nullptr) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (control != nullptr && !rControl.SubclassWindow(control)) pDX->Fail();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareEditCtrl(nIDC);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    int length = ::GetWindowTextLengthW(control);
    ::GetWindowTextW(control, value.GetBuffer(length), length + 1);
    value.ReleaseBuffer();
  } else {
    ::SetWindowTextW(control, value);
  }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareEditCtrl(nIDC);
  if (control == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    wchar_t text[16];
    _snwprintf(text, 16, L"%d", value);
    text[15] = 0;
    ::SetWindowTextW(control, text);
    return;
  }
  CString text;
  int length = ::GetWindowTextLengthW(control);
  ::GetWindowTextW(control, text.GetBuffer(length), length + 1);
  text.ReleaseBuffer();
  text.Trim();
  // The whole text must be one integer within range.
  wchar_t* end = nullptr;
  errno = 0;
  long parsed = wcstol(text, &end, 10);
  if (text.IsEmpty() || *end != 0 || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
    AfxMessageBox(L"Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
    return;
  }
  value = static_cast<int>(parsed);
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
  } else {
    int state = value >= BST_UNCHECKED && value <= BST_INDETERMINATE ? value : BST_UNCHECKED;
    ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(state), 0);
  }
}
