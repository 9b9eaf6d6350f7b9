// CString: a wide (UTF-16) string with the MFC interface.
#pragma once
#include <panelframe/config.h>
#include <panelframe/string_args.h>

#include <cstdarg>
#include <type_traits>

// The object is a single pointer to its characters. Before them, in the same
// heap block of the framework DLL, stand the reference count, the length and
// the capacity (CStringData). Copies share the block, counting its owners,
// and a string that is about to be written takes a block of its own first
// when others share it. Every operation that allocates or frees is out of
// line, so a CString may be created in one module and destroyed in another,
// and a block may be shared by strings of several threads.
//
// Format and FormatV follow the Microsoft conventions of the wide printf
// family: %s and %c take wide arguments, %hs and %hc narrow ones. A CString
// may be given to Format, AppendFormat, TRACE and the wide printf functions
// as it is (see panelframe/string_args.h).

// The head of a string's block, just before its characters.
struct CStringData {
  LONG nRefs;         // strings sharing the block; -1 while GetBuffer's buffer is out
  int nDataLength;    // characters, without the terminator
  int nAllocLength;   // characters that fit, without the terminator; 0 for the shared empty block
  wchar_t* data() { return reinterpret_cast<wchar_t*>(this + 1); }
};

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

  int GetLength() const { return GetData()->nDataLength; }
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
  // The same with CString arguments among the others, which reach the
  // format as their characters.
  template <class... Args, PF_IF_STRING_ARGS(Args)>
  void Format(LPCWSTR pszFormat, const Args&... args) {
    Format(pszFormat, pf::VarArg(args)...);
  }
  template <class... Args, PF_IF_STRING_ARGS(Args)>
  void Format(UINT nFormatID, const Args&... args) {
    Format(nFormatID, pf::VarArg(args)...);
  }
  template <class... Args, PF_IF_STRING_ARGS(Args)>
  void AppendFormat(LPCWSTR pszFormat, const Args&... args) {
    AppendFormat(pszFormat, pf::VarArg(args)...);
  }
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

  // The head of the block: length, capacity and the count of its owners.
  CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pszData) - 1; }

 private:
  // Makes the block this string's own (not shared, not the empty block)
  // with room for nChars; keep: with the text it holds, cut to nChars.
  void Reserve(int nChars, bool keep);
  // Takes a block of its own before the text is changed in place.
  void PrepareWrite() { Reserve(GetLength(), true); }
  // Only on a block of its own.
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
