#ifndef TERRALITH_AUXFILES_BASE_INKS_H
#define TERRALITH_AUXFILES_BASE_INKS_H

#include "terralith/colorlib.h"

namespace terralith::auxfiles {

// A colour record weighs 28 base inks and the head holds 36; a head that claims
// more takes part with the 28 that a colour can weigh, and one that claims a
// negative number with none.
inline int UsableBaseInks(const MapGis::COLORLIB_HEAD& head) {
  constexpr int kWeights = static_cast<int>(sizeof(MapGis::MAPGIS_Color::weight));
  return head.baseInkCount < 0 ? 0 : head.baseInkCount > kWeights ? kWeights : head.baseInkCount;
}

}  // namespace terralith::auxfiles

#endif
