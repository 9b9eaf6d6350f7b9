// GIF files made in code: the layout of the GIF87a/GIF89a format, pixels
// coded with a clear code often enough that every code keeps the starting
// width (large, but every decoder reads it the same way).
#include "gif_writer.h"

#include <cstring>

namespace panelkit::testing {

namespace {

// The exponent e of a colour table of 2^(e + 1) entries that holds count colours.
int TableExponent(std::size_t count) {
  // Five colours give exponent 2, a table of 8; none to two give 0. The cap at 7 limits a table to
  // 256 entries.
  int exponent = 0;
  while ((std::size_t{2} << exponent) < count && exponent < 7) ++exponent;
  return exponent;
}

// Packs codes into bytes from the lowest bit up, as GIF requires, letting a code cross byte
// boundaries. Code 4 and then code 1, both 3 bits wide, give the byte 0x0C. used_ counts the bits
// filled in the last byte, and 0 means that the next bit opens a new byte. Unfilled bits at the
// end stay zero.
class BitWriter {
 public:
  void Put(unsigned code, int width) {
    for (int bit = 0; bit < width; ++bit) {
      if (used_ == 0) bytes_.push_back(0);
      if (code & (1u << bit)) bytes_.back() |= static_cast<uint8_t>(1u << used_);
      used_ = (used_ + 1) % 8;
    }
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
  int used_ = 0;
};

}  // namespace

// Codes below clear are literal indices, clear resets the decoder's table and clear + 1 ends the
// stream. With code size 2 the width is 3 and run is 2, so indices 1, 1, 1 become codes 4, 1, 1,
// 4, 1, 5. The size must be at least 2: at 1, run would be 0 and the counter would match it just
// once, before the first literal.
std::vector<uint8_t> LzwEncode(int minimumCodeSize, const std::vector<uint8_t>& indices) {
  const unsigned clear = 1u << minimumCodeSize;
  const int width = minimumCodeSize + 1;
  // After a clear code, a decoder widens its codes once clear - 1 codes have
  // come; a clear after every clear - 2 literals keeps the width fixed.
  const std::size_t run = clear - 2;
  BitWriter bits;
  bits.Put(clear, width);
  std::size_t sinceClear = 0;
  for (uint8_t index : indices) {
    if (sinceClear == run) {
      bits.Put(clear, width);
      sinceClear = 0;
    }
    // The mask keeps an index that is too large from being read as a clear or end code; at code
    // size 2, index 5 is written as 1.
    bits.Put(index & (clear - 1), width);
    ++sinceClear;
  }
  bits.Put(clear + 1, width);
  return bits.Take();
}

GifWriter::GifWriter(uint16_t width, uint16_t height, std::vector<uint32_t> palette, const char* version) {
  bytes_.insert(bytes_.end(), {'G', 'I', 'F'});
  bytes_.insert(bytes_.end(), version, version + std::strlen(version));
  Word(width);
  Word(height);
  const int exponent = TableExponent(palette.size());
  // Without a global table, images that bring no table of their own are coded with 8 bits, so that
  // every byte value remains a valid index.
  colourBits_ = palette.empty() ? 8 : exponent + 1;
  // The top bit announces the table, bits 4 to 6 hold the colour resolution and bits 0 to 2 the
  // table size. Four colours give exponent 1 and the byte 0x91.
  bytes_.push_back(palette.empty() ? 0 : static_cast<uint8_t>(0x80 | (exponent << 4) | exponent));
  bytes_.push_back(0);  // background colour index
  bytes_.push_back(0);  // aspect ratio
  if (!palette.empty()) ColourTable(palette, exponent);
}

void GifWriter::Word(uint16_t value) {
  bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void GifWriter::ColourTable(const std::vector<uint32_t>& palette, int exponent) {
  const std::size_t entries = std::size_t{2} << exponent;
  for (std::size_t i = 0; i < entries; ++i) {
    // The table must have exactly the announced length, so missing entries become black and
    // colours beyond the 256th are dropped.
    const uint32_t colour = i < palette.size() ? palette[i] : 0;
    bytes_.push_back(static_cast<uint8_t>(colour >> 16));
    bytes_.push_back(static_cast<uint8_t>(colour >> 8));
    bytes_.push_back(static_cast<uint8_t>(colour));
  }
}

// Each piece is preceded by its length, and a zero length ends the chain: 300 bytes become pieces
// of 255 and 45, then the 0. Empty data writes the terminator alone.
void GifWriter::SubBlocks(const std::vector<uint8_t>& data) {
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t size = data.size() - at < 255 ? data.size() - at : 255;
    bytes_.push_back(static_cast<uint8_t>(size));
    bytes_.insert(bytes_.end(), data.begin() + at, data.begin() + at + size);
  }
  bytes_.push_back(0);
}

GifWriter& GifWriter::ControlExtension(uint16_t delay, uint8_t disposal, int transparentIndex) {
  BeginBlock();
  bytes_.insert(bytes_.end(), {0x21, 0xF9, 0x04});
  // The disposal method sits in bits 2 to 4 and the transparency flag in bit 0, so method 2 with a
  // transparent index gives 0x09. The index byte is written even without transparency, because the
  // block's length is fixed at 4.
  bytes_.push_back(static_cast<uint8_t>(((disposal & 7) << 2) | (transparentIndex >= 0 ? 1 : 0)));
  Word(delay);
  bytes_.push_back(static_cast<uint8_t>(transparentIndex >= 0 ? transparentIndex : 0));
  bytes_.push_back(0);
  return *this;
}

GifWriter& GifWriter::Comment(const std::string& text) {
  BeginBlock();
  bytes_.insert(bytes_.end(), {0x21, 0xFE});
  SubBlocks(std::vector<uint8_t>(text.begin(), text.end()));
  return *this;
}

GifWriter& GifWriter::LoopExtension(uint16_t loops) {
  BeginBlock();
  bytes_.insert(bytes_.end(), {0x21, 0xFF, 0x0B});
  const char* identifier = "NETSCAPE2.0";
  // Copies 11 characters, matching the length byte 0x0B, and leaves out the string's terminating
  // null.
  bytes_.insert(bytes_.end(), identifier, identifier + 11);
  SubBlocks({0x01, static_cast<uint8_t>(loops & 0xFF), static_cast<uint8_t>(loops >> 8)});
  return *this;
}

GifWriter& GifWriter::PlainText(const std::string& text) {
  BeginBlock();
  bytes_.insert(bytes_.end(), {0x21, 0x01, 0x0C});
  // Grid left, top, width, height; cell width, height; foreground, background.
  for (uint16_t word : {0, 0, 8, 8}) Word(word);
  // These 4 bytes and the four words above make up the 12 that 0x0C announces.
  bytes_.insert(bytes_.end(), {8, 8, 1, 0});
  SubBlocks(std::vector<uint8_t>(text.begin(), text.end()));
  return *this;
}

GifWriter& GifWriter::Image(uint16_t left, uint16_t top, uint16_t width, uint16_t height,
                            const std::vector<uint8_t>& indices, const std::vector<uint32_t>& localPalette) {
  BeginBlock();
  bytes_.push_back(0x2C);
  for (uint16_t word : {left, top, width, height}) Word(word);
  int bits = colourBits_;
  if (localPalette.empty()) {
    bytes_.push_back(0);
  } else {
    const int exponent = TableExponent(localPalette.size());
    bytes_.push_back(static_cast<uint8_t>(0x80 | exponent));
    ColourTable(localPalette, exponent);
    bits = exponent + 1;
  }
  // GIF allows no code size below 2, so two-colour images are coded with 2 as well.
  const int minimumCodeSize = bits < 2 ? 2 : bits;
  bytes_.push_back(static_cast<uint8_t>(minimumCodeSize));
  SubBlocks(LzwEncode(minimumCodeSize, indices));
  return *this;
}

GifWriter& GifWriter::FilledImage(uint16_t left, uint16_t top, uint16_t width, uint16_t height,
                                  uint8_t index) {
  // Widening before the multiplication keeps large sizes, such as 65535 by 65535, from overflowing
  // int.
  return Image(left, top, width, height, std::vector<uint8_t>(std::size_t{width} * height, index));
}

GifWriter& GifWriter::Raw(const std::vector<uint8_t>& bytes) {
  BeginBlock();
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

GifWriter& GifWriter::Trailer() {
  BeginBlock();
  bytes_.push_back(0x3B);
  return *this;
}

}  // namespace panelkit::testing
