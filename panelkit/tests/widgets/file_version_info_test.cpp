// CFileVersionInfo on real files: the items of Panelkit's and the
// framework's DLLs, the first translation of a resource with two, and what a
// file without a version resource, a missing file and a closed reader give.
#include <afxwin.h>
#include <panelkit/file_version_info.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::wstring Text(const CString& s) { return s.GetString(); }

// A file of plain bytes in the temporary folder, removed at the end.
class PlainFile {
 public:
  PlainFile() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"pkv", 0, m_path);
    FILE* f = _wfopen(m_path, L"wb");
    std::fputs("not a program", f);
    std::fclose(f);
  }
  ~PlainFile() { DeleteFileW(m_path); }
  const wchar_t* Path() const { return m_path; }

 private:
  wchar_t m_path[MAX_PATH] = {};
};

TEST(FileVersionInfo, ReadsTheItemsOfPanelkitAndTheFramework) {
  const struct {
    const wchar_t* module;
    const wchar_t* description;
  } cases[] = {{L"panelkit.dll", L"Panelkit window controls"},
               {L"panelframe.dll", L"Panelkit window framework"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "module " << std::string(c.module, c.module + wcslen(c.module)));
    HMODULE module = GetModuleHandleW(c.module);
    ASSERT_NE(module, nullptr);
    CFileVersionInfo info;
    ASSERT_TRUE(info.Open(module));
    EXPECT_EQ(Text(info.GetFileVersion()), PANELKIT_EXPECTED_VERSION);
    EXPECT_EQ(Text(info.GetProductVersion()), PANELKIT_EXPECTED_VERSION);
    EXPECT_EQ(Text(info.GetOriginalFilename()), c.module);
    EXPECT_EQ(Text(info.GetFileDescription()), c.description);
    EXPECT_EQ(Text(info.GetProductName()), L"Panelkit");
    EXPECT_EQ(Text(info.GetCompanyName()), L"Panelkit developers");
    // Items the resource does not have.
    EXPECT_EQ(Text(info.GetComments()), L"");
    EXPECT_EQ(Text(info.GetLegalTrademarks()), L"");
    EXPECT_EQ(Text(info.GetItem(L"NoSuchItem")), L"");
  }
}

TEST(FileVersionInfo, ReadsTheFirstTranslationOnly) {
  // This program's resource lists Chinese (PRC) before US English.
  CFileVersionInfo info;
  ASSERT_TRUE(info.Open(static_cast<HINSTANCE>(GetModuleHandleW(nullptr))));
  EXPECT_EQ(Text(info.GetCompanyName()), L"\u4e2d\u6587\u5757");
  EXPECT_EQ(Text(info.GetFileVersion()), L"4.3.2.1");
  EXPECT_EQ(Text(info.GetSpecialBuild()), L"first translation");
  // The item path is the first translation's block and the name, nothing else.
  EXPECT_EQ(Text(info.GetItem(L"\\StringFileInfo\\040904b0\\CompanyName")), L"");
}

TEST(FileVersionInfo, ItemsAreEmptyUntilOpenAndAfterClose) {
  CFileVersionInfo info;
  EXPECT_EQ(Text(info.GetFileVersion()), L"");
  EXPECT_EQ(Text(info.GetCompanyName()), L"");
  EXPECT_EQ(Text(info.GetItem(NULL)), L"");
  ASSERT_TRUE(info.Open(GetModuleHandleW(L"panelkit.dll")));
  EXPECT_NE(Text(info.GetFileVersion()), L"");
  info.Close();
  EXPECT_EQ(Text(info.GetFileVersion()), L"");
}

TEST(FileVersionInfo, FilesWithoutAVersionResourceDoNotOpen) {
  PlainFile plain;
  CFileVersionInfo info;
  ASSERT_TRUE(info.Open(GetModuleHandleW(L"panelkit.dll")));
  // A failed open leaves nothing open, rather than the earlier file's items.
  EXPECT_FALSE(info.Open(plain.Path()));
  EXPECT_EQ(Text(info.GetFileVersion()), L"");
  EXPECT_FALSE(info.Open(L"C:\\no\\such\\file.dll"));
  EXPECT_FALSE(info.Open(static_cast<LPCTSTR>(NULL)));
  EXPECT_EQ(Text(info.GetProductName()), L"");
  // And a later open works as the first.
  EXPECT_TRUE(info.Open(GetModuleHandleW(L"panelframe.dll")));
  EXPECT_EQ(Text(info.GetOriginalFilename()), L"panelframe.dll");
}

}  // namespace
