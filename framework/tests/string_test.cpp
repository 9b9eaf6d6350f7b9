// CString: construction, editing, searching, formatting and buffers.
#include <afx.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace {

TEST(StringTest, ConstructsFromWideNarrowAndRepeatedText) {
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_EQ(CString(L"abc").GetLength(), 3);
  EXPECT_EQ(CString(L"abcdef", 2), L"ab");
  EXPECT_EQ(CString("narrow"), L"narrow");
  EXPECT_EQ(CString(L'x', 3), L"xxx");
  // A bare nullptr would fit the narrow and the wide pointer constructors alike, so the cast picks
  // the wide one. A null pointer must give an empty string.
  EXPECT_EQ(CString(static_cast<LPCWSTR>(nullptr)), L"");
  CString source(L"moved");
  // The cast does what std::move does. The test asks more than C++ does of a moved-from object in
  // general: the source must be empty afterwards.
  CString target(static_cast<CString&&>(source));
  EXPECT_EQ(target, L"moved");
  EXPECT_TRUE(source.IsEmpty());
}

TEST(StringTest, ComparesExactlyAndWithoutCase) {
  // The trailing space is part of the text, so the comparison with the same words without it must
  // fail.
  CString s(L"Pale green ");
  EXPECT_TRUE(s == L"Pale green ");
  EXPECT_FALSE(s == L"Pale green");
  EXPECT_TRUE(L"Pale green " == s);
  EXPECT_LT(CString(L"a").Compare(L"b"), 0);
  EXPECT_EQ(s.CompareNoCase(L"PALE GREEN "), 0);
  EXPECT_NE(s.CompareNoCase(L"pale"), 0);
  // The ß stands unchanged on both sides; only the letters around it differ in case, so no folding
  // to SS is asked for.
  EXPECT_EQ(CString(L"Straße").CompareNoCase(L"STRAßE"), 0);
  EXPECT_TRUE(CString(L"a") < CString(L"b"));
}

TEST(StringTest, ExtractsAndSearchesWithinBounds) {
  // Offsets for the checks below: the colon is at 1, the backslashes are at 2 and 7, Data starts
  // at 3, Maps at 8, and the length is 12.
  CString s(L"C:\\Data\\Maps");
  EXPECT_EQ(s.Left(2), L"C:");
  EXPECT_EQ(s.Right(4), L"Maps");
  EXPECT_EQ(s.Mid(3), L"Data\\Maps");
  EXPECT_EQ(s.Mid(3, 4), L"Data");
  // Counts beyond the ends are cut, never read past the text.
  EXPECT_EQ(s.Left(99), s);
  EXPECT_EQ(s.Right(-1), L"");
  EXPECT_EQ(s.Mid(50, 2), L"");
  // A negative start counts as 0 and leaves the count whole, so two characters still come back.
  EXPECT_EQ(s.Mid(-3, 2), L"C:");
  EXPECT_EQ(s.Find(L'\\'), 2);
  // The result counts from the start of the string, not from the search start: 7, not 4.
  EXPECT_EQ(s.Find(L'\\', 3), 7);
  EXPECT_EQ(s.Find(L"Maps"), 8);
  EXPECT_EQ(s.Find(L"www."), -1);
  EXPECT_EQ(s.Find(L"Data", 99), -1);
  EXPECT_EQ(s.ReverseFind(L'\\'), 7);
  // The earliest place in the string wins, whatever the order of the set: the colon at 1 comes
  // before the backslash at 2.
  EXPECT_EQ(s.FindOneOf(L":\\"), 1);
  EXPECT_EQ(s[0], L'C');
  EXPECT_EQ(s[static_cast<size_t>(1)], L':');
  // Tokenize takes the position by reference and moves it on, so the calls must run in this order.
  // The fourth finds no token left, returns an empty string and sets -1, which a loop can test
  // for.
  int position = 0;
  EXPECT_EQ(s.Tokenize(L"\\", position), L"C:");
  EXPECT_EQ(s.Tokenize(L"\\", position), L"Data");
  EXPECT_EQ(s.Tokenize(L"\\", position), L"Maps");
  EXPECT_EQ(s.Tokenize(L"\\", position), L"");
  EXPECT_EQ(position, -1);
}

