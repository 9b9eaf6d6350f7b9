// The animated picture: a GIF made here in code, played by the control's
// worker thread (an orange square moving along a track, each of its frames
// giving back what was under it), beside a still single-frame GIF.
#include <panelkit/panelkit.h>

#include <cstring>
#include <vector>

#include "gif_writer.h"
#include "section.h"

namespace {

using panelkit::testing::GifWriter;

// Palette indices.
constexpr uint8_t kTrackGrey = 0, kTeal = 1, kOrange = 2, kWhite = 3;
// Entries are 0xRRGGBB, and their order must match the indices above: kOrange is 2, so entry 2 is
// 0xFF8000.
const std::vector<uint32_t> kPalette = {0xE0E0E0, 0x008080, 0xFF8000, 0xFFFFFF};
constexpr uint16_t kWidth = 132, kHeight = 40;

// Only the first image covers the whole canvas. The nine that follow each hold just a 12 x 12
// square, so they need the track painted before them.
std::vector<uint8_t> MovingSquareGif() {
  GifWriter gif(kWidth, kHeight, kPalette);
  std::vector<uint8_t> track(std::size_t{kWidth} * kHeight, kTrackGrey);
  // Rows 19 to 21, columns 4 to 127, leaving four grey pixels at either end.
  for (int y = 19; y < 22; ++y) std::memset(track.data() + y * kWidth + 4, kTeal, kWidth - 8);
  gif.LoopExtension().ControlExtension(20, 0).Image(0, 0, kWidth, kHeight, track);
  for (uint16_t step = 0; step < 9; ++step) {
    // The left edge runs from 6 to 6 + 14 * 8 = 118, so the last square ends at 130, inside the
    // width of 132; a tenth step would start off the canvas.
    gif.ControlExtension(12, 3).FilledImage(static_cast<uint16_t>(6 + 14 * step), 14, 12, 12, kOrange);
  }
  return gif.Trailer().Bytes();
}

std::vector<uint8_t> StillGif() {
  GifWriter gif(40, 40, kPalette);
  std::vector<uint8_t> pixels(40 * 40, kWhite);
  for (int y = 8; y < 32; ++y) std::memset(pixels.data() + y * 40 + 8, y < 20 ? kTeal : kOrange, 24);
  return gif.Image(0, 0, 40, 40, pixels).Trailer().Bytes();
}

// Load is given a global memory handle, so the bytes are copied into one. This function keeps the
// block and frees it whether or not Load succeeds.
BOOL LoadFromBytes(CPictureEx& picture, const std::vector<uint8_t>& bytes) {
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (block == NULL) return FALSE;
  std::memcpy(::GlobalLock(block), bytes.data(), bytes.size());
  ::GlobalUnlock(block);
  // The length goes along because a global block can be larger than the size asked for.
  const BOOL loaded = picture.Load(block, static_cast<DWORD>(bytes.size()));
  ::GlobalFree(block);
  return loaded;
}

class PictureSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Animated picture"; }
  CSize Size() const override { return CSize(kWidth + 60, 62); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    const int top = area.top + 18;
    m_label.Create(L"Animated GIF, and a still one", WS_CHILD | WS_VISIBLE | SS_LEFT,
                   CRect(area.left, area.top, area.right, area.top + 16), parent);
    m_animation.Create(L"", WS_CHILD | WS_VISIBLE, CRect(area.left, top, area.left + kWidth, top + kHeight),
                       parent, firstId);
    if (LoadFromBytes(m_animation, MovingSquareGif())) m_animation.Draw();
    m_still.Create(L"", WS_CHILD | WS_VISIBLE,
                   CRect(area.left + kWidth + 12, top, area.left + kWidth + 52, top + 40), parent,
                   firstId + 1);
    if (LoadFromBytes(m_still, StillGif())) m_still.Draw();
  }

 private:
  CStatic m_label;
  CPictureEx m_animation;
  CPictureEx m_still;
};

}  // namespace

GALLERY_SECTION(PictureSection, 40)
