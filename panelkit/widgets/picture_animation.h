// The animated picture's frame stepping, apart from its window: what the
// worker thread draws, disposes, clears and waits for, frame after frame,
// and the flags that the window's thread and the worker share.
//
// The player runs on the worker thread (Run) and is stopped from the window's
// thread (RequestExit, then the surface's wait is woken). Every flag and the
// frame index are atomic. The surface does the drawing; it serialises its
// own use of the off-screen image against the window's paint.
//
//   player.Run(surface);            // worker thread: returns once exit is asked
//   player.RequestExit();           // window thread: then wake the wait, join
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace panelkit {

// A frame's place in the picture, in pixels.
struct FrameRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// What the player needs of a frame.
struct AnimationFrameTiming {
  FrameRect rect;
  uint32_t delay = 0;     // hundredths of a second; all ones without a control extension
  uint32_t disposal = 0;  // 2 = back to the background colour, 3 = back to what was under it
  bool hasPicture = false;
};

// The wait after a frame: 10 x delay milliseconds in 32-bit unsigned
// arithmetic when the delay is at least 5, else 100 ms (so a frame without a
// control extension waits 0xFFFFFFF6 ms, until it is stopped).
uint32_t FrameWaitMilliseconds(uint32_t delay);

// What the player draws with: the off-screen image of the picture, the frames
// and the exit wait. Called from the worker thread only.
class AnimationSurface {
 public:
  virtual std::size_t FrameCount() const = 0;
  virtual AnimationFrameTiming Frame(std::size_t index) const = 0;
  // Renders the frame at its rectangle; false when it could not.
  virtual bool RenderFrame(std::size_t index) = 0;
  // Fills with the background colour.
  virtual void FillBackground(const FrameRect& rect) = 0;
  virtual void FillWholeBackground() = 0;
  // Keeps what is under rect, for a frame that disposes by restoring it.
  virtual void SaveArea(const FrameRect& rect) = 0;
  virtual bool HasSavedArea() const = 0;
  // Copies the kept area back to rect and lets it go.
  virtual void RestoreSavedArea(const FrameRect& rect) = 0;
  // Asks the window to repaint from the off-screen image.
  virtual void Invalidate() = 0;
  // Waits up to the given time; returns early once the exit was signalled.
  virtual void WaitForExit(uint32_t milliseconds) = 0;

 protected:
  ~AnimationSurface() = default;
};

class AnimationPlayer {
 public:
  // The frame loop, until the exit is asked: before it, the current frame is
  // disposed (a restart after a stop); each frame is drawn, waited for and
  // disposed; after the last the whole image is cleared and frame 0 follows.
  // Playing while it runs.
  void Run(AnimationSurface& surface);

  void RequestExit() { exit_.store(true); }
  void ClearExit() { exit_.store(false); }
  bool ExitRequested() const { return exit_.load(); }
  bool IsPlaying() const { return playing_.load(); }
  void SetPlaying(bool playing) { playing_.store(playing); }
  std::size_t CurrentFrame() const { return current_.load(); }
  void Rewind() { current_.store(0); }

 private:
  static void Dispose(AnimationSurface& surface, const AnimationFrameTiming& frame);

  std::atomic<bool> exit_{false};
  std::atomic<bool> playing_{false};
  std::atomic<std::size_t> current_{0};
};

}  // namespace panelkit
