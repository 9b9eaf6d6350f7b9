#ifndef TERRALITH_RESULTS_H
#define TERRALITH_RESULTS_H

/* The one table of result codes: 99999 on success, a negative code otherwise. */

namespace MapGis {

enum ResultCode : int {
  kSuccess = 99999,
  kPartlyStored = -9969,      // the writer stored only part of a geometry
  kBadArcList = -9979,        // a polygon's arc list is empty or malformed
  kNoTable = -9980,           // attribute table missing or unrecognised, field index outside it
  kDeleted = -9981,           // the record asked for is deleted
  kProjectNotSaved = -9982,   // a project file was not saved
  kOutOfRange = -9983,        // index out of range, call does not fit the kind, read/write failed
  kCannotOpen = -9996,        // file cannot be opened or created, or its directory exceeds the limits
  kBadSignature = -9997,      // signature does not match the kind, or kind not supported
  kOutOfMemory = -9999,
  kBadHead = -10000,          // reserved word not zero; polygon points overflow; assembly failed
};

}  // namespace MapGis

#endif
