// Every write, short write and allocation of a Flush of each kind failing in
// turn: Flush reports it, the writer flushes the same file once the faults
// stop, and no failed position leaves a file that opens as a good one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture.h"
#include "sample_files.h"
#include "scratch_folder.h"
#include "sweep.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "terralith/reader.h"
#include "terralith/writer.h"
#include "torn_file_check.h"

namespace terralith::testing {
namespace {

namespace tp = terralith::platform;

// Sweep walks the kinds in this order, size queries included, and keeps its default limit on
// positions. A struck Flush may end in any of the three codes whatever the kind; that the failure
// matches its kind is checked through the last error category instead.
const SweepOptions kWriteFaults = {
    {tp::FaultKind::kWrite, tp::FaultKind::kShortWrite, tp::FaultKind::kAlloc, tp::FaultKind::kSeek},
    {MapGis::kOutOfRange, MapGis::kOutOfMemory, MapGis::kCannotOpen}};

// Runs as part of afterFailure, once Sweep has cleared the faults, so a refusal comes from the
// file itself and not from an injected fault. The && stops at the first reader that opens the
// file, and the result is then false.
bool RefusedByEveryReader(const wchar_t* path) {
  MapGis::MapGis_Reader plain;
  MapGis::MapGis_FastReader held;
  MapGis::MapGis_MemReader mem;
  return plain.Open(path) != MapGis::kSuccess && held.Open(path) != MapGis::kSuccess &&
         mem.Open(path) != MapGis::kSuccess;
}

// Members are destroyed in reverse order, so the writer goes before the file it writes to.
struct Subject {
  explicit Subject(const std::string& tag) : file(tag) {}
  TempFile file;
  MapGis::MapGis_Writer writer;
  std::vector<uint8_t> before;  // what the path held when the swept Flush began
};

// Create, the sample features and values of the kind (with the arcs'
// topology when asked), `earlierFlushes` Flushes with one more feature after
// each; then the swept Flush and Close.
Walk FlushWalk(int kind, int earlierFlushes, bool topology) {
  // The lambdas below outlive this function and share the one Subject; each run of the sweep gets
  // its own.
  auto s = std::make_shared<Subject>("flush-sweep.w");
  Walk walk;
  // Runs before the fault is armed, so position 1 is the first operation of the swept Flush. A
  // failed ASSERT leaves only this lambda; the calls still run.
  walk.prepare = [s, kind, earlierFlushes, topology] {
    ASSERT_EQ(s->writer.Create(s->file.path(), kind), MapGis::kSuccess);
    // Has to follow Create, which turns topology off again.
    if (topology) {
      ASSERT_EQ(s->writer.SetArcTopology(true), MapGis::kSuccess);
    }
    FillSample(s->writer, kind);
    // With earlierFlushes 0 the swept Flush is the writer's first. With 1, the point at x = 100
    // and the value in record 8 come after the first Flush, so the swept one is the first to run
    // with them.
    for (int n = 0; n < earlierFlushes; ++n) {
      ASSERT_EQ(s->writer.Flush(), MapGis::kSuccess);
      MapGis::MAPGIS_PntInfo point{};
      point.status = 1;
      point.x = 100 + n;
      if (kind == MapGis::kPointFile) s->writer.AddPointInfo(point, nullptr, "added");
      s->writer.WriteLongAttribute(8 + n, 3, 1234);
    }
    s->before = s->file.Read();
  };
  walk.calls.push_back({"Flush",
                        [s] {
                          // The digest is the whole file in hex. A Flush that reports success over
                          // wrong bytes therefore differs from the reference and fails, as
                          // kSuccess is not among the failure codes. Sweep flushes again after the
                          // fault, and that must give the same bytes too.
                          const MapGisLong result = s->writer.Flush();
                          const std::vector<uint8_t> bytes = s->file.Read();
                          return CallOutcome{result, Digest().Bytes(bytes.data(), bytes.size()).str()};
                        },
                        false,
                        [s](const std::string& where) {
                          ExpectOldOrRefused(s->file, s->before, RefusedByEveryReader, where);
                        }});
  walk.calls.push_back(
      {"Close", [s] {
         // The result is fixed at kSuccess, so a fault that strikes here passes only when the file
         // still equals the reference.
         s->writer.Close();
         const std::vector<uint8_t> bytes = s->file.Read();
         return CallOutcome{MapGis::kSuccess, Digest().Bytes(bytes.data(), bytes.size()).str()};
       }});
  return walk;
}

TEST(WriterFaultSweep, EveryFailedFlushIsReportedAndLeavesNoFileThatOpens) {
  const struct {
    int kind;
    bool topology;
  } files[] = {{MapGis::kLineFile, false},
               {MapGis::kPointFile, false},
               {MapGis::kPolygonFile, false},
               {MapGis::kPolygonFile, true},
               {MapGis::kTableFile, false}};
  for (const auto& f : files) {
    for (int earlier : {0, 1}) {
      const std::string what = "kind " + std::to_string(f.kind) + (f.topology ? " with topology" : "") +
                               (earlier ? ", second Flush" : ", first Flush");
      const unsigned swept = Sweep(
          what, [&] { return FlushWalk(f.kind, earlier, f.topology); }, kWriteFaults);
      // Zero positions would mean that no fault ever struck and the sweep proved nothing.
      EXPECT_GT(swept, 0u) << what;
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// The same Flush with atomic replace, over a good file of another kind at the
// path: wherever a fault strikes, the path holds that file byte for byte and
// the folder holds nothing else.
struct ReplacingSubject {
  // Declared before the writer so that the folder outlives it.
  ScratchFolder folder{"atomic-sweep"};
  MapGis::MapGis_Writer writer;
  std::vector<uint8_t> before;
  std::vector<uint8_t> Target() const { return folder.Read("target.w"); }
};

Walk AtomicFlushWalk(int kind, int earlierFlushes) {
  auto s = std::make_shared<ReplacingSubject>();
  Walk walk;
  walk.prepare = [s, kind, earlierFlushes] {
    const std::vector<SampleFile> samples = WrittenSamples();
    // Guards the front() below, which needs at least one sample.
    ASSERT_FALSE(samples.empty());
    s->folder.Write("target.w", samples.front().bytes);
    ASSERT_EQ(s->writer.SetAtomicReplace(true), MapGis::kSuccess);
    ASSERT_EQ(s->writer.Create(s->folder.Path("target.w").c_str(), kind), MapGis::kSuccess);
    FillSample(s->writer, kind);
    for (int n = 0; n < earlierFlushes; ++n) {
      ASSERT_EQ(s->writer.Flush(), MapGis::kSuccess);
      s->writer.WriteLongAttribute(8 + n, 3, 1234);
    }
    // The sample's bytes when earlierFlushes is 0, otherwise what the earlier Flush put in their
    // place.
    s->before = s->Target();
  };
  auto onlyTheTarget = [s](const std::string& where) {
    EXPECT_EQ(s->folder.Names(), std::vector<std::string>{"target.w"}) << where;
  };
  walk.calls.push_back({"Flush",
                        [s] {
                          const MapGisLong result = s->writer.Flush();
                          const std::vector<uint8_t> bytes = s->Target();
                          return CallOutcome{result, Digest().Bytes(bytes.data(), bytes.size()).str()};
                        },
                        false,
                        [s, onlyTheTarget](const std::string& where) {
                          // Stricter than FlushWalk: a changed file fails even if every reader
                          // refuses it. This runs before Flush is made again, so the failed Flush
                          // itself must have removed whatever it put beside the target.
                          EXPECT_TRUE(s->Target() == s->before) << where << ": the old file changed";
                          onlyTheTarget(where);
                        }});
  walk.calls.push_back(
      {"Close", [s, onlyTheTarget] {
         // The folder is checked in every run, the reference run included, and not only after a
         // failure.
         s->writer.Close();
         onlyTheTarget("after Close");
         const std::vector<uint8_t> bytes = s->Target();
         return CallOutcome{MapGis::kSuccess, Digest().Bytes(bytes.data(), bytes.size()).str()};
       }});
  return walk;
}

TEST(WriterFaultSweep, EveryFailedAtomicFlushLeavesTheOldFileAndNoStrayFiles) {
  for (int kind : {MapGis::kLineFile, MapGis::kPointFile, MapGis::kPolygonFile, MapGis::kTableFile}) {
    for (int earlier : {0, 1}) {
      const std::string what =
          "atomic, kind " + std::to_string(kind) + (earlier ? ", second Flush" : ", first Flush");
      const unsigned swept = Sweep(
          what, [&] { return AtomicFlushWalk(kind, earlier); }, kWriteFaults);
      EXPECT_GT(swept, 0u) << what;
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace terralith::testing
