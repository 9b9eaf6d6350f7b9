// The GIF block walk on GIF bytes made by the test: block kinds and lengths,
// frame streams, and data cut short or crafted to mislead the walk.
#include "picture_gif_blocks.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gif_writer.h"

using panelkit::GifAnimation;
using panelkit::GIFBlockTypes;
using panelkit::GifBlockWalker;
using panelkit::GifFrameBlock;
using panelkit::SplitGifFrames;
using panelkit::testing::GifWriter;
using Bytes = std::vector<uint8_t>;

namespace {

// Four colours at three bytes give a 12-byte global table, so the first block of a file made with
// them starts at 13 + 12 = 25.
const std::vector<uint32_t> kFourColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// Copies the half-open range [from, to). Neither bound is checked, so callers must keep from <= to
// <= data.size().
Bytes Slice(const Bytes& data, std::size_t from, std::size_t to) {
  return Bytes(data.begin() + static_cast<long>(from), data.begin() + static_cast<long>(to));
}

GifAnimation Split(const Bytes& data) { return SplitGifFrames(data.data(), data.size()); }

// Three frames: a looping extension first, a comment between the second
// frame's control extension and its image, and a local colour table on the third.
GifWriter ThreeFrames() {
  GifWriter gif(8, 6, kFourColours);
  // Block starts by index: 0 loop, 1 control, 2 image, 3 control, 4 comment, 5 image, 6 control, 7
  // image, 8 trailer. Two tests below use these indices, so a block added or moved here shifts
  // their expectations. The five local colours need a table of eight entries, since GIF table
  // sizes are powers of two.
  gif.LoopExtension()
      .ControlExtension(10, 2)
      .FilledImage(0, 0, 8, 6, 1)
      .ControlExtension(25, 3)
      .Comment("between")
      .FilledImage(2, 1, 4, 3, 2)
      .ControlExtension(3, 1)
      .Image(1, 2, 2, 2, {0, 1, 2, 3}, {0x111111, 0x222222, 0x333333, 0x444444, 0x555555})
      .Trailer();
  return gif;
}

}  // namespace

TEST(GifBlockWalk, RecognisesEveryKindWithItsLength) {
  GifWriter gif(8, 6, kFourColours);
  // A sub-block holds at most 255 bytes, so the 300-byte comment becomes 255 + 45 and takes 2 +
  // 256 + 46 + 1 = 305 bytes with introducer, label, length bytes and terminator.
  gif.LoopExtension()
      .Comment(std::string(300, 'c'))  // two sub-blocks
      .ControlExtension(7, 0)
      .PlainText("text")
      .ControlExtension(7, 0)
      .Image(0, 0, 2, 2, {0, 1, 2, 3}, kFourColours)
      .Trailer();
  const Bytes& data = gif.Bytes();
  const std::vector<std::size_t>& starts = gif.BlockStarts();
  // Indexed together with starts, so this list must follow the order of the writer calls above.
  const GIFBlockTypes kinds[] = {panelkit::GIF_APP_EXT,     panelkit::GIF_COMMENT_EXT,
                                 panelkit::GIF_CONTROL_EXT, panelkit::GIF_PLAINTEXT_EXT,
                                 panelkit::GIF_CONTROL_EXT, panelkit::GIF_IMAGE,
                                 panelkit::GIF_TRAILER};

  GifBlockWalker walker(data.data(), data.size());
  EXPECT_EQ(walker.GlobalColourTableSize(), 12u);
  // 13 is the 6-byte signature plus the 7-byte screen descriptor; the walk begins right after the
  // colour table.
  EXPECT_EQ(walker.CurrentOffset(), 13u + 12u);
  EXPECT_EQ(walker.ScreenWidth(), 8u);
  EXPECT_EQ(walker.ScreenHeight(), 6u);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    // Fatal, unlike the checks below it: once the walker has lost a block start, the remaining
    // rounds would compare the wrong blocks.
    ASSERT_EQ(walker.CurrentOffset(), starts[i]);
    EXPECT_EQ(walker.GetNextBlock(), kinds[i]);
    // The last block has no successor, so its end is the end of the data.
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : data.size();
    EXPECT_EQ(walker.GetNextBlockLen(), static_cast<long long>(end - starts[i]));
    EXPECT_TRUE(walker.SkipNextBlock());
  }
  // At the end of the data: nothing more to recognise or skip.
  EXPECT_EQ(walker.GetNextBlock(), panelkit::GIF_UNKNOWN);
  EXPECT_EQ(walker.GetNextBlockLen(), -1);
  EXPECT_FALSE(walker.SkipNextBlock());
  EXPECT_EQ(walker.CurrentOffset(), data.size());
}

