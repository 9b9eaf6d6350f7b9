// The colour library: loads a colour library file and turns colour numbers
// into RGB.
#include <string.h>

#include <utility>

#include "auxfiles/base_inks.h"
#include "auxfiles/counted_block.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "platform/utf8_path.h"
#include "terralith/colorlib.h"
#include "terralith/colormodels.h"
#include "terralith/format.h"
#include "terralith/results.h"

namespace MapGis {

MapGis_ColorLib::MapGis_ColorLib() : head_(), colors_(nullptr) {}

MapGis_ColorLib::~MapGis_ColorLib() { Release(); }

MapGis_ColorLib::MapGis_ColorLib(MapGis_ColorLib&& other) noexcept
    : head_(std::exchange(other.head_, COLORLIB_HEAD())), colors_(std::exchange(other.colors_, nullptr)) {}

MapGis_ColorLib& MapGis_ColorLib::operator=(MapGis_ColorLib&& other) noexcept {
  if (this != &other) {
    Release();
    head_ = std::exchange(other.head_, COLORLIB_HEAD());
    colors_ = std::exchange(other.colors_, nullptr);
  }
  return *this;
}

void MapGis_ColorLib::Release() {
  terralith::platform::Free(colors_);
  colors_ = nullptr;
  head_ = COLORLIB_HEAD();
}

MapGisLong MapGis_ColorLib::LoadColors(const char* utf8Path) {
  return LoadColors(terralith::platform::WidePath(utf8Path).get());
}

MapGisLong MapGis_ColorLib::LoadColors(const wchar_t* path) {
  // A failed load leaves an empty library behind, never a head that counts
  // colours it does not hold.
  Release();
  terralith::platform::File file;
  if (!file.OpenForReading(path)) return kCannotOpen;
  COLORLIB_HEAD head = {};
  if (!file.ReadAt(0, &head, sizeof head)) return kOutOfRange;
  if (memcmp(head.signature, kColorLibrarySignature, kSignatureBytes) != 0) return kBadSignature;

  MAPGIS_Color* colors = nullptr;
  if (head.colorCount > 0) {
    int result = terralith::auxfiles::ReadRecords(file, sizeof head, head.colorCount, &colors);
    if (result != kSuccess) return result;
  }
  head_ = head;
  colors_ = colors;
  return head_.colorCount;
}

MapGisLong MapGis_ColorLib::GetColorNum() const { return head_.colorCount; }

tagRGBTRIPLE MapGis_ColorLib::GetRGBColor(MapGisLong n) const {
  if (colors_ == nullptr || n < 1 || n > head_.colorCount) return tagRGBTRIPLE{0, 0, 0};
  const MAPGIS_Color& color = colors_[n - 1];
  uint8_t ink[4];
  for (int channel = 0; channel < 4; ++channel) ink[channel] = color.amount[channel];
  int inks = terralith::auxfiles::UsableBaseInks(head_);
  for (int j = 0; j < inks; ++j) {
    for (int channel = 0; channel < 4; ++channel) {
      // Each sum is kept in 8 bits (modulo 256), as the format defines the mix.
      ink[channel] = static_cast<uint8_t>(ink[channel] + head_.baseInk[j][channel] * color.weight[j] / 255);
    }
  }
  // Channel 0 is black, channel 1 decides red and channel 3 blue.
  CMYKQUAD q;
  q.black = ink[0];
  q.cyan = ink[1];
  q.magenta = ink[2];
  q.yellow = ink[3];
  return CMYK2RGB(q);
}

}  // namespace MapGis
