#ifndef TERRALITH_WRITER_REPLACEMENT_H
#define TERRALITH_WRITER_REPLACEMENT_H

// The writer's side of the atomic replace: the file being written is a new
// one beside the target (platform/atomic_replace.h), and a successful Flush
// puts it in the target's place. At any failure the new file is removed and
// the target is left as it was.

#include "terralith/types.h"
#include "writer/writer_state.h"

namespace terralith::writer {

// The checks of the target that Create makes before anything is written:
// 99999, or -9996 with the last error recorded.
MapGisLong CheckTarget(const WriterState& state);
// Removes what crashed writers left of the target, makes the new file and
// opens it as the writer's file: 99999, or -9996.
MapGisLong BeginReplacement(WriterState& state);
// Puts the written new file on stable storage and in the target's place,
// then its folder on stable storage: 99999; -9983 when the file or its
// folder could not be put on stable storage, -9996 when the rename was
// refused (the target stays as it was, and the new file is removed).
MapGisLong FinishReplacement(WriterState& state);
// Closes and removes the new file, if there is one.
void DiscardReplacement(WriterState& state);

}  // namespace terralith::writer

#endif