TEST(GifBlockWalk, UnknownBlocksEndTheWalk) {
  // In order: an extension with an unrecognised label but a proper terminator, two bytes that
  // introduce no block, and a lone extension introducer. The last one takes the first byte of the
  // following control extension, 0x21, as its label.
  for (const Bytes& unknown : {Bytes{0x21, 0x42, 0x00}, Bytes{0x99}, Bytes{0x00}, Bytes{0x21}}) {
    GifWriter gif(4, 4, kFourColours);
    // A sound frame follows the unknown bytes, so a walker that searched ahead for the next known
    // block would report a graphic block and fail the count of 0.
    gif.Raw(unknown).ControlExtension(5, 0).FilledImage(0, 0, 4, 4, 1).Trailer();
    GifBlockWalker walker(gif.Bytes().data(), gif.Bytes().size());
    EXPECT_EQ(walker.GetNextBlock(), panelkit::GIF_UNKNOWN);
    EXPECT_EQ(walker.GetNextBlockLen(), -1);
    EXPECT_FALSE(walker.SkipNextBlock());
    EXPECT_FALSE(walker.SkipNextGraphicBlock());
    EXPECT_EQ(Split(gif.Bytes()).graphicBlockCount, 0u);
  }
}

TEST(GifBlockWalk, FramesAreCompleteOneImageStreams) {
  const GifWriter gif = ThreeFrames();
  const Bytes& data = gif.Bytes();
  const std::vector<std::size_t>& s =
      gif.BlockStarts();  // loop, (ce, img), (ce, comment, img), (ce, img), trailer
  const GifAnimation animation = Split(data);
  ASSERT_TRUE(animation.isGif);
  EXPECT_EQ(animation.width, 8u);
  EXPECT_EQ(animation.height, 6u);
  EXPECT_EQ(animation.graphicBlockCount, 3u);
  ASSERT_EQ(animation.frames.size(), 3u);

  // Signature, screen descriptor and global colour table, which open the stream of each frame.
  const Bytes head = Slice(data, 0, 13 + 12);
  struct Expected {
    std::size_t from, to;
    uint32_t delay, disposal, left, top, width, height;
  };
  // Each range runs from a frame's control extension to the start of the block after its image.
  // The loop extension, s[0] to s[1], belongs to no frame.
  const Expected expected[] = {{s[1], s[3], 10, 2, 0, 0, 8, 6},
                               {s[3], s[6], 25, 3, 2, 1, 4, 3},  // control extension, comment and image
                               {s[6], s[8], 3, 1, 1, 2, 2, 2}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const GifFrameBlock& frame = animation.frames[i];
    // The expected stream is put together independently of the splitter: shared head, the frame's
    // own blocks byte for byte, then the trailer 0x3B.
    Bytes stream = head;
    const Bytes blocks = Slice(data, expected[i].from, expected[i].to);
    stream.insert(stream.end(), blocks.begin(), blocks.end());
    stream.push_back(0x3B);
    EXPECT_EQ(frame.stream, stream);
    EXPECT_EQ(frame.delay, expected[i].delay);
    EXPECT_EQ(frame.disposal, expected[i].disposal);
    EXPECT_EQ(frame.left, expected[i].left);
    EXPECT_EQ(frame.top, expected[i].top);
    EXPECT_EQ(frame.width, expected[i].width);
    EXPECT_EQ(frame.height, expected[i].height);
  }
}

TEST(GifBlockWalk, FrameWithoutControlExtensionWaitsForever) {
  GifWriter gif(4, 4, kFourColours);
  gif.FilledImage(0, 0, 4, 4, 1).ControlExtension(5, 2).FilledImage(1, 1, 2, 2, 2).Trailer();
  const GifAnimation animation = Split(gif.Bytes());
  ASSERT_EQ(animation.frames.size(), 2u);
  // The control extension between the images applies to the image after it, so its delay of 5 and
  // disposal of 2 must not reach back to this frame.
  EXPECT_EQ(animation.frames[0].delay, panelkit::kGifNoDelay);
  EXPECT_EQ(animation.frames[0].disposal, 0u);
  EXPECT_EQ(animation.frames[1].delay, 5u);
  EXPECT_EQ(animation.frames[1].disposal, 2u);
}

