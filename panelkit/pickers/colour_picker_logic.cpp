#include "colour_picker_logic.h"

namespace panelkit {

void ColourPickerLogic::SetColour(ColourWord colour) {
  if (selectionMode_ == COLOUR_MODE_TEXT) {
    SetTextColour(colour);
  } else {
    SetBkColour(colour);
  }
}

ColourWord ColourPickerLogic::GetColour() const {
  return selectionMode_ == COLOUR_MODE_TEXT ? GetTextColour() : GetBkColour();
}

void ColourPickerLogic::SetBkColour(ColourWord colour) {
  background_ = StoredColour(colour);
  window_.Redraw();
}

void ColourPickerLogic::SetTextColour(ColourWord colour) {
  text_ = StoredColour(colour);
  window_.Redraw();
}

void ColourPickerLogic::OnClicked() {
  active_ = true;
  // The click's release has just drawn the button up; draw it pushed while the popup is open.
  window_.Redraw();
  if (!window_.OpenPopup(GetColour())) {
    // No popup will report back, so nothing would ever bring the button up again.
    active_ = false;
    window_.Redraw();
  }
  window_.SendToParent({COLOUR_DROPDOWN, GetColour()});
}

void ColourPickerLogic::OnSelChange(ColourWord colour) {
  if (trackSelection_) SetColour(colour);
  window_.SendToParent({COLOUR_SELCHANGE, colour});
}

void ColourPickerLogic::OnSelEndOK(ColourWord colour) {
  active_ = false;
  SetColour(colour);
  window_.SendToParent({COLOUR_CLOSEUP, colour});
  window_.SendToParent({COLOUR_SELENDOK, colour});
  // A colour from the colour dialog has top byte 0 and so differs from what
  // the button now reports; the parent also hears it as a change.
  if (colour != GetColour()) window_.SendToParent({COLOUR_SELCHANGE, colour});
}

void ColourPickerLogic::OnSelEndCancel(ColourWord initialColour) {
  active_ = false;
  SetColour(initialColour);
  window_.SendToParent({COLOUR_CLOSEUP, initialColour});
  window_.SendToParent({COLOUR_SELENDCANCEL, initialColour});
}

}  // namespace panelkit
