// CString: a wide (UTF-16) string with the MFC interface.
#pragma once
#include <panelframe/config.h>
#include <cstdarg>
#include <type_traits>

// The text lives in one heap block owned by the framework DLL; the object is
// a single pointer to its characters, with length and capacity stored just
// before them. Every operation that allocates or frees is out of line, so a
// CString may be created in one module and destroyed in another.
//
// Format and FormatV follow the Microsoft conventions of the wide printf
// family: %s and %c take wide arguments, %hs and %hc narrow ones. Pass a
// CString to them as (LPCTSTR)s or s.GetString().
class PANELFRAME_API CString {
 public:
  CString();
  CString(const CString& src);
  CString(CString&& src) noexcept;
  // A string resource when psz is MAKEINTRESOURCE(id), else a copy of the text.
  CString(LPCWSTR psz);
  CString(LPCWSTR pch, int nLength);
  // Narrow text in the thread's ANSI code page, converted.
  CString(LPCSTR psz);
  CString(wchar_t ch, int nRepeat = 1);
  ~CString();

  CString& operator=(const CString& src);
  CString& operator=(CString&& src) noexcept;
  CString& operator=(LPCWSTR psz);
  CString& operator=(LPCSTR psz);
  CString& operator=(wchar_t ch);
  CString& operator+=(const CString& str);
  CString& operator+=(LPCWSTR psz);
  CString& operator+=(wchar_t ch);

  int GetLength() const { return Header()->nLength; }
  BOOL IsEmpty() const { return GetLength() == 0; }
  void Empty();
  operator LPCWSTR() const { return m_pszData; }
  LPCWSTR GetString() const { return m_pszData; }
  wchar_t GetAt(int nIndex) const { return m_pszData[nIndex]; }
  void SetAt(int nIndex, wchar_t ch);
  // A template, so that any integral index is an exact match and wins over
  // the built-in subscript of the converted pointer.
  template <class Index, class = std::enable_if_t<std::is_integral_v<Index>>>
  wchar_t operator[](Index nIndex) const {
    return m_pszData[nIndex];
  }

  void Append(LPCWSTR psz);
  void Append(LPCWSTR pch, int nLength);
  void AppendChar(wchar_t ch);
  int Insert(int nIndex, wchar_t ch);
  int Insert(int nIndex, LPCWSTR psz);
  int Delete(int nIndex, int nCount = 1);
  int Replace(wchar_t chOld, wchar_t chNew);
  int Replace(LPCWSTR pszOld, LPCWSTR pszNew);
  int Remove(wchar_t ch);

  int Compare(LPCWSTR psz) const;
  int CompareNoCase(LPCWSTR psz) const;

  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;
  CString SpanIncluding(LPCWSTR pszCharSet) const;
  CString SpanExcluding(LPCWSTR pszCharSet) const;
  // The next token after iStart, delimited by any of pszTokens; iStart
  // becomes -1 when there is none.
  CString Tokenize(LPCWSTR pszTokens, int& iStart) const;

  int Find(wchar_t ch, int nStart = 0) const;
  int Find(LPCWSTR pszSub, int nStart = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(LPCWSTR pszCharSet) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(wchar_t chTarget);
  CString& Trim(LPCWSTR pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t chTarget);
  CString& TrimLeft(LPCWSTR pszTargets);
  CString& TrimRight();
  CString& TrimRight(wchar_t chTarget);
  CString& TrimRight(LPCWSTR pszTargets);

  void AFX_CDECL Format(LPCWSTR pszFormat, ...);
  void AFX_CDECL Format(UINT nFormatID, ...);
  void AFX_CDECL AppendFormat(LPCWSTR pszFormat, ...);
  void FormatV(LPCWSTR pszFormat, va_list args);
  void AppendFormatV(LPCWSTR pszFormat, va_list args);

  // Loads a string resource from the application or a registered extension
  // library; FALSE (and the string unchanged) when none holds it.
  BOOL LoadString(UINT nID);

  // A writable buffer of at least nMinBufLength characters plus a terminator;
  // ReleaseBuffer ends the writing and sets the length (-1: up to the first 0).
  LPWSTR GetBuffer(int nMinBufLength);
  LPWSTR GetBuffer();
  LPWSTR GetBufferSetLength(int nNewLength);
  void ReleaseBuffer(int nNewLength = -1);
  void FreeExtra();

 private:
  struct Data {
    int nLength;
    int nAlloc;  // characters that fit, without the terminator; 0 for the shared empty block
  };
  Data* Header() const { return reinterpret_cast<Data*>(m_pszData) - 1; }
  void Reserve(int nChars, bool keep);
  void SetLength(int nLength);
  void Assign(LPCWSTR pch, int nLength);

  wchar_t* m_pszData;
};

PANELFRAME_API CString AFXAPI operator+(const CString& s1, const CString& s2);
PANELFRAME_API CString AFXAPI operator+(const CString& s1, LPCWSTR s2);
PANELFRAME_API CString AFXAPI operator+(LPCWSTR s1, const CString& s2);
PANELFRAME_API CString AFXAPI operator+(const CString& s1, wchar_t ch);
PANELFRAME_API CString AFXAPI operator+(wchar_t ch, const CString& s2);

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCWSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, LPCWSTR b) { return a.Compare(b) != 0; }
inline bool operator!=(LPCWSTR a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

typedef CString CStringW;
