// A host's file table in place of the system's: every file the readers, the
// writer and the auxiliary classes open goes through it, the table taken at
// open stays with the file, and a failing table's reason reaches the host.
#include <gtest/gtest.h>

#include <errno.h>
#include <stdio.h>
#include <string.h>
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "memory_file_access.h"
#include "sample_files.h"
#include "terralith/errors.h"
#include "terralith/fast_reader.h"
#include "terralith/file_access.h"
#include "terralith/mem_reader.h"
#include "terralith/reader.h"
#include "terralith/results.h"
#include "terralith/writer.h"

namespace terralith::testing {
namespace {

// Every line of a line file: point counts and coordinates.
std::string LinesOf(MapGis::MapGis_Reader& reader) {
  std::ostringstream out;
  int count = 0, shape = 0, tics = 0;
  reader.GetInfo(&count, &shape, &tics);
  out << count << ':';
  for (int i = 0; i < count; ++i) {
    MapGis::Geometry* g = MapGis::CreateGeometry();
    MapGis::MAPGIS_LineInfo info;
    out << reader.ReadArcInfo(i, &info, g) << '/' << g->pointCount << '(';
    for (int k = 0; k < g->pointCount; ++k) out << g->x[k] << ' ' << g->y[k] << ',';
    out << ')';
    MapGis::DestroyGeometry(g);
  }
  return out.str();
}

void WriteSample(const wchar_t* path) {
  MapGis::MapGis_Writer writer;
  ASSERT_EQ(writer.Create(path, MapGis::kLineFile), MapGis::kSuccess);
  FillSample(writer, MapGis::kLineFile);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
}

TEST(HostFileAccess, WriterAndEveryReaderWorkOnFilesThatOnlyTheTableHolds) {
  // The same sample, once on disk through the system and once through the table.
  TempFile disk("host-table.WL");
  WriteSample(disk.path());
  MemoryFileAccess memory;
  const wchar_t* name = L"memory:/lines.WL";
  {
    MapGis::FileAccessScope scope(memory.table());
    WriteSample(name);
  }
  ASSERT_EQ(memory.files.count("memory:/lines.WL"), 1u);
  EXPECT_EQ(memory.files["memory:/lines.WL"], disk.Read()) << "the writer's bytes through the table";
  EXPECT_EQ(fopen("memory:/lines.WL", "rb"), nullptr) << "nothing of the table's reached the disk";

  MapGis::MapGis_Reader fromDisk;
  ASSERT_EQ(fromDisk.Open(disk.path()), MapGis::kSuccess);
  const std::string expected = LinesOf(fromDisk);

  MapGis::MapGis_Reader plain;
  MapGis::MapGis_FastReader buffered;
  MapGis::MapGis_MemReader held;
  {
    MapGis::FileAccessScope scope(memory.table());
    ASSERT_EQ(plain.Open(name), MapGis::kSuccess);
    ASSERT_EQ(buffered.Open(name), MapGis::kSuccess);
    ASSERT_EQ(held.Open(name), MapGis::kSuccess);
  }
  // Out of the scope the readers keep the table they opened with (unbuffered
  // now, so that the reads after Open show there).
  memory.SetUnbuffered(true);
  const int readsBefore = memory.reads;
  EXPECT_EQ(LinesOf(plain), expected);
  EXPECT_GT(memory.reads, readsBefore);
  EXPECT_EQ(buffered.GetFieldCount(), fromDisk.GetFieldCount());
  EXPECT_EQ(held.GetFieldCount(), fromDisk.GetFieldCount());
  plain.Close();
  buffered.Close();
  held.Close();
  EXPECT_EQ(memory.opens, memory.closes);

  // Without the scope the name means nothing to the system.
  MapGis::MapGis_Reader outside;
  EXPECT_EQ(outside.Open(name), MapGis::kCannotOpen);
}

// The names the memory table holds.
std::vector<std::string> NamesIn(const MemoryFileAccess& memory) {
  std::vector<std::string> names;
  for (const auto& file : memory.files) names.push_back(file.first);
  return names;
}

TEST(HostFileAccess, AtomicReplaceCreatesRenamesAndRemovesItsNewFileThroughTheTable) {
  TempFile disk("host-replace.WL");
  WriteSample(disk.path());
  MemoryFileAccess memory;
  memory.OfferReplace();
  const std::vector<uint8_t> old = {1, 2, 3};
  memory.files["memory:/lines.WL"] = old;

  MapGis::MapGis_Writer writer;
  ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
  {
    MapGis::FileAccessScope scope(memory.table());
    ASSERT_EQ(writer.Create(L"memory:/lines.WL", MapGis::kLineFile), MapGis::kSuccess);
  }
  std::vector<std::string> names = NamesIn(memory);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].rfind("memory:/.lines.WL.tl-", 0), 0u) << names[0];
  EXPECT_EQ(memory.files["memory:/lines.WL"], old);

