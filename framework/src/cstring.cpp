// CString storage and operations.
#include <panelframe/cstring.h>

#include <panelframe/module.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>

namespace {

// The empty string of every CString that holds no text: never written, never
// freed, never counted (its capacity of 0 marks it as shared).
struct EmptyBlock {
  CStringData head;
  wchar_t text[2];
};
EmptyBlock g_empty = {{1, 0, 0}, {0, 0}};

// Longest string accepted, so that the byte count of a block fits an int.
constexpr int kMaxLength = (INT_MAX / 2 - 64) / static_cast<int>(sizeof(wchar_t));

// Null counts as empty, and longer text is clipped to kMaxLength.
int Length(LPCWSTR psz) {
  if (psz == nullptr) return 0;
  size_t n = wcslen(psz);
  return n > static_cast<size_t>(kMaxLength) ? kMaxLength : static_cast<int>(n);
}

// CharUpperW treats a pointer whose high bits are zero as a single character and returns the
// upper-case one the same way.
wchar_t FoldCase(wchar_t ch) {
  return static_cast<wchar_t>(reinterpret_cast<ULONG_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(
      static_cast<ULONG_PTR>(ch)))));
}

CStringData* DataOf(wchar_t* text) { return reinterpret_cast<CStringData*>(text) - 1; }

// A new block for capacity characters and the terminator, owned once.
CStringData* NewBlock(int capacity) {
  CStringData* block = static_cast<CStringData*>(
      malloc(sizeof(CStringData) + (static_cast<size_t>(capacity) + 1) * sizeof(wchar_t)));
  if (block == nullptr) abort();  // as the new operator does when memory runs out
  block->nRefs = 1;
  block->nDataLength = 0;
  block->nAllocLength = capacity;
  block->data()[0] = 0;
  return block;
}

wchar_t* CopyOf(const wchar_t* text, int length) {
  CStringData* block = NewBlock(length < 15 ? 15 : length);
  memcpy(block->data(), text, length * sizeof(wchar_t));
  block->data()[length] = 0;
  block->nDataLength = length;
  return block->data();
}

// One more owner of a string's text: the same block, or a copy of it while
// its buffer is out for writing.
wchar_t* Share(wchar_t* text) {
  if (text == g_empty.text) return text;
  CStringData* data = DataOf(text);
  if (data->nRefs < 0) return CopyOf(text, data->nDataLength);
  InterlockedIncrement(&data->nRefs);
  return text;
}

// One owner fewer; the last one frees the block (the empty block stays).
void Release(wchar_t* text) {
  if (text == g_empty.text) return;
  CStringData* data = DataOf(text);
  if (data->nRefs < 0 || InterlockedDecrement(&data->nRefs) == 0) free(data);
}

// wcschr also finds the terminating zero of the set, so a zero character has to be excluded. A
// null set contains nothing.
bool IsIn(wchar_t ch, LPCWSTR set) { return set != nullptr && wcschr(set, ch) != nullptr && ch != 0; }

}  // namespace

CString::CString() : m_pszData(g_empty.text) {}

CString::CString(const CString& src) : m_pszData(Share(src.m_pszData)) {}

// The source takes the shared empty block, so it stays usable and its destructor frees nothing.
CString::CString(CString&& src) noexcept : m_pszData(src.m_pszData) { src.m_pszData = g_empty.text; }

CString::CString(LPCWSTR psz) : CString() {
  // A pointer made from a small integer is a string resource ID and must not be read as text.
  // Assigning an LPCWSTR has no such case. An ID that cannot be loaded leaves the string empty.
  if (psz != nullptr && IS_INTRESOURCE(psz)) {
    LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(psz)));
  } else {
    Assign(psz, Length(psz));
  }
}

CString::CString(LPCWSTR pch, int nLength) : CString() { Assign(pch, pch == nullptr ? 0 : nLength); }

CString::CString(LPCSTR psz) : CString() { *this = psz; }

CString::CString(wchar_t ch, int nRepeat) : CString() {
  if (nRepeat <= 0) return;
  Reserve(nRepeat, false);
  for (int i = 0; i < nRepeat; ++i) m_pszData[i] = ch;
  SetLength(nRepeat);
}

CString::~CString() { Release(m_pszData); }

