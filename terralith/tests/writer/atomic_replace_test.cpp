// Atomic replace: the target stays as it was until Flush renames the complete
// new file over it, nothing is left beside it, leftovers of crashed writers
// go at the next Create, and a reader holding the old file is not disturbed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "scratch_folder.h"
#include "terralith/errors.h"
#include "terralith/reader.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer_fixture.h"

using MapGis::MapGis_Writer;
using terralith::testing::HostGeometry;
using terralith::testing::PointRecord;
using terralith::testing::SameBytes;
using terralith::testing::ScratchFolder;
using terralith::testing::WriteFile;

namespace {

// A point file of `count` points at x = first, first + 1, ...
std::function<void(MapGis_Writer&)> Points(int first, int count) {
  return [first, count](MapGis_Writer& w) {
    HostGeometry unused({{0, 0}});
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(w.AddPointInfo(PointRecord(first + i, 0), unused.get(), "p"), MapGis::kSuccess);
    }
  };
}

// The x of every point a plain reader reads from the file at path.
std::vector<double> PointsRead(MapGis::MapGis_Reader& reader) {
  std::vector<double> xs;
  int count = 0;
  reader.GetInfo(&count, nullptr, nullptr);
  for (int i = 0; i < count; ++i) {
    MapGis::MAPGIS_PntInfo info{};
    if (reader.ReadPointInfo(i, &info, nullptr) != MapGis::kSuccess) break;
    const double x = info.x;  // the record is packed: no reference into it
    xs.push_back(x);
  }
  return xs;
}

std::vector<double> Sequence(int first, int count) {
  std::vector<double> xs;
  for (int i = 0; i < count; ++i) xs.push_back(first + i);
  return xs;
}

bool IsNewFileName(const std::string& name) { return name.rfind(".target.WT.tl-", 0) == 0; }

}  // namespace

TEST(AtomicReplace, TheTargetStaysAsItWasUntilFlushPutsTheWholeNewFileInItsPlace) {
  ScratchFolder folder("atomic");
  const std::vector<uint8_t> old = WriteFile(1, Points(0, 3));
  folder.Write("target.WT", old);
  MapGis::MAP_PARAstruct projection{};
  projection.projectionType = 5;
  const std::vector<uint8_t> first = WriteFile(1, [&](MapGis_Writer& w) {
    w.WriteProjection(&projection);
    Points(100, 2)(w);
  });
  const std::vector<uint8_t> second = WriteFile(1, [&](MapGis_Writer& w) {
    w.WriteProjection(&projection);
    Points(100, 3)(w);
  });

#if !defined(_WIN32)
  chmod(folder.NarrowPath("target.WT").c_str(), 0640);  // the new file takes the old one's permissions
#endif
  MapGis_Writer writer;
  ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
  ASSERT_EQ(writer.Create(folder.Path("target.WT").c_str(), 1), MapGis::kSuccess);
  EXPECT_EQ(writer.SetAtomicReplace(false), MapGis::kOutOfRange);  // not while a file is written
  writer.WriteProjection(&projection);
  // The projection went into the new file beside the target.
  std::vector<std::string> names = folder.Names();
  ASSERT_EQ(names.size(), 2u);
  ASSERT_TRUE(IsNewFileName(names[0])) << names[0];
  EXPECT_EQ(folder.Read(names[0]).size(), 260u);
  EXPECT_EQ(folder.Read(names[0])[91], 5);
  EXPECT_TRUE(SameBytes(folder.Read("target.WT"), old));

  Points(100, 2)(writer);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  EXPECT_TRUE(SameBytes(folder.Read("target.WT"), first));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"target.WT"});
#if !defined(_WIN32)
  struct stat st;
  ASSERT_EQ(stat(folder.NarrowPath("target.WT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif

  // A later Flush replaces the file again, from everything collected.
  HostGeometry unused({{0, 0}});
  ASSERT_EQ(writer.AddPointInfo(PointRecord(102, 0), unused.get(), "p"), MapGis::kSuccess);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  EXPECT_TRUE(SameBytes(folder.Read("target.WT"), second));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"target.WT"});
}

TEST(AtomicReplace, CloseWithoutFlushLeavesTheOldFileAndNothingElse) {
  ScratchFolder folder("atomic-close");
  const std::vector<uint8_t> old = WriteFile(1, Points(0, 3));
  folder.Write("target.WT", old);
  {
    MapGis_Writer writer;
    ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
    ASSERT_EQ(writer.Create(folder.Path("target.WT").c_str(), 1), MapGis::kSuccess);
    Points(7, 2)(writer);
    writer.Close();
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"target.WT"});
    // The setting stays for the next Create; destruction removes the new file too.
    ASSERT_EQ(writer.Create(folder.Path("new.WT").c_str(), 1), MapGis::kSuccess);
    EXPECT_EQ(folder.Names().size(), 2u);
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"target.WT"});
  EXPECT_TRUE(SameBytes(folder.Read("target.WT"), old));
}

