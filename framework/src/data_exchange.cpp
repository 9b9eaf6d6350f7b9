// Dialog data exchange: UpdateData and the DDX functions.
#include <afxwin.h>

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <limits>

#include "thread_state.h"

// Moves values between a dialog's controls and program variables, loading or saving as
// m_bSaveAndValidate says. UpdateData runs DoDataExchange with one CDataExchange, which carries
// the direction, the last control prepared and the failure flag through the whole series of calls.
// A DDX function prepares its control and exchanges the value; a DDV function then checks that
// value and acts on the last control, so it must directly follow its DDX call. After the first
// failure the later calls return at once. UpdateData puts the earlier hLockoutNotifyWindow back,
// so a nested call leaves the outer one's setting intact.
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
  // Clears what an earlier edit control left set; otherwise Fail could send EM_SETSEL to a button.
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND control = PrepareCtrl(nIDC);
  if (control != nullptr) m_bEditLastControl = TRUE;
  return control;
}

// Only the first failure acts, so the focus stays on the control that caused it. A failed load
// sets the flag but leaves the focus alone.
void CDataExchange::Fail() {
  if (m_bFailed) return;
  m_bFailed = TRUE;
  if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // An object that already has a window is left as it is, so the subclassing happens on the first
  // exchange and repeated UpdateData calls skip it, in either direction.
  if (pDX->m_bFailed || rControl.m_hWnd != nullptr) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (control != nullptr && !rControl.SubclassWindow(control)) pDX->Fail();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareEditCtrl(nIDC);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    // GetBuffer(length) leaves room for the terminator as well, which is why the copy may write
    // length + 1 characters.
    int length = ::GetWindowTextLengthW(control);
    ::GetWindowTextW(control, value.GetBuffer(length), length + 1);
    // Sets the string's length from the terminator, since the length the window reported may be
    // larger than the text copied.
    value.ReleaseBuffer();
  } else {
    ::SetWindowTextW(control, value);
  }
}

