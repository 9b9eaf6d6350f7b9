// The file and folder dialogs: the parts of the chosen path, and a real run
// of each, answered as a user would.
#include <afxdlgs.h>

#include "harness.h"

namespace {

using namespace panelkit::testing;

TEST(FileDialogTest, SplitsTheChosenPath) {
  const struct {
    const wchar_t* path;
    const wchar_t *name, *title, *ext, *folder;
  } cases[] = {
      {L"C:\\maps\\roads.v2.WL", L"roads.v2.WL", L"roads.v2", L"WL", L"C:\\maps"},
      {L"C:\\maps\\README", L"README", L"README", L"", L"C:\\maps"},
      {L"D:/data/parcels.wp", L"parcels.wp", L"parcels", L"wp", L"D:/data"},
      {L"lakes.wt", L"lakes.wt", L"lakes", L"wt", L""},
  };
  for (const auto& c : cases) {
    CFileDialog dialog(TRUE, nullptr, c.path);
    EXPECT_EQ(dialog.GetPathName(), c.path);
    EXPECT_EQ(dialog.GetFileName(), c.name) << c.path;
    EXPECT_EQ(dialog.GetFileTitle(), c.title) << c.path;
    EXPECT_EQ(dialog.GetFileExt(), c.ext) << c.path;
    EXPECT_EQ(dialog.GetFolderPath(), c.folder) << c.path;
  }
}

// The filter's '|' become the zeros the system wants, with one more at the end.
TEST(FileDialogTest, TurnsTheFilterIntoTheSystemsList) {
  CFileDialog dialog(TRUE, L"wl", nullptr, 0, L"Lines (*.wl)|*.wl|All (*.*)|*.*||");
  const wchar_t expected[] = L"Lines (*.wl)\0*.wl\0All (*.*)\0*.*\0";
  ASSERT_NE(dialog.m_ofn.lpstrFilter, nullptr);
  EXPECT_EQ(memcmp(dialog.m_ofn.lpstrFilter, expected, sizeof(expected)), 0);
  EXPECT_STREQ(dialog.m_ofn.lpstrDefExt, L"wl");
}

TEST_F(WindowTest, TheFileDialogGivesTheFileTheUserChose) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, L"Programs (*.exe)|*.exe||", &host());
  ModalAnswer answer(IDOK, [&program](HWND window) {
    SetDlgItemTextW(window, 0x480, program);  // the file name field
    SetDlgItemTextW(window, 0x47C, program);  // the same as a combo box
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(dialog.GetPathName().CompareNoCase(program), 0);

  CFileDialog cancelled(FALSE, nullptr, nullptr, OFN_OVERWRITEPROMPT, nullptr, &host());
  ModalAnswer cancel(IDCANCEL);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST_F(WindowTest, TheFolderDialogOpensOnItsFolder) {
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  CFolderPickerDialog dialog(windows, 0, &host());
  ModalAnswer answer(IDOK);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(dialog.GetFolderPath().CompareNoCase(windows), 0);
  EXPECT_EQ(dialog.GetPathName().CompareNoCase(windows), 0);
}

}  // namespace
