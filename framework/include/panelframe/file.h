// CFile (binary files by wide path) and CFileFind (directory listing).
//
// Errors are reported through return values and the optional CFileException
// of Open, never by throwing: the framework and its users are separate DLLs
// with their own copies of the C++ runtime, between which exceptions do not
// travel.
#pragma once
#include <panelframe/config.h>
#include <panelframe/cstring.h>
#include <panelframe/object.h>

class PANELFRAME_API CFileException : public CObject {
  DECLARE_DYNAMIC(CFileException)

 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  CFileException() = default;
  // The cause that matches a Win32 error code.
  static int PASCAL OsErrorToException(LONG lOsError);

  int m_cause = none;
  LONG m_lOsError = 0;
  CString m_strFileName;
};

class PANELFRAME_API CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000
  };
  enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
  static const HANDLE hFileNull;

  CFile();
  explicit CFile(HANDLE hFile);
  // Opens at once; check m_hFile != hFileNull (MFC would throw instead).
  CFile(LPCWSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;

  virtual BOOL Open(LPCWSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
  virtual void Close();
  // Closes without reporting errors.
  virtual void Abort();

  // The bytes read: fewer than asked at the end of the file, 0 on an error.
  virtual UINT Read(void* lpBuf, UINT nCount);
  // FALSE when not every byte was written.
  virtual BOOL Write(const void* lpBuf, UINT nCount);
  // The new position, or (ULONGLONG)-1 when the seek failed.
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual BOOL SetLength(ULONGLONG dwNewLen);
  virtual void Flush();

  CString GetFilePath() const { return m_strFileName; }
  CString GetFileName() const;
  operator HANDLE() const { return m_hFile; }

  HANDLE m_hFile;

 protected:
  CString m_strFileName;
  BOOL m_bCloseOnDelete;
};

// Lists the entries that match a pattern:
//
//   CFileFind finder;
//   BOOL more = finder.FindFile(L"C:\\Data\\*.*");
//   while (more) {
//     more = finder.FindNextFile();   // moves to the next entry
//     ... finder.GetFileName(), finder.IsDirectory() ...
//   }
class PANELFRAME_API CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)

 public:
  CFileFind();
  ~CFileFind() override;

  // Starts a search (NULL means "*.*"); TRUE when there is a first entry.
  // The entry becomes current at the following FindNextFile.
  virtual BOOL FindFile(LPCWSTR pstrName = NULL, DWORD dwUnused = 0);
  // Makes the next entry current; FALSE when it is the last one.
  virtual BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  CString GetRoot() const { return m_strRoot; }
  ULONGLONG GetLength() const;

  BOOL MatchesMask(DWORD dwMask) const;
  BOOL IsDots() const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsSystem() const { return MatchesMask(FILE_ATTRIBUTE_SYSTEM); }
  BOOL IsArchived() const { return MatchesMask(FILE_ATTRIBUTE_ARCHIVE); }
  BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }

 private:
  HANDLE m_hFind;
  BOOL m_bHaveNext;
  BOOL m_bHaveFound;
  WIN32_FIND_DATAW m_next;
  WIN32_FIND_DATAW m_found;
  CString m_strRoot;  // the folder of the pattern, with a trailing separator
};