TEST(StringTest, EditsInPlace) {
  CString s(L"  Hello World  ");
  // Trim changes s itself, and the edits from Replace on build on its result. The case changes
  // work on temporaries to keep s as it is.
  EXPECT_EQ(s.Trim(), L"Hello World");
  EXPECT_EQ(CString(s).MakeUpper(), L"HELLO WORLD");
  EXPECT_EQ(CString(s).MakeLower(), L"hello world");
  EXPECT_EQ(CString(L"abc").MakeReverse(), L"cba");
  EXPECT_EQ(CString(L"\\\\path\\\\").TrimRight(L'\\'), L"\\\\path");
  // Replace and Remove return how many places they changed, while Insert and Delete return the new
  // length: inserting 2 characters into the 8 of "He0 W0rd" gives 10.
  EXPECT_EQ(s.Replace(L"o", L"0"), 2);
  EXPECT_EQ(s, L"Hell0 W0rld");
  EXPECT_EQ(s.Replace(L'l', L'L'), 3);
  EXPECT_EQ(s.Remove(L'L'), 3);
  EXPECT_EQ(s, L"He0 W0rd");
  EXPECT_EQ(s.Insert(2, L"[]"), 10);
  EXPECT_EQ(s, L"He[]0 W0rd");
  EXPECT_EQ(s.Delete(2, 2), 8);
  // The count is cut at the end: only the character at 7 goes, which leaves 7.
  EXPECT_EQ(s.Delete(7, 99), 7);
  EXPECT_EQ(s, L"He0 W0r");
  CString grown;
  for (int i = 0; i < 1000; ++i) grown += L'a';
  grown += grown.Mid(0, 10);  // appending a part of itself
  EXPECT_EQ(grown.GetLength(), 1010);
  EXPECT_EQ(CString(L"a") + L"b" + CString(L"c") + L'd', L"abcd");
}

TEST(StringTest, FormatsWithWideArguments) {
  CString s;
  // The hexadecimal value has seven digits, so the width of 08 adds one leading zero.
  s.Format(L"%s=%d, %08lx", L"value", -7, 0x80404b0ul);
  EXPECT_EQ(s, L"value=-7, 080404b0");
  s.AppendFormat(L" [%c]", L'z');
  EXPECT_EQ(s, L"value=-7, 080404b0 [z]");
  CString name(L"Lime");
  s.Format(L"%s", static_cast<LPCTSTR>(name));
  EXPECT_EQ(s, L"Lime");
  CString long_text;
  long_text.Format(L"%0500d", 1);
  EXPECT_EQ(long_text.GetLength(), 500);
}

// The object is one pointer to its characters, with the length and the
// count of the strings sharing them just before.
TEST(StringTest, IsOnePointerToCharactersThatCopiesShare) {
  static_assert(sizeof(CString) == sizeof(void*), "a CString is one pointer");
  CString s(L"shared text");
  // The object's own bits, read as a pointer, are the address of its text.
  EXPECT_EQ(*reinterpret_cast<LPCWSTR*>(&s), static_cast<LPCWSTR>(s));
  EXPECT_EQ(s.GetData()->nDataLength, 11);
  EXPECT_EQ(s.GetData()->nRefs, 1);
  {
    CString copy(s);
    CString assigned;
    assigned = s;
    // These compare addresses, not text: equal pointers show that no characters were copied.
    EXPECT_EQ(static_cast<LPCWSTR>(copy), static_cast<LPCWSTR>(s));
    EXPECT_EQ(static_cast<LPCWSTR>(assigned), static_cast<LPCWSTR>(s));
    EXPECT_EQ(s.GetData()->nRefs, 3);
  }
  EXPECT_EQ(s.GetData()->nRefs, 1);
  // The empty string needs no block of its own.
  EXPECT_EQ(static_cast<LPCWSTR>(CString()), static_cast<LPCWSTR>(CString(L"")));
}

