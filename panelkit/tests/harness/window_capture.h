// Reading back what windows painted, as 32-bit pixels, and writing it as a
// BMP file. Used by the real-window tests and by the gallery's screenshot.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace panelkit::testing {

class WindowImage {
 public:
  WindowImage() = default;

  // The client area as it is on screen now (the window's DC read back after
  // pending paints ran). The window must be visible and not covered.
  static WindowImage OfClient(HWND window);
  // The whole window, frame included.
  static WindowImage OfWindow(HWND window);
  // What the window draws into a memory DC for WM_PRINTCLIENT (system and
  // owner-drawn controls answer it; the window need not be visible).
  static WindowImage PrintClient(HWND window);
  // The window and every visible window of its thread that it owns (its
  // popups), drawn in their places as a screen would show them.
  static WindowImage OfWindowAndPopups(HWND window);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsEmpty() const { return m_pixels.empty(); }
  // The pixel as a COLORREF (top byte 0); CLR_INVALID outside the image.
  COLORREF Pixel(int x, int y) const;
  // The number of pixels of the colour inside rect (clipped to the image).
  int Count(const RECT& rect, COLORREF colour) const;
  // A 32-bit top-down BMP file.
  bool SaveBmp(const wchar_t* path) const;

 private:
  // What draw(dc) leaves on a zeroed (black) surface of width x height.
  static WindowImage Drawn(int width, int height, const std::function<void(HDC)>& draw);
  // The window's client area (or whole window) read back from its DC.
  static WindowImage ReadBack(HWND window, bool wholeWindow);
  void Paste(const WindowImage& image, int x, int y);

  int m_width = 0;
  int m_height = 0;
  std::vector<uint32_t> m_pixels;  // 0x00RRGGBB, rows top to bottom
};

// Runs the pending paint messages of the window and its children.
void FlushPaint(HWND window);

}  // namespace panelkit::testing
