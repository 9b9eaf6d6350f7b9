// Query paths into version resources: the string block of the first
// translation, the item query and its length limit, and reading values that
// a damaged resource may hold.
#include <gtest/gtest.h>

#include <cstdint>

#include "version_query.h"

namespace panelkit {
namespace {

TEST(VersionQuery, StringBlockIsLanguageThenCodePageInEightLowerCaseDigits) {
  EXPECT_EQ(VersionStringBlock(0x0804, 0x04B0), L"\\StringFileInfo\\080404b0\\");
  EXPECT_EQ(VersionStringBlock(0x0409, 1200), L"\\StringFileInfo\\040904b0\\");
  EXPECT_EQ(VersionStringBlock(0, 0), L"\\StringFileInfo\\00000000\\");
  EXPECT_EQ(VersionStringBlock(0xFFFF, 0xABCD), L"\\StringFileInfo\\ffffabcd\\");
}

TEST(VersionQuery, ItemQueryIsBlockAndNameUpToTheLimit) {
  const std::wstring block = VersionStringBlock(0x0409, 0x04B0);
  EXPECT_EQ(VersionItemQuery(block, L"FileVersion"), L"\\StringFileInfo\\040904b0\\FileVersion");
  const std::wstring longest(kMaxVersionQuery - block.size(), L'x');
  EXPECT_EQ(VersionItemQuery(block, longest).size(), kMaxVersionQuery);
  // One more character is no query at all, not a cut one that may find another item.
  EXPECT_EQ(VersionItemQuery(block, longest + L"x"), L"");
}

TEST(VersionQuery, FirstTranslationNeedsOneWholePair) {
  const std::uint16_t pairs[] = {0x0804, 0x04B0, 0x0409, 0x04E4};
  std::uint16_t language = 0, codePage = 0;
  ASSERT_TRUE(FirstTranslation(pairs, sizeof pairs, &language, &codePage));
  EXPECT_EQ(language, 0x0804);
  EXPECT_EQ(codePage, 0x04B0);
  EXPECT_FALSE(FirstTranslation(pairs, 3, &language, &codePage));
  EXPECT_FALSE(FirstTranslation(pairs, 0, &language, &codePage));
  EXPECT_FALSE(FirstTranslation(nullptr, 4, &language, &codePage));
}

TEST(VersionQuery, ItemTextStopsAtTheZeroOrTheLength) {
  const wchar_t terminated[] = L"1.2.3";
  EXPECT_EQ(VersionItemText(terminated, 6), L"1.2.3");  // the length counts the zero
  const wchar_t unterminated[] = {L'a', L'b', L'c', L'd'};
  EXPECT_EQ(VersionItemText(unterminated, 3), L"abc");
  EXPECT_EQ(VersionItemText(terminated, 0), L"");
  EXPECT_EQ(VersionItemText(nullptr, 10), L"");
}

}  // namespace
}  // namespace panelkit