TEST(AtomicReplace, CreateRefusesATargetItCannotReplaceAndLeavesItAlone) {
  ScratchFolder folder("atomic-refused");
  folder.Write("readonly.WT", {1, 2, 3});
  std::filesystem::create_directory(folder.NarrowPath("folder.WT"));
#if defined(_WIN32)
  SetFileAttributesW(folder.Path("readonly.WT").c_str(), FILE_ATTRIBUTE_READONLY);
  const bool readOnlyHolds = true;
#else
  chmod(folder.NarrowPath("readonly.WT").c_str(), 0444);
  const bool readOnlyHolds = geteuid() != 0;  // root writes read-only files
#endif
  const struct {
    const char* what;
    std::wstring path;
  } cases[] = {
      {"a read-only file", folder.Path("readonly.WT")},
      {"a folder", folder.Path("folder.WT")},
      {"a file in a missing folder", folder.Path("missing") + L"/x.WT"},
      {"a folder's path", folder.Path("folder.WT") + L"/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!readOnlyHolds && c.path == folder.Path("readonly.WT")) continue;
    MapGis_Writer writer;
    ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
    MapGis::ClearLastError();
    EXPECT_EQ(writer.Create(c.path.c_str(), 1), MapGis::kCannotOpen);
    EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
    EXPECT_NE(MapGis::LastErrorSystemCode(), 0);
    EXPECT_EQ(writer.Flush(), MapGis::kOutOfRange);
  }
  // No path at all: nothing is made, not even beside the current folder.
  MapGis_Writer writer;
  ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
  EXPECT_EQ(writer.Create(L"", 1), MapGis::kCannotOpen);
  EXPECT_EQ(writer.Create("not UTF-8 \xFF", 1), MapGis::kCannotOpen);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kCaller);
  EXPECT_STREQ(MapGis::LastErrorMessage(), "Create: the path is not UTF-8");
  EXPECT_EQ(folder.Read("readonly.WT"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"folder.WT", "readonly.WT"}));
#if defined(_WIN32)
  SetFileAttributesW(folder.Path("readonly.WT").c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
}

TEST(AtomicReplace, CreateRemovesWhatEndedProcessesLeftAndNothingElse) {
  ScratchFolder folder("atomic-leftovers");
#if defined(_WIN32)
  const std::string self = std::to_string(GetCurrentProcessId());
#else
  const std::string self = std::to_string(getpid());
#endif
  // No process has the number 2147483646.
  const std::vector<std::string> gone = {".target.WT.tl-2147483646-3", ".target.WT.tl-2147483646-0"};
  const std::vector<std::string> kept = {
      ".target.WT.tl-" + self + "-999",  // a writer of this process at work
      ".target.WT.tl-x-1",
      ".target.WT.tl-2147483646-3x",
      "target.WT.tl-2147483646-3",
      ".other.WT.tl-2147483646-3",
      "target.WT"};
  for (const std::string& name : gone) folder.Write(name, {9});
  for (const std::string& name : kept) folder.Write(name, {9});
  MapGis_Writer writer;
  ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
  ASSERT_EQ(writer.Create(folder.Path("target.WT").c_str(), 1), MapGis::kSuccess);
  writer.Close();
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
}

// POSIX: the reader holds the old file, which the rename takes out of the
// folder but not from under the reader. Windows: the readers open files
// without delete sharing, so the rename is refused while one holds the
// target; both files stay as they were and a later Flush succeeds.
TEST(AtomicReplace, AReaderHoldingTheOldFileKeepsReadingIt) {
  ScratchFolder folder("atomic-reader");
  folder.Write("target.WT", WriteFile(1, Points(0, 50)));
  const std::vector<uint8_t> replacement = WriteFile(1, Points(1000, 5));
  MapGis::MapGis_Reader reader;
  ASSERT_EQ(reader.Open(folder.Path("target.WT").c_str()), MapGis::kSuccess);
  EXPECT_EQ(PointsRead(reader).size(), 50u);

  MapGis_Writer writer;
  ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
  ASSERT_EQ(writer.Create(folder.Path("target.WT").c_str(), 1), MapGis::kSuccess);
  Points(1000, 5)(writer);
  MapGis::ClearLastError();
  const MapGisLong flushed = writer.Flush();
#if defined(_WIN32)
  EXPECT_EQ(flushed, MapGis::kCannotOpen);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
  EXPECT_NE(std::string(MapGis::LastErrorMessage()).find("open in another program"), std::string::npos)
      << MapGis::LastErrorMessage();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"target.WT"});
  EXPECT_EQ(PointsRead(reader), Sequence(0, 50));
  reader.Close();
  EXPECT_EQ(writer.Flush(), MapGis::kSuccess);
#else
  EXPECT_EQ(flushed, MapGis::kSuccess);
  EXPECT_EQ(PointsRead(reader), Sequence(0, 50));
  reader.Close();
#endif
  writer.Close();
  EXPECT_TRUE(SameBytes(folder.Read("target.WT"), replacement));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"target.WT"});
}

#if !defined(_WIN32)
namespace {

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string LinkTarget(const std::string& link) {
  char buffer[4096];
  const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer);
  return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

}  // namespace

