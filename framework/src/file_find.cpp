// CFileFind over FindFirstFile/FindNextFile, one entry ahead of the caller.
#include <panelframe/file.h>

// Lists directory entries through two buffers: m_next holds what the system returned last, m_found
// what the caller sees. FindFile fills only m_next, so FindNextFile must be called once before the
// name, size or attributes can be read. Until then the getters return empty values.
IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() : m_hFind(INVALID_HANDLE_VALUE), m_bHaveNext(FALSE), m_bHaveFound(FALSE) {
  ZeroMemory(&m_next, sizeof(m_next));
  ZeroMemory(&m_found, sizeof(m_found));
}

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close() {
  if (m_hFind != INVALID_HANDLE_VALUE) FindClose(m_hFind);
  m_hFind = INVALID_HANDLE_VALUE;
  m_bHaveNext = FALSE;
  m_bHaveFound = FALSE;
  m_strRoot.Empty();
}

BOOL CFileFind::FindFile(LPCWSTR pstrName, DWORD) {
  Close();
  CString pattern =
      pstrName == nullptr || *pstrName == 0 ? CString(L"*.*") : CString(pstrName, lstrlenW(pstrName));
  m_hFind = FindFirstFileW(pattern, &m_next);
  if (m_hFind == INVALID_HANDLE_VALUE) return FALSE;
  m_bHaveNext = TRUE;
  // The root is the pattern up to its last separator; a bare pattern lists the
  // current directory, whose entries are reported with relative paths.
  int slash = pattern.ReverseFind(L'\\');
  int other = pattern.ReverseFind(L'/');
  if (other > slash) slash = other;
  if (slash < 0 && pattern.GetLength() >= 2 && pattern[1] == L':') slash = 1;
  // The separator is kept so that names can be appended directly: C:\dir\*.txt gives C:\dir\,
  // C:*.txt gives C: and *.txt gives an empty root.
  m_strRoot = pattern.Left(slash + 1);
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (m_hFind == INVALID_HANDLE_VALUE || !m_bHaveNext) return FALSE;
  m_found = m_next;
  m_bHaveFound = TRUE;
  // The result tells whether another entry follows, not whether m_found is valid. With files a and
  // b, the second call returns FALSE while b still has to be handled.
  m_bHaveNext = ::FindNextFileW(m_hFind, &m_next);
  return m_bHaveNext;
}

CString CFileFind::GetFileName() const { return m_bHaveFound ? CString(m_found.cFileName) : CString(); }

CString CFileFind::GetFilePath() const { return m_bHaveFound ? m_strRoot + m_found.cFileName : CString(); }

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  // A dot in first place is not taken as an extension: .profile stays whole, while a.tar.gz
  // becomes a.tar.
  return dot > 0 ? name.Left(dot) : name;
}

ULONGLONG CFileFind::GetLength() const {
  if (!m_bHaveFound) return 0;
  return (static_cast<ULONGLONG>(m_found.nFileSizeHigh) << 32) | m_found.nFileSizeLow;
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const {
  return m_bHaveFound && (m_found.dwFileAttributes & dwMask) != 0;
}

BOOL CFileFind::IsDots() const {
  if (!m_bHaveFound || !IsDirectory()) return FALSE;
  const wchar_t* name = m_found.cFileName;
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}