void CString::Reserve(int nChars, bool keep) {
  CStringData* old = GetData();
  bool own = old->nAllocLength != 0 && (old->nRefs == 1 || old->nRefs < 0);
  if (own && old->nAllocLength >= nChars) return;
  if (nChars > kMaxLength) nChars = kMaxLength;
  int capacity = nChars;
  if (keep && own) {
    // Grow by half again so that repeated appends stay linear.
    int grown = old->nAllocLength + old->nAllocLength / 2;
    if (grown > capacity && grown <= kMaxLength) capacity = grown;
  }
  if (capacity < 15) capacity = 15;
  CStringData* block = NewBlock(capacity);
  int kept = keep ? old->nDataLength : 0;
  if (kept > nChars) kept = nChars;
  memcpy(block->data(), m_pszData, kept * sizeof(wchar_t));
  block->data()[kept] = 0;
  block->nDataLength = kept;
  // A buffer handed out by GetBuffer stays out when it grows.
  if (own && old->nRefs < 0) block->nRefs = -1;
  Release(m_pszData);
  m_pszData = block->data();
}

void CString::SetLength(int nLength) {
  CStringData* data = GetData();
  if (data->nAllocLength == 0) return;  // the shared empty block stays empty
  if (nLength > data->nAllocLength) nLength = data->nAllocLength;
  if (nLength < 0) nLength = 0;
  data->nDataLength = nLength;
  m_pszData[nLength] = 0;
}

void CString::Assign(LPCWSTR pch, int nLength) {
  if (nLength <= 0 || pch == nullptr) {
    Empty();
    return;
  }
  if (nLength > kMaxLength) nLength = kMaxLength;
  // For a string assigned from its own tail, Reserve could free the block that pch points into.
  if (pch >= m_pszData && pch <= m_pszData + GetLength()) {
    // The source lies inside this string: copy it out before reallocating.
    CString copy(pch, nLength);
    *this = static_cast<CString&&>(copy);
    return;
  }
  Reserve(nLength, false);
  memcpy(m_pszData, pch, nLength * sizeof(wchar_t));
  SetLength(nLength);
}

CString& CString::operator=(const CString& src) {
  if (m_pszData != src.m_pszData) {
    wchar_t* shared = Share(src.m_pszData);
    Release(m_pszData);
    m_pszData = shared;
  }
  return *this;
}

CString& CString::operator=(CString&& src) noexcept {
  if (this != &src) {
    Release(m_pszData);
    m_pszData = src.m_pszData;
    src.m_pszData = g_empty.text;
  }
  return *this;
}

CString& CString::operator=(LPCWSTR psz) {
  Assign(psz, Length(psz));
  return *this;
}

CString& CString::operator=(LPCSTR psz) {
  Empty();
  if (psz == nullptr || *psz == 0) return *this;
  int needed = MultiByteToWideChar(CP_THREAD_ACP, 0, psz, -1, nullptr, 0);
  // The count includes the terminating zero: "abc" needs 4. A count of 0 means failure and 1 means
  // no text; both leave the string empty.
  if (needed <= 1) return *this;
  Reserve(needed - 1, false);
  MultiByteToWideChar(CP_THREAD_ACP, 0, psz, -1, m_pszData, needed);
  SetLength(needed - 1);
  return *this;
}

CString& CString::operator=(wchar_t ch) {
  Assign(&ch, 1);
  return *this;
}

CString& CString::operator+=(const CString& str) {
  Append(str.m_pszData, str.GetLength());
  return *this;
}

CString& CString::operator+=(LPCWSTR psz) {
  Append(psz);
  return *this;
}

CString& CString::operator+=(wchar_t ch) {
  AppendChar(ch);
  return *this;
}

void CString::Empty() {
  Release(m_pszData);
  m_pszData = g_empty.text;
}

void CString::SetAt(int nIndex, wchar_t ch) {
  if (nIndex < 0 || nIndex >= GetLength()) return;
  PrepareWrite();
  m_pszData[nIndex] = ch;
}

void CString::Append(LPCWSTR psz) { Append(psz, Length(psz)); }

void CString::Append(LPCWSTR pch, int nLength) {
  if (pch == nullptr || nLength <= 0) return;
  int old = GetLength();
  if (nLength > kMaxLength - old) nLength = kMaxLength - old;
  // Appending a string to itself lands here: growing could free the source, so it is copied first.
  if (pch >= m_pszData && pch <= m_pszData + old) {
    CString copy(pch, nLength);
    Append(copy.m_pszData, nLength);
    return;
  }
  Reserve(old + nLength, true);
  memcpy(m_pszData + old, pch, nLength * sizeof(wchar_t));
  SetLength(old + nLength);
}