  // Every Flush runs outside the scope: the table of Create serves it.
  FillSample(writer, MapGis::kLineFile);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  EXPECT_EQ(NamesIn(memory), std::vector<std::string>{"memory:/lines.WL"});
  EXPECT_EQ(memory.files["memory:/lines.WL"], disk.Read());
  EXPECT_EQ(memory.replaces, 1);

  // A refused rename: the table's reason reaches the host (the removal of
  // the new file does not hide it), the file stays as the first Flush left it.
  memory.failReplaces = "the host refuses the rename";
  MapGis::ClearLastError();
  EXPECT_EQ(writer.Flush(), MapGis::kCannotOpen);
  EXPECT_STREQ(MapGis::LastErrorMessage(), "the host refuses the rename");
  EXPECT_EQ(NamesIn(memory), std::vector<std::string>{"memory:/lines.WL"});
  EXPECT_EQ(memory.files["memory:/lines.WL"], disk.Read());
  EXPECT_EQ(memory.removes, 1);
  memory.failReplaces = nullptr;
  EXPECT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  EXPECT_EQ(NamesIn(memory), std::vector<std::string>{"memory:/lines.WL"});
  EXPECT_EQ(memory.files["memory:/lines.WL"], disk.Read());

  // A table that cannot rename files cannot serve the replace: Create says
  // so before anything is made.
  MemoryFileAccess plain;
  plain.files["memory:/lines.WL"] = old;
  {
    MapGis::FileAccessScope scope(plain.table());
    MapGis::ClearLastError();
    EXPECT_EQ(writer.Create(L"memory:/lines.WL", MapGis::kLineFile), MapGis::kCannotOpen);
  }
  EXPECT_STREQ(MapGis::LastErrorMessage(), "cannot replace 'memory:/lines.WL': the file access cannot replace files");
  EXPECT_EQ(NamesIn(plain), std::vector<std::string>{"memory:/lines.WL"});
  EXPECT_EQ(plain.opens, 0);
}

TEST(HostFileAccess, ProcessDefaultServesEveryThreadWithoutATableOfItsOwn) {
  MemoryFileAccess memory;
  const terralith_file_access* before = MapGis::SetDefaultFileAccess(memory.table());
  WriteSample(L"memory:/default.WL");
  MapGis::MapGis_Reader reader;
  EXPECT_EQ(reader.Open(L"memory:/default.WL"), MapGis::kSuccess);
  reader.Close();
  // A thread table goes before the default.
  {
    MemoryFileAccess other;
    MapGis::FileAccessScope scope(other.table());
    EXPECT_EQ(reader.Open(L"memory:/default.WL"), MapGis::kCannotOpen);
    EXPECT_STREQ(MapGis::LastErrorMessage(), "no such file in memory: memory:/default.WL");
  }
  EXPECT_EQ(MapGis::SetDefaultFileAccess(before), memory.table());
  EXPECT_EQ(memory.files.count("memory:/default.WL"), 1u);
}

