// A window message as the pickers' plain logic describes it: which message,
// and its wParam. The window classes send it with the window system and add
// the lParam that belongs to the sender (0 from a popup, the control ID from a
// picker), so the logic never needs a window handle.
#pragma once

#include <cstdint>
#include <vector>

namespace panelkit {

// The first message number free for a window class's own messages.
constexpr unsigned kUserMessageBase = 0x0400;

struct PickerMessage {
  unsigned id = 0;
  std::uint32_t wParam = 0;

  bool operator==(const PickerMessage& o) const { return id == o.id && wParam == o.wParam; }
};

// What one step of a protocol sends, in order.
using PickerMessages = std::vector<PickerMessage>;

}  // namespace panelkit
