// CFileVersionInfo over the system's version-resource services; the query
// paths come from version_query.h.
#include <panelkit/file_version_info.h>

#include <new>
#include <string>

#include "version_query.h"

CFileVersionInfo::CFileVersionInfo() : m_pVersionData(NULL) {}

CFileVersionInfo::~CFileVersionInfo() { Close(); }

void CFileVersionInfo::Close() {
  delete[] m_pVersionData;
  m_pVersionData = NULL;
  m_csQueryPrefix.Empty();
}

BOOL CFileVersionInfo::Open(HINSTANCE hInstance) {
  wchar_t path[MAX_PATH + 1] = {0};
  const DWORD length = ::GetModuleFileNameW(hInstance, path, MAX_PATH);
  // A name cut at the buffer's end names another file, or none.
  if (length == 0 || length >= MAX_PATH) return FALSE;
  return Open(path);
}

BOOL CFileVersionInfo::Open(LPCTSTR lpszFileName) {
  Close();
  if (lpszFileName == NULL) return FALSE;
  DWORD handle = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(lpszFileName, &handle);
  if (size == 0) return FALSE;
  // The size is the file's to say; a size that cannot be had fails the open.
  BYTE* data = new (std::nothrow) BYTE[size];
  if (data == NULL) return FALSE;
  if (!::GetFileVersionInfoW(lpszFileName, 0, size, data)) {
    delete[] data;
    return FALSE;
  }
  void* translation = NULL;
  UINT translationSize = 0;
  WORD language = 0, codePage = 0;
  if (!::VerQueryValueW(data, L"\\VarFileInfo\\Translation", &translation, &translationSize) ||
      !panelkit::FirstTranslation(translation, translationSize, &language, &codePage)) {
    delete[] data;
    return FALSE;
  }
  m_pVersionData = data;
  m_csQueryPrefix = panelkit::VersionStringBlock(language, codePage).c_str();
  return TRUE;
}

CString CFileVersionInfo::GetItem(LPCTSTR lpszItem) const {
  if (m_pVersionData == NULL || lpszItem == NULL) return CString();
  const std::wstring query = panelkit::VersionItemQuery(m_csQueryPrefix.GetString(), lpszItem);
  if (query.empty()) return CString();
  void* value = NULL;
  UINT length = 0;
  if (!::VerQueryValueW(m_pVersionData, query.c_str(), &value, &length) || value == NULL) return CString();
  return CString(panelkit::VersionItemText(static_cast<const wchar_t*>(value), length).c_str());
}
