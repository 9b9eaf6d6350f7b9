// The GIF block walk: block kinds and lengths by the GIF87a/GIF89a layout,
// every read and every move checked against the data size.
#include "picture_gif_blocks.h"

#include <cstring>

namespace panelkit {

namespace {

// Walks the blocks of a GIF held in memory and cuts an animation into one standalone stream per
// frame. GetNextBlock names the block at the current offset, GetNextBlockLen measures it, and
// SkipNextBlock is the one step that moves forward, after checking the length against the data.
// WalkToGraphicBlock builds on these to find a frame, which SkipNextGraphicBlock passes and
// GetNextGraphicBlock also copies out. The offset is the only state that changes, so a second pass
// over the same data needs ResetDataPointer first.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

// Offsets inside the data and inside blocks.
constexpr std::size_t kScreenFlags = 10;
// Introducer, label, size byte and the 11 bytes it announces; the sub-block chain follows.
constexpr std::size_t kAppExtHead = 14;
constexpr std::size_t kCommentExtHead = 2;
constexpr std::size_t kControlExtLength = 8;
// Introducer, label, size byte and 12 bytes of grid and colour fields, then the text as
// sub-blocks.
constexpr std::size_t kPlainTextExtHead = 15;
constexpr std::size_t kImageFlags = 9;
// Separator, four words of position and size, the packed byte and the LZW code size. The local
// colour table really lies before the code size, but for a sum of lengths the order makes no
// difference.
constexpr std::size_t kImageHead = 11;
constexpr std::size_t kControlFlags = 3;
constexpr std::size_t kControlDelay = 4;

// A colour table flagged in a packed byte: 3 x 2^(exponent + 1) bytes.
std::size_t ColourTableSize(uint8_t packed) {
  // A packed byte of 0x91 has the flag set and exponent 1: 3 << 2 = 12 bytes, or four colours. The
  // largest table, exponent 7, takes 768 bytes.
  return (packed & 0x80) ? std::size_t{3} << ((packed & 7) + 1) : 0;
}

}  // namespace

bool IsGifSignature(const uint8_t* data, std::size_t size) {
  if (data == nullptr || size < 6 || std::memcmp(data, "GIF", 3) != 0) return false;
  return std::memcmp(data + 3, "87a", 3) == 0 || std::memcmp(data + 3, "89a", 3) == 0;
}

GifBlockWalker::GifBlockWalker(const uint8_t* data, std::size_t size) : data_(data), size_(data ? size : 0) {
  // Data too short to hold the packed byte counts as having no global colour table.
  colourTableSize_ = size_ > kScreenFlags ? ColourTableSize(data_[kScreenFlags]) : 0;
  ResetDataPointer();
}

uint32_t GifBlockWalker::ReadWord(std::size_t offset) const {
  // Subtracting from size_ instead of adding to offset cannot overflow, and a word cut off by the
  // end of the data reads as 0.
  if (offset >= size_ || size_ - offset < 2) return 0;
  return static_cast<uint32_t>(data_[offset]) | (static_cast<uint32_t>(data_[offset + 1]) << 8);
}

GIFBlockTypes GifBlockWalker::GetNextBlock() const {
  if (!HasData() || offset_ >= size_) return GIF_UNKNOWN;
  switch (data_[offset_]) {
    case 0x2C:
      return GIF_IMAGE;
    case 0x3B:
      return GIF_TRAILER;
    case 0x21:
      // ByteAt gives 0 when the data ends right after 0x21, which matches no label and so makes
      // the block unknown.
      switch (ByteAt(offset_ + 1)) {
        case 0xFF:
          return GIF_APP_EXT;
        case 0xFE:
          return GIF_COMMENT_EXT;
        case 0xF9:
          return GIF_CONTROL_EXT;
        case 0x01:
          return GIF_PLAINTEXT_EXT;
        default:
          return GIF_UNKNOWN;
      }
    default:
      return GIF_UNKNOWN;
  }
}

long long GifBlockWalker::GetSubBlocksLen(std::size_t offset) const {
  std::size_t position = offset;
  long long length = 0;
  while (position < size_) {
    const std::size_t blockSize = data_[position];
    if (blockSize == 0) return length + 1;
    // For the bytes 03 a b c 02 d e 00 the length grows by 4, then by 3, and the final zero adds
    // 1, giving 8.
    length += static_cast<long long>(blockSize) + 1;
    position += blockSize + 1;
  }
  // The chain runs past the end: a length that reaches one byte beyond it.
  return static_cast<long long>(offset < size_ ? size_ - offset : 0) + 1;
}

long long GifBlockWalker::GetNextBlockLen() const {
  switch (GetNextBlock()) {
    case GIF_APP_EXT:
      return kAppExtHead + GetSubBlocksLen(offset_ + kAppExtHead);
    case GIF_COMMENT_EXT:
      return kCommentExtHead + GetSubBlocksLen(offset_ + kCommentExtHead);
    case GIF_CONTROL_EXT:
      return kControlExtLength;
    case GIF_PLAINTEXT_EXT:
      return kPlainTextExtHead + GetSubBlocksLen(offset_ + kPlainTextExtHead);
    case GIF_IMAGE: {
      // The local colour table's flag sits in the descriptor; without it the length is unknown.
      if (offset_ + kImageFlags >= size_) return -1;
      const std::size_t localTable = ColourTableSize(data_[offset_ + kImageFlags]);
      // If the local table already reaches past the data, the chain still counts 1, so the sum
      // exceeds what is left and SkipNextBlock refuses the block.
      return static_cast<long long>(kImageHead + localTable) +
             GetSubBlocksLen(offset_ + kImageHead + localTable);
    }
    case GIF_TRAILER:
      return 1;
    case GIF_UNKNOWN:
    default:
      return -1;
  }
}

bool GifBlockWalker::SkipNextBlock() {
  if (!HasData()) return false;
  const long long length = GetNextBlockLen();
  // offset_ can lie beyond size_ when the header announces a colour table that the data does not
  // hold; testing that first keeps the unsigned subtraction from wrapping round.
  if (length <= 0 || offset_ > size_ || static_cast<unsigned long long>(length) > size_ - offset_)
    return false;
  offset_ += static_cast<std::size_t>(length);
  return true;
}

// On success the walk stands on the image or plain-text block itself, not behind it. On failure it
// may already have moved past some blocks.
bool GifBlockWalker::WalkToGraphicBlock(std::size_t& control) {
  control = npos;
  GIFBlockTypes kind = GetNextBlock();
  // Application and comment blocks ahead of a frame are passed here and do not enter its stream.
  while (kind != GIF_CONTROL_EXT && kind != GIF_IMAGE && kind != GIF_PLAINTEXT_EXT && kind != GIF_UNKNOWN &&
         kind != GIF_TRAILER) {
    if (!SkipNextBlock()) return false;
    kind = GetNextBlock();
  }
  if (kind == GIF_UNKNOWN || kind == GIF_TRAILER || GetNextBlockLen() <= 0) return false;
  if (kind != GIF_CONTROL_EXT) return true;

  // A control extension belongs to the image or plain-text block after it;
  // comments and other extensions in between stay part of the frame.
  control = offset_;
  do {
    if (!SkipNextBlock()) return false;
    kind = GetNextBlock();
    if (kind == GIF_UNKNOWN || kind == GIF_TRAILER) return false;
  } while (kind != GIF_IMAGE && kind != GIF_PLAINTEXT_EXT);
  return true;
}

bool GifBlockWalker::SkipNextGraphicBlock() {
  std::size_t control;
  return HasData() && WalkToGraphicBlock(control) && SkipNextBlock();
}

bool GifBlockWalker::GetNextGraphicBlock(GifFrameBlock& frame) {
  if (!HasData()) return false;
  std::size_t control;
  if (!WalkToGraphicBlock(control)) return false;
  const std::size_t graphic = offset_;
  const bool isImage = GetNextBlock() == GIF_IMAGE;
  if (!SkipNextBlock()) return false;
  // The copy begins at the control extension if there is one, so that its transparency setting
  // reaches the decoder together with the image.
  const std::size_t start = control != npos ? control : graphic;
  const std::size_t end = offset_;
  const std::size_t head = kGifHeaderSize + colourTableSize_;
  // The walk starts at head and only moves forward; this bound also means that the copy of the
  // head below stays inside the data.
  if (head > start) return false;

  // Both blocks passed the size check, so their fixed fields lie inside the data.
  if (control != npos) {
    frame.delay = ReadWord(control + kControlDelay);
    // Disposal sits in bits 2 to 4: flags of 0x09 give (9 >> 2) & 7 = 2.
    frame.disposal = (data_[control + kControlFlags] >> 2) & 7;
  } else {
    frame.delay = kGifNoDelay;
    frame.disposal = 0;
  }
  if (isImage) {
    frame.left = ReadWord(graphic + 1);
    frame.top = ReadWord(graphic + 3);
    frame.width = ReadWord(graphic + 5);
    frame.height = ReadWord(graphic + 7);
  }

  // With a 12-byte colour table the head is 25 bytes; blocks of 108 bytes then make a stream of 25
  // + 108 + 1 = 134, the last byte being the trailer.
  frame.stream.resize(head + (end - start) + 1);
  std::memcpy(frame.stream.data(), data_, head);
  std::memcpy(frame.stream.data() + head, data_ + start, end - start);
  frame.stream.back() = 0x3B;
  return true;
}

GifAnimation SplitGifFrames(const uint8_t* data, std::size_t size) {
  GifAnimation animation;
  animation.isGif = IsGifSignature(data, size);
  if (!animation.isGif) return animation;

  GifBlockWalker walker(data, size);
  animation.width = walker.ScreenWidth();
  animation.height = walker.ScreenHeight();
  while (walker.SkipNextGraphicBlock()) ++animation.graphicBlockCount;
  if (animation.graphicBlockCount < 2) return animation;

  walker.ResetDataPointer();
  // One object serves all rounds, so a plain-text block inherits the size and offset of the frame
  // before it; push_back stores a copy.
  GifFrameBlock frame;
  while (walker.GetNextGraphicBlock(frame)) animation.frames.push_back(frame);
  return animation;
}

}  // namespace panelkit
