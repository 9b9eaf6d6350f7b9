#include "layout_picker_logic.h"

namespace panelkit {

void LayoutPickerLogic::SetLayoutType(int layout) {
  layout_ = layout;
  window_.Redraw();
}

void LayoutPickerLogic::OnClicked() {
  active_ = true;
  // The click's release has just drawn the button up; draw it pushed while the popup is open.
  window_.Redraw();
  if (!window_.OpenPopup(layout_)) {
    // No popup will report back, so nothing would ever bring the button up again.
    active_ = false;
    window_.Redraw();
  }
  Send(LAYOUT_DROPDOWN, layout_);
}

void LayoutPickerLogic::OnSelChange(int layout) {
  if (trackSelection_) SetLayoutType(layout);
  Send(LAYOUT_SELCHANGE, layout);
}

void LayoutPickerLogic::OnSelEndOK(int layout) {
  active_ = false;
  SetLayoutType(layout);
  Send(LAYOUT_CLOSEUP, layout);
  Send(LAYOUT_SELENDOK, layout);
}

void LayoutPickerLogic::OnSelEndCancel(int initialLayout) {
  active_ = false;
  SetLayoutType(initialLayout);
  Send(LAYOUT_CLOSEUP, initialLayout);
  Send(LAYOUT_SELENDCANCEL, initialLayout);
}

}  // namespace panelkit