// The link stays a link: the file it leads to is the one replaced, through a
// new file beside that file, keeping its permissions. A link that leads
// nowhere is written through, which creates the file it names.
TEST(AtomicReplace, ASymbolicLinkStaysALinkAndTheFileItLeadsToGetsTheNewContents) {
  ScratchFolder folder("atomic-link");
  std::filesystem::create_directory(folder.NarrowPath("real"));
  const std::string real = folder.NarrowPath("real");
  const std::vector<uint8_t> old = WriteFile(1, Points(0, 3));
  folder.Write("real/target.WT", old);
  chmod((real + "/target.WT").c_str(), 0640);
  ASSERT_EQ(symlink("real/target.WT", folder.NarrowPath("link.WT").c_str()), 0);
  ASSERT_EQ(symlink("real/new.WT", folder.NarrowPath("dangling.WT").c_str()), 0);
  const std::vector<uint8_t> replacement = WriteFile(1, Points(100, 4));

  MapGis_Writer writer;
  ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
  ASSERT_EQ(writer.Create(folder.Path("link.WT").c_str(), 1), MapGis::kSuccess);
  // The new file lies beside the file the link leads to.
  const std::vector<std::string> during = NamesIn(real);
  ASSERT_EQ(during.size(), 2u);
  EXPECT_EQ(during[0].rfind(".target.WT.tl-", 0), 0u) << during[0];
  EXPECT_TRUE(SameBytes(folder.Read("real/target.WT"), old));
  Points(100, 4)(writer);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();

  struct stat st;
  ASSERT_EQ(lstat(folder.NarrowPath("link.WT").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(LinkTarget(folder.NarrowPath("link.WT")), "real/target.WT");
  EXPECT_TRUE(SameBytes(folder.Read("real/target.WT"), replacement));
  ASSERT_EQ(stat((real + "/target.WT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(NamesIn(real), std::vector<std::string>{"target.WT"});

  ASSERT_EQ(writer.Create(folder.Path("dangling.WT").c_str(), 1), MapGis::kSuccess);
  Points(100, 4)(writer);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  ASSERT_EQ(lstat(folder.NarrowPath("dangling.WT").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_TRUE(SameBytes(folder.Read("real/new.WT"), replacement));
  EXPECT_EQ(NamesIn(real), (std::vector<std::string>{"new.WT", "target.WT"}));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dangling.WT", "link.WT", "real"}));
}

// What is no regular file is written into, as without atomic replace: a
// rename over a device node would put a regular file in its place.
TEST(AtomicReplace, ADeviceOrAPipeIsWrittenInPlaceAndKeepsItsKind) {
  ScratchFolder folder("atomic-device");
  ASSERT_EQ(mkfifo(folder.NarrowPath("pipe.WT").c_str(), 0600), 0);
  const bool haveFull = access("/dev/full", W_OK) == 0;
  if (haveFull) {
    ASSERT_EQ(symlink("/dev/full", folder.NarrowPath("full.WT").c_str()), 0);
  }
  const struct {
    const char* what;
    std::string path;
    std::string checked;  // the node whose kind must stay
    bool (*kind)(mode_t);
    const char* reason;   // in the message of the failed Flush; null: any
  } cases[] = {
      {"the full device", "/dev/full", "/dev/full", [](mode_t m) { return S_ISCHR(m); }, "No space left on device"},
      {"a link to the full device", folder.NarrowPath("full.WT"), "/dev/full", [](mode_t m) { return S_ISCHR(m); },
       "No space left on device"},
      {"a pipe", folder.NarrowPath("pipe.WT"), folder.NarrowPath("pipe.WT"), [](mode_t m) { return S_ISFIFO(m); },
       nullptr},
  };
  for (const auto& c : cases) {
    if (!haveFull && c.checked == "/dev/full") continue;
    SCOPED_TRACE(c.what);
    MapGis_Writer writer;
    ASSERT_EQ(writer.SetAtomicReplace(true), MapGis::kSuccess);
    ASSERT_EQ(writer.Create(c.path.c_str(), 1), MapGis::kSuccess);
    Points(0, 3)(writer);
    MapGis::ClearLastError();
    EXPECT_NE(writer.Flush(), MapGis::kSuccess);
    EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
    if (c.reason != nullptr) {
      EXPECT_NE(std::string(MapGis::LastErrorMessage()).find(c.reason), std::string::npos)
          << MapGis::LastErrorMessage();
      EXPECT_NE(std::string(MapGis::LastErrorMessage()).find("'" + c.path + "'"), std::string::npos)
          << MapGis::LastErrorMessage();
    }
    writer.Close();
    struct stat st;
    ASSERT_EQ(stat(c.checked.c_str(), &st), 0);
    EXPECT_TRUE(c.kind(st.st_mode));
    ASSERT_EQ(lstat(c.path.c_str(), &st), 0);
    EXPECT_TRUE(c.path == c.checked || S_ISLNK(st.st_mode));
  }
  EXPECT_EQ(folder.Names().size(), haveFull ? 2u : 1u);
  for (const std::string& name : NamesIn("/dev")) EXPECT_EQ(name.find(".full.tl-"), std::string::npos) << name;
}
#endif