void CString::AppendChar(wchar_t ch) { Append(&ch, 1); }

int CString::Insert(int nIndex, LPCWSTR psz) {
  // Copied first, because psz may point into this string, whose block can move and whose tail is
  // shifted below.
  CString inserted(psz, Length(psz));
  int old = GetLength();
  if (nIndex < 0) nIndex = 0;
  if (nIndex > old) nIndex = old;
  int n = inserted.GetLength();
  if (n > 0) {
    Reserve(old + n, true);
    // The tail has to move before the gap is filled. Inserting "XY" at 1 into "abcd" moves "bcd"
    // from index 1 to 3, which gives "aXYbcd".
    wmemmove(m_pszData + nIndex + n, m_pszData + nIndex, old - nIndex);
    wmemcpy(m_pszData + nIndex, inserted.m_pszData, n);
    SetLength(old + n);
  }
  return GetLength();
}

int CString::Insert(int nIndex, wchar_t ch) {
  wchar_t text[2] = {ch, 0};
  return Insert(nIndex, text);
}

int CString::Delete(int nIndex, int nCount) {
  int old = GetLength();
  if (nIndex < 0) nIndex = 0;
  if (nCount <= 0 || nIndex >= old) return old;
  if (nCount > old - nIndex) nCount = old - nIndex;
  PrepareWrite();
  wmemmove(m_pszData + nIndex, m_pszData + nIndex + nCount, old - nIndex - nCount);
  SetLength(old - nCount);
  return GetLength();
}

int CString::Replace(wchar_t chOld, wchar_t chNew) {
  int count = 0;
  for (int i = 0; i < GetLength(); ++i) {
    if (m_pszData[i] == chOld) {
      if (count == 0) PrepareWrite();
      m_pszData[i] = chNew;
      ++count;
    }
  }
  return count;
}

int CString::Replace(LPCWSTR pszOld, LPCWSTR pszNew) {
  int oldLength = Length(pszOld);
  // An empty search text would match at the same place forever.
  if (oldLength == 0) return 0;
  CString result;
  int count = 0;
  int start = 0;
  // The result is built separately, so inserted text is not searched again: replacing "a" by "aa"
  // in "aba" gives "aabaa" and a count of 2. A null pszNew deletes the matches.
  for (int found = Find(pszOld); found >= 0; found = Find(pszOld, start)) {
    result.Append(m_pszData + start, found - start);
    result.Append(pszNew);
    start = found + oldLength;
    ++count;
  }
  if (count > 0) {
    result.Append(m_pszData + start, GetLength() - start);
    *this = static_cast<CString&&>(result);
  }
  return count;
}

int CString::Remove(wchar_t ch) {
  if (Find(ch) < 0) return 0;
  PrepareWrite();
  int kept = 0;
  int length = GetLength();
  for (int i = 0; i < length; ++i) {
    if (m_pszData[i] != ch) m_pszData[kept++] = m_pszData[i];
  }
  SetLength(kept);
  return length - kept;
}

// Compares character values, not by the rules of a language; null counts as an empty string.
int CString::Compare(LPCWSTR psz) const { return wcscmp(m_pszData, psz == nullptr ? L"" : psz); }

