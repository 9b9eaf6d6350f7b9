// A file that another process changes while a reader has it open: truncated,
// scrambled in place, or rewritten as another file. Every read after the
// change hands out what the file held when it was opened, or fails with
// -9983 and the last error saying the file is damaged; nothing crashes
// (mapped pages that vanish would end the process with SIGBUS) and nothing
// of the new file is mixed with the old one. On Windows the readers share
// an open file for reading only, so no other process can change it there.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "reader_test_support.h"
#include "terralith/errors.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"

using namespace terralith::testing;

namespace {

// Large enough that no reader holds all of it in its read windows, so that
// reads after the change must go to the file again.
constexpr int kArcs = 48;
constexpr int kPointsPerArc = 12000;

double XOf(int arc, int k, double shift) { return arc * 100000.0 + k + shift; }

// A polygon file of kArcs arcs and one polygon per arc, ringed by it.
Bytes PolygonFile(double shift) {
  VectorFileImage image(MapGis::kPolygonFile);
  for (int a = 1; a <= kArcs; ++a) {
    std::vector<XY> points;
    for (int k = 0; k < kPointsPerArc; ++k) points.push_back({XOf(a, k, shift), static_cast<double>(k)});
    image.AddLine(points);
  }
  for (int a = 1; a <= kArcs; ++a) image.AddPolygon({kPointsPerArc + 1, a});
  return image.Build();
}

// What another process does to the file, in a child of the test.
using Change = std::function<void(const std::string& path, const Bytes& original)>;

void WriteAll(int fd, const std::vector<uint8_t>& bytes, off_t at) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (n <= 0) _exit(2);
    done += static_cast<size_t>(n);
  }
}

void Truncate(const std::string& path, const Bytes& original) {
  if (truncate(path.c_str(), static_cast<off_t>(original.size() / 3)) != 0) _exit(2);
}

// Same size, same head: the bytes behind the fixed area reversed.
void Scramble(const std::string& path, const Bytes& original) {
  std::vector<uint8_t> tail(original.data().begin() + 4096, original.data().end());
  for (size_t i = 0; i < tail.size(); ++i) tail[i] = static_cast<uint8_t>(tail[i] ^ 0x5a);
  int fd = open(path.c_str(), O_WRONLY);
  if (fd < 0) _exit(2);
  WriteAll(fd, tail, 4096);
  close(fd);
}

// Another valid file of the same size and layout written over it, as a
// writer creating the file anew does: truncated, then written.
void Rewrite(const std::string& path, const Bytes&) {
  int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) _exit(2);
  WriteAll(fd, PolygonFile(0.5).data(), 0);
  close(fd);
}

void InChildProcess(const Change& change, const std::string& path, const Bytes& original) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    change(path, original);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// An arc or polygon read after the change: the original points, or -9983
// with the reason recorded.
template <typename Read>
void ExpectOriginalOrDamaged(Read read, int arc, int* failures, const std::string& what) {
  auto g = NewGeometry();
  MapGis::ClearLastError();
  MapGisLong result = read(g.get());
  if (result == MapGis::kSuccess) {
    ASSERT_EQ(g->pointCount, kPointsPerArc) << what;
    for (int k = 0; k < kPointsPerArc; k += 997) {
      ASSERT_EQ(g->x[k], XOf(arc, k, 0.0)) << what << ", point " << k;
      ASSERT_EQ(g->y[k], static_cast<double>(k)) << what << ", point " << k;
    }
    return;
  }
  ++*failures;
  EXPECT_EQ(result, MapGis::kOutOfRange) << what;
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kDamagedFile)
      << what << ": " << MapGis::LastErrorMessage();
}

template <typename Reader>
class ChangingFile : public ::testing::Test {};
TYPED_TEST_SUITE(ChangingFile, AllReaders, AllReaderNames);

TYPED_TEST(ChangingFile, ReadsOnlyTheFileItOpenedOrFailsAsDamaged) {
  const struct {
    const char* name;
    Change change;
  } kChanges[] = {{"truncated", Truncate}, {"scrambled", Scramble}, {"rewritten", Rewrite}};
  const Bytes original = PolygonFile(0.0);
  for (const auto& c : kChanges) {
    TempFile file("changing.WP");
    file.Write(original);
    // Changes within the file system's clock tick of the last write would
    // leave the time of change as it was: date the file back.
    struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.narrowPath().c_str(), past, 0), 0);

    TypeParam reader;
    ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess) << c.name;
    auto firstArc = NewGeometry(), firstPolygon = NewGeometry();
    ASSERT_EQ(reader.ReadArcInfo(0, nullptr, firstArc.get()), MapGis::kSuccess) << c.name;
    ASSERT_EQ(reader.ReadPolygonInfo(0, nullptr, firstPolygon.get()), MapGis::kSuccess) << c.name;

    InChildProcess(c.change, file.narrowPath(), original);

    int failures = 0;
    for (int i = 1; i < kArcs; ++i) {
      const std::string where = std::string(c.name) + ", feature " + std::to_string(i);
      ExpectOriginalOrDamaged([&](MapGis::Geometry* g) { return reader.ReadArcInfo(i, nullptr, g); }, i + 1,
                              &failures, where + " as an arc");
      ExpectOriginalOrDamaged([&](MapGis::Geometry* g) { return reader.ReadPolygonInfo(i, nullptr, g); }, i + 1,
                              &failures, where + " as a polygon");
    }
    // The reader held less than the file: it went back to the file and noticed.
    EXPECT_GT(failures, 0) << c.name;
    reader.Close();
    // Opened again, the file reads as what it is now.
    ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess) << c.name;
  }
}

}  // namespace

#endif