// A copy that is written takes its own characters first; the string it was
// copied from keeps its text, whichever operation writes.
TEST(StringTest, WritingACopyLeavesTheOriginalAlone) {
  // Each row runs one writing operation on a copy that still shares its block. "ReleaseBuffer
  // alone" has no GetBuffer before it: setting the length to 3 writes a terminator, so this call
  // too must separate the copy first, or the original would be cut to " aB".
  const struct {
    const char* name;
    std::function<void(CString&)> write;
    const wchar_t* expected;
  } cases[] = {
      {"SetAt", [](CString& s) { s.SetAt(0, L'X'); }, L"XaBc b "},
      {"Replace char", [](CString& s) { s.Replace(L'b', L'x'); }, L" aBc x "},
      {"Replace text", [](CString& s) { s.Replace(L"Bc", L"--"); }, L" a-- b "},
      {"Remove", [](CString& s) { s.Remove(L' '); }, L"aBcb"},
      {"Delete", [](CString& s) { s.Delete(1, 3); }, L"  b "},
      {"Insert", [](CString& s) { s.Insert(0, L">"); }, L"> aBc b "},
      {"MakeUpper", [](CString& s) { s.MakeUpper(); }, L" ABC B "},
      {"MakeLower", [](CString& s) { s.MakeLower(); }, L" abc b "},
      {"MakeReverse", [](CString& s) { s.MakeReverse(); }, L" b cBa "},
      {"TrimRight", [](CString& s) { s.TrimRight(); }, L" aBc b"},
      {"TrimLeft", [](CString& s) { s.TrimLeft(); }, L"aBc b "},
      {"append", [](CString& s) { s += L"!"; }, L" aBc b !"},
      {"AppendFormat", [](CString& s) { s.AppendFormat(L"%d", 7); }, L" aBc b 7"},
      {"Empty", [](CString& s) { s.Empty(); }, L""},
      {"buffer", [](CString& s) { s.GetBuffer(0)[1] = L'A'; s.ReleaseBuffer(); }, L" ABc b "},
      {"ReleaseBuffer alone", [](CString& s) { s.ReleaseBuffer(3); }, L" aB"},
      {"GetBufferSetLength", [](CString& s) { s.GetBufferSetLength(2); s.ReleaseBuffer(); }, L" a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CString original(L" aBc b ");
    CString copy(original);
    c.write(copy);
    EXPECT_EQ(copy, c.expected);
    EXPECT_EQ(original, L" aBc b ");
    // A count of 1 shows that the copy has let go of the shared block, not only that the texts
    // differ.
    EXPECT_EQ(original.GetData()->nRefs, 1);
  }
}

// While GetBuffer's buffer is out, a copy takes its own characters, since
// the caller writes into the buffer after the copy was made.
TEST(StringTest, CopiesOfABufferBeingWrittenAreTheirOwn) {
  CString s(L"abc");
  LPWSTR buffer = s.GetBuffer(10);
  CString copy(s);
  CString assigned;
  assigned = s;
  wcscpy(buffer, L"written");
  // Without a length, ReleaseBuffer measures the text up to the terminator that wcscpy wrote.
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"written");
  EXPECT_EQ(copy, L"abc");
  EXPECT_EQ(assigned, L"abc");
  // Released, it is shared again.
  CString later(s);
  EXPECT_EQ(static_cast<LPCWSTR>(later), static_cast<LPCWSTR>(s));
  EXPECT_EQ(s.GetData()->nRefs, 2);
}

// Strings of several threads share one block; its count stays exact.
TEST(StringTest, ThreadsShareOneBlockSafely) {
  CString shared(L"seen by every thread");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // The capture by reference adds nothing to the count. Each pass adds and drops two references,
    // so an update lost between threads would leave a wrong final count or free the block too
    // early.
    threads.emplace_back([&shared] {
      for (int i = 0; i < 20000; ++i) {
        CString copy(shared);
        CString another;
        another = copy;
        // Now and then a thread writes to its shared copy, which must separate without changing
        // the text the others read.
        if (i % 1000 == 0) another.MakeUpper();
      }
    });
  }
  // All copies are gone only after the joins, so the count can be checked only then.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(shared.GetData()->nRefs, 1);
  EXPECT_EQ(shared, L"seen by every thread");
}

