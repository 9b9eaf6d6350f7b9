// Atomic replace against other processes (POSIX, with fork): a writer killed
// with SIGKILL at any moment leaves the old file or the new one, whole, and
// the next Create removes what it left; a reader in another process reads
// the old file consistently while a writer replaces it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "terralith/reader.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer_fixture.h"

using MapGis::MapGis_Writer;
using terralith::testing::HostGeometry;
using terralith::testing::PointRecord;
using terralith::testing::ScratchFolder;
using terralith::testing::WriteFile;

namespace {

// A point file of `count` points at x = first + i, each with its index as
// attribute: large enough that a Flush takes a while.
void Points(MapGis_Writer& w, int first, int count) {
  HostGeometry unused({{0, 0}});
  w.AddFieldInfo(L"n", MapGis::kFieldLong, 4, 0, 0);
  for (int i = 0; i < count; ++i) {
    w.AddPointInfo(PointRecord(first + i, 0), unused.get(), "a note of a point");
    w.WriteLongAttribute(i, 0, first + i);
  }
}

// Every point's x and attribute read back equal first + i; count of them.
bool ReadsAs(const std::wstring& path, int first, int count) {
  MapGis::MapGis_Reader reader;
  if (reader.Open(path.c_str()) != MapGis::kSuccess) return false;
  int n = 0;
  reader.GetInfo(&n, nullptr, nullptr);
  if (n != count || reader.GetFieldCount() != 1) return false;  // GetFieldCount loads the table
  for (int i = 0; i < count; ++i) {
    MapGis::MAPGIS_PntInfo info{};
    if (reader.ReadPointInfo(i, &info, nullptr) != MapGis::kSuccess || info.x != first + i) return false;
    if (reader.ReadLongAttribute(i, 0) != first + i) return false;
  }
  return true;
}

// Writes the two contents in turn over the target, with atomic replace,
// until killed.
[[noreturn]] void WriteForever(const std::wstring& target, int oldCount, int newCount) {
  alarm(60);  // never outlives a test that lost track of it
  for (int round = 0;; ++round) {
    MapGis_Writer writer;
    writer.SetAtomicReplace(true);
    if (writer.Create(target.c_str(), 1) != MapGis::kSuccess) _exit(3);
    Points(writer, round % 2 == 0 ? 1000 : 0, round % 2 == 0 ? newCount : oldCount);
    if (writer.Flush() != MapGis::kSuccess) _exit(4);
  }
}

}  // namespace

TEST(AtomicReplaceCrash, AKilledWriterLeavesTheOldOrTheNewFileWholeAndNoStrayFileAfterCreate) {
  ScratchFolder folder("atomic-kill");
  const std::wstring target = folder.Path("target.WT");
  constexpr int kOld = 3000, kNew = 4000;
  const std::vector<uint8_t> oldBytes = WriteFile(1, [](MapGis_Writer& w) { Points(w, 0, kOld); });
  const std::vector<uint8_t> newBytes = WriteFile(1, [](MapGis_Writer& w) { Points(w, 1000, kNew); });
  folder.Write("target.WT", oldBytes);

  // How long one round takes, so that the kills fall anywhere in a round.
  const auto start = std::chrono::steady_clock::now();
  {
    MapGis_Writer writer;
    ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
    ASSERT_EQ(writer.Create(target.c_str(), 1), MapGis::kSuccess);
    Points(writer, 0, kOld);
    ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  }
  const long roundUs = static_cast<long>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
          .count());

  std::mt19937 random(20270102);
  std::uniform_int_distribution<long> delay(0, 3 * roundUs + 1000);
  for (int kill = 0; kill < 40; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(target, kOld, kNew);
    const long us = delay(random);
    const struct timespec pause = {us / 1000000, (us % 1000000) * 1000};
    nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own: " << status;

    const std::vector<uint8_t> now = folder.Read("target.WT");
    const bool isOld = now == oldBytes, isNew = now == newBytes;
    ASSERT_TRUE(isOld || isNew) << "the target is neither file, " << now.size() << " bytes";
    EXPECT_TRUE(isOld ? ReadsAs(target, 0, kOld) : ReadsAs(target, 1000, kNew));

    // What the killed writer left beside the target goes with the next Create.
    MapGis_Writer writer;
    ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
    ASSERT_EQ(writer.Create(target.c_str(), 1), MapGis::kSuccess);
    writer.Close();
    ASSERT_EQ(folder.Names(), std::vector<std::string>{"target.WT"});
  }
}

TEST(AtomicReplaceCrash, AReaderInAnotherProcessReadsTheOldFileAcrossTheReplace) {
  ScratchFolder folder("atomic-other-reader");
  const std::wstring target = folder.Path("target.WT");
  folder.Write("target.WT", WriteFile(1, [](MapGis_Writer& w) { Points(w, 0, 2000); }));
  int opened[2], replaced[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(replaced), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(60);
    MapGis::MapGis_Reader reader;
    if (reader.Open(target.c_str()) != MapGis::kSuccess) _exit(2);
    MapGis::MAPGIS_PntInfo info{};
    // Half of the file before the replace, all of it after.
    for (int i = 0; i < 1000; ++i) {
      if (reader.ReadPointInfo(i, &info, nullptr) != MapGis::kSuccess || info.x != i) _exit(3);
    }
    char byte = 1;
    if (write(opened[1], &byte, 1) != 1 || read(replaced[0], &byte, 1) != 1) _exit(4);
    int count = 0;
    reader.GetInfo(&count, nullptr, nullptr);
    if (count != 2000 || reader.GetFieldCount() != 1) _exit(5);
    for (int i = 0; i < count; ++i) {
      if (reader.ReadPointInfo(i, &info, nullptr) != MapGis::kSuccess || info.x != i) _exit(6);
      if (reader.ReadLongAttribute(i, 0) != i) _exit(7);
    }
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(opened[0], &byte, 1), 1);
  {
    MapGis_Writer writer;
    ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
    ASSERT_EQ(writer.Create(target.c_str(), 1), MapGis::kSuccess);
    Points(writer, 5000, 10);
    ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  }
  EXPECT_TRUE(ReadsAs(target, 5000, 10));
  ASSERT_EQ(write(replaced[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader saw something else: " << status;
  for (int fd : {opened[0], opened[1], replaced[0], replaced[1]}) close(fd);
}
