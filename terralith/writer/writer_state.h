#ifndef TERRALITH_WRITER_WRITER_STATE_H
#define TERRALITH_WRITER_WRITER_STATE_H

// What a MapGis_Writer holds between Create and Close: the file, its fixed
// area and directory, the collected features and the attribute table.

#include <stdint.h>

#include <string>

#include "platform/file.h"
#include "writer/attribute_table.h"
#include "writer/collected_features.h"
#include "writer/fixed_area.h"

namespace terralith::writer {

class WriterState {
 public:
  // A writer without state is idle; so is one whose state holds only its
  // settings (kIdle), before its first Create or after Close. Collecting:
  // features and attributes are taken and Flush writes them.
  enum class Phase { kIdle, kCollecting };

  bool collecting() const { return phase == Phase::kCollecting; }
  uint16_t kind() const { return fixed.head.kind; }

  Phase phase = Phase::kIdle;
  platform::File file;
  std::wstring path;     // a later Flush creates the file anew from it
  bool flushed = false;  // Flush has written the file once
  bool arcTopology = false;  // Flush fills the arc topology section of a polygon file
  // A setting of the writer, kept from one Create to the next: Create leaves
  // the target alone and writes into a new file beside it, which Flush puts
  // in the target's place.
  bool atomicReplace = false;
  bool replacing = false;        // this file is written so (atomicReplace at its Create)
  std::wstring replacedPath;     // the file the new one replaces: the target, or where its link leads
  std::wstring replacementPath;  // the new file while it exists; empty otherwise
  // The file table in force at Create: every file of this Create, a new file
  // of a later Flush among them, goes through it.
  const terralith_file_access* access = nullptr;
  FixedArea fixed;
  CollectedFeatures features;
  AttributeTable table;
};

}  // namespace terralith::writer

#endif
