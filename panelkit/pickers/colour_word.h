// Colour words as the colour picker handles them: 32-bit words with red in
// the low byte, then green, then blue, then a top byte that carries meaning.
//
// - The colours of the table are stored with top byte 0xFF.
// - The automatic (default) colour is 0xFF000000, the same word as Black.
// - The picker button keeps its colours with the top byte cleared and
//   reports them with it set.
// - A colour from the system colour dialog has top byte 0; comparing it with
//   what the button reports tells the two apart.
#pragma once

#include <cstdint>

namespace panelkit {

using ColourWord = std::uint32_t;

constexpr ColourWord kAutomaticColour = 0xFF000000u;

constexpr ColourWord StoredColour(ColourWord c) { return c & 0x00FFFFFFu; }
constexpr ColourWord ReportedColour(ColourWord c) { return c | 0xFF000000u; }

// The palette-relative form: on a palette device the nearest entry of the
// selected palette is used, elsewhere the plain red, green and blue.
constexpr ColourWord PaletteRelativeColour(ColourWord c) { return 0x02000000u | (c & 0x00FFFFFFu); }

constexpr std::uint8_t RedOf(ColourWord c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(ColourWord c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(ColourWord c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

}  // namespace panelkit
