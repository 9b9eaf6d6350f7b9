#ifndef TERRALITH_WRITER_REPLACEMENT_H
#define TERRALITH_WRITER_REPLACEMENT_H

// The writer's side of the atomic replace: the file being written is a new
// one beside the target (platform/atomic_replace.h), and a successful Flush
// puts it in the target's place. At any failure the new file is removed and
// the target is left as it was. Every step on the new file goes through the
// file table that Create took (WriterState::access).

#include "terralith/types.h"
#include "writer/writer_state.h"

namespace terralith::writer {

// The look at the target that Create makes before anything is written: it
// sets state.replacing (false for a target written in place: a device, a
// pipe, a dangling link) and state.replacedPath. 99999, or -9996 with the
// last error recorded (also for a file table that cannot replace or remove
// files).
MapGisLong CheckTarget(WriterState& state);
// Removes what crashed writers left of the target, makes the new file and
// opens it as the writer's file: 99999, or -9996 (the reason names the
// target).
MapGisLong BeginReplacement(WriterState& state);
// Puts the written new file on stable storage and in the target's place:
// 99999; -9983 when the file could not be put on stable storage, -9996 when
// the rename was refused (the target stays as it was, and the new file is
// removed).
MapGisLong FinishReplacement(WriterState& state);
// Closes and removes the new file, if there is one; the last error stays.
void DiscardReplacement(WriterState& state);
// "cannot create '<target>'" with the reason the table gave for the failure
// just met, when it gave a system's reason; the table's own record when not.
void RecordCannotCreate(const WriterState& state);

}  // namespace terralith::writer

#endif