// A CString given through "..." as it is reaches the format as its
// characters: Format, AppendFormat and the wide printf functions.
class Name : public CString {
 public:
  using CString::CString;
};

TEST(StringTest, FormatsUncastStringArguments) {
  CString colour(L"Lime");
  const CString code(L"#00FF00");
  // Name adds no members, so it is passed in the same form as its base.
  Name derived(L"derived");
  CString s;
  s.Format(_T("%s is %s, %d%%"), colour, code, 100);
  EXPECT_EQ(s, L"Lime is #00FF00, 100%");
  s.AppendFormat(_T(" [%s|%s]"), derived, L"literal");
  EXPECT_EQ(s, L"Lime is #00FF00, 100% [derived|literal]");
  // The argument's characters belong to the string being replaced, so they must be read before the
  // old text is overwritten or freed.
  s.Format(L"%s", s);  // itself
  EXPECT_EQ(s, L"Lime is #00FF00, 100% [derived|literal]");
  // The first field is padded on the right to 6. The second is cut to "#0" by the precision, then
  // padded on the left to 5.
  s.Format(L"%-6s|%5.2s|", colour, code);
  EXPECT_EQ(s, L"Lime  |   #0|");
}

TEST(StringTest, PrintsUncastStringArgumentsWithTheWidePrintfFunctions) {
  CString name(L"Teal");
  wchar_t buffer[32];
  const struct {
    const char* function;
    std::function<int()> print;
  } cases[] = {
      {"swprintf", [&] { return swprintf(buffer, 32, L"<%s:%d>", name, 5); }},
      {"_stprintf", [&] { return _stprintf(buffer, _T("<%s:%d>"), name, 5); }},
      {"_swprintf", [&] { return _swprintf(buffer, L"<%s:%d>", name, 5); }},
      {"_snwprintf", [&] { return _snwprintf(buffer, 32, L"<%s:%d>", name, 5); }},
      {"swprintf_s", [&] { return swprintf_s(buffer, 32, L"<%s:%d>", name, 5); }},
      {"_snwprintf_s", [&] { return _snwprintf_s(buffer, 32, _TRUNCATE, L"<%s:%d>", name, 5); }},
      {"wsprintf", [&] { return wsprintf(buffer, L"<%s:%d>", name, 5); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    // Every row prints the same text, so without this fill a function that wrote nothing would
    // pass on the previous row's result.
    wmemset(buffer, L'?', 32);
    EXPECT_EQ(c.print(), 8);
    EXPECT_STREQ(buffer, L"<Teal:5>");
  }
  // The ISO form cuts at its count, terminates and reports it.
  wmemset(buffer, L'?', 32);
  // The count of 4 includes the terminator, which leaves room for three characters.
  EXPECT_EQ(swprintf(buffer, 4, L"%s", name), -1);
  EXPECT_STREQ(buffer, L"Tea");
}

TEST(StringTest, BuffersAreWrittenAndReleased) {
  CString s(L"ab");
  // The size given to GetBuffer leaves out the terminator: ten digits fit, with the closing zero
  // after them.
  LPWSTR buffer = s.GetBuffer(10);
  wcscpy(buffer, L"0123456789");
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"0123456789");
  // A minimum of 0 keeps the present text, so index 3 is within it, and the zero written there
  // shortens the string to 3.
  buffer = s.GetBuffer(0);
  buffer[3] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"012");
  s.GetBuffer(20);
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, L"01");
  CString empty;
  // The empty string starts without a block of its own, so GetBuffer must supply one that can be
  // written.
  empty.GetBuffer(4)[0] = 0;
  empty.ReleaseBuffer();
  EXPECT_TRUE(empty.IsEmpty());
  // Index 3 is the terminator just past the set length. The temporary lives until the comparison
  // is done, so the pointer is still valid.
  EXPECT_EQ(CString().GetBufferSetLength(3)[3], 0);
}

}  // namespace