TEST(HostFileAccess, BufferedReadsReachTheTableInWindowsUnbufferedOnesOneByOne) {
  MemoryFileAccess memory;
  MapGis::FileAccessScope scope(memory.table());
  WriteSample(L"memory:/count.WL");
  std::string lines[2];
  int reads[2];
  for (int unbuffered = 0; unbuffered < 2; ++unbuffered) {
    memory.SetUnbuffered(unbuffered == 1);
    memory.reads = 0;
    MapGis::MapGis_Reader reader;
    ASSERT_EQ(reader.Open(L"memory:/count.WL"), MapGis::kSuccess);
    lines[unbuffered] = LinesOf(reader);
    reads[unbuffered] = memory.reads;
  }
  EXPECT_EQ(lines[0], lines[1]);
  // The plain reader reads every coordinate on its own: a few windows serve them all.
  EXPECT_LT(reads[0] * 4, reads[1]) << reads[0] << " buffered, " << reads[1] << " unbuffered";
}

TEST(HostFileAccess, ATablesReasonForAFailedReadReachesTheHost) {
  MemoryFileAccess memory;
  MapGis::FileAccessScope scope(memory.table());
  WriteSample(L"memory:/fails.WL");
  MapGis::MapGis_Reader reader;
  memory.failReads = "the server closed the connection";
  MapGis::ClearLastError();
  EXPECT_EQ(reader.Open(L"memory:/fails.WL"), MapGis::kOutOfRange);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
  EXPECT_STREQ(MapGis::LastErrorMessage(), "the server closed the connection");
}

#if !defined(_WIN32)
// The system's table: what the system refuses reaches the host with the
// system's own reason, as a file system error.
TEST(SystemFileAccess, RefusalsCarryTheSystemsReason) {
  struct Case {
    std::string path;
    bool create;
    const char* expected;
  };
  std::vector<Case> cases = {
      {"/nonexistent-folder/roads.WL", false, "cannot open '/nonexistent-folder/roads.WL': No such file or directory"},
  };
  // A place where creating a file is refused for want of permission: a
  // folder without write access, or (root ignores file modes) a folder of
  // the kernel's, where no one may create files.
  TempFile probe("refused-probe");
  std::string locked = probe.narrowPath() + ".locked";
  std::string refused = geteuid() == 0 ? "/sys/terralith-refused.WL" : locked + "/roads.WL";
  if (geteuid() != 0) {
    mkdir(locked.c_str(), 0555);
  }
  const int fd = open(refused.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
  if (fd < 0 && errno == EACCES) {
    cases.push_back({refused, true, nullptr});
  } else if (fd >= 0) {
    close(fd);
    unlink(refused.c_str());
  }
  for (const Case& c : cases) {
    // A create names the target with the system's reason, also when the
    // atomic replace was refused its new file beside it.
    for (bool atomic : {false, true}) {
      if (atomic && !c.create) continue;
      SCOPED_TRACE(c.path + (atomic ? " (atomic replace)" : ""));
      MapGis::ClearLastError();
      const std::string expected = c.create ? "cannot create '" + c.path + "': Permission denied" : c.expected;
      if (c.create) {
        MapGis::MapGis_Writer writer;
        ASSERT_EQ(writer.SetAtomicReplace(atomic), MapGis::kSuccess);
        EXPECT_EQ(writer.Create(c.path.c_str(), MapGis::kLineFile), MapGis::kCannotOpen);
      } else {
        MapGis::MapGis_Reader reader;
        EXPECT_EQ(reader.Open(c.path.c_str()), MapGis::kCannotOpen);
      }
      EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
      EXPECT_NE(std::string(MapGis::LastErrorMessage()).find(expected), std::string::npos)
          << MapGis::LastErrorMessage();
      EXPECT_NE(MapGis::LastErrorSystemCode(), 0);
    }
  }
  rmdir(locked.c_str());

  // A disk that is full: the write fails with the system's reason.
  MapGis::MapGis_Writer writer;
  ASSERT_EQ(writer.Create("/dev/full", MapGis::kLineFile), MapGis::kSuccess);
  FillSample(writer, MapGis::kLineFile);
  MapGis::ClearLastError();
  EXPECT_NE(writer.Flush(), MapGis::kSuccess);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
  EXPECT_STREQ(MapGis::LastErrorMessage(), "cannot write '/dev/full': No space left on device");
  EXPECT_EQ(MapGis::LastErrorSystemCode(), ENOSPC);
}
#endif

}  // namespace
}  // namespace terralith::testing
