// The animated picture's frame loop over a recording surface: the order of
// drawing, disposing and clearing, the waits, the restart after a stop, and
// a stop from another thread that ends the loop within one frame step.
#include "picture_animation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using panelkit::AnimationFrameTiming;
using panelkit::AnimationPlayer;
using panelkit::FrameRect;

namespace {

AnimationFrameTiming Frame(int left, uint32_t delay, uint32_t disposal) {
  AnimationFrameTiming frame;
  frame.rect = FrameRect{left, 0, 2, 2};
  frame.delay = delay;
  frame.disposal = disposal;
  frame.hasPicture = true;
  return frame;
}

// Records what the player does, as short words ("draw 1", "fill 4", ...);
// the wait asks the test whether to stop.
class RecordingSurface : public panelkit::AnimationSurface {
 public:
  explicit RecordingSurface(std::vector<AnimationFrameTiming> frames) : frames_(std::move(frames)) {}

  std::size_t FrameCount() const override { return frames_.size(); }
  AnimationFrameTiming Frame(std::size_t index) const override { return frames_[index]; }
  bool RenderFrame(std::size_t index) override {
    log.push_back("draw " + std::to_string(index));
    return true;
  }
  void FillBackground(const FrameRect& rect) override { log.push_back("fill " + std::to_string(rect.left)); }
  void FillWholeBackground() override { log.push_back("clear"); }
  void SaveArea(const FrameRect& rect) override {
    log.push_back("save " + std::to_string(rect.left));
    saved_ = true;
  }
  bool HasSavedArea() const override { return saved_; }
  void RestoreSavedArea(const FrameRect& rect) override {
    log.push_back("restore " + std::to_string(rect.left));
    saved_ = false;
  }
  void Invalidate() override { log.push_back("show"); }
  void WaitForExit(uint32_t milliseconds) override {
    waits.push_back(milliseconds);
    if (onWait) onWait();
  }

  std::vector<std::string> log;
  std::vector<uint32_t> waits;
  std::function<void()> onWait;

 private:
  std::vector<AnimationFrameTiming> frames_;
  bool saved_ = false;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(PictureAnimation, WaitsFollowTheDelay) {
  const struct {
    uint32_t delay, wait;
  } cases[] = {
      {0, 100}, {1, 100}, {4, 100}, {5, 50}, {100, 1000}, {0xFFFF, 655350}, {0xFFFFFFFFu, 0xFFFFFFF6u}};
  for (const auto& c : cases) EXPECT_EQ(panelkit::FrameWaitMilliseconds(c.delay), c.wait) << c.delay;
}

TEST(PictureAnimation, DrawsDisposesAndClearsAfterTheLastFrame) {
  // Frame 0 keeps its pixels, frame 1 goes back to the background, frame 2
  // gives back what was under it.
  RecordingSurface surface({Frame(0, 10, 0), Frame(1, 2, 2), Frame(2, 7, 3)});
  AnimationPlayer player;
  surface.onWait = [&] {
    if (surface.waits.size() == 4) player.RequestExit();
  };
  player.Run(surface);
  EXPECT_EQ(surface.log, (Log{"draw 0", "show", "draw 1", "show", "fill 1", "save 2", "draw 2", "show",
                              "restore 2", "clear", "draw 0", "show"}));
  EXPECT_EQ(surface.waits, (std::vector<uint32_t>{100, 100, 70, 100}));
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.CurrentFrame(), 0u);
}

// Runs the player anew and stops it in its nth frame wait; what it did.
Log RunUntilWait(AnimationPlayer& player, RecordingSurface& surface, std::size_t n) {
  surface.log.clear();
  std::size_t waits = 0;
  surface.onWait = [&] {
    if (++waits == n) player.RequestExit();
  };
  player.ClearExit();
  player.Run(surface);
  return surface.log;
}

TEST(PictureAnimation, RestartDisposesTheFrameThatWasShowing) {
  RecordingSurface surface({Frame(0, 10, 0), Frame(1, 10, 2), Frame(2, 10, 3)});
  AnimationPlayer player;
  // Stopped in the wait of frame 1: it stays on screen, undisposed, and a
  // restart takes it back to the background before drawing it again.
  EXPECT_EQ(RunUntilWait(player, surface, 2), (Log{"draw 0", "show", "draw 1", "show"}));
  EXPECT_EQ(player.CurrentFrame(), 1u);
  EXPECT_EQ(RunUntilWait(player, surface, 1), (Log{"fill 1", "draw 1", "show"}));
  // Stopped in the wait of frame 2 (disposal 3): a restart puts back what was under it.
  EXPECT_EQ(RunUntilWait(player, surface, 2),
            (Log{"fill 1", "draw 1", "show", "fill 1", "save 2", "draw 2", "show"}));
  EXPECT_EQ(player.CurrentFrame(), 2u);
  EXPECT_EQ(RunUntilWait(player, surface, 1), (Log{"restore 2", "save 2", "draw 2", "show"}));
}

TEST(PictureAnimation, ExitAskedBeforeTheStartDrawsNothing) {
  RecordingSurface surface({Frame(0, 10, 2), Frame(1, 10, 0)});
  AnimationPlayer player;
  player.RequestExit();
  player.Run(surface);
  EXPECT_EQ(surface.log, (Log{"fill 0"}));
  EXPECT_FALSE(player.IsPlaying());

  RecordingSurface empty({});
  player.ClearExit();
  player.Run(empty);
  EXPECT_TRUE(empty.log.empty());
}

// A wait that the stopping thread wakes: a manual-reset event.
class EventSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  void WaitForExit(uint32_t milliseconds) override {
    std::unique_lock<std::mutex> lock(mutex_);
    waiting_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return signalled_; });
  }
  void Signal() {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = true;
    changed_.notify_all();
  }
  void AwaitFirstWait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waiting_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool waiting_ = false;
  bool signalled_ = false;
};

// The frame waits "forever" (no control extension); only the stop ends it.
TEST(PictureAnimation, StopFromAnotherThreadEndsTheWait) {
  EventSurface surface({Frame(0, 0xFFFFFFFFu, 0), Frame(1, 0xFFFFFFFFu, 0)});
  AnimationPlayer player;
  std::thread worker([&] { player.Run(surface); });
  surface.AwaitFirstWait();
  EXPECT_TRUE(player.IsPlaying());
  player.RequestExit();
  surface.Signal();
  worker.join();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.CurrentFrame(), 0u);
  EXPECT_EQ(surface.log, (Log{"draw 0", "show"}));
}
