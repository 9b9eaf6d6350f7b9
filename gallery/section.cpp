// The registry of gallery sections.
#include "section.h"

#include <algorithm>
#include <utility>

namespace {

// Collects section factories during static initialisation and later builds the sections from them;
// the function-local static exists from the first call, whichever file registers first.
std::vector<std::pair<int, GallerySectionFactory>>& Registry() {
  static std::vector<std::pair<int, GallerySectionFactory>> registry;
  return registry;
}

}  // namespace

bool RegisterGallerySection(int order, GallerySectionFactory factory) {
  Registry().emplace_back(order, factory);
  return true;
}

std::vector<std::unique_ptr<GallerySection>> MakeGallerySections() {
  // Sorts a copy, so the registry keeps its registration order.
  std::vector<std::pair<int, GallerySectionFactory>> ordered = Registry();
  // Sections of equal order stay as registered, which across files follows the unspecified
  // initialisation order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::unique_ptr<GallerySection>> sections;
  for (const auto& entry : ordered) sections.push_back(entry.second());
  return sections;
}
