#include "writer/replacement.h"

#include "platform/atomic_replace.h"
#include "platform/last_error.h"
#include "terralith/results.h"

namespace terralith::writer {

namespace tp = terralith::platform;

MapGisLong CheckTarget(const WriterState& state) {
  return tp::CheckReplaceable(state.path) ? MapGis::kSuccess : MapGis::kCannotOpen;
}

MapGisLong BeginReplacement(WriterState& state) {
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
}

MapGisLong FinishReplacement(WriterState& state) {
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
}

void DiscardReplacement(WriterState& state) {
  state.file.Close();
  if (!state.replacementPath.empty()) tp::RemoveFile(state.replacementPath);
  state.replacementPath.clear();
}

}  // namespace terralith::writer
