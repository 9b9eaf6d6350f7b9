#ifndef TERRALITH_TESTS_SWEEPS_TORN_FILE_CHECK_H
#define TERRALITH_TESTS_SWEEPS_TORN_FILE_CHECK_H

// The check that a failed write left no torn file: the path holds the bytes
// it held before, or a file that every reader of its kind refuses.

#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace terralith::testing {

// refusedByAll: true when every reader refuses the file at the path.
inline void ExpectOldOrRefused(const TempFile& file, const std::vector<uint8_t>& old,
                               const std::function<bool(const wchar_t*)>& refusedByAll,
                               const std::string& where) {
  if (file.Read() == old) return;
  EXPECT_TRUE(refusedByAll(file.path())) << where << ": the file changed and still opens";
}

}  // namespace terralith::testing

#endif
