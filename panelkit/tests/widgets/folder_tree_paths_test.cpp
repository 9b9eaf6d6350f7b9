// The folder tree's path arithmetic: item texts, search patterns, what
// counts as content, and the fixed drives among the logical drive strings.
#include "folder_tree_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace panelkit;

TEST(FolderTreePaths, LastComponentAndTrailingBackslashes) {
  const struct {
    const wchar_t* path;
    const wchar_t* sub;
    const wchar_t* cut;
  } cases[] = {
      {L"C:\\Data\\Maps", L"Maps", L"C:\\Data\\Maps"},
      {L"C:\\Data\\Maps\\", L"Maps", L"C:\\Data\\Maps"},
      {L"C:\\", L"C:", L"C:"},
      {L"C:", L"C:", L"C:"},
      {L"Maps", L"Maps", L"Maps"},
      {L"C:\\Data\\\\", L"", L"C:\\Data\\"},
      {L"", L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetSubPath(c.path), c.sub) << c.path;
    EXPECT_EQ(CutTrailingBackslash(c.path), c.cut) << c.path;
  }
  EXPECT_EQ(WithTrailingBackslash(L"D:\\Data"), L"D:\\Data\\");
  EXPECT_EQ(WithTrailingBackslash(L"D:\\Data\\"), L"D:\\Data\\");
  EXPECT_EQ(FolderSearchPattern(L"C:"), L"C:\\*.*");
  EXPECT_EQ(FolderSearchPattern(L"C:\\"), L"C:\\*.*");
  EXPECT_EQ(FolderSearchPattern(L"C:\\Data"), L"C:\\Data\\*.*");
}

TEST(FolderTreePaths, ContentIsAFolderOrAVisibleFileWhenFilesAreShown) {
  const struct {
    bool directory, dots, hidden, showFiles, content;
  } cases[] = {
      {true, false, false, false, true},   {true, false, true, false, true},  // hidden folders count
      {true, true, false, true, false},                                       // . and ..
      {false, false, false, false, false}, {false, false, false, true, true},
      {false, false, true, true, false},  // hidden files do not
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountsAsContent(c.directory, c.dots, c.hidden, c.showFiles), c.content)
        << c.directory << c.dots << c.hidden << c.showFiles;
  }
}

TEST(FolderTreePaths, OnlyFixedDrivesInTheirOrder) {
  const wchar_t strings[] = L"A:\\\0C:\\\0D:\\\0E:\\\0Z:\\\0";
  const std::size_t length = sizeof(strings) / sizeof(strings[0]) - 1;  // the final empty string's end
  auto type = [](const std::wstring& drive) -> unsigned {
    switch (drive[0]) {
      case L'A':
        return 2;  // removable
      case L'D':
        return 5;  // CD
      case L'E':
        return 4;  // network
      default:
        return kFixedDrive;
    }
  };
  EXPECT_EQ(FixedDrives(strings, length, type), (std::vector<std::wstring>{L"C:\\", L"Z:\\"}));
  // A list cut short keeps the drives that are whole in it; nothing gives nothing.
  EXPECT_EQ(FixedDrives(strings, 8, type), (std::vector<std::wstring>{L"C:\\"}));
  EXPECT_TRUE(FixedDrives(strings, 7, type).empty());
  EXPECT_TRUE(FixedDrives(strings, 0, type).empty());
  EXPECT_TRUE(FixedDrives(nullptr, 10, type).empty());
}
