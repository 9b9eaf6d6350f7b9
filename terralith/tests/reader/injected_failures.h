#ifndef TERRALITH_TESTS_READER_INJECTED_FAILURES_H
#define TERRALITH_TESTS_READER_INJECTED_FAILURES_H

// Running a reader's scenario with each of its reads, then each of its
// allocations, made to fail in turn: every failure must be reported, and the
// same reader must then do the scenario as if nothing had happened.

#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <sstream>
#include <string>

#include "fixture.h"
#include "platform/fault_injection.h"
#include "reader_test_support.h"
#include "terralith/geometry.h"
#include "terralith/results.h"
#include "vector_file_image.h"

namespace terralith::testing {

// What a scenario produced: its result and a digest of everything it handed out.
struct Outcome {
  MapGisLong result;
  std::string digest;
};

inline std::string Digest(const MapGis::Geometry& g) {
  std::ostringstream out;
  out << g.shapeType << '|' << g.partCount << '|' << g.pointCount << '|';
  for (int k = 0; k < g.partCount && g.partStart != nullptr && g.partType != nullptr; ++k) {
    out << g.partStart[k] << ':' << g.partType[k] << ',';
  }
  for (int k = 0; k < g.pointCount && g.x != nullptr && g.y != nullptr; ++k) {
    out << g.x[k] << ' ' << g.y[k] << ',';
  }
  return out.str();
}

inline std::string Digest(const void* bytes, size_t n) {
  std::ostringstream out;
  for (size_t b = 0; b < n; ++b) out << int(static_cast<const uint8_t*>(bytes)[b]) << '.';
  return out.str();
}

template <typename Reader>
struct Scenario {
  const char* name;
  std::function<VectorFileImage()> file;
  bool opensItself;
  // Runs on the reader (opened unless the scenario opens it itself) with a
  // geometry the harness made, so that a failed allocation hits the reader.
  std::function<Outcome(Reader&, const wchar_t* path, MapGis::Geometry*)> run;
};

// Makes the n-th read (then the n-th allocation) of the scenario fail, for
// n = 1, 2, ... until the scenario no longer reaches the failure.
template <typename Reader>
void ExpectFailuresReportedAndRecovered(const Scenario<Reader>& s) {
  namespace tp = terralith::platform;
  TempFile file("faults.bin");
  s.file().WriteTo(file);
  auto g = NewGeometry();
  Reader clean;
  if (!s.opensItself) {
    ASSERT_EQ(clean.Open(file.path()), MapGis::kSuccess) << s.name;
  }
  Outcome expected = s.run(clean, file.path(), g.get());
  MapGis::EmptyGeometry(g.get());
  ASSERT_EQ(expected.result, MapGis::kSuccess) << s.name;

  for (tp::FaultKind kind : {tp::FaultKind::kRead, tp::FaultKind::kAlloc}) {
    const char* kindName = kind == tp::FaultKind::kRead ? "read" : "allocation";
    unsigned failures = 0;
    unsigned nth = 1;
    for (; nth < 100; ++nth) {
      Reader reader;
      if (!s.opensItself) {
        ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
      }
      tp::InjectFault(kind, nth);
      Outcome got = s.run(reader, file.path(), g.get());
      tp::ClearFaults();
      MapGis::EmptyGeometry(g.get());
      if (got.result == expected.result && got.digest == expected.digest) break;  // nothing failed
      ++failures;
      EXPECT_NE(got.result, MapGis::kSuccess) << s.name << ": " << kindName << " " << nth << " unreported";
      Outcome again = s.run(reader, file.path(), g.get());
      MapGis::EmptyGeometry(g.get());
      EXPECT_EQ(again.result, expected.result) << s.name << ": after " << kindName << " " << nth;
      EXPECT_EQ(again.digest, expected.digest) << s.name << ": after " << kindName << " " << nth;
    }
    EXPECT_LT(nth, 100u) << s.name << ": " << kindName;
    if (kind == tp::FaultKind::kRead) {
      EXPECT_GT(failures, 0u) << s.name << ": no read was ever made";
    }
  }
}

}  // namespace terralith::testing

#endif