int CString::CompareNoCase(LPCWSTR psz) const {
  if (psz == nullptr) psz = L"";
  for (const wchar_t* p = m_pszData;; ++p, ++psz) {
    wchar_t a = FoldCase(*p);
    wchar_t b = FoldCase(*psz);
    if (a != b) return a < b ? -1 : 1;
    // Both strings ended together; a shorter one has already differed at its zero.
    if (a == 0) return 0;
  }
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
  if (nFirst < 0) nFirst = 0;
  if (nCount < 0) nCount = 0;
  int length = GetLength();
  // The start is limited before the count, so length - nFirst cannot be negative. Mid(3, 10) of
  // "hello" gives "lo".
  if (nFirst > length) nFirst = length;
  if (nCount > length - nFirst) nCount = length - nFirst;
  return CString(m_pszData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
  if (nCount < 0) nCount = 0;
  // Without this limit the start would be negative, since Mid counts from the left.
  if (nCount > GetLength()) nCount = GetLength();
  return Mid(GetLength() - nCount, nCount);
}

// With a null set this returns an empty string, while SpanExcluding returns the whole text.
CString CString::SpanIncluding(LPCWSTR pszCharSet) const {
  int n = 0;
  while (n < GetLength() && IsIn(m_pszData[n], pszCharSet)) ++n;
  return Left(n);
}

CString CString::SpanExcluding(LPCWSTR pszCharSet) const {
  int n = 0;
  while (n < GetLength() && !IsIn(m_pszData[n], pszCharSet)) ++n;
  return Left(n);
}

// The caller passes the same iStart back until it becomes -1, which marks the end; runs of
// separators yield no empty tokens. For "a,,b" split at "," the calls give "a" with iStart 2, "b"
// with iStart 4, then an empty string with -1.
CString CString::Tokenize(LPCWSTR pszTokens, int& iStart) const {
  if (iStart < 0) return CString();
  int length = GetLength();
  int begin = iStart;
  while (begin < length && IsIn(m_pszData[begin], pszTokens)) ++begin;
  if (begin >= length) {
    iStart = -1;
    return CString();
  }
  int end = begin;
  while (end < length && !IsIn(m_pszData[end], pszTokens)) ++end;
  iStart = end < length ? end + 1 : end;
  return Mid(begin, end - begin);
}

int CString::Find(wchar_t ch, int nStart) const {
  if (nStart < 0) nStart = 0;
  for (int i = nStart; i < GetLength(); ++i) {
    if (m_pszData[i] == ch) return i;
  }
  return -1;
}

// A negative start fails here, whereas the single-character search treats it as 0. An empty pszSub
// is found at nStart itself.
int CString::Find(LPCWSTR pszSub, int nStart) const {
  if (pszSub == nullptr || nStart < 0 || nStart > GetLength()) return -1;
  const wchar_t* found = wcsstr(m_pszData + nStart, pszSub);
  return found == nullptr ? -1 : static_cast<int>(found - m_pszData);
}

int CString::ReverseFind(wchar_t ch) const {
  for (int i = GetLength() - 1; i >= 0; --i) {
    if (m_pszData[i] == ch) return i;
  }
  return -1;
}

int CString::FindOneOf(LPCWSTR pszCharSet) const {
  for (int i = 0; i < GetLength(); ++i) {
    if (IsIn(m_pszData[i], pszCharSet)) return i;
  }
  return -1;
}

CString& CString::MakeUpper() {
  if (GetLength() == 0) return *this;
  PrepareWrite();
  CharUpperBuffW(m_pszData, GetLength());
  return *this;
}

CString& CString::MakeLower() {
  if (GetLength() == 0) return *this;
  PrepareWrite();
  CharLowerBuffW(m_pszData, GetLength());
  return *this;
}

CString& CString::MakeReverse() {
  if (GetLength() < 2) return *this;
  PrepareWrite();
  for (int i = 0, j = GetLength() - 1; i < j; ++i, --j) {
    wchar_t t = m_pszData[i];
    m_pszData[i] = m_pszData[j];
    m_pszData[j] = t;
  }
  return *this;
}

CString& CString::TrimLeft(LPCWSTR pszTargets) {
  int n = 0;
  // A null set stands for white space as iswspace defines it.
  while (n < GetLength() && (pszTargets == nullptr ? iswspace(m_pszData[n]) != 0
                                                   : IsIn(m_pszData[n], pszTargets))) {
    ++n;
  }
  Delete(0, n);
  return *this;
}

CString& CString::TrimRight(LPCWSTR pszTargets) {
  int n = GetLength();
  while (n > 0 && (pszTargets == nullptr ? iswspace(m_pszData[n - 1]) != 0
                                         : IsIn(m_pszData[n - 1], pszTargets))) {
    --n;
  }
  if (n == GetLength()) return *this;
  PrepareWrite();
  SetLength(n);
  return *this;
}

CString& CString::TrimLeft() { return TrimLeft(static_cast<LPCWSTR>(nullptr)); }
CString& CString::TrimRight() { return TrimRight(static_cast<LPCWSTR>(nullptr)); }
CString& CString::TrimLeft(wchar_t chTarget) {
  wchar_t set[2] = {chTarget, 0};
  return TrimLeft(set);
}
CString& CString::TrimRight(wchar_t chTarget) {
  wchar_t set[2] = {chTarget, 0};
  return TrimRight(set);
}
// The right end goes first, so that trimming the left has fewer characters to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(LPCWSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

// Arguments must not point into this string's own text, since Reserve may free it and the output
// is written behind it.
void CString::AppendFormatV(LPCWSTR pszFormat, va_list args) {
  if (pszFormat == nullptr) return;
  va_list counting;
  // Measuring uses up its argument list, so it works on a copy and leaves args for the real
  // output.
  va_copy(counting, args);
  // The C runtime's own wide printf, whose %s takes a wide string.
  int needed = _vscwprintf(pszFormat, counting);
  va_end(counting);
  // Covers both empty output and a format error, which is reported as -1.
  if (needed <= 0) return;
  int old = GetLength();
  // A result that would be too long is dropped whole, not clipped.
  if (needed > kMaxLength - old) return;
  Reserve(old + needed, true);
  _vsnwprintf(m_pszData + old, needed + 1, pszFormat, args);
  SetLength(old + needed);
}

// Formats into a separate string first, so an argument may be this string's own text.
void CString::FormatV(LPCWSTR pszFormat, va_list args) {
  CString result;
  result.AppendFormatV(pszFormat, args);
  *this = static_cast<CString&&>(result);
}

void CString::Format(LPCWSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

void CString::Format(UINT nFormatID, ...) {
  CString format;
  if (!format.LoadString(nFormatID)) {
    Empty();
    return;
  }
  va_list args;
  va_start(args, nFormatID);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(LPCWSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  AppendFormatV(pszFormat, args);
  va_end(args);
}

BOOL CString::LoadString(UINT nID) {
  LPCWSTR text = nullptr;
  // The text is taken by pointer and length and then copied. On failure the string keeps what it
  // held.
  int length = AfxLoadString(nID, &text);
  if (text == nullptr) return FALSE;
  Assign(text, length);
  return TRUE;
}

LPWSTR CString::GetBuffer(int nMinBufLength) {
  Reserve(nMinBufLength > GetLength() ? nMinBufLength : GetLength(), true);
  // Until ReleaseBuffer, copies of the string take copies of the text, since
  // the caller may write into it.
  GetData()->nRefs = -1;
  return m_pszData;
}

LPWSTR CString::GetBuffer() { return GetBuffer(0); }

LPWSTR CString::GetBufferSetLength(int nNewLength) {
  GetBuffer(nNewLength);
  // Characters beyond the old length are undefined until the caller fills them.
  SetLength(nNewLength);
  return m_pszData;
}

void CString::ReleaseBuffer(int nNewLength) {
  CStringData* data = GetData();
  if (data->nAllocLength == 0) return;
  // Without GetBuffer first, the block may be shared: write a copy.
  PrepareWrite();
  data = GetData();
  if (nNewLength < 0) nNewLength = static_cast<int>(wcsnlen(m_pszData, data->nAllocLength));
  SetLength(nNewLength);
  data->nRefs = 1;
}

void CString::FreeExtra() {
  if (GetData()->nAllocLength > GetLength() && GetLength() > 0) {
    CString tight(m_pszData, GetLength());
    *this = static_cast<CString&&>(tight);
  }
}

namespace {
CString Joined(LPCWSTR first, int firstLength, LPCWSTR second, int secondLength) {
  CString result(first, firstLength);
  result.Append(second, secondLength);
  return result;
}
}  // namespace

CString AFXAPI operator+(const CString& s1, const CString& s2) {
  return Joined(s1, s1.GetLength(), s2, s2.GetLength());
}
CString AFXAPI operator+(const CString& s1, LPCWSTR s2) { return Joined(s1, s1.GetLength(), s2, Length(s2)); }
CString AFXAPI operator+(LPCWSTR s1, const CString& s2) { return Joined(s1, Length(s1), s2, s2.GetLength()); }
// The character needs no terminating zero here, because Joined is given its length.
CString AFXAPI operator+(const CString& s1, wchar_t ch) { return Joined(s1, s1.GetLength(), &ch, 1); }
CString AFXAPI operator+(wchar_t ch, const CString& s2) { return Joined(&ch, 1, s2, s2.GetLength()); }
