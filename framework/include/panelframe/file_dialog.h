// CFileDialog (the system's open and save dialogs) and CFolderPickerDialog
// (the system's folder browser).
#pragma once
#include <panelframe/color_dialog.h>

class PANELFRAME_API CFileDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CFileDialog)

 public:
  // lpszFilter: pairs of a description and its patterns, each ended by '|',
  // the list by another '|': L"Maps (*.wl)|*.wl|All files (*.*)|*.*||".
  // dwSize and bVistaStyle are accepted for the usual signature; the dialog
  // is the system's explorer-style one.
  explicit CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt = NULL, LPCWSTR lpszFileName = NULL,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR lpszFilter = NULL,
                       CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

  // IDOK with the chosen file, or IDCANCEL.
  INT_PTR DoModal() override;

  // The chosen file: its full path, its name, the name without extension,
  // the extension without the dot, and the folder it is in.
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileTitle() const;
  CString GetFileExt() const;
  CString GetFolderPath() const;

  OPENFILENAMEW m_ofn;

 protected:
  BOOL m_bOpenFileDialog;
  CString m_strFilter;  // the filter with '\0' in place of each '|'
  CString m_strDefExt;
  wchar_t m_szFileName[MAX_PATH * 4];
  wchar_t m_szFileTitle[MAX_PATH];
};

class PANELFRAME_API CFolderPickerDialog : public CFileDialog {
  DECLARE_DYNAMIC(CFolderPickerDialog)

 public:
  // lpszFolder: the folder selected when the dialog opens.
  explicit CFolderPickerDialog(LPCWSTR lpszFolder = NULL, DWORD dwFlags = 0, CWnd* pParentWnd = NULL,
                               DWORD dwSize = 0, BOOL fNonFileSystemFolders = FALSE);

  // IDOK with the chosen folder, or IDCANCEL.
  INT_PTR DoModal() override;
  // The chosen folder, as GetPathName.
  CString GetFolderPath() const { return GetPathName(); }

 private:
  CString m_strInitialFolder;
};
