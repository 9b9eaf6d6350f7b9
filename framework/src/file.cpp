// CFile over the Win32 file handle.
#include <panelframe/file.h>

// Wraps a synchronous Win32 file handle and reports failure through return values. Open turns the
// flag bits into CreateFileW arguments and, when that fails, fills the caller's CFileException by
// way of OsErrorToException. An m_hFile equal to hFileNull means that no file is open, and
// reading, writing and seeking test for it before they call the system. m_bCloseOnDelete records
// whether the destructor may close the handle.
IMPLEMENT_DYNAMIC(CFileException, CObject)
IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

// Several system codes fold into one cause, so callers that need the exact reason must look at
// m_lOsError: ERROR_SEEK and ERROR_NEGATIVE_SEEK both become badSeek.
int PASCAL CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
  }
}

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// The caller keeps ownership: the destructor leaves this handle open, though an explicit Close or
// a later Open does close it.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

// The result of Open is dropped here; a failure shows only as m_hFile still equal to hFileNull.
CFile::CFile(LPCWSTR lpszFileName, UINT nOpenFlags) : CFile() { Open(lpszFileName, nOpenFlags); }

CFile::~CFile() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) Close();
}

BOOL CFile::Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // The old file is closed before the new one is tried, so a failed Open leaves the object with no
  // file.
  if (m_hFile != hFileNull) Close();
  DWORD access = 0;
  switch (nOpenFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    case modeReadWrite: access = GENERIC_READ | GENERIC_WRITE; break;
    default: access = GENERIC_READ; break;
  }
  DWORD share = 0;
  switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;  // exclusive and compatibility mode
  }
  DWORD creation = OPEN_EXISTING;
  // modeNoTruncate counts only together with modeCreate: it keeps the contents of an existing
  // file, which CREATE_ALWAYS would empty.
  if (nOpenFlags & modeCreate) creation = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
  SECURITY_ATTRIBUTES security = {sizeof(security), nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
  HANDLE file = lpszFileName == nullptr ? INVALID_HANDLE_VALUE
                                        : CreateFileW(lpszFileName, access, share, &security, creation,
                                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (pError != nullptr) {
      pError->m_lOsError = lpszFileName == nullptr ? ERROR_INVALID_NAME : static_cast<LONG>(GetLastError());
      pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }
  m_hFile = file;
  m_bCloseOnDelete = TRUE;
  m_strFileName = lpszFileName;
  return TRUE;
}

void CFile::Close() {
  if (m_hFile != hFileNull) CloseHandle(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

void CFile::Abort() { Close(); }

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0 || m_hFile == hFileNull) return 0;
  DWORD read = 0;
  // Zero stands for end of file, a failed read and no open file alike.
  if (!ReadFile(m_hFile, lpBuf, nCount, &read, nullptr)) return 0;
  return read;
}

BOOL CFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return TRUE;
  if (m_hFile == hFileNull) return FALSE;
  DWORD written = 0;
  // A short write counts as failure, though the bytes already written stay in the file.
  return WriteFile(m_hFile, lpBuf, nCount, &written, nullptr) && written == nCount;
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  LARGE_INTEGER distance;
  distance.QuadPart = lOff;
  LARGE_INTEGER position;
  DWORD method = nFrom == end ? FILE_END : nFrom == current ? FILE_CURRENT : FILE_BEGIN;
  if (m_hFile == hFileNull || !SetFilePointerEx(m_hFile, distance, &position, method)) {
    return static_cast<ULONGLONG>(-1);
  }
  return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const { return const_cast<CFile*>(this)->Seek(0, current); }

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size;
  if (m_hFile == hFileNull || !GetFileSizeEx(m_hFile, &size)) return 0;
  return static_cast<ULONGLONG>(size.QuadPart);
}

BOOL CFile::SetLength(ULONGLONG dwNewLen) {
  ULONGLONG position = GetPosition();
  if (Seek(static_cast<LONGLONG>(dwNewLen), begin) != dwNewLen) return FALSE;
  BOOL ok = SetEndOfFile(m_hFile);
  // Setting the length moved the file pointer, so it is put back, but not past the new end: from
  // position 100, cutting to 40 leaves it at 40, while position 10 stays at 10.
  Seek(static_cast<LONGLONG>(position < dwNewLen ? position : dwNewLen), begin);
  return ok;
}

void CFile::Flush() {
  if (m_hFile != hFileNull) FlushFileBuffers(m_hFile);
}

CString CFile::GetFileName() const {
  int slash = m_strFileName.ReverseFind(L'\\');
  int other = m_strFileName.ReverseFind(L'/');
  if (other > slash) slash = other;
  // Without a separator slash is -1 and Mid(0) gives the whole name. For C:\a/b.txt the two
  // indexes are 2 and 4, which gives b.txt.
  return m_strFileName.Mid(slash + 1);
}
