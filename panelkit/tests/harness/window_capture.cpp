// Window capture through memory DCs and a 32-bit DIB section.
#include "window_capture.h"

#include <cstdio>
#include <functional>
#include <cstring>

namespace panelkit::testing {

namespace {

// A top-down 32-bit DIB section of the size, selected into a memory DC.
struct DibSurface {
  // On failure CreateDIBSection leaves bitmap and bits null and nothing is selected, so Drawn
  // tests bits before it draws.
  DibSurface(int width, int height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The negative height puts the top row first in memory: pixel (x, y) is bits[y * width + x]. A
    // row of 32-bit pixels needs no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    if (bitmap != nullptr) old = SelectObject(dc, bitmap);
  }
  // The DC gets its first bitmap back before ours is deleted, because a bitmap should not be
  // deleted while a DC still holds it.
  ~DibSurface() {
    if (old != nullptr) SelectObject(dc, old);
    if (bitmap != nullptr) DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // A copy would delete the same DC and bitmap a second time.
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  // Points into the bitmap's own memory and dies with it, so Drawn copies the pixels out while the
  // surface exists.
  uint32_t* bits = nullptr;
};

struct OwnedWindows {
  HWND owner;
  std::vector<HWND> windows;  // top of the Z order first
};

// Walks up the chain of owners, so a popup owned by another popup of owner counts too. The walk
// starts at the window's owner, so owner itself does not match.
bool IsOwnedBy(HWND window, HWND owner) {
  for (HWND w = GetWindow(window, GW_OWNER); w != nullptr; w = GetWindow(w, GW_OWNER)) {
    if (w == owner) return true;
  }
  return false;
}

BOOL CALLBACK CollectOwned(HWND window, LPARAM context) {
  OwnedWindows* owned = reinterpret_cast<OwnedWindows*>(context);
  if (IsWindowVisible(window) && IsOwnedBy(window, owned->owner)) owned->windows.push_back(window);
  return TRUE;
}

}  // namespace

// RDW_UPDATENOW without RDW_INVALIDATE paints what is already marked invalid and marks nothing
// new. GdiFlush then carries out the thread's batched drawing.
void FlushPaint(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

WindowImage WindowImage::Drawn(int width, int height, const std::function<void(HDC)>& draw) {
  WindowImage image;
  if (width <= 0 || height <= 0) return image;
  DibSurface surface(width, height);
  if (surface.bits == nullptr) return image;
  draw(surface.dc);
  // GDI may still hold drawing calls in its batch; they must reach the bitmap before its memory is
  // read directly.
  GdiFlush();
  image.m_width = width;
  image.m_height = height;
  image.m_pixels.assign(surface.bits, surface.bits + static_cast<size_t>(width) * height);
  // The top byte is no part of a BI_RGB pixel, so it is cleared to let colours compare as whole
  // words.
  for (uint32_t& pixel : image.m_pixels) pixel &= 0x00FFFFFF;
  return image;
}

WindowImage WindowImage::ReadBack(HWND window, bool wholeWindow) {
  FlushPaint(window);
  RECT rect;
  if (wholeWindow) {
    GetWindowRect(window, &rect);
  } else {
    GetClientRect(window, &rect);
  }
  // Each DC has its origin at the corner of the area it stands for, so copying from (0, 0) fits
  // both cases.
  HDC dc = wholeWindow ? GetWindowDC(window) : GetDC(window);
  WindowImage image = Drawn(rect.right - rect.left, rect.bottom - rect.top, [dc, &rect](HDC target) {
    BitBlt(target, 0, 0, rect.right - rect.left, rect.bottom - rect.top, dc, 0, 0, SRCCOPY);
  });
  ReleaseDC(window, dc);
  return image;
}

WindowImage WindowImage::OfClient(HWND window) { return ReadBack(window, false); }

WindowImage WindowImage::OfWindow(HWND window) { return ReadBack(window, true); }

WindowImage WindowImage::PrintClient(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return Drawn(client.right, client.bottom, [window](HDC target) {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target), PRF_CLIENT | PRF_ERASEBKGND);
  });
}

WindowImage WindowImage::OfWindowAndPopups(HWND window) {
  OwnedWindows owned = {window, {}};
  EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), CollectOwned,
                    reinterpret_cast<LPARAM>(&owned));
  RECT bounds;
  GetWindowRect(window, &bounds);
  for (HWND popup : owned.windows) {
    RECT rect;
    GetWindowRect(popup, &rect);
    UnionRect(&bounds, &bounds, &rect);
  }
  WindowImage canvas;
  canvas.m_width = bounds.right - bounds.left;
  canvas.m_height = bounds.bottom - bounds.top;
  // What no window covers shows as the colour of an empty desktop.
  canvas.m_pixels.assign(static_cast<size_t>(canvas.m_width) * canvas.m_height,
                         GetSysColor(COLOR_DESKTOP) & 0x00FFFFFF);
  // Bottom of the Z order first: the owner, then its popups upwards.
  RECT rect;
  GetWindowRect(window, &rect);
  canvas.Paste(OfWindow(window), rect.left - bounds.left, rect.top - bounds.top);
  // The list has the topmost window first, so it is walked backwards: a later Paste covers an
  // earlier one.
  for (auto it = owned.windows.rbegin(); it != owned.windows.rend(); ++it) {
    GetWindowRect(*it, &rect);
    canvas.Paste(OfWindow(*it), rect.left - bounds.left, rect.top - bounds.top);
  }
  return canvas;
}

void WindowImage::Paste(const WindowImage& image, int x, int y) {
  for (int row = 0; row < image.m_height; ++row) {
    int target = y + row;
    if (target < 0 || target >= m_height) continue;
    for (int column = 0; column < image.m_width; ++column) {
      int targetColumn = x + column;
      if (targetColumn < 0 || targetColumn >= m_width) continue;
      m_pixels[static_cast<size_t>(target) * m_width + targetColumn] =
          image.m_pixels[static_cast<size_t>(row) * image.m_width + column];
    }
  }
}

COLORREF WindowImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
  uint32_t pixel = m_pixels[static_cast<size_t>(y) * m_width + x];
  // Swaps red and blue: the stored 0x00RRGGBB becomes a COLORREF, 0x00BBGGRR. The pixel 0x00123456
  // comes back as 0x00563412.
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int WindowImage::Count(const RECT& rect, COLORREF colour) const {
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (Pixel(x, y) == colour) ++count;
    }
  }
  return count;
}

bool WindowImage::SaveBmp(const wchar_t* path) const {
  if (IsEmpty()) return false;
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof(info);
  info.biWidth = m_width;
  info.biHeight = -m_height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  DWORD pixelBytes = static_cast<DWORD>(m_pixels.size() * sizeof(uint32_t));
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  // The pixels follow the two headers directly: 14 + 40 = 54 bytes. An image of 2 x 3 has 24 bytes
  // of pixels and a bfSize of 78.
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + pixelBytes;
  FILE* out = _wfopen(path, L"wb");
  if (out == nullptr) return false;
  bool ok = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&info, sizeof(info), 1, out) == 1 &&
            fwrite(m_pixels.data(), 1, pixelBytes, out) == pixelBytes;
  // fclose stands first so that the file is closed even after a failed write; its own result
  // counts because buffered bytes may be written only then.
  return fclose(out) == 0 && ok;
}

}  // namespace panelkit::testing
