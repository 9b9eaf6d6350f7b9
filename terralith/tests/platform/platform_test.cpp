// The platform seam: positioned transfers, the read buffer, fault injection,
// and the per-thread code page.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <thread>

#include "fixture.h"
#include "platform/atomic_replace.h"
#include "platform/codepage.h"
#include "platform/fault_injection.h"
#include "platform/last_error.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "terralith/codepage.h"
#include "terralith/errors.h"

namespace tp = terralith::platform;
using terralith::testing::Bytes;
using terralith::testing::TempFile;

namespace {

Bytes Counting(size_t n) {
  Bytes b;
  for (size_t i = 0; i < n; ++i) b.Put<uint8_t>(static_cast<uint8_t>(i * 7 + 3));
  return b;
}

}  // namespace

TEST(File, ReadsAtPositionsThroughTheBufferAndDirectly) {
  TempFile tmp("read.bin");
  Bytes bytes = Counting(100000);
  tmp.Write(bytes);
  tp::File f;
  ASSERT_TRUE(f.OpenForReading(tmp.path()));
  uint64_t size = 0;
  ASSERT_TRUE(f.Size(&size));
  EXPECT_EQ(size, 100000u);

  // Small reads, forwards, backwards, across buffer refills, and one large read.
  const size_t offsets[] = {0, 8, 16383, 16384, 50000, 8, 99990};
  for (size_t off : offsets) {
    uint8_t got[10];
    ASSERT_TRUE(f.ReadAt(static_cast<int64_t>(off), got, sizeof got)) << off;
    EXPECT_EQ(0, memcmp(got, bytes.data().data() + off, sizeof got)) << off;
  }
  std::vector<uint8_t> all(100000);
  ASSERT_TRUE(f.ReadAt(0, all.data(), all.size()));
  EXPECT_EQ(all, bytes.data());
}

// Three places of a file walked at once, as a polygon read walks arc lists,
// coordinates and attribute records, through copied windows, mapped windows
// and windows too few for the places: every read gives the file's bytes.
TEST(File, WindowsServeInterleavedWalksOfLargeFiles) {
  TempFile tmp("windows.bin");
  const size_t size = 3 * 1024 * 1024 + 77;
  Bytes bytes = Counting(size);
  tmp.Write(bytes);
  const tp::ReadWindows layouts[] = {{4, 4096, false}, {4, 256 * 1024, true}, {1, 128 * 1024, true},
                                     {2, 16 * 1024, false}};
  for (const tp::ReadWindows& layout : layouts) {
    SCOPED_TRACE(std::to_string(layout.count) + " x " + std::to_string(layout.bytes) +
                 (layout.mapped ? " mapped" : " copied"));
    tp::File f;
    ASSERT_TRUE(f.OpenForReading(tmp.path()));
    f.SetReadWindows(layout);
    size_t walks[3] = {0, size / 3 + 5, size - 300000};
    for (int step = 0; step < 20000; ++step) {
      size_t& at = walks[step % 3];
      size_t length = 1 + (step * 7) % 40;
      if (at + length > size) at = 0;
      uint8_t got[40];
      ASSERT_TRUE(f.ReadAt(static_cast<int64_t>(at), got, length)) << at;
      ASSERT_EQ(0, memcmp(got, bytes.data().data() + at, length)) << at;
      at += length + (step % 5 == 0 ? 1000 : 0);
    }
    uint8_t last[77];
    EXPECT_TRUE(f.ReadAt(static_cast<int64_t>(size - 77), last, 77));
    EXPECT_EQ(0, memcmp(last, bytes.data().data() + size - 77, 77));
    EXPECT_FALSE(f.ReadAt(static_cast<int64_t>(size - 76), last, 77));  // one byte past the end
  }
}

