// The public text conversions (stored text in a code page to and from UTF-8
// and UTF-16, wide names to and from UTF-8), UTF-8 paths, and the messages of the result codes.
#include <gtest/gtest.h>

#include <string.h>

#include <set>
#include <string>

#include "platform/utf8_path.h"
#include "terralith/codepage.h"
#include "terralith/results.h"

namespace {

// "字段名" in GBK, UTF-8 and UTF-16.
const char kGbk[] = "\xD7\xD6\xB6\xCE\xC3\xFB";
const char kUtf8[] = "\xE5\xAD\x97\xE6\xAE\xB5\xE5\x90\x8D";
const char16_t kUtf16[] = u"\u5B57\u6BB5\u540D";

struct CodePageReset {
  ~CodePageReset() { MapGis::SetThreadCodePage(936); }
};

TEST(TextConversion, StoredTextToAndFromUtf8AndUtf16) {
  CodePageReset reset;
  EXPECT_EQ(MapGis::StoredTextAsUtf8(kGbk, 936), kUtf8);
  EXPECT_EQ(MapGis::Utf8AsStoredText(kUtf8, 936), kGbk);
  EXPECT_EQ(MapGis::StoredTextAsUtf16(kGbk, 936), kUtf16);
  EXPECT_EQ(MapGis::Utf16AsStoredText(kUtf16, 936), kGbk);
  // Code page 0 is the thread's.
  MapGis::SetThreadCodePage(1252);
  EXPECT_EQ(MapGis::StoredTextAsUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(MapGis::Utf8AsStoredText("caf\xC3\xA9"), "caf\xE9");
  MapGis::SetThreadCodePage(936);
  EXPECT_EQ(MapGis::StoredTextAsUtf8(kGbk), kUtf8);
}

// Stored text goes to UTF-8 in one step; what it gives must be what the way
// through UTF-16 gives, bad bytes included (one U+FFFD each).
TEST(TextConversion, StraightToUtf8MatchesTheWayThroughUtf16) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    const char* text;
    unsigned codePage;
    std::string utf8;
  } cases[] = {
      {"plain ascii", 936, "plain ascii"},
      {"\xD7\xD6\xB6\xCE\xC3\xFB", 936, kUtf8},
      {"caf\xE9", 1252, "caf\xC3\xA9"},
#ifndef _WIN32
      // Wine's converters lack GB18030's four-byte sequences, and the Win32
      // ones may give '?' for bad bytes.
      {"\x81\x30\x81\x30", 54936, "\xC2\x80"},
      {"a\xFF" "b", 936, "a" + fffd + "b"},          // 0xFF starts no GBK character
      {"\xD7\xD6\xB6", 936, "\xE5\xAD\x97" + fffd},  // cut after a lead byte
      {"\xFF\xFF", 936, fffd + fffd},
      {"ok\xC3", 65001, "ok" + fffd},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MapGis::StoredTextAsUtf8(c.text, c.codePage), c.utf8);
    std::u16string utf16 = MapGis::StoredTextAsUtf16(c.text, c.codePage);
    std::string viaUtf16;
    for (char16_t u : utf16) {
      if (u < 0x80) {
        viaUtf16 += static_cast<char>(u);
      } else if (u < 0x800) {
        viaUtf16 += static_cast<char>(0xC0 | (u >> 6));
        viaUtf16 += static_cast<char>(0x80 | (u & 0x3F));
      } else {
        viaUtf16 += static_cast<char>(0xE0 | (u >> 12));
        viaUtf16 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        viaUtf16 += static_cast<char>(0x80 | (u & 0x3F));
      }
    }
    EXPECT_EQ(viaUtf16, c.utf8);
  }
}

TEST(TextConversion, CharactersBeyondTheBasicPlaneBecomeSurrogatePairs) {
  // U+1F600 in UTF-8 and as stored in code page 65001.
  const char smile[] = "\xF0\x9F\x98\x80";
  std::u16string utf16 = MapGis::StoredTextAsUtf16(smile, 65001);
  EXPECT_EQ(utf16, u"\U0001F600");
  EXPECT_EQ(MapGis::Utf16AsStoredText(utf16.c_str(), 65001), smile);
  // A lone surrogate is no character: it becomes U+FFFD.
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(MapGis::Utf16AsStoredText(lone, 65001), "a\xEF\xBF\xBD" "b");
}

TEST(TextConversion, SizesBuffersAndLengths) {
  // Capacity 0 asks for the size; too small a buffer is left as it was.
  EXPECT_EQ(MapGis::StoredTextToUtf8(kGbk, -1, 936, nullptr, 0), 9);
  char small[9];
  memset(small, 'x', sizeof small);
  EXPECT_EQ(MapGis::StoredTextToUtf8(kGbk, -1, 936, small, sizeof small), 9);
  EXPECT_EQ(small[0], 'x');
  char room[10];
  EXPECT_EQ(MapGis::StoredTextToUtf8(kGbk, -1, 936, room, sizeof room), 9);
  EXPECT_STREQ(room, kUtf8);
  // An explicit length takes that many bytes, zeros included.
  char16_t two[4];
  EXPECT_EQ(MapGis::StoredTextToUtf16(kGbk, 2, 936, two, 4), 1);
  EXPECT_EQ(two[0], u'\u5B57');
  EXPECT_EQ(MapGis::StoredTextToUtf8("a\0b", 3, 936, room, sizeof room), 3);
  EXPECT_EQ(MapGis::StoredTextToUtf8("", -1, 936, room, sizeof room), 0);
  EXPECT_STREQ(room, "");
}

