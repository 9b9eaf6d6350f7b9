#ifndef TERRALITH_READER_NOTE_TEXTS_H
#define TERRALITH_READER_NOTE_TEXTS_H

/* The note texts of a point file. They live in the data section, which the
 * first request reads whole and holds; each text is then cut out of that
 * copy. Texts are 8-bit in the data's code page and handed out as stored. */

#include <stdint.h>

#include "reader/record_table.h"
#include "reader/vector_file.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

/* A host's buffer holds 260 bytes: a text and its terminating zero. */
constexpr int kMaxNoteLength = 259;

class NoteTexts {
 public:
  /* Copies the note of point into text, zero-terminated and cut to 259 bytes.
   * The data section is loaded first (-9983 when it cannot be read); a null
   * text then succeeds at once, and a point without a note (noteLength 0 or
   * less) leaves text as it was. A note outside the data section: -9983. */
  MapGisLong Get(VectorFile& file, const MapGis::MAPGIS_PntInfo& point, char* text);
  void Clear() { data_.Clear(); }

 private:
  RecordTable<uint8_t> data_;
};

}  // namespace terralith::reader

#endif