TEST(File, MapsRunsAtAnyOffsetInsideTheFile) {
  TempFile tmp("map.bin");
  Bytes bytes = Counting(200000);
  tmp.Write(bytes);
  tp::File f;
  ASSERT_TRUE(f.OpenForReading(tmp.path()));
  tp::MappedBytes run;
  ASSERT_EQ(f.MapAt(70001, 100000, &run), tp::MapResult::kMapped);
  ASSERT_EQ(run.size(), 100000u);
  EXPECT_EQ(0, memcmp(run.data(), bytes.data().data() + 70001, 100000));
  f.Close();  // the run outlives the file
  EXPECT_EQ(run.data()[99999], bytes.data()[170000]);

  ASSERT_TRUE(f.OpenForReading(tmp.path()));
  tp::MappedBytes outside;
  EXPECT_EQ(f.MapAt(150000, 50001, &outside), tp::MapResult::kFailed);
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.MapAt(0, 10, &outside), tp::MapResult::kFailed);  // a mapping is a read to the hook
  tp::ClearFaults();
  EXPECT_EQ(f.MapAt(0, 10, &outside), tp::MapResult::kMapped);
}

TEST(File, RefusesReadsOutsideTheFile) {
  TempFile tmp("short.bin");
  tmp.Write(Counting(20));
  tp::File f;
  ASSERT_TRUE(f.OpenForReading(tmp.path()));
  uint8_t got[16];
  EXPECT_FALSE(f.ReadAt(10, got, 11));   // runs past the end
  EXPECT_FALSE(f.ReadAt(20, got, 1));    // starts at the end
  EXPECT_FALSE(f.ReadAt(-1, got, 1));    // negative offset
  EXPECT_FALSE(f.ReadAt(INT64_MAX, got, 2));
  EXPECT_TRUE(f.ReadAt(10, got, 10));    // the last ten bytes
  EXPECT_TRUE(f.ReadAt(19, got, 0));
}

TEST(File, OpenFailsForMissingFilesAndFolders) {
  tp::File f;
  EXPECT_FALSE(f.OpenForReading(L"/no/such/folder/file.wl"));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(f.OpenForReading(nullptr));
  uint8_t b;
  EXPECT_FALSE(f.ReadAt(0, &b, 1));
}

TEST(File, CreateTruncatesAndWritesAtPositions) {
  TempFile tmp("write.bin");
  tmp.Write(Counting(500));
  tp::File f;
  ASSERT_TRUE(f.CreateForWriting(tmp.path()));
  uint64_t size = 1;
  ASSERT_TRUE(f.Size(&size));
  EXPECT_EQ(size, 0u);
  const char abc[] = "abc";
  ASSERT_TRUE(f.WriteAt(10, abc, 3));  // a gap of zeros in front
  ASSERT_TRUE(f.WriteAt(0, abc, 1));
  uint8_t back[3];
  ASSERT_TRUE(f.ReadAt(10, back, 3));  // reading a file being written sees the writes
  EXPECT_EQ(0, memcmp(back, abc, 3));
  ASSERT_TRUE(f.WriteAt(11, "Z", 1));
  ASSERT_TRUE(f.ReadAt(10, back, 3));
  EXPECT_EQ(back[1], 'Z');
  f.Close();
  std::vector<uint8_t> got = tmp.Read();
  ASSERT_EQ(got.size(), 13u);
  EXPECT_EQ(got[0], 'a');
  EXPECT_EQ(got[5], 0);
  EXPECT_EQ(got[12], 'c');
}

TEST(File, UpdateWritesInPlaceWithoutTruncating) {
  TempFile tmp("update.bin");
  tmp.Write(Counting(100));
  tp::File f;
  ASSERT_TRUE(f.OpenForUpdate(tmp.path()));
  ASSERT_TRUE(f.WriteAt(50, "xy", 2));
  uint8_t back[4];
  ASSERT_TRUE(f.ReadAt(49, back, 4));
  EXPECT_EQ(back[1], 'x');
  f.Close();
  std::vector<uint8_t> got = tmp.Read();
  ASSERT_EQ(got.size(), 100u);
  EXPECT_EQ(got[0], Counting(100).data()[0]);
  EXPECT_EQ(got[51], 'y');
  EXPECT_FALSE(f.OpenForUpdate(L"/no/such/folder/file.wl"));
}

