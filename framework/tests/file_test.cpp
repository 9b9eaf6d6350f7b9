// CFile and CFileFind over a temporary folder.
#include <afx.h>

#include <gtest/gtest.h>

#include <set>

namespace {

// Gives each test a folder of its own and removes it afterwards.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps parallel runs apart. The temporary path already ends in a backslash, so
    // none is added here.
    folder.Format(L"%spanelframe_files_%lu", temp, GetCurrentProcessId());
    CreateDirectoryW(folder, nullptr);
  }
  void TearDown() override {
    // Contents go before the folder, since RemoveDirectory takes only empty ones. Results are
    // ignored because a test creates just some of these entries; a new test's files need a line
    // here.
    DeleteFileW(folder + L"\\data.bin");
    DeleteFileW(folder + L"\\note.txt");
    SetFileAttributesW(folder + L"\\hidden", FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder + L"\\hidden");
    RemoveDirectoryW(folder + L"\\sub");
    RemoveDirectoryW(folder);
  }
  CString folder;
};

TEST_F(FileTest, WritesReadsSeeksAndReportsErrors) {
  CString path = folder + L"\\data.bin";
  CFile out;
  ASSERT_TRUE(out.Open(path, CFile::modeCreate | CFile::modeWrite));
  EXPECT_TRUE(out.Write("0123456789", 10));
  EXPECT_EQ(out.GetLength(), 10u);
  EXPECT_EQ(out.GetFileName(), L"data.bin");
  // The file must be closed here: the next open denies writing and would fail while a writer is
  // still open.
  out.Close();

  CFile in(path, CFile::modeRead | CFile::shareDenyWrite);
  ASSERT_NE(in.m_hFile, CFile::hFileNull);
  char buffer[16] = {};
  EXPECT_EQ(in.Seek(4, CFile::begin), 4u);
  // Reading starts at offset 4 of 10 bytes, so 6 remain although 16 were asked for. The zeroed
  // buffer ends the string.
  EXPECT_EQ(in.Read(buffer, 16), 6u) << "a read at the end returns what there is";
  EXPECT_STREQ(buffer, "456789");
  EXPECT_EQ(in.Read(buffer, 16), 0u);
  // A position before the start is refused, and the failure is told by the return value.
  EXPECT_EQ(in.Seek(-1, CFile::begin), static_cast<ULONGLONG>(-1));
  CFile writer;
  CFileException error;
  EXPECT_FALSE(writer.Open(path, CFile::modeWrite, &error)) << "the reader denies writing";
  EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
  in.Close();

  CFile missing;
  EXPECT_FALSE(missing.Open(folder + L"\\none.bin", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  // Reading from a file that never opened gives 0 bytes, the same as at the end of a file.
  EXPECT_EQ(missing.Read(buffer, 4), 0u);
}

TEST_F(FileTest, FindListsEntriesOneStepBehind) {
  CreateDirectoryW(folder + L"\\sub", nullptr);
  CreateDirectoryW(folder + L"\\hidden", nullptr);
  SetFileAttributesW(folder + L"\\hidden", FILE_ATTRIBUTE_HIDDEN);
  CFile note;
  ASSERT_TRUE(note.Open(folder + L"\\note.txt", CFile::modeCreate | CFile::modeWrite));
  note.Write("x", 1);
  note.Close();

  CFileFind finder;
  std::set<CString> directories, files, hidden;
  int dots = 0;
  BOOL more = finder.FindFile(folder + L"\\*.*");
  ASSERT_TRUE(more);
  EXPECT_TRUE(finder.GetFileName().IsEmpty()) << "nothing is current before FindNextFile";
  // FindNextFile makes the next entry current and tells whether another follows it. The body must
  // therefore handle the entry even when more has just become false.
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsDots()) {
      ++dots;
      continue;
    }
    EXPECT_EQ(finder.GetFilePath(), folder + L"\\" + finder.GetFileName());
    (finder.IsDirectory() ? directories : files).insert(finder.GetFileName());
    // A hidden folder is listed twice, here and among the directories.
    if (finder.IsHidden()) hidden.insert(finder.GetFileName());
  }
  // These are the "." and ".." entries that a wildcard search of a folder returns.
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(directories, (std::set<CString>{L"hidden", L"sub"}));
  EXPECT_EQ(files, (std::set<CString>{L"note.txt"}));
  EXPECT_EQ(hidden, (std::set<CString>{L"hidden"}));
  EXPECT_FALSE(finder.FindFile(folder + L"\\nothing*"));
}

}  // namespace
