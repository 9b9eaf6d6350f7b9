// Font and font-style names: exact GB2312 bytes for every code, whatever the
// thread's code page.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "terralith/codepage.h"
#include "terralith/fonts.h"

namespace tp = terralith::platform;

namespace {

// A name as the GB2312 bytes in hexadecimal and as the text.
struct Name {
  // The argument of the call and also its expected result: the functions return the code
  // unchanged, even when it has no name of its own.
  int code;
  const char* hex;
  // Written as escapes so that the source stays ASCII. It is converted to code page 936 and
  // compared with hex, so a slip in either column shows up as a table error before the function is
  // called.
  const wchar_t* text;
};

const Name kFontNames[] = {
    {0, "B5 A5 CF DF", L"\u5355\u7EBF"},
    {1, "CB CE CC E5", L"\u5B8B\u4F53"},
    {3, "BA DA CC E5", L"\u9ED1\u4F53"},
    {4, "BF AC CC E5", L"\u6977\u4F53"},
    {5, "C1 A5 CA E9", L"\u96B6\u4E66"},
    {6, "B4 F3 BA DA", L"\u5927\u9ED1"},
    {7, "D0 D0 BF AC", L"\u884C\u6977"},
    {8, "CE BA B1 AE", L"\u9B4F\u7891"},
    {9, "D2 A6 CC E5", L"\u59DA\u4F53"},
    {10, "C3 C0 BA DA", L"\u7F8E\u9ED1"},
    {11, "C1 A5 B1 E4", L"\u96B6\u53D8"},
    {12, "B1 EA CB CE", L"\u6807\u5B8B"},
    {13, "CF B8 D4 B2", L"\u7EC6\u5706"},
    {14, "B4 D6 D4 B2", L"\u7C97\u5706"},
    {15, "B7 C2 CB CE", L"\u4EFF\u5B8B"},
    {16, "B7 B1 B5 A5 CF DF", L"\u7E41\u5355\u7EBF"},
    {17, "B7 B1 CB CE CC E5", L"\u7E41\u5B8B\u4F53"},
    {18, "B7 B1 B7 C2 CB CE", L"\u7E41\u4EFF\u5B8B"},
    {19, "B7 B1 BA DA CC E5", L"\u7E41\u9ED1\u4F53"},
    {20, "B7 B1 BF AC CC E5", L"\u7E41\u6977\u4F53"},
    {21, "B7 B1 C1 A5 B1 E4", L"\u7E41\u96B6\u53D8"},
    {22, "B7 B1 B4 F3 BA DA", L"\u7E41\u5927\u9ED1"},
    {23, "B7 B1 D0 D0 BF AC", L"\u7E41\u884C\u6977"},
    {24, "B7 B1 CE BA B1 AE", L"\u7E41\u9B4F\u7891"},
    {25, "B7 B1 CF B8 D4 B2", L"\u7E41\u7EC6\u5706"},
    {26, "B7 B1 B4 D6 D4 B2", L"\u7E41\u7C97\u5706"},
    {27, "B7 B1 C3 C0 BA DA", L"\u7E41\u7F8E\u9ED1"},
    {28, "B7 B1 D7 DB D2 D5", L"\u7E41\u7EFC\u827A"},
    // Codes without a font of their own: FangSong.
    {2, "B7 C2 CB CE", L"\u4EFF\u5B8B"},
    {29, "B7 C2 CB CE", L"\u4EFF\u5B8B"},
    {-1, "B7 C2 CB CE", L"\u4EFF\u5B8B"},
    {1000, "B7 C2 CB CE", L"\u4EFF\u5B8B"},
    {-2147483647 - 1, "B7 C2 CB CE", L"\u4EFF\u5B8B"},
    {2147483647, "B7 C2 CB CE", L"\u4EFF\u5B8B"},
};

// Codes outside 0 to 9 get the name of code 0. The longest names have four characters, which makes
// 8 bytes and, with the zero, the limit of 9 passed by the style test.
const Name kFontStyles[] = {
    {0, "D5 FD CC E5", L"\u6B63\u4F53"},
    {1, "D7 F3 D0 B1 CC E5", L"\u5DE6\u659C\u4F53"},
    {2, "D3 D2 D0 B1 CC E5", L"\u53F3\u659C\u4F53"},
    {3, "D3 D2 CB CA BC E7", L"\u53F3\u8038\u80A9"},
    {4, "D7 F3 CB CA BC E7", L"\u5DE6\u8038\u80A9"},
    {5, "D5 FD CC E5 D2 F5 D3 B0", L"\u6B63\u4F53\u9634\u5F71"},
    {6, "D7 F3 D0 B1 D2 F5 D3 B0", L"\u5DE6\u659C\u9634\u5F71"},
    {7, "D3 D2 D0 B1 D2 F5 D3 B0", L"\u53F3\u659C\u9634\u5F71"},
    {8, "D3 D2 CB CA D2 F5 D3 B0", L"\u53F3\u8038\u9634\u5F71"},
    {9, "D7 F3 CB CA D2 F5 D3 B0", L"\u5DE6\u8038\u9634\u5F71"},
    // Codes outside the table: upright.
    {10, "D5 FD CC E5", L"\u6B63\u4F53"},
    {-1, "D5 FD CC E5", L"\u6B63\u4F53"},
    {-2147483647 - 1, "D5 FD CC E5", L"\u6B63\u4F53"},
    {2147483647, "D5 FD CC E5", L"\u6B63\u4F53"},
};

// Turns "B5 A5" into the two bytes 0xB5 and 0xA5. strtoul skips the blank before a pair and leaves
// end just behind its digits, which is where the next round starts.
std::string FromHex(const char* hex) {
  std::string bytes;
  char* end = nullptr;
  for (const char* p = hex; *p != 0; p = end) {
    bytes += static_cast<char>(strtoul(p, &end, 16));
    // Without digits strtoul sets end back to p, and the loop would never advance.
    if (end == p) break;
  }
  return bytes;
}

// Calls the function into a buffer of sentinels: exactly the name and its
// terminating zero must be written.
void ExpectNames(int (*function)(int, char*), const Name* names, size_t count, size_t longest) {
  for (size_t i = 0; i < count; ++i) {
    const Name& n = names[i];
    SCOPED_TRACE(n.code);
    std::string want = FromHex(n.hex);
    // The limit includes the terminating zero: six name bytes need 7. It also keeps the index
    // want.size() + 1 used below well inside the 32-byte buffer.
    ASSERT_LE(want.size() + 1, longest);
    // The bytes of the table are the GB2312 form of the name.
    ASSERT_EQ(tp::ToNarrow(n.text, wcslen(n.text), 936), want);
    char buffer[32];
    // 0x7F differs from zero and from the name bytes, which are all above 0xA0, so a missing
    // terminator or an extra byte is noticed. It also has the same value whether char is signed or
    // not, which the comparison with an int below relies on.
    memset(buffer, 0x7F, sizeof buffer);
    EXPECT_EQ(function(n.code, buffer), n.code);
    // Built with an explicit length, so the comparison does not depend on the terminator, which is
    // checked separately.
    EXPECT_EQ(std::string(buffer, want.size()), want);
    EXPECT_EQ(buffer[want.size()], 0);
    EXPECT_EQ(buffer[want.size() + 1], 0x7F);
  }
}

class FontNames : public ::testing::TestWithParam<unsigned> {
 protected:
  // The code page belongs to the thread, and the tests share one, so TearDown sets it back to 0
  // before a later test runs.
  void SetUp() override { MapGis::SetThreadCodePage(GetParam()); }
  void TearDown() override { MapGis::SetThreadCodePage(0); }
};

TEST_P(FontNames, EveryFontCodeHasItsGb2312Name) {
  ExpectNames(GetFontName, kFontNames, sizeof kFontNames / sizeof kFontNames[0], 7);
}

TEST_P(FontNames, EveryStyleCodeHasItsGb2312Name) {
  ExpectNames(GetFontStyle, kFontStyles, sizeof kFontStyles / sizeof kFontStyles[0], 9);
}

// GB2312 itself, UTF-8 and Western: the names are the same bytes in each.
INSTANTIATE_TEST_SUITE_P(CodePages, FontNames, ::testing::Values(936u, 65001u, 1252u));

// The code still comes back when there is nowhere to write the name, both for 3, which is in the
// table, and for -4, which is not.
TEST(FontNamesWithoutBuffer, ANullBufferReceivesNothing) {
  EXPECT_EQ(GetFontName(3, nullptr), 3);
  EXPECT_EQ(GetFontStyle(-4, nullptr), -4);
}

}  // namespace
