// The nine anchor positions of the layout picker, its table row and its five
// messages. This header needs no window headers: the picker's plain logic
// and a host's own code share it with <panelkit/layout_picker.h>.
#pragma once

// An anchor position, upper left to lower right, row by row; the value is
// the position's cell in the picker's 3 x 3 grid.
enum LayoutType : int {
  LAYOUT_UPPER_LEFT = 0,
  LAYOUT_UPPER_CENTER = 1,
  LAYOUT_UPPER_RIGHT = 2,
  LAYOUT_CENTER_LEFT = 3,
  LAYOUT_CENTER = 4,
  LAYOUT_CENTER_RIGHT = 5,
  LAYOUT_LOWER_LEFT = 6,
  LAYOUT_LOWER_CENTER = 7,
  LAYOUT_LOWER_RIGHT = 8,
};

// One row of the layout table: the position and its name, which the button
// shows and the popup's cell has as its tooltip.
struct LayoutEntry {
  LayoutType eLayout;
  const wchar_t* szName;
};

// Sent with wParam = a LayoutType; lParam = the picker's control ID when the
// picker sends them to its parent (0 from the popup to the picker). All are
// sent, not posted. The numbers are WM_USER + 1101 to WM_USER + 1105.
constexpr unsigned int LAYOUT_SELCHANGE = 0x0400 + 1101;     // the highlighted layout changed
constexpr unsigned int LAYOUT_DROPDOWN = 0x0400 + 1102;      // the popup opened on this layout
constexpr unsigned int LAYOUT_CLOSEUP = 0x0400 + 1103;       // the popup closed; the end message follows
constexpr unsigned int LAYOUT_SELENDOK = 0x0400 + 1104;      // the layout was accepted
constexpr unsigned int LAYOUT_SELENDCANCEL = 0x0400 + 1105;  // cancelled; wParam is the opening layout
