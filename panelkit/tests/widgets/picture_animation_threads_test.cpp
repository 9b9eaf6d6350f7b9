// The animated picture's hand-over between its window's thread and the
// worker: the worker draws frames into an off-screen image under the image's
// lock, while the window's thread paints from the image, asks whether the
// animation plays and which frame shows, and stops and restarts it again and
// again. Run under ThreadSanitizer too (the linux-tsan preset), which reports
// any access the two threads make to shared state without ordering.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "picture_animation.h"

using panelkit::AnimationFrameTiming;
using panelkit::AnimationPlayer;
using panelkit::FrameRect;

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 4;

// Three frames that dispose in each of the ways the player knows.
std::vector<AnimationFrameTiming> Frames() {
  std::vector<AnimationFrameTiming> frames(3);
  const uint32_t disposals[] = {0, 2, 3};
  for (size_t i = 0; i < frames.size(); ++i) {
    frames[i].rect = FrameRect{static_cast<int32_t>(2 * i), 0, 4, kHeight};
    frames[i].delay = 5;
    frames[i].disposal = disposals[i];
    frames[i].hasPicture = true;
  }
  return frames;
}

// The off-screen image and the manual-reset event of one picture. Frame i
// draws the value i + 1 into its rectangle; 0 is the background.
class ImageSurface : public panelkit::AnimationSurface {
 public:
  std::size_t FrameCount() const override { return frames_.size(); }
  AnimationFrameTiming Frame(std::size_t index) const override { return frames_[index]; }
  bool RenderFrame(std::size_t index) override {
    Fill(frames_[index].rect, static_cast<uint32_t>(index + 1));
    return true;
  }
  void FillBackground(const FrameRect& rect) override { Fill(rect, 0); }
  void FillWholeBackground() override { Fill(FrameRect{0, 0, kWidth, kHeight}, 0); }
  void SaveArea(const FrameRect&) override {
    std::lock_guard<std::mutex> lock(imageLock_);
    saved_ = image_;
    hasSaved_ = true;
  }
  bool HasSavedArea() const override { return hasSaved_; }  // the worker's own
  void RestoreSavedArea(const FrameRect&) override {
    std::lock_guard<std::mutex> lock(imageLock_);
    image_ = saved_;
    hasSaved_ = false;
  }
  void Invalidate() override { shown_.fetch_add(1); }
  // The frame waits are short here: a millisecond, or until the stop.
  void WaitForExit(uint32_t) override {
    std::unique_lock<std::mutex> lock(eventLock_);
    event_.wait_for(lock, std::chrono::milliseconds(1), [this] { return signalled_; });
  }

  // The window's thread.
  void Signal() {
    std::lock_guard<std::mutex> lock(eventLock_);
    signalled_ = true;
    event_.notify_all();
  }
  void ResetEvent() {
    std::lock_guard<std::mutex> lock(eventLock_);
    signalled_ = false;
  }
  // A paint: the image as it stands, every pixel a frame's value or the background.
  bool PaintShowsOnlyFrames() {
    std::lock_guard<std::mutex> lock(imageLock_);
    return std::all_of(image_.begin(), image_.end(), [this](uint32_t v) { return v <= frames_.size(); });
  }
  unsigned Shown() const { return shown_.load(); }

 private:
  void Fill(const FrameRect& r, uint32_t value) {
    std::lock_guard<std::mutex> lock(imageLock_);
    for (int y = r.top; y < r.top + r.height && y < kHeight; ++y) {
      for (int x = r.left; x < r.left + r.width && x < kWidth; ++x) image_[y * kWidth + x] = value;
    }
  }

  const std::vector<AnimationFrameTiming> frames_ = Frames();
  std::mutex imageLock_;
  std::vector<uint32_t> image_ = std::vector<uint32_t>(kWidth * kHeight, 0);
  std::vector<uint32_t> saved_;
  bool hasSaved_ = false;
  std::atomic<unsigned> shown_{0};
  std::mutex eventLock_;
  std::condition_variable event_;
  bool signalled_ = false;
};

TEST(PictureAnimationThreads, StopsAndRestartsWhileTheWindowPaints) {
  ImageSurface surface;
  AnimationPlayer player;
  for (int cycle = 0; cycle < 40; ++cycle) {
    surface.ResetEvent();
    player.ClearExit();
    const unsigned shownBefore = surface.Shown();
    std::thread worker([&] { player.Run(surface); });
    // Paint until the worker has shown a few frames (a bounded wait, so that
    // a player that never draws fails rather than hangs).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (surface.Shown() < shownBefore + 4 && std::chrono::steady_clock::now() < deadline) {
      EXPECT_TRUE(surface.PaintShowsOnlyFrames());
      EXPECT_LT(player.CurrentFrame(), surface.FrameCount());
      std::this_thread::yield();
    }
    EXPECT_GE(surface.Shown(), shownBefore + 4) << "cycle " << cycle;
    // A frame shown means the loop runs, and only the stop ends it.
    EXPECT_TRUE(player.IsPlaying());
    // Stop: ask, wake the wait, join.
    player.RequestExit();
    surface.Signal();
    worker.join();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_LT(player.CurrentFrame(), surface.FrameCount());
    EXPECT_TRUE(surface.PaintShowsOnlyFrames());
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
