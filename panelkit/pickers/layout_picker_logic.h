// The layout picker button's behaviour, apart from its window: its layout,
// whether its popup is open, and the messages it sends its parent as the
// popup reports.
#pragma once

#include <panelkit/layout_type.h>

#include "picker_message.h"

namespace panelkit {

class LayoutPickerWindow {
 public:
  // Repaints the button now, when it has a window.
  virtual void Redraw() = 0;
  // Sends to the button's parent with lParam = the control ID; nothing without a parent.
  virtual void SendToParent(const PickerMessage& message) = 0;
  // Opens the popup under the button on layout; false when no popup window could be made.
  virtual bool OpenPopup(int layout) = 0;

 protected:
  ~LayoutPickerWindow() = default;
};

class LayoutPickerLogic {
 public:
  // A new picker shows Upper Left, the table's first position, until the
  // host sets another: the button always has a position to draw.
  static constexpr int kInitialLayout = LAYOUT_UPPER_LEFT;

  explicit LayoutPickerLogic(LayoutPickerWindow& window) : window_(window) {}

  void SetLayoutType(int layout);
  int GetLayoutType() const { return layout_; }
  void SetTrackSelection(bool track) { trackSelection_ = track; }
  bool GetTrackSelection() const { return trackSelection_; }
  bool IsActive() const { return active_; }

  // A click opens the popup on the button's layout.
  void OnClicked();
  // What the popup reports.
  void OnSelChange(int layout);
  void OnSelEndOK(int layout);
  void OnSelEndCancel(int initialLayout);

 private:
  void Send(unsigned id, int layout) { window_.SendToParent({id, static_cast<std::uint32_t>(layout)}); }

  LayoutPickerWindow& window_;
  int layout_ = kInitialLayout;
  bool active_ = false;
  bool trackSelection_ = false;
};

}  // namespace panelkit
