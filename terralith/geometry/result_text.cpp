// The messages behind the result codes, one per code of the table.
#include "terralith/results.h"

namespace MapGis {

// Turns a result code into a fixed English message with a single switch and no state; each result
// is a string literal, so it stays valid throughout and the caller must neither free nor modify
// it.
const char* ResultText(MapGisLong code) {
  switch (code) {
    case kSuccess: return "success";
    case kPartlyStored: return "the feature was stored only in part, or changed";
    case kBadArcList: return "a polygon's arc list is empty or malformed";
    case kNoTable: return "no attribute table, or the field is outside it";
    case kDeleted: return "the record is deleted";
    case kProjectNotSaved: return "the project file was not saved";
    case kOutOfRange: return "index out of range, call does not fit the file, or the file is damaged";
    case kCannotOpen: return "the file cannot be opened or created";
    case kBadSignature: return "not a file of this kind, or the kind is not supported";
    case kOutOfMemory: return "out of memory";
    case kBadHead: return "the file's head or a polygon's rings are malformed";
    // Any value without its own case ends here, so callers never receive null.
    default: return "unknown result code";
  }
}

}  // namespace MapGis
