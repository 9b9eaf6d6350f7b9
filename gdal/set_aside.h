#ifndef TERRALITH_GDAL_SET_ASIDE_H
#define TERRALITH_GDAL_SET_ASIDE_H

// GDAL deletes whatever is at a target before it asks a driver to create a
// dataset there: its Create runs the Delete of the driver that recognises
// the old file. A MapGIS file at the target would then be gone even when
// the write fails at its first step (a layer of another kind, a bad
// option). So the driver's Delete moves the file aside, under a hidden name
// beside it; a Create of the same path that follows on the same thread puts
// it back and leaves it to the writer to replace once the new file is
// complete. A file set aside that no Create takes back is removed by the
// thread's next open, create or delete, and at exit.

#include <string>

namespace mapgis_ogr {

// Moves the file at path aside; false (reported) when it cannot be moved.
bool SetAside(const std::string& path);
// Puts back the file this thread set aside for path, when there is one.
void TakeBack(const std::string& path);
// Removes the files this thread set aside and did not take back.
void RemoveSetAside();

}  // namespace mapgis_ogr

#endif
