#include "colour_table.h"

namespace panelkit {

// Red is the low byte: 0xFF002AA5 is red 165, green 42, blue 0.
const ColourTableEntry kColourTable[kColourTableSize] = {
    {0xFF000000, L"Black"},
    {0xFF002AA5, L"Brown"},
    {0xFF404000, L"Dark Olive Green"},
    {0xFF005500, L"Dark Green"},
    {0xFF5E0000, L"Dark Teal"},
    {0xFF8B0000, L"Dark blue"},
    {0xFF82004B, L"Indigo"},
    {0xFF282828, L"Dark grey"},

    {0xFF00008B, L"Dark red"},
    {0xFF2068FF, L"Orange"},
    {0xFF008B8B, L"Dark yellow"},
    {0xFF009300, L"Green"},
    {0xFF8E8E38, L"Teal"},
    {0xFFFF0000, L"Blue"},
    {0xFFC07B7B, L"Blue-grey"},
    {0xFF666666, L"Grey - 40"},

    {0xFF0000FF, L"Red"},
    {0xFF5BADFF, L"Light orange"},
    {0xFF32CD32, L"Lime"},
    {0xFF71B33C, L"Sea green"},
    {0xFFD4FF7F, L"Aqua"},
    {0xFFC09E7D, L"Light blue"},
    {0xFF800080, L"Violet"},
    {0xFF7F7F7F, L"Grey - 50"},

    {0xFFCBC0FF, L"Pink"},
    {0xFF00D7FF, L"Gold"},
    {0xFF00FFFF, L"Yellow"},
    {0xFF00FF00, L"Bright green"},
    {0xFFD0E040, L"Turquoise"},
    {0xFFFFFFC0, L"Skyblue"},
    {0xFF480048, L"Plum"},
    {0xFFC0C0C0, L"Light grey"},

    {0xFFE1E4FF, L"Rose"},
    {0xFF8CB4D2, L"Tan"},
    {0xFFE0FFFF, L"Light yellow"},
    {0xFF98FB98, L"Pale green "},  // the trailing blank is part of the name
    {0xFFEEEEAF, L"Pale turquoise"},
    {0xFF8B8368, L"Pale blue"},
    {0xFFFAE6E6, L"Lavender"},
    {0xFFFFFFFF, L"White"},
};

}  // namespace panelkit
