#include "writer/replacement.h"

#include <new>

#include "platform/atomic_replace.h"
#include "platform/last_error.h"
#include "terralith/results.h"

namespace terralith::writer {

namespace tp = terralith::platform;

namespace {

// The paths and messages of the replace are strings: memory that runs out
// while they are made gives -9999, never an exception through the writer.
template <typename Step>
MapGisLong WithoutThrowing(WriterState& state, Step step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    DiscardReplacement(state);
    tp::RecordError(MapGis::ErrorCategory::kMemory, "no memory for the names of the replace");
    return MapGis::kOutOfMemory;
  }
}

}  // namespace

MapGisLong CheckTarget(const WriterState& state) {
  try {
    return tp::CheckReplaceable(state.path) ? MapGis::kSuccess : MapGis::kCannotOpen;
  } catch (const std::bad_alloc&) {
    return MapGis::kOutOfMemory;
  }
}

MapGisLong BeginReplacement(WriterState& state) {
  return WithoutThrowing(state, [&] {
    tp::RemoveLeftoverReplacements(state.path);
    std::wstring created;
    if (!tp::CreateReplacementFile(state.path, &created)) return MapGis::kCannotOpen;
    state.replacementPath = created;
    if (!state.file.OpenForUpdate(created.c_str())) {
      tp::RecordSystemError(tp::DescribePath("cannot open", created).c_str());
      DiscardReplacement(state);
      return MapGis::kCannotOpen;
    }
    return MapGis::kSuccess;
  });
}

MapGisLong FinishReplacement(WriterState& state) {
  return WithoutThrowing(state, [&] {
    if (!state.file.Sync()) {
      tp::RecordSystemError(tp::DescribePath("cannot put on stable storage", state.replacementPath).c_str());
      DiscardReplacement(state);
      return MapGis::kOutOfRange;
    }
    // Closed before the rename: Windows renames no file that is open.
    state.file.Close();
    if (!tp::ReplaceFileWith(state.replacementPath, state.path)) {
      // The host keeps what it collected and may flush again once the target
      // is free; a new file is made then.
      DiscardReplacement(state);
      return MapGis::kCannotOpen;
    }
    state.replacementPath.clear();
    return tp::SyncFolderOf(state.path) ? MapGis::kSuccess : MapGis::kOutOfRange;
  });
}

void DiscardReplacement(WriterState& state) {
  state.file.Close();
  try {
    if (!state.replacementPath.empty()) tp::RemoveFile(state.replacementPath);
  } catch (const std::bad_alloc&) {
    // The new file stays; a Create of the path once this process has ended
    // removes it.
  }
  state.replacementPath.clear();
}

}  // namespace terralith::writer
