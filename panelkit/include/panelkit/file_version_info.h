// CFileVersionInfo: the version resource of a file or of a loaded module, and
// its string items (company name, file version and the like) in the
// resource's first language.
//
//   CFileVersionInfo info;
//   if (info.Open(AfxGetInstanceHandle()))
//     version = info.GetFileVersion();
//
// Every item reads as an empty string when nothing is open or the resource
// has no such item.
#pragma once

#include <afx.h>

#include <panelkit/export.h>

class PANELKIT_API CFileVersionInfo {
 public:
  CFileVersionInfo();
  virtual ~CFileVersionInfo();

  // Reads the version resource of the file; FALSE (and nothing open) for a
  // file without one, a failed read, or a resource without a translation.
  BOOL Open(LPCTSTR lpszFileName);
  // The same for the file of a loaded module.
  BOOL Open(HINSTANCE hInstance);
  void Close();

  // The string item of that name in the first language of the resource.
  CString GetItem(LPCTSTR lpszItem) const;

  CString GetComments() const { return GetItem(_T("Comments")); }
  CString GetCompanyName() const { return GetItem(_T("CompanyName")); }
  CString GetFileDescription() const { return GetItem(_T("FileDescription")); }
  CString GetFileVersion() const { return GetItem(_T("FileVersion")); }
  CString GetInternalName() const { return GetItem(_T("InternalName")); }
  CString GetLegalCopyright() const { return GetItem(_T("LegalCopyright")); }
  CString GetLegalTrademarks() const { return GetItem(_T("LegalTrademarks")); }
  CString GetOriginalFilename() const { return GetItem(_T("OriginalFilename")); }
  CString GetPrivateBuild() const { return GetItem(_T("PrivateBuild")); }
  CString GetProductName() const { return GetItem(_T("ProductName")); }
  CString GetProductVersion() const { return GetItem(_T("ProductVersion")); }
  CString GetSpecialBuild() const { return GetItem(_T("SpecialBuild")); }

 private:
  CFileVersionInfo(const CFileVersionInfo&) = delete;
  CFileVersionInfo& operator=(const CFileVersionInfo&) = delete;

  // "\StringFileInfo\" + the first translation in 8 hexadecimal digits + "\".
  CString m_csQueryPrefix;
  // The whole version resource, owned.
  BYTE* m_pVersionData;
};