TEST(GifBlockWalk, PlainTextFrameKeepsThePreviousPlace) {
  GifWriter gif(8, 8, kFourColours);
  gif.ControlExtension(5, 0).FilledImage(3, 2, 4, 5, 1).ControlExtension(6, 0).PlainText("hi").Trailer();
  const GifAnimation animation = Split(gif.Bytes());
  ASSERT_EQ(animation.frames.size(), 2u);
  EXPECT_EQ(animation.frames[1].delay, 6u);
  // The text block comes second and still reports 3, 2, 4, 5, the rectangle of the image before
  // it.
  EXPECT_EQ(animation.frames[1].left, 3u);
  EXPECT_EQ(animation.frames[1].top, 2u);
  EXPECT_EQ(animation.frames[1].width, 4u);
  EXPECT_EQ(animation.frames[1].height, 5u);
}

TEST(GifBlockWalk, OneGraphicBlockIsNoAnimation) {
  GifWriter gif(4, 4, kFourColours);
  gif.Comment("only").ControlExtension(5, 0).FilledImage(0, 0, 4, 4, 1).Trailer();
  const GifAnimation animation = Split(gif.Bytes());
  EXPECT_TRUE(animation.isGif);
  // The graphic block is still counted although no frame stream is returned; frames are filled
  // from two graphic blocks upwards.
  EXPECT_EQ(animation.graphicBlockCount, 1u);
  EXPECT_TRUE(animation.frames.empty());
}

TEST(GifBlockWalk, SignatureNeedsAKnownVersion) {
  const struct {
    const char* version;
    bool isGif;
  } cases[] = {{"87a", true}, {"89a", true}, {"90a", false}, {"89b", false}, {"8", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    GifWriter gif(4, 4, kFourColours, c.version);
    // Two images are needed here: with one, the frame list would be empty for the accepted
    // versions as well and the count could not tell the cases apart.
    gif.FilledImage(0, 0, 4, 4, 1).FilledImage(0, 0, 4, 4, 2).Trailer();
    EXPECT_EQ(panelkit::IsGifSignature(gif.Bytes().data(), gif.Bytes().size()), c.isGif);
    EXPECT_EQ(Split(gif.Bytes()).frames.size(), c.isGif ? 2u : 0u);
  }
  // Eight bytes are enough to hold a GIF signature, so this must be refused for its content and
  // not for its length.
  const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  EXPECT_FALSE(panelkit::IsGifSignature(png.data(), png.size()));
  EXPECT_FALSE(panelkit::IsGifSignature(nullptr, 0));
}

// Cut anywhere, the walk keeps exactly the frames that end inside the data.
TEST(GifBlockWalk, TruncatedDataKeepsTheFramesBeforeTheCut) {
  const GifWriter gif = ThreeFrames();
  const Bytes& data = gif.Bytes();
  const std::vector<std::size_t>& s = gif.BlockStarts();
  // A frame ends where the block after its image starts: the next control extension, or the
  // trailer for the third.
  const std::size_t frameEnds[] = {s[3], s[6], s[8]};
  const GifAnimation whole = Split(data);
  for (std::size_t cut = 0; cut <= data.size(); ++cut) {
    SCOPED_TRACE(cut);
    // A separate copy, so that bytes beyond the cut are not in the buffer and a read past it can
    // be noticed.
    const Bytes part = Slice(data, 0, cut);
    const GifAnimation animation = Split(part);
    std::size_t complete = 0;
    // A cut exactly at s[3] keeps the first frame; one byte less loses it.
    for (std::size_t end : frameEnds) complete += end <= cut ? 1 : 0;
    EXPECT_EQ(animation.graphicBlockCount, complete);
    if (complete >= 2) {
      ASSERT_EQ(animation.frames.size(), complete);
      for (std::size_t i = 0; i < complete; ++i)
        EXPECT_EQ(animation.frames[i].stream, whole.frames[i].stream);
    } else {
      EXPECT_TRUE(animation.frames.empty());
    }
  }
}

TEST(GifBlockWalk, SubBlockChainRunningPastTheEndIsNotSkipped) {
  GifWriter gif(4, 4, kFourColours);
  gif.ControlExtension(5, 0).FilledImage(0, 0, 4, 4, 1);
  // A comment whose second sub-block claims 200 bytes where 3 follow.
  gif.Raw({0x21, 0xFE, 0x02, 'a', 'b', 0xC8, 'x', 'y', 'z'});
  const Bytes& data = gif.Bytes();
  const std::size_t comment = gif.BlockStarts().back();

  GifBlockWalker walker(data.data(), data.size());
  // One call passes both the control extension and its image, which leaves the walker at the
  // comment.
  ASSERT_TRUE(walker.SkipNextGraphicBlock());
  ASSERT_EQ(walker.CurrentOffset(), comment);
  EXPECT_EQ(walker.GetNextBlock(), panelkit::GIF_COMMENT_EXT);
  // The claimed length is at least 2 + 3 + 201 = 206 bytes where 9 remain. The walker reports such
  // a length as it stands, and it is the skip that refuses it.
  EXPECT_GT(walker.GetNextBlockLen(), static_cast<long long>(data.size() - comment));
  // Two bytes on, past introducer and label, the sub-block chain itself begins.
  EXPECT_GT(walker.GetSubBlocksLen(comment + 2), static_cast<long long>(data.size() - comment - 2));
  EXPECT_FALSE(walker.SkipNextBlock());
  // A refused skip leaves the offset where it was.
  EXPECT_EQ(walker.CurrentOffset(), comment);
  EXPECT_FALSE(walker.SkipNextGraphicBlock());
  // Past the end, a chain is longer than what is left of the data.
  EXPECT_EQ(walker.GetSubBlocksLen(data.size() + 10), 1);
}

TEST(GifBlockWalk, HeadersThatClaimMoreThanTheDataHold) {
  // A global colour table of 768 bytes announced in a file of 40.
  GifWriter big(4, 4, {});
  Bytes data = big.Bytes();
  // Byte 10 is the packed field of the screen descriptor. The high bit of 0x87 announces a global
  // table and its low three bits, 7, give 2^(7+1) = 256 colours, or 768 bytes.
  data[10] = 0x87;
  // The filler is the image separator, so a walker that started inside the missing table would
  // find images.
  data.resize(40, 0x2C);
  GifBlockWalker walker(data.data(), data.size());
  EXPECT_EQ(walker.GlobalColourTableSize(), 768u);
  EXPECT_EQ(walker.GetNextBlock(), panelkit::GIF_UNKNOWN);
  EXPECT_FALSE(walker.SkipNextGraphicBlock());
  // An image descriptor cut before its packed byte has no length.
  const Bytes shortImage = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 4};
  // The packed byte carries the local table's flag and size, without which the position of the
  // image data is unknown. The block is still recognised by its separator at offset 13.
  GifBlockWalker cut(shortImage.data(), shortImage.size());
  EXPECT_EQ(cut.GetNextBlock(), panelkit::GIF_IMAGE);
  EXPECT_EQ(cut.GetNextBlockLen(), -1);
  EXPECT_FALSE(cut.SkipNextBlock());
  // Header fragments and no data at all.
  for (std::size_t size : {0u, 6u, 10u, 12u, 13u}) {
    // Sizes up to 12 end inside the header; 13 is a whole header with no block after it.
    EXPECT_EQ(SplitGifFrames(shortImage.data(), size).graphicBlockCount, 0u);
  }
  GifBlockWalker none;
  EXPECT_FALSE(none.SkipNextBlock());
  GifFrameBlock frame;
  EXPECT_FALSE(none.GetNextGraphicBlock(frame));
}

