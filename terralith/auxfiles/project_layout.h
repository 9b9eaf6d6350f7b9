#ifndef TERRALITH_AUXFILES_PROJECT_LAYOUT_H
#define TERRALITH_AUXFILES_PROJECT_LAYOUT_H

// Where the parts of a project file lie.

#include <stddef.h>
#include <stdint.h>

#include "terralith/project.h"

namespace terralith::auxfiles {

constexpr int32_t kProjectVersion = 9;
constexpr int64_t kVersionOffset = 8;
constexpr int64_t kProjectHeadOffset = 12;
// A load reads the head as far as the end of its projection; the 128 reserved
// bytes behind it are not loaded.
constexpr size_t kLoadedHeadBytes = offsetof(MapGis::PROJECTHEAD, reserved973);
// The first byte behind the head: items that start earlier would overwrite it.
constexpr int64_t kBehindHead = kProjectHeadOffset + static_cast<int64_t>(sizeof(MapGis::PROJECTHEAD));

static_assert(kLoadedHeadBytes == 973 && kBehindHead == 1113, "project file layout");

}  // namespace terralith::auxfiles

#endif
