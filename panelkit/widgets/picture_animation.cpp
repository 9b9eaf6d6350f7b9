// The animated picture's frame loop.
#include "picture_animation.h"

namespace panelkit {

// A delay of 5 gives 50 ms, while 4 gives 100.
uint32_t FrameWaitMilliseconds(uint32_t delay) { return delay >= 5 ? 10u * delay : 100u; }

void AnimationPlayer::Dispose(AnimationSurface& surface, const AnimationFrameTiming& frame) {
  if (frame.disposal == 2) {
    surface.FillBackground(frame.rect);
  } else if (frame.disposal == 3 && surface.HasSavedArea()) {
    surface.RestoreSavedArea(frame.rect);
  }
}

void AnimationPlayer::Run(AnimationSurface& surface) {
  playing_.store(true);
  const std::size_t count = surface.FrameCount();
  if (count == 0) {
    playing_.store(false);
    return;
  }
  std::size_t index = current_.load();
  // The stored index may lie past the end if the surface now has fewer frames.
  if (index >= count) index = 0;
  // A restart after a stop: the frame that was showing goes first.
  Dispose(surface, surface.Frame(index));

  while (!exit_.load()) {
    const AnimationFrameTiming frame = surface.Frame(index);
    if (frame.hasPicture) {
      // Saved before the frame is drawn over it, since Dispose puts this area back after the wait.
      if (frame.disposal == 3) surface.SaveArea(frame.rect);
      if (surface.RenderFrame(index)) surface.Invalidate();
      if (exit_.load()) break;
      surface.WaitForExit(FrameWaitMilliseconds(frame.delay));
      // Leaving before Dispose keeps the shown frame and its index, so the next Run disposes that
      // frame first unless Rewind came between.
      if (exit_.load()) break;
      Dispose(surface, frame);
    }
    if (++index >= count) {
      index = 0;
      surface.FillWholeBackground();
    }
    current_.store(index);
  }
  current_.store(index);
  playing_.store(false);
}

}  // namespace panelkit
