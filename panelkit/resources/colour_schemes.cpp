// The 43 colour schemes of the colour-scheme combo box, row 0 first. Each
// row of the bitmap is one scheme; change a scheme here and rebuild the
// bitmap with the native build's target update-scheme-bitmap.
//
// Colours are written 0xRRGGBB. Gradient stops sit at pixels 0 to 255, step
// stops at blocks 0 to 16.
#include "scheme_bitmap.h"

namespace panelkit::schemes {
namespace {

// Block widths of the 17-block rows (each adds up to 256).
const std::vector<int> kEven = {15, 15, 15, 15, 15, 15, 15, 15, 16, 15, 15, 15, 15, 15, 15, 15, 15};
const std::vector<int> kWideEnds = {23, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 23};

}  // namespace

const std::vector<Scheme>& ColourSchemes() {
  static const std::vector<Scheme> schemes = {
      // 0-5: palettes of 17 distinct colours.
      Palette(kEven,
              {0xFF0000, 0xFF8000, 0xFFFF00, 0x80FF00, 0x00FF00, 0x00FF80, 0x00FFFF, 0x0080FF, 0x0000FF,
               0x8000FF, 0xFF00FF, 0xFF0080, 0x804000, 0x808000, 0x008080, 0x800080, 0x808080}),
      Palette(kEven,
              {0xFBB4AE, 0xB3CDE3, 0xCCEBC5, 0xDECBE4, 0xFED9A6, 0xFFFFCC, 0xE5D8BD, 0xFDDAEC, 0xF2F2F2,
               0xB3E2CD, 0xFDCDAC, 0xCBD5E8, 0xF4CAE4, 0xE6F5C9, 0xFFF2AE, 0xF1E2CC, 0xCCCCCC}),
      Palette(kEven,
              {0xE41A1C, 0x377EB8, 0x4DAF4A, 0x984EA3, 0xFF7F00, 0xFFFF33, 0xA65628, 0xF781BF, 0x999999,
               0x66C2A5, 0xFC8D62, 0x8DA0CB, 0xE78AC3, 0xA6D854, 0xFFD92F, 0xE5C494, 0xB3B3B3}),
      Palette(kEven,
              {0x1B9E77, 0xD95F02, 0x7570B3, 0xE7298A, 0x66A61E, 0xE6AB02, 0xA6761D, 0x666666, 0x1F78B4,
               0x33A02C, 0xE31A1C, 0xFF7F00, 0x6A3D9A, 0xB15928, 0xA6CEE3, 0xB2DF8A, 0xFB9A99}),
      Palette(kWideEnds,
              {0x5E3C99, 0xB2ABD2, 0xFDB863, 0xE66101, 0x8C510A, 0xD8B365, 0xF6E8C3, 0xC7EAE5, 0x5AB4AC,
               0x01665E, 0x003C30, 0x543005, 0xBF812D, 0xDFC27D, 0x80CDC1, 0x35978F, 0x01463C}),
      Palette(kWideEnds,
              {0x267300, 0x38A800, 0x4CE600, 0x98E600, 0xD3FFBE, 0xFFFFBE, 0xFFEBAF, 0xE6E600, 0xFFAA00,
               0xFF5500, 0xE60000, 0xA80000, 0x730000, 0xC500FF, 0x0070FF, 0x00C5FF, 0xBED2FF}),
      // 6-9: single-hue steps.
      Steps(kWideEnds, {{0, 0x000000}, {16, 0xFFFFFF}}),
      Steps(kWideEnds, {{0, 0xFFFFFF}, {16, 0xFF0000}}),
      Steps(kWideEnds, {{0, 0xFFFFFF}, {16, 0x00A000}}),
      Steps(kWideEnds, {{0, 0xFFFFFF}, {16, 0x0000FF}}),
      // 10, 11: green through yellow to red; blue through white to red.
      Gradient({{0, 0x38A800}, {64, 0x8BD100}, {128, 0xFFFF00}, {192, 0xFF7B00}, {255, 0xFF0000}}),
      Gradient({{0, 0x2166AC}, {128, 0xF7F7F7}, {255, 0xB2182B}}),
      // 12-21: steps through two or more hues.
      Steps(kEven, {{0, 0xFFFFCC}, {8, 0x41B6C4}, {16, 0x0C2C84}}),
      Steps(kEven, {{0, 0xFFF7EC}, {8, 0xFC8D59}, {16, 0x7F0000}}),
      Steps(kEven, {{0, 0xF7FCFD}, {8, 0x8C96C6}, {16, 0x4D004B}}),
      Steps(kEven, {{0, 0xFFFFE5}, {8, 0x78C679}, {16, 0x004529}}),
      Steps(kEven, {{0, 0x2166AC}, {8, 0xF7F7F7}, {16, 0xB2182B}}),
      Steps(kEven, {{0, 0x762A83}, {8, 0xF7F7F7}, {16, 0x1B7837}}),
      Steps(kEven, {{0, 0x0000FF}, {4, 0x00FFFF}, {8, 0x00FF00}, {12, 0xFFFF00}, {16, 0xFF0000}}),
      Steps(kEven, {{0, 0x08519C}, {8, 0x6BAED6}, {16, 0xEFF3FF}}),
      Steps(kEven, {{0, 0x006837}, {8, 0xFFFFBF}, {16, 0xA50026}}),
      Steps(kEven, {{0, 0x3288BD}, {8, 0xFFFFBF}, {16, 0xD53E4F}}),
      // 22: yellow through orange, crimson and purple to blue.
      Gradient({{0, 0xFFC800}, {64, 0xFF6A14}, {128, 0xFF0051}, {192, 0xE000AC}, {255, 0x0000FF}}),
      // 23-28: more steps.
      Steps(kWideEnds, {{0, 0x000080}, {8, 0x0080FF}, {16, 0xFFFFFF}}),
      Steps(kWideEnds, {{0, 0x400000}, {8, 0xFF4000}, {16, 0xFFFF80}}),
      Steps(kWideEnds, {{0, 0x004000}, {8, 0x80C000}, {16, 0xFFFFC0}}),
      Steps(kWideEnds, {{0, 0x400040}, {8, 0xC040C0}, {16, 0xFFE0FF}}),
      Steps(kEven, {{0, 0x5E4FA2}, {5, 0x66C2A5}, {11, 0xFEE08B}, {16, 0x9E0142}}),
      Steps(kEven, {{0, 0x2B83BA}, {5, 0xABDDA4}, {8, 0xFFFFBF}, {11, 0xFDAE61}, {16, 0xD7191C}}),
      // 29: the hue circle backwards, red through magenta, blue, cyan, green and yellow to red.
      Gradient({{0, 0xFF0000},
                {41, 0xFF00FF},
                {64, 0x6C00FF},
                {83, 0x0000FF},
                {126, 0x00FFFF},
                {128, 0x00FFF5},
                {171, 0x00FF00},
                {192, 0x7BFF00},
                {213, 0xFFFF00},
                {255, 0xFF0000}}),
      // 30-33: sequential and diverging ramps.
      Gradient({{0, 0xF7FCF5}, {255, 0x00441B}}),
      Gradient({{0, 0xFFFFB2}, {128, 0xFD8D3C}, {255, 0xBD0026}}),
      Gradient({{0, 0xF7FBFF}, {255, 0x08306B}}),
      Gradient({{0, 0x8C510A}, {128, 0xF5F5F5}, {255, 0x01665E}}),
      // 34: 13 bands from red through orange, green and cyan to crimson.
      Bands({0xFF0000, 0xFF2B15, 0xFF552B, 0xFF8040, 0xAAAA2B, 0x55D515, 0x00FF00, 0x00FF55, 0x00FFAA,
             0x00FFFF, 0x47AAC6, 0x8E558E, 0xD50055}),
      // 35, 36: black to white, lighter in the middle; white to black.
      Gradient({{0, 0x000000}, {64, 0x4D4D4D}, {128, 0x9A9A9A}, {192, 0xD5D5D5}, {255, 0xFFFFFF}}),
      Gradient({{0, 0xFFFFFF}, {255, 0x000000}}),
      // 37-41: heat, purple to orange, blue to red, terrain, crimson to green.
      Gradient({{0, 0x000000}, {96, 0xFF0000}, {192, 0xFFFF00}, {255, 0xFFFFFF}}),
      Gradient({{0, 0x542788}, {128, 0xF7F7F7}, {255, 0xB35806}}),
      Gradient(
          {{0, 0x00007F}, {32, 0x0000FF}, {96, 0x00FFFF}, {160, 0xFFFF00}, {224, 0xFF0000}, {255, 0x7F0000}}),
      Gradient({{0, 0x336600}, {64, 0x99CC33}, {128, 0xFFFF99}, {192, 0x996633}, {255, 0xFFFFFF}}),
      Gradient({{0, 0xC51B7D}, {128, 0xF7F7F7}, {255, 0x4D9221}}),
      // 42: grey rising 16 levels a pixel from black to white and falling back, every 32 pixels.
      Wave(32),
  };
  return schemes;
}

}  // namespace panelkit::schemes
