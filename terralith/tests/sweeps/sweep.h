#ifndef TERRALITH_TESTS_SWEEPS_SWEEP_H
#define TERRALITH_TESTS_SWEEPS_SWEEP_H

// Fault sweeps: a walk (a sequence of calls on one object, made afresh for
// every run) is run once without faults for its reference outcomes, then once
// for every position k with the k-th read, write, size query, short write or
// allocation failing, until the walk makes fewer than k of them. For every k:
// - the call in which the fault struck reports a documented failure code, or
//   hands out exactly what it hands out without the fault;
// - the same call made again once the faults stop gives its reference outcome;
// - every later call of the walk gives its reference outcome (the object is
//   still usable and lost nothing it held);
// - a check of the walk's own (what the file at the path holds) passes.
// Leaks on any of these paths are found by LeakSanitizer at exit.

#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/fault_injection.h"
#include "terralith/errors.h"
#include "terralith/geometry.h"
#include "terralith/results.h"
#include "terralith/types.h"

namespace terralith::testing {

// What one call gave: its result code and a digest of what it handed out.
// Calls that have no result code (attribute values) give kSuccess, and put
// kFailureForm in the digest for each value that came out as the documented
// failure value (zero, an empty text, a null pointer).
struct CallOutcome {
  MapGisLong result = MapGis::kSuccess;
  std::string digest;
  bool operator==(const CallOutcome& o) const { return result == o.result && digest == o.digest; }
};

constexpr char kFailureForm[] = "~";

struct Call {
  Call(std::string name, std::function<CallOutcome()> run, bool silent = false,
       std::function<void(const std::string&)> afterFailure = {})
      : name(std::move(name)), run(std::move(run)), silent(silent), afterFailure(std::move(afterFailure)) {}
  std::string name;
  std::function<CallOutcome()> run;
  // A call without a result code: a struck fault may turn any of its values
  // into the failure form, and no others.
  bool silent = false;
  // Runs after the call failed for a fault (before it is made again): what
  // the call must leave behind when it fails, such as the file at the path.
  std::function<void(const std::string& where)> afterFailure;
};

struct Walk {
  // Runs before the faults are armed: what the walk needs and does not sweep.
  std::function<void()> prepare;
  std::vector<Call> calls;
};

struct SweepOptions {
  std::initializer_list<platform::FaultKind> kinds;
  std::set<MapGisLong> failureCodes;
  unsigned limit = 20000;  // a walk that makes more operations than this is a fault of its own
};

// The category of the last error that a fault of the kind leaves.
inline MapGis::ErrorCategory CategoryOf(platform::FaultKind kind) {
  return kind == platform::FaultKind::kAlloc ? MapGis::ErrorCategory::kMemory : MapGis::ErrorCategory::kFileSystem;
}

inline const char* KindName(platform::FaultKind kind) {
  switch (kind) {
    case platform::FaultKind::kRead:
      return "read";
    case platform::FaultKind::kWrite:
      return "write";
    case platform::FaultKind::kAlloc:
      return "allocation";
    case platform::FaultKind::kSeek:
      return "size query";
    case platform::FaultKind::kShortWrite:
      return "short write";
  }
  return "?";
}

// Empty when every value of `got` equals the one of `expected` or is the
// failure form (values are separated by '|'); otherwise the first that is not.
inline std::string NotFailureForms(const std::string& got, const std::string& expected) {
  auto split = [](const std::string& s) {
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    return parts;
  };
  const std::vector<std::string> g = split(got), e = split(expected);
  if (g.size() != e.size()) return "a different number of values";
  for (size_t i = 0; i < g.size(); ++i) {
    if (g[i] != e[i] && g[i] != kFailureForm)
      return "value " + std::to_string(i) + ": " + g[i] + " for " + e[i];
  }
  return std::string();
}

// Runs the sweep; `make` builds a fresh walk (with its own object) per run.
// Returns how many positions were swept, over all kinds.
inline unsigned Sweep(const std::string& what, const std::function<Walk()>& make,
                      const SweepOptions& options) {
  namespace tp = terralith::platform;
  tp::ClearFaults();
  std::vector<CallOutcome> reference;
  {
    Walk walk = make();
    if (walk.prepare) walk.prepare();
    for (Call& call : walk.calls) reference.push_back(call.run());
  }
  unsigned swept = 0;
  for (tp::FaultKind kind : options.kinds) {
    unsigned k = 1;
    for (; k <= options.limit; ++k) {
      Walk walk = make();
      if (walk.prepare) walk.prepare();
      tp::InjectFault(kind, k);
      bool struck = false;
      for (size_t i = 0; i < walk.calls.size(); ++i) {
        Call& call = walk.calls[i];
        MapGis::ClearLastError();
        const CallOutcome got = call.run();
        const std::string where =
            what + ": " + KindName(kind) + " " + std::to_string(k) + " failing, in " + call.name;
        if (struck || tp::FaultPending(kind)) {
          EXPECT_EQ(got.result, reference[i].result) << where;
          EXPECT_EQ(got.digest, reference[i].digest) << where;
          continue;
        }
        struck = true;
        tp::ClearFaults();
        if (!(got == reference[i])) {
          if (call.silent) {
            EXPECT_EQ(NotFailureForms(got.digest, reference[i].digest), "") << where;
          } else {
            EXPECT_TRUE(options.failureCodes.count(got.result) == 1)
                << where << ": result " << got.result << " (" << got.digest << ")";
            // The reason recorded beside the code is the fault's.
            EXPECT_EQ(MapGis::LastErrorCategory(), CategoryOf(kind))
                << where << ": " << MapGis::ErrorCategoryName(MapGis::LastErrorCategory()) << ", \""
                << MapGis::LastErrorMessage() << "\"";
            if (call.afterFailure) call.afterFailure(where);
          }
        }
        const CallOutcome again = call.run();
        EXPECT_EQ(again.result, reference[i].result) << where << ", made again";
        EXPECT_EQ(again.digest, reference[i].digest) << where << ", made again";
      }
      tp::ClearFaults();
      if (!struck) break;
      ++swept;
      if (::testing::Test::HasFailure()) return swept;  // one broken position tells enough
    }
    EXPECT_LE(k, options.limit) << what << ": " << KindName(kind) << " sweep did not end";
  }
  return swept;
}

/* ---- Digests of what the library hands out ---- */

class Digest {
 public:
  template <typename T>
  Digest& operator<<(const T& value) {
    out_ << value << '|';
    return *this;
  }
  static std::string Hex(const void* bytes, size_t n) {
    static const char kHex[] = "0123456789abcdef";
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    std::string text;
    for (size_t i = 0; i < n; ++i) {
      text += kHex[p[i] >> 4];
      text += kHex[p[i] & 15];
    }
    return text;
  }
  Digest& Bytes(const void* bytes, size_t n) {
    out_ << Hex(bytes, n) << '|';
    return *this;
  }
  template <typename R>
  Digest& Record(const R& r) {
    return Bytes(&r, sizeof r);
  }
  Digest& Geometry(const MapGis::Geometry& g) {
    out_ << g.shapeType << ':' << g.partCount << ':' << g.pointCount << ':';
    for (int k = 0; k < g.partCount && g.partStart != nullptr && g.partType != nullptr; ++k) {
      out_ << g.partStart[k] << '/' << g.partType[k] << ',';
    }
    for (int k = 0; k < g.pointCount && g.x != nullptr && g.y != nullptr; ++k) {
      out_ << g.x[k] << ' ' << g.y[k] << ',';
    }
    out_ << '|';
    return *this;
  }
  // A value that has a failure form: that form when it shows.
  template <typename T>
  Digest& Value(const T& value, bool isFailureForm) {
    if (isFailureForm) return *this << kFailureForm;
    std::ostringstream text;
    text << value;
    std::string escaped;
    for (char c : text.str()) escaped += c == '|' ? std::string("\\x7c") : std::string(1, c);
    return *this << escaped;
  }
  std::string str() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

// A geometry made by the test, released when the walk is.
struct OwnedGeometry {
  OwnedGeometry() : g(MapGis::CreateGeometry()) {}
  ~OwnedGeometry() { MapGis::DestroyGeometry(g); }
  OwnedGeometry(const OwnedGeometry&) = delete;
  OwnedGeometry& operator=(const OwnedGeometry&) = delete;
  MapGis::Geometry* g;
};

}  // namespace terralith::testing

#endif
