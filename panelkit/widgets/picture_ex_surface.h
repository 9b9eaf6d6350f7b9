// What CPictureEx keeps for its worker thread: the lock on the off-screen
// bitmap, the background colour, the frame stepping with its shared flags,
// and the GIF walk of the load in progress. The drawing steps of the
// animation run here, each under the lock.
#pragma once

#include <panelkit/picture_ex.h>

#include <atomic>

#include "picture_animation.h"
#include "picture_gif_blocks.h"

class CPictureEx::Surface : public panelkit::AnimationSurface {
 public:
  explicit Surface(CPictureEx& picture);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Holds the lock on the off-screen bitmap for its lifetime.
  class Lock {
   public:
    explicit Lock(Surface& surface) : m_section(surface.m_section) { ::EnterCriticalSection(&m_section); }
    ~Lock() { ::LeaveCriticalSection(&m_section); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    CRITICAL_SECTION& m_section;
  };

  std::size_t FrameCount() const override;
  panelkit::AnimationFrameTiming Frame(std::size_t index) const override;
  bool RenderFrame(std::size_t index) override;
  void FillBackground(const panelkit::FrameRect& rect) override;
  void FillWholeBackground() override;
  void SaveArea(const panelkit::FrameRect& rect) override;
  bool HasSavedArea() const override;
  void RestoreSavedArea(const panelkit::FrameRect& rect) override;
  void Invalidate() override;
  void WaitForExit(uint32_t milliseconds) override;

  panelkit::AnimationPlayer player;
  panelkit::GifBlockWalker walker;
  std::atomic<COLORREF> background{0xFFFFFF};
  // The window the worker asks to repaint: set before it starts, cleared as
  // the window goes, so that the worker never reads the control's handle.
  std::atomic<HWND> window{NULL};

 private:
  void Fill(const RECT& rect);

  CPictureEx& m_picture;
  CRITICAL_SECTION m_section;
};