// Random damage to a real animation: the walk ends, reads nothing outside the
// data (the sanitizers watch) and every frame it yields is a complete stream.
TEST(GifBlockWalk, DamagedDataNeverMisleadsTheWalk) {
  // Must be a copy, because the writer is a temporary that is gone after this statement.
  const Bytes original = ThreeFrames().Bytes();
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(12345);
  for (int round = 0; round < 3000; ++round) {
    Bytes data = original;
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) data[random() % data.size()] = static_cast<uint8_t>(random());
    // Cutting comes after the byte changes because it may leave nothing, and the modulo by
    // data.size() above needs a non-empty buffer.
    data.resize(random() % (data.size() + 1));
    const GifAnimation animation = Split(data);
    // Not equality: a single surviving graphic block is counted but yields no frame.
    ASSERT_LE(animation.frames.size(), animation.graphicBlockCount);
    for (const GifFrameBlock& frame : animation.frames) {
      ASSERT_GE(frame.stream.size(), 13u + 1u);
      // A stream is made of pieces of the data plus one trailer byte, so it can exceed the data by
      // one at most.
      ASSERT_LE(frame.stream.size(), data.size() + 1);
      EXPECT_EQ(frame.stream.back(), 0x3B);
      EXPECT_TRUE(panelkit::IsGifSignature(frame.stream.data(), frame.stream.size()));
    }
  }
}