namespace {

CString TrimmedText(HWND control) {
  CString text;
  int length = ::GetWindowTextLengthW(control);
  ::GetWindowTextW(control, text.GetBuffer(length), length + 1);
  text.ReleaseBuffer();
  text.Trim();
  return text;
}

// The whole text as one integer of type T; false when it is not one or does
// not fit. Unsigned types take no sign.
template <class T>
bool ParseInteger(const CString& text, T& value) {
  if (text.IsEmpty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  if (std::numeric_limits<T>::is_signed) {
    long long parsed = wcstoll(text, &end, 10);
    // A stop before the terminator rejects "12abc" and "abc" alike. ERANGE covers only what
    // overflows 64 bits; the limits of T catch the rest: 3000000000 parses well but exceeds the
    // int maximum of 2147483647.
    if (*end != 0 || errno == ERANGE || parsed < std::numeric_limits<T>::min() ||
        parsed > std::numeric_limits<T>::max())
      return false;
    value = static_cast<T>(parsed);
  } else {
    // wcstoull accepts a minus sign and wraps the result, so "-18446744073709551615" would come
    // back as 1 and pass the range test below.
    if (text[0] == L'-' || text[0] == L'+') return false;
    unsigned long long parsed = wcstoull(text, &end, 10);
    if (*end != 0 || errno == ERANGE || parsed > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(parsed);
  }
  return true;
}

bool ParseReal(const CString& text, double& value) {
  if (text.IsEmpty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  double parsed = wcstod(text, &end);
  // wcstod also reads words such as "inf" and "nan", which isfinite turns away; "1e400" overflows
  // and is caught by ERANGE.
  if (*end != 0 || errno == ERANGE || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// Loads value into the edit control nIDC with format, or saves the control's
// text into value through parse; a text parse rejects fails the exchange
// after a message box with prompt, and value keeps what it held.
template <class T, class Parse>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, const wchar_t* format, Parse parse,
                    const wchar_t* prompt) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareEditCtrl(nIDC);
  if (control == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    wchar_t text[64];
    _snwprintf(text, 64, format, value);
    // _snwprintf writes no terminator when the output fills the buffer.
    text[63] = 0;
    ::SetWindowTextW(control, text);
    return;
  }
  T parsed = value;
  if (!parse(TrimmedText(control), parsed)) {
    // The box comes before Fail so that the focus is set after it closes and stays on the edit
    // control.
    AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
    return;
  }
  value = parsed;
}

// Fails a saving exchange when the value is outside its range; the message
// box names the range.
template <class T>
void ValidateRange(CDataExchange* pDX, T value, T minVal, T maxVal, const wchar_t* promptFormat) {
  // Both bounds are allowed values. The variable already holds the number when it is rejected
  // here, because the DDX_Text call before stored it.
  if (!pDX->m_bSaveAndValidate || pDX->m_bFailed || (minVal <= value && value <= maxVal)) return;
  CString prompt;
  prompt.Format(promptFormat, minVal, maxVal);
  AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}

const wchar_t kIntegerPrompt[] = L"Please enter an integer.";
const wchar_t kPositivePrompt[] = L"Please enter a positive integer.";

}  // namespace

// In this and the next overloads the format must match the type of value, which passes through
// variadic arguments unchecked.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  ExchangeNumber(pDX, nIDC, value, L"%d", ParseInteger<int>, kIntegerPrompt);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  ExchangeNumber(pDX, nIDC, value, L"%u", ParseInteger<UINT>, kPositivePrompt);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
  ExchangeNumber(pDX, nIDC, value, L"%ld", ParseInteger<long>, kIntegerPrompt);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
  ExchangeNumber(pDX, nIDC, value, L"%lu", ParseInteger<DWORD>, kPositivePrompt);
}

// Fifteen significant digits show 0.1 as "0.1" and not as a long binary approximation. A value
// that needs more digits is rounded when it is loaded and then saved.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
  ExchangeNumber(pDX, nIDC, value, L"%.15g", ParseReal, L"Please enter a number.");
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  ValidateRange(pDX, value, minVal, maxVal, L"Please enter an integer between %d and %d.");
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  ValidateRange(pDX, value, minVal, maxVal, L"Please enter an integer between %u and %u.");
}

void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  ValidateRange(pDX, value, minVal, maxVal, L"Please enter an integer between %ld and %ld.");
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
  ValidateRange(pDX, value, minVal, maxVal, L"Please enter a number between %g and %g.");
}

// Loading makes the edit control itself limit further typing; saving counts the characters of
// value. Both need the matching DDX_Text call just before, as the limit goes to the last control
// prepared.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars) {
  if (pDX->m_bFailed || pDX->m_hWndLastControl == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    ::SendMessageW(pDX->m_hWndLastControl, EM_SETLIMITTEXT, static_cast<WPARAM>(nChars), 0);
    return;
  }
  if (value.GetLength() <= nChars) return;
  CString prompt;
  prompt.Format(L"Please enter no more than %d characters.", nChars);
  AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0));
  } else {
    // Values outside 0 to 2 show as unchecked: 5 loads as BST_UNCHECKED, and a later save then
    // stores 0 if the user changes nothing.
    int state = value >= BST_UNCHECKED && value <= BST_INDETERMINATE ? value : BST_UNCHECKED;
    ::SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(state), 0);
  }
}

// Exchanges a radio group as the zero-based position of its checked button. Saving gives -1 when
// none is checked, and loading -1 clears every button in the group.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bFailed) return;
  HWND first = pDX->PrepareCtrl(nIDC);
  if (first == nullptr) return;
  int index = 0;
  int checked = -1;
  // The group runs from the first button to the next control with WS_GROUP;
  // only radio buttons count.
  for (HWND button = first; button != nullptr; button = ::GetWindow(button, GW_HWNDNEXT)) {
    // The first button is exempt because it normally carries WS_GROUP itself, which would end the
    // loop at once.
    if (button != first && (::GetWindowLongW(button, GWL_STYLE) & WS_GROUP)) break;
    // Skipped controls take no index: a radio button, a label and another radio button give the
    // two buttons 0 and 1.
    if ((::SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0) continue;
    if (pDX->m_bSaveAndValidate) {
      if (checked < 0 && ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) checked = index;
    } else {
      ::SendMessageW(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
  if (pDX->m_bSaveAndValidate) value = checked;
}
