// A hover button's behaviour apart from its window: its bitmap holds three
// images of one size side by side (normal, pressed, hovered), and the state
// of the button picks the one it shows.
#pragma once

namespace panelkit {

enum class HoverImage { kNormal = 0, kPressed = 1, kHovered = 2 };

struct ImageSize {
  int width;
  int height;
};

// One image of a strip bitmap: a third of its width (rounded down), its height.
constexpr ImageSize ImageOfStrip(int bitmapWidth, int bitmapHeight) {
  return ImageSize{bitmapWidth / 3, bitmapHeight};
}

// Pressed while the button is held down, else hovered while the mouse is
// over it, else normal.
constexpr HoverImage ImageFor(bool pressed, bool hovered) {
  return pressed ? HoverImage::kPressed : hovered ? HoverImage::kHovered : HoverImage::kNormal;
}

// Where the image starts in the strip.
constexpr int StripOffset(HoverImage image, int imageWidth) { return static_cast<int>(image) * imageWidth; }

// Whether a message reaches the button's tooltip: the mouse moves and the
// button presses and releases, not the double clicks.
bool RelaysToTooltip(unsigned message);

}  // namespace panelkit