TEST(File, MovingHandsOverTheHandle) {
  TempFile tmp("move.bin");
  tmp.Write(Counting(8));
  tp::File a;
  ASSERT_TRUE(a.OpenForReading(tmp.path()));
  tp::File b(std::move(a));
  EXPECT_FALSE(a.IsOpen());
  uint8_t x;
  EXPECT_TRUE(b.ReadAt(7, &x, 1));
}

// A run of items is as many reads: it stops at the first item that fails,
// whether the file ends or the test hook makes that read fail.
TEST(File, ReadsARunOfItemsAsOneReadEach) {
  TempFile tmp("items.bin");
  tmp.Write(Counting(20));
  tp::File f;
  ASSERT_TRUE(f.OpenForReading(tmp.path()));
  uint8_t got[24] = {};
  const Bytes bytes = Counting(20);
  EXPECT_EQ(f.ReadItems(4, got, 4, 4), 4u);
  EXPECT_EQ(0, memcmp(got, bytes.data().data() + 4, 16));
  EXPECT_EQ(f.ReadItems(0, got, 8, 3), 2u);  // the third item runs past the end
  EXPECT_EQ(0, memcmp(got, bytes.data().data(), 16));
  tp::InjectFault(tp::FaultKind::kRead, 3);
  EXPECT_EQ(f.ReadItems(0, got, 2, 5), 2u);
  EXPECT_EQ(f.ReadItems(0, got, 2, 5), 5u);  // the fault struck once
  tp::InjectFault(tp::FaultKind::kRead, 2);
  EXPECT_EQ(f.ReadItems(0, got, 2, 1), 1u);
  EXPECT_FALSE(f.ReadAt(0, got, 1));  // the item run counted as one read
  tp::ClearFaults();
}

TEST(FaultInjection, FailsTheNthOperationOnce) {
  TempFile tmp("fault.bin");
  tmp.Write(Counting(64));
  tp::File f;
  ASSERT_TRUE(f.OpenForReading(tmp.path()));
  uint8_t x;
  tp::InjectFault(tp::FaultKind::kRead, 3);
  EXPECT_TRUE(f.ReadAt(0, &x, 1));
  EXPECT_TRUE(f.ReadAt(1, &x, 1));
  EXPECT_FALSE(f.ReadAt(2, &x, 1));  // the third read, although buffered
  EXPECT_TRUE(f.ReadAt(2, &x, 1));

  tp::InjectFault(tp::FaultKind::kAlloc, 1);
  EXPECT_EQ(tp::AllocZeroed(4, 4), nullptr);
  void* p = tp::AllocZeroed(4, 4);
  EXPECT_NE(p, nullptr);
  tp::Free(p);

  TempFile out("fault-out.bin");
  tp::File w;
  ASSERT_TRUE(w.CreateForWriting(out.path()));
  tp::InjectFault(tp::FaultKind::kWrite, 2);
  EXPECT_TRUE(w.WriteAt(0, "a", 1));
  EXPECT_FALSE(w.WriteAt(1, "b", 1));
  tp::ClearFaults();
}

TEST(Memory, RefusesOverflowingProducts) {
  EXPECT_EQ(tp::AllocZeroed(static_cast<size_t>(-1) / 2, 4), nullptr);
  std::vector<int> v(3, 7);
  tp::InjectFault(tp::FaultKind::kAlloc, 1);
  EXPECT_FALSE(tp::TryResize(v, 10));
  EXPECT_EQ(v.size(), 3u);
  EXPECT_TRUE(tp::TryResize(v, 10));
  EXPECT_EQ(v.size(), 10u);
}

TEST(CodePage, GbkTextRoundTrips) {
  MapGis::SetThreadCodePage(936);
  // "字段名错误" in GB2312.
  const char gb[] = "\xD7\xD6\xB6\xCE\xC3\xFB\xB4\xED\xCE\xF3";
  std::wstring wide = tp::ToWide(gb, sizeof gb - 1);
  EXPECT_EQ(wide, L"\u5B57\u6BB5\u540D\u9519\u8BEF");
  EXPECT_EQ(tp::ToNarrow(wide.data(), wide.size()), std::string(gb));
}

