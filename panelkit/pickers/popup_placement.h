// Where a picker's popup goes: under the button, kept on the screen. A popup
// that would pass the right edge moves left, one that would pass the bottom
// opens above the button instead.
#pragma once

#include "picker_geometry.h"

namespace panelkit {

// popup: the popup's window rectangle in screen coordinates, its top-left at
// the button's lower-left corner. screen: the screen's size. buttonHeight: the
// height of the picker's window, which the popup jumps over when it moves up.
Rect KeepPopupOnScreen(Rect popup, Size screen, int buttonHeight);

}  // namespace panelkit
