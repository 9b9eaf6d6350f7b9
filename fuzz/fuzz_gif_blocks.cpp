// Fuzz target: any bytes through the GIF block walk of the animated picture:
// the split into frame streams, and a step-by-step walk over every block. The
// walk must stay inside the data, always move forward and end; every frame
// stream it makes must be a GIF of its own.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "fuzz_support.h"
#include "picture_gif_blocks.h"

namespace {

// A frame stream starts with the signature and screen of the data it came
// from and ends with a trailer.
void CheckFrame(const panelkit::GifFrameBlock& frame) {
  fuzz::TouchBytes(frame.stream.data(), frame.stream.size());
  if (frame.stream.size() < panelkit::kGifHeaderSize + 1) abort();
  if (!panelkit::IsGifSignature(frame.stream.data(), frame.stream.size())) abort();
  if (frame.stream.back() != 0x3B) abort();
}

// Block by block: each step moves forward and stays inside the data.
void StepThrough(const uint8_t* data, size_t size) {
  panelkit::GifBlockWalker walker(data, size);
  walker.ScreenWidth();
  walker.ScreenHeight();
  walker.ResetDataPointer();
  for (size_t steps = 0; steps <= size; ++steps) {
    const size_t before = walker.CurrentOffset();
    walker.GetNextBlock();
    walker.GetNextBlockLen();
    walker.GetSubBlocksLen(before);
    if (!walker.SkipNextBlock()) break;
    if (walker.CurrentOffset() <= before || walker.CurrentOffset() > size) abort();
  }
  // Frame by frame, with and without the streams.
  walker.ResetDataPointer();
  for (size_t frames = 0; frames <= size; ++frames) {
    const size_t before = walker.CurrentOffset();
    panelkit::GifFrameBlock frame;
    if (!walker.GetNextGraphicBlock(frame)) break;
    CheckFrame(frame);
    if (walker.CurrentOffset() <= before || walker.CurrentOffset() > size) abort();
  }
  walker.ResetDataPointer();
  for (size_t frames = 0; frames <= size; ++frames) {
    const size_t before = walker.CurrentOffset();
    if (!walker.SkipNextGraphicBlock()) break;
    if (walker.CurrentOffset() <= before || walker.CurrentOffset() > size) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  panelkit::IsGifSignature(data, size);
  const panelkit::GifAnimation gif = panelkit::SplitGifFrames(data, size);
  if (!gif.frames.empty() && gif.frames.size() > gif.graphicBlockCount) abort();
  for (const panelkit::GifFrameBlock& frame : gif.frames) CheckFrame(frame);
  if (gif.isGif) StepThrough(data, size);
  return 0;
}