TEST(CodePage, BadBytesAndMissingCharactersAreReplaced) {
  MapGis::SetThreadCodePage(936);
  const char cut[] = "A\xD7";  // a lead byte without its trail byte
  std::wstring wide = tp::ToWide(cut, 2);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0], L'A');
  // iconv gives U+FFFD, the Win32 converter '?': either way no byte is lost silently.
  EXPECT_TRUE(wide[1] == L'\xFFFD' || wide[1] == L'?') << static_cast<unsigned>(wide[1]);
  MapGis::SetThreadCodePage(1252);
  std::wstring han = L"x\u5B57y";
  EXPECT_EQ(tp::ToNarrow(han.data(), han.size()), "x?y");
  EXPECT_EQ(tp::ToWide("\xE9", 1), L"\u00E9");
  MapGis::SetThreadCodePage(936);
}

TEST(CodePage, EachThreadHasItsOwn) {
  MapGis::SetThreadCodePage(65001);
  unsigned other = 0;
  std::thread t([&] { other = tp::ThreadCodePage(); });
  t.join();
  EXPECT_EQ(tp::ThreadCodePage(), 65001u);
  EXPECT_NE(other, 65001u);
  MapGis::SetThreadCodePage(936);
}

// The per-thread last error: what the library records, each thread its own.
TEST(LastError, RecordsCategoryMessageAndTheSystemsReasonPerThread) {
  MapGis::ClearLastError();
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kNone);
  EXPECT_STREQ(MapGis::LastErrorMessage(), "");

  tp::RecordError(MapGis::ErrorCategory::kDamagedFile, "record %d lies beyond the file", 7);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kDamagedFile);
  EXPECT_STREQ(MapGis::LastErrorMessage(), "record 7 lies beyond the file");
  EXPECT_EQ(MapGis::LastErrorSystemCode(), 0);

#if defined(_WIN32)
  const int diskFull = 112;  // ERROR_DISK_FULL
#else
  const int diskFull = 28;   // ENOSPC
#endif
  tp::RecordSystemErrorCode("cannot write 'out.WP'", diskFull);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
  EXPECT_EQ(MapGis::LastErrorSystemCode(), diskFull);
  std::string message = MapGis::LastErrorMessage();
  EXPECT_EQ(message.rfind("cannot write 'out.WP': ", 0), 0u) << message;
  EXPECT_GT(message.size(), strlen("cannot write 'out.WP': ")) << "the system's reason is missing";
#if !defined(_WIN32)
  EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
#endif

  // Another thread sees its own record, and its failure leaves ours alone.
  std::string other;
  std::thread([&] {
    other = MapGis::LastErrorMessage();
    tp::RecordError(MapGis::ErrorCategory::kMemory, "no memory");
  }).join();
  EXPECT_EQ(other, "");
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);

  // A message longer than the record is cut, not overrun.
  std::string longName(2000, 'x');
  tp::RecordError(MapGis::ErrorCategory::kCaller, "%s", longName.c_str());
  EXPECT_LT(strlen(MapGis::LastErrorMessage()), longName.size());
  EXPECT_STREQ(MapGis::ErrorCategoryName(MapGis::LastErrorCategory()), "caller");

  MapGis::ClearLastError();
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kNone);
}

