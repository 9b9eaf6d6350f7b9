#ifndef TERRALITH_BENCH_FULL_READ_H
#define TERRALITH_BENCH_FULL_READ_H

/* A full read of a MapGIS file as a converting host makes it: every feature's
 * record and geometry (and a point's note text), then every value of every
 * field of its attribute record, each through the typed read of the field's
 * type. The same steps for the three readers; only their count operations
 * differ. Returns a checksum of what was handed out, so that nothing is
 * optimised away, or -1 when the file cannot be read. */

#include <string>

#include "dataset.h"

namespace bench {

enum class ReaderKind { kPlain, kBuffered, kInMemory };
const char* ReaderName(ReaderKind reader);

double FullRead(ReaderKind reader, Kind kind, const std::wstring& path, int* features);

}  // namespace bench

#endif
