// The GIF block walk of the animated picture: which block starts at an
// offset, how long it is, and the split of an animation into one small,
// complete GIF stream per frame (header, logical screen descriptor, global
// colour table, the frame's blocks, a trailer), which the system picture
// decoder then reads on its own.
//
// The data is outside input. Every length is checked against the data size
// before the walk moves, and every step moves forward by a positive length,
// so a truncated, looping or hostile block chain ends the walk with the
// frames before it: nothing is read outside the data and the walk ends.
//
// Plain byte arithmetic, no window or decoder call, so that it also runs
// natively:
//
//   panelkit::GifAnimation gif = panelkit::SplitGifFrames(bytes, size);
//   for (const panelkit::GifFrameBlock& frame : gif.frames) ...decode frame.stream...
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace panelkit {

// The block kinds, recognised by the first byte at an offset and, after
// 0x21, the label byte.
enum GIFBlockTypes {
  GIF_UNKNOWN = 0,        // anything else, also at or past the end of the data
  GIF_APP_EXT = 1,        // 0x21 0xFF
  GIF_COMMENT_EXT = 2,    // 0x21 0xFE
  GIF_CONTROL_EXT = 3,    // 0x21 0xF9
  GIF_PLAINTEXT_EXT = 4,  // 0x21 0x01
  GIF_IMAGE = 5,          // 0x2C
  GIF_TRAILER = 6         // 0x3B
};

// The delay of a frame that has no graphic control extension.
constexpr uint32_t kGifNoDelay = 0xFFFFFFFFu;
// Header (6 bytes) and logical screen descriptor (7 bytes).
constexpr std::size_t kGifHeaderSize = 13;

// Whether the data starts with "GIF87a" or "GIF89a".
bool IsGifSignature(const uint8_t* data, std::size_t size);

// One frame as the walk found it.
struct GifFrameBlock {
  std::vector<uint8_t> stream;  // a complete one-image GIF
  uint32_t delay = 0;           // hundredths of a second; kGifNoDelay without a control extension
  uint32_t disposal = 0;        // 0 to 7; 0 without a control extension
  // From the image descriptor; a plain-text block keeps what the caller had.
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t left = 0;
  uint32_t top = 0;
};

// The walk over one loaded GIF. It does not own the data, which must outlive it.
class GifBlockWalker {
 public:
  GifBlockWalker() = default;
  // Reads the logical screen descriptor and places the walk on the first block.
  GifBlockWalker(const uint8_t* data, std::size_t size);

  bool HasData() const { return data_ != nullptr && size_ > 0; }
  uint32_t ScreenWidth() const { return ReadWord(6); }
  uint32_t ScreenHeight() const { return ReadWord(8); }
  std::size_t GlobalColourTableSize() const { return colourTableSize_; }
  std::size_t CurrentOffset() const { return offset_; }

  // Current offset := the first block, after the header and global colour table.
  void ResetDataPointer() { offset_ = kGifHeaderSize + colourTableSize_; }

  // The kind of the block at the current offset.
  GIFBlockTypes GetNextBlock() const;
  // Its length by kind, or -1 for an unknown block (also one whose fixed part
  // does not fit the data).
  long long GetNextBlockLen() const;
  // The length of the sub-block chain at offset (each size byte + 1, plus the
  // terminating zero). A chain that runs past the data gives a length that
  // reaches past it, so that the size check of the block fails.
  long long GetSubBlocksLen(std::size_t offset) const;
  // Moves past the block at the current offset; false (and no move) without
  // data, for a length that is not positive or one that runs past the data.
  bool SkipNextBlock();
  // Moves past the next frame: any non-graphic blocks, an optional control
  // extension, then the image or plain-text block. False when an unknown
  // block, the trailer or a block that does not fit comes first.
  bool SkipNextGraphicBlock();
  // The same, and the frame's blocks as a stream of their own. frame keeps
  // its size and offset for a plain-text block. False (frame's stream
  // untouched) on the failures of SkipNextGraphicBlock.
  bool GetNextGraphicBlock(GifFrameBlock& frame);

 private:
  // The walk up to the image or plain-text block of the next frame; control
  // is the offset of its control extension, or npos.
  bool WalkToGraphicBlock(std::size_t& control);
  uint32_t ReadWord(std::size_t offset) const;
  uint8_t ByteAt(std::size_t offset) const { return offset < size_ ? data_[offset] : 0; }

  const uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t colourTableSize_ = 0;
  std::size_t offset_ = 0;
};

// A whole GIF split into frames.
struct GifAnimation {
  bool isGif = false;  // the data starts with a GIF signature
  uint32_t width = 0;  // the logical screen
  uint32_t height = 0;
  std::size_t graphicBlockCount = 0;  // the frames that the walk can pass
  std::vector<GifFrameBlock> frames;  // filled only with two or more graphic blocks
};

// Bytes in, frames out: counts the graphic blocks and, when there are two or
// more, splits them into frame streams (an animation); one block is a still
// picture that the decoder reads whole.
GifAnimation SplitGifFrames(const uint8_t* data, std::size_t size);

}  // namespace panelkit