TEST(TextConversion, RefusesWhatItCannotConvert) {
  EXPECT_TRUE(MapGis::IsCodePageSupported(936));
  EXPECT_TRUE(MapGis::IsCodePageSupported(65001));
  EXPECT_TRUE(MapGis::IsCodePageSupported(0));
  EXPECT_FALSE(MapGis::IsCodePageSupported(12345));
  char out[8];
  EXPECT_EQ(MapGis::StoredTextToUtf8("a", -1, 12345, out, sizeof out), MapGis::kBadSignature);
  EXPECT_EQ(MapGis::Utf16ToStoredText(u"a", -1, 12345, out, sizeof out), MapGis::kBadSignature);
  EXPECT_EQ(MapGis::StoredTextToUtf8(nullptr, -1, 936, out, sizeof out), MapGis::kOutOfRange);
  EXPECT_EQ(MapGis::Utf8ToStoredText("a", -2, 936, out, sizeof out), MapGis::kOutOfRange);
  EXPECT_EQ(MapGis::StoredTextAsUtf8(nullptr), "");
  // A byte that forms no character of the code page is not dropped silently.
  std::string cut = MapGis::StoredTextAsUtf8("A\xD7", 936);
  EXPECT_TRUE(cut == "A\xEF\xBF\xBD" || cut == "A?") << cut;
}

// The library's wide names, whatever wchar_t's width, as UTF-8 and back.
TEST(TextConversion, WideNamesToAndFromUtf8) {
  EXPECT_EQ(MapGis::WideTextAsUtf8(L"\u5B57\u6BB5\u540D"), kUtf8);
  EXPECT_EQ(MapGis::Utf8AsWideText(kUtf8), L"\u5B57\u6BB5\u540D");
  EXPECT_EQ(MapGis::WideTextAsUtf8(L"a\U0001F600"), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(MapGis::Utf8AsWideText("a\xF0\x9F\x98\x80"), L"a\U0001F600");
  EXPECT_EQ(MapGis::WideTextAsUtf8(nullptr), "");
  EXPECT_EQ(MapGis::Utf8AsWideText(""), L"");
  // A byte that is no UTF-8 is not dropped silently.
  std::wstring bad = MapGis::Utf8AsWideText("a\x80" "b");
  EXPECT_TRUE(bad == L"a\uFFFDb" || bad == L"a?b") << bad.size();
  // The same size and buffer rules as the other conversions.
  EXPECT_EQ(MapGis::WideTextToUtf8(L"\u5B57", -1, nullptr, 0), 3);
  wchar_t wide[2];
  EXPECT_EQ(MapGis::Utf8ToWideText(kUtf8, 3, wide, 2), 1);
  EXPECT_EQ(wide[0], L'\u5B57');
  EXPECT_EQ(MapGis::WideTextToUtf8(nullptr, -1, nullptr, 0), MapGis::kOutOfRange);
}

TEST(Utf8Path, DecodesUtf8AndRefusesWhatIsNot) {
  std::wstring wide;
  ASSERT_TRUE(terralith::platform::Utf8PathToWide("d/\xE5\xAD\x97.WL", &wide));
  EXPECT_EQ(wide, L"d/\u5B57.WL");
  ASSERT_TRUE(terralith::platform::Utf8PathToWide("\xF0\x9F\x98\x80", &wide));
  EXPECT_EQ(wide, L"\U0001F600");
  const char* bad[] = {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE5\xAD", "\x80",
                       "\xD7\xD6"};
  for (const char* path : bad) EXPECT_FALSE(terralith::platform::Utf8PathToWide(path, &wide)) << path;
}

TEST(ResultText, EveryCodeHasAMessageOfItsOwn) {
  const int codes[] = {MapGis::kSuccess,     MapGis::kPartlyStored, MapGis::kBadArcList, MapGis::kNoTable,
                       MapGis::kDeleted,     MapGis::kProjectNotSaved, MapGis::kOutOfRange,
                       MapGis::kCannotOpen,  MapGis::kBadSignature, MapGis::kOutOfMemory, MapGis::kBadHead};
  std::string unknown = MapGis::ResultText(-1);
  EXPECT_EQ(unknown, "unknown result code");
  std::set<std::string> seen;
  for (int code : codes) {
    std::string text = MapGis::ResultText(code);
    EXPECT_NE(text, unknown) << code;
    EXPECT_TRUE(seen.insert(text).second) << code << ": " << text;
  }
  EXPECT_EQ(std::string(MapGis::ResultText(MapGis::kDeleted)), "the record is deleted");
}

}  // namespace
