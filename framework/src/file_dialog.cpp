// CFileDialog over GetOpenFileName and GetSaveFileName, CFolderPickerDialog
// over the shell's folder browser.
#include <afxdlgs.h>

#include <shlobj.h>

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFolderPickerDialog, CFileDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                         LPCWSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_strFilter(lpszFilter),
      m_strDefExt(lpszDefExt) {
  ZeroMemory(&m_ofn, sizeof(m_ofn));
  m_szFileName[0] = 0;
  m_szFileTitle[0] = 0;
  if (lpszFileName != nullptr) lstrcpynW(m_szFileName, lpszFileName, static_cast<int>(std::size(m_szFileName)));
  m_ofn.lStructSize = sizeof(m_ofn);
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = static_cast<DWORD>(std::size(m_szFileName));
  m_ofn.lpstrFileTitle = m_szFileTitle;
  m_ofn.nMaxFileTitle = static_cast<DWORD>(std::size(m_szFileTitle));
  m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
  m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
  if (!m_strFilter.IsEmpty()) {
    // The system wants each part ended by a zero and the list by another.
    m_strFilter.Replace(L'|', L'\0');
    if (m_strFilter[m_strFilter.GetLength() - 1] != L'\0') m_strFilter.AppendChar(L'\0');
    m_ofn.lpstrFilter = m_strFilter;
  }
}

INT_PTR CFileDialog::DoModal() {
  CWnd* owner = CWnd::GetSafeOwner(m_pParentWnd);
  m_ofn.hwndOwner = owner != nullptr ? owner->m_hWnd : nullptr;
  BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
  return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile); }

CString CFileDialog::GetFileName() const {
  CString path = GetPathName();
  const int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
  return path.Mid(slash + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFolderPath() const {
  CString path = GetPathName();
  return path.Left(path.GetLength() - GetFileName().GetLength()).TrimRight(L"\\/");
}

CFolderPickerDialog::CFolderPickerDialog(LPCWSTR lpszFolder, DWORD dwFlags, CWnd* pParentWnd, DWORD, BOOL)
    : CFileDialog(TRUE, nullptr, nullptr, dwFlags, nullptr, pParentWnd), m_strInitialFolder(lpszFolder) {}

namespace {

// Selects the initial folder once the browser is up.
int CALLBACK SelectInitialFolder(HWND window, UINT message, LPARAM, LPARAM folder) {
  if (message == BFFM_INITIALIZED && folder != 0) ::SendMessageW(window, BFFM_SETSELECTIONW, TRUE, folder);
  return 0;
}

}  // namespace

INT_PTR CFolderPickerDialog::DoModal() {
  CWnd* owner = CWnd::GetSafeOwner(m_pParentWnd);
  BROWSEINFOW browse = {};
  browse.hwndOwner = owner != nullptr ? owner->m_hWnd : nullptr;
  browse.pszDisplayName = m_szFileTitle;
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  browse.lpfn = SelectInitialFolder;
  browse.lParam = reinterpret_cast<LPARAM>(m_strInitialFolder.IsEmpty() ? nullptr : m_strInitialFolder.GetString());
  LPITEMIDLIST chosen = ::SHBrowseForFolderW(&browse);
  if (chosen == nullptr) return IDCANCEL;
  BOOL isFolder = ::SHGetPathFromIDListW(chosen, m_szFileName);
  ::CoTaskMemFree(chosen);
  return isFolder ? IDOK : IDCANCEL;
}
