// CString: construction, editing, searching, formatting and buffers.
#include <afx.h>

#include <gtest/gtest.h>

namespace {

TEST(StringTest, ConstructsFromWideNarrowAndRepeatedText) {
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_EQ(CString(L"abc").GetLength(), 3);
  EXPECT_EQ(CString(L"abcdef", 2), L"ab");
  EXPECT_EQ(CString("narrow"), L"narrow");
  EXPECT_EQ(CString(L'x', 3), L"xxx");
  EXPECT_EQ(CString(static_cast<LPCWSTR>(nullptr)), L"");
  CString source(L"moved");
  // The cast selects the move constructor, as std::move would, and the source is left empty.
  CString target(static_cast<CString&&>(source));
  EXPECT_EQ(target, L"moved");
  EXPECT_TRUE(source.IsEmpty());
}

TEST(StringTest, ComparesExactlyAndWithoutCase) {
  CString s(L"Pale green ");
  EXPECT_TRUE(s == L"Pale green ");
  EXPECT_FALSE(s == L"Pale green");
  EXPECT_TRUE(L"Pale green " == s);
  EXPECT_LT(CString(L"a").Compare(L"b"), 0);
  EXPECT_EQ(s.CompareNoCase(L"PALE GREEN "), 0);
  EXPECT_NE(s.CompareNoCase(L"pale"), 0);
  // The ß is the same on both sides, so only the other letters need case folding.
  EXPECT_EQ(CString(L"Straße").CompareNoCase(L"STRAßE"), 0);
  EXPECT_TRUE(CString(L"a") < CString(L"b"));
}

TEST(StringTest, ExtractsAndSearchesWithinBounds) {
  CString s(L"C:\\Data\\Maps");
  EXPECT_EQ(s.Left(2), L"C:");
  EXPECT_EQ(s.Right(4), L"Maps");
  EXPECT_EQ(s.Mid(3), L"Data\\Maps");
  EXPECT_EQ(s.Mid(3, 4), L"Data");
  // Counts beyond the ends are cut, never read past the text.
  EXPECT_EQ(s.Left(99), s);
  // A negative count is taken as 0 and a negative start as the beginning, so Mid(-3, 2) gives the
  // first two characters.
  EXPECT_EQ(s.Right(-1), L"");
  EXPECT_EQ(s.Mid(50, 2), L"");
  EXPECT_EQ(s.Mid(-3, 2), L"C:");
  EXPECT_EQ(s.Find(L'\\'), 2);
  // The search includes its start index, so it begins after the backslash at 2; the result still
  // counts from the start of the text.
  EXPECT_EQ(s.Find(L'\\', 3), 7);
  EXPECT_EQ(s.Find(L"Maps"), 8);
  EXPECT_EQ(s.Find(L"www."), -1);
  EXPECT_EQ(s.Find(L"Data", 99), -1);
  EXPECT_EQ(s.ReverseFind(L'\\'), 7);
  EXPECT_EQ(s.FindOneOf(L":\\"), 1);
  EXPECT_EQ(s[0], L'C');
  EXPECT_EQ(s[static_cast<size_t>(1)], L':');
  // Tokenize moves this on past each token. An empty result together with -1 marks the end.
  int position = 0;
  EXPECT_EQ(s.Tokenize(L"\\", position), L"C:");
  EXPECT_EQ(s.Tokenize(L"\\", position), L"Data");
  EXPECT_EQ(s.Tokenize(L"\\", position), L"Maps");
  EXPECT_EQ(s.Tokenize(L"\\", position), L"");
  EXPECT_EQ(position, -1);
}

TEST(StringTest, EditsInPlace) {
  CString s(L"  Hello World  ");
  // Trim changes s itself, while the case changes below work on copies and leave s alone for the
  // later edits.
  EXPECT_EQ(s.Trim(), L"Hello World");
  EXPECT_EQ(CString(s).MakeUpper(), L"HELLO WORLD");
  EXPECT_EQ(CString(s).MakeLower(), L"hello world");
  EXPECT_EQ(CString(L"abc").MakeReverse(), L"cba");
  EXPECT_EQ(CString(L"\\\\path\\\\").TrimRight(L'\\'), L"\\\\path");
  EXPECT_EQ(s.Replace(L"o", L"0"), 2);
  EXPECT_EQ(s, L"Hell0 W0rld");
  EXPECT_EQ(s.Replace(L'l', L'L'), 3);
  EXPECT_EQ(s.Remove(L'L'), 3);
  EXPECT_EQ(s, L"He0 W0rd");
  // Insert and Delete return the new length: 8 + 2 = 10 here, then 10 - 2 = 8. Delete(7, 99) finds
  // one character left to remove, giving 7.
  EXPECT_EQ(s.Insert(2, L"[]"), 10);
  EXPECT_EQ(s, L"He[]0 W0rd");
  EXPECT_EQ(s.Delete(2, 2), 8);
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
  // The hexadecimal value has seven digits, so %08lx puts one zero in front.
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

TEST(StringTest, BuffersAreWrittenAndReleased) {
  CString s(L"ab");
  // Room for 10 characters and a terminator. ReleaseBuffer without an argument finds the new
  // length by looking for that terminator, so the text must be terminated first.
  LPWSTR buffer = s.GetBuffer(10);
  wcscpy(buffer, L"0123456789");
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"0123456789");
  buffer = s.GetBuffer(0);
  buffer[3] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"012");
  s.GetBuffer(20);
  // An explicit length needs no terminator in the buffer: "012" is cut to "01".
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, L"01");
  CString empty;
  empty.GetBuffer(4)[0] = 0;
  empty.ReleaseBuffer();
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(CString().GetBufferSetLength(3)[3], 0);
}

}  // namespace