// A finished file takes the place of the old one in one step; removing a
// file that is not there says why.
TEST(File, ReplaceTakesThePlaceOfTheOldFileAndRemoveSaysWhyItFails) {
  TempFile target("replace-target.bin"), fresh("replace-fresh.bin");
  target.Write(Counting(10));
  fresh.Write(Counting(30));
  ASSERT_TRUE(tp::PutFileInPlace(nullptr, fresh.path(), target.path()));
  EXPECT_EQ(target.Read(), Counting(30).data());
  MapGis::ClearLastError();
  EXPECT_FALSE(tp::RemoveFile(nullptr, fresh.path()));  // moved away
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
  EXPECT_NE(strstr(MapGis::LastErrorMessage(), "cannot remove '"), nullptr) << MapGis::LastErrorMessage();
  tp::File reader;
  ASSERT_TRUE(reader.OpenForReading(target.path()));
  EXPECT_EQ(reader.Access(), MapGis::CurrentFileAccess());
  reader.Close();
  EXPECT_TRUE(tp::RemoveFile(nullptr, target.path()));
}

// A file that must be new is created where nothing is, and refused, with the
// system's "file exists", where a file is: its bytes stay.
TEST(File, CreateNewRefusesAFileThatExistsAndLeavesItAlone) {
  TempFile existing("create-new-existing.bin"), fresh("create-new-fresh.bin");
  existing.Write(Counting(10));
  tp::File file;
  MapGis::ClearLastError();
  EXPECT_FALSE(file.CreateNew(existing.path()));
  EXPECT_TRUE(tp::LastErrorIsFileExists()) << MapGis::LastErrorMessage();
  EXPECT_NE(strstr(MapGis::LastErrorMessage(), "cannot create '"), nullptr) << MapGis::LastErrorMessage();
  EXPECT_EQ(existing.Read(), Counting(10).data());

  ASSERT_TRUE(file.CreateNew(fresh.path()));
  ASSERT_TRUE(file.WriteAt(0, "new", 3));
  file.Close();
  EXPECT_EQ(fresh.Read(), (std::vector<uint8_t>{'n', 'e', 'w'}));
}

// The keeper of the last error puts back what a clean-up's failure recorded over.
TEST(LastError, AKeptRecordComesBackWholeAfterACleanUpThatFailed) {
  tp::RecordSystemErrorCode("cannot write 'a'", 28);
  const std::string message = MapGis::LastErrorMessage();
  {
    const tp::KeptLastError kept;
    tp::RecordError(MapGis::ErrorCategory::kCaller, "cannot remove 'b'");
  }
  EXPECT_EQ(MapGis::LastErrorMessage(), message);
  EXPECT_EQ(MapGis::LastErrorSystemCode(), 28);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
}

// A stamp tells a changed file from an unchanged one; Sync reaches the disk.
TEST(File, StampChangesWhenTheFileIsWrittenAndSyncSucceeds) {
  TempFile tmp("stamp.bin");
  tmp.Write(Counting(1000));
  tp::File reader;
  ASSERT_TRUE(reader.OpenForReading(tmp.path()));
  tp::FileStamp before, again;
  ASSERT_TRUE(reader.Stamp(&before));
  ASSERT_TRUE(reader.Stamp(&again));
  EXPECT_EQ(before, again);
  EXPECT_EQ(before.size, 1000u);

  tp::File writer;
#if defined(_WIN32)
  // A reader holds its file share-read: no one may write it while it is
  // open. The stamp then tells the file written in between from the one read.
  EXPECT_FALSE(writer.OpenForUpdate(tmp.path()));
  reader.Close();
#endif
  ASSERT_TRUE(writer.OpenForUpdate(tmp.path()));
  const char more[] = "more";
  ASSERT_TRUE(writer.WriteAt(1000, more, 4));
  ASSERT_TRUE(writer.Sync());
  tp::InjectFault(tp::FaultKind::kWrite, 1);
  EXPECT_FALSE(writer.Sync());
  tp::ClearFaults();
#if defined(_WIN32)
  writer.Close();
  ASSERT_TRUE(reader.OpenForReading(tmp.path()));
#endif
  tp::FileStamp after;
  ASSERT_TRUE(reader.Stamp(&after));
  EXPECT_NE(before, after);
  EXPECT_EQ(after.size, 1004u);
  EXPECT_EQ(after.fileId, before.fileId);

  tp::InjectFault(tp::FaultKind::kSeek, 1);
  EXPECT_FALSE(reader.Stamp(&after));
  tp::ClearFaults();
}
