#include "writer/replacement.h"

#include <new>

#include "platform/atomic_replace.h"
#include "platform/last_error.h"
#include "terralith/errors.h"
#include "terralith/results.h"

namespace terralith::writer {

namespace tp = terralith::platform;

namespace {

// Names tried for the new file before a Create gives up: another writer of
// this process may have taken one (a table without exclusive creates gives
// no such refusal).
constexpr int kNameAttempts = 100;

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

void RecordCannotCreate(const WriterState& state) {
  const int code = MapGis::LastErrorSystemCode();
  if (code == 0) return;
  try {
    tp::RecordSystemErrorCode(tp::DescribePath("cannot create", state.path).c_str(), code);
  } catch (const std::bad_alloc&) {
    // The table's record, which names the new file, stays.
  }
}

MapGisLong CheckTarget(WriterState& state) {
  try {
    if (state.access->replace == nullptr || state.access->remove == nullptr) {
      tp::RecordError(MapGis::ErrorCategory::kFileSystem, "%s: the file access cannot replace files",
                      tp::DescribePath("cannot replace", state.path).c_str());
      return MapGis::kCannotOpen;
    }
    switch (tp::PlanReplacement(state.path, &state.replacedPath)) {
      case tp::ReplaceWay::kRefused: return MapGis::kCannotOpen;
      case tp::ReplaceWay::kInPlace: state.replacing = false; return MapGis::kSuccess;
      case tp::ReplaceWay::kReplace: state.replacing = true; return MapGis::kSuccess;
    }
    return MapGis::kCannotOpen;
  } catch (const std::bad_alloc&) {
    return MapGis::kOutOfMemory;
  }
}

MapGisLong BeginReplacement(WriterState& state) {
  return WithoutThrowing(state, [&] {
    // The new file goes where the writer's files go, also when this runs in
    // a Flush outside the scope of the host's table.
    MapGis::FileAccessScope scope(state.access);
    tp::RemoveLeftoverReplacements(state.replacedPath);
    for (int attempt = 1;; ++attempt) {
      const std::wstring path = tp::NextReplacementPath(state.replacedPath);
      if (state.file.CreateNew(path.c_str())) {
        state.replacementPath = path;
        break;
      }
      if (attempt == kNameAttempts || !tp::LastErrorIsFileExists()) {
        RecordCannotCreate(state);
        return MapGis::kCannotOpen;
      }
    }
    // The replaced file keeps the permissions it had; the umask already
    // narrowed those of a file that is new.
    tp::CopyPermissions(state.replacedPath, state.replacementPath);
    return MapGis::kSuccess;
  });
}

MapGisLong FinishReplacement(WriterState& state) {
  return WithoutThrowing(state, [&] {
    if (!state.file.Sync()) {  // the table recorded why
      DiscardReplacement(state);
      return MapGis::kOutOfRange;
    }
    // Closed before the rename: Windows renames no file that is open.
    state.file.Close();
    if (!tp::PutFileInPlace(state.access, state.replacementPath.c_str(), state.replacedPath.c_str())) {
      // The host keeps what it collected and may flush again once the target
      // is free; a new file is made then.
      DiscardReplacement(state);
      return MapGis::kCannotOpen;
    }
    state.replacementPath.clear();
    return MapGis::kSuccess;
  });
}

void DiscardReplacement(WriterState& state) {
  state.file.Close();
  if (!state.replacementPath.empty()) {
    const tp::KeptLastError kept;
    try {
      tp::RemoveFile(state.access, state.replacementPath.c_str());
    } catch (const std::bad_alloc&) {
      // Stays, as a new file that cannot be removed does: a Create of the
      // path once this process has ended removes it.
    }
  }
  state.replacementPath.clear();
}

}  // namespace terralith::writer
