// GIF files made in code, for the tests and the gallery: a header with a
// global colour table, then blocks appended one by one (control extensions,
// comments, application and plain-text extensions, images with pixels
// encoded by a plain LZW coder), or any raw bytes to craft a broken file.
//
//   std::vector<uint8_t> gif = GifWriter(4, 4, {0xFF0000, 0x0000FF})
//                                  .ControlExtension(10, 2)
//                                  .Image(0, 0, 4, 4, std::vector<uint8_t>(16, 1))
//                                  .Trailer()
//                                  .Bytes();
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace panelkit::testing {

class GifWriter {
 public:
  // palette holds 0xRRGGBB colours; it is padded to a power of two (at least
  // 2 entries). An empty palette writes no global colour table.
  GifWriter(uint16_t width, uint16_t height, std::vector<uint32_t> palette, const char* version = "89a");

  // A graphic control extension: delay in hundredths of a second, disposal
  // method 0 to 7, and a transparent colour index (or none when negative).
  GifWriter& ControlExtension(uint16_t delay, uint8_t disposal, int transparentIndex = -1);
  GifWriter& Comment(const std::string& text);
  // The looping extension of animations (NETSCAPE2.0, 0 = forever).
  GifWriter& LoopExtension(uint16_t loops = 0);
  GifWriter& PlainText(const std::string& text);
  // An image of width x height colour indices, row by row, optionally with a
  // local colour table (padded as the global one).
  GifWriter& Image(uint16_t left, uint16_t top, uint16_t width, uint16_t height,
                   const std::vector<uint8_t>& indices, const std::vector<uint32_t>& localPalette = {});
  // An image filled with one colour index.
  GifWriter& FilledImage(uint16_t left, uint16_t top, uint16_t width, uint16_t height, uint8_t index);
  GifWriter& Raw(const std::vector<uint8_t>& bytes);
  GifWriter& Trailer();

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  // Where each appended block starts, and the end of the data.
  const std::vector<std::size_t>& BlockStarts() const { return blockStarts_; }

 private:
  void BeginBlock() { blockStarts_.push_back(bytes_.size()); }
  void Word(uint16_t value);
  void ColourTable(const std::vector<uint32_t>& palette, int exponent);
  void SubBlocks(const std::vector<uint8_t>& data);

  std::vector<uint8_t> bytes_;
  std::vector<std::size_t> blockStarts_;
  int colourBits_ = 1;  // the global table's bits per index
};

// The LZW code stream of indices with the given minimum code size, as a
// GIF image stores it (before it is cut into sub-blocks).
std::vector<uint8_t> LzwEncode(int minimumCodeSize, const std::vector<uint8_t>& indices);

}  // namespace panelkit::testing
