// The five messages of the colour picker. The popup sends them to its picker
// button with lParam 0; the button sends them on to its own parent with
// lParam = its control ID. wParam is always a colour word. All are sent, not
// posted, so the receiver has handled each one before the sender goes on.
#pragma once

#include "picker_message.h"

namespace panelkit {

// The highlighted cell changed (wParam: its colour). Also follows the end
// message when the accepted colour came from the colour dialog.
constexpr unsigned COLOUR_SELCHANGE = kUserMessageBase + 1001;
// The popup opened (button to parent only; wParam: the button's colour).
constexpr unsigned COLOUR_DROPDOWN = kUserMessageBase + 1002;
// The popup closed (button to parent only); always just before the end message.
constexpr unsigned COLOUR_CLOSEUP = kUserMessageBase + 1003;
// The selection was accepted (wParam: the chosen colour).
constexpr unsigned COLOUR_SELENDOK = kUserMessageBase + 1004;
// The selection was cancelled (wParam: the colour the popup opened with).
constexpr unsigned COLOUR_SELENDCANCEL = kUserMessageBase + 1005;

static_assert(COLOUR_SELCHANGE == 2025 && COLOUR_SELENDCANCEL == 2029, "hosts use the numbers");

}  // namespace panelkit
