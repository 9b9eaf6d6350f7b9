// What a picker popup's shared handlers (CPickerPopup) hand to the popup's
// logic: the mouse, the arrow keys, and the two ends of a selection; and
// PopupInputOf, which hands them to a popup logic of the usual shape.
#pragma once

#include "arrow_key.h"
#include "picker_geometry.h"

namespace panelkit {

class PopupInput {
 public:
  virtual void OnMouseMove(Point client) = 0;
  // Button release: inside the popup's window or not.
  virtual void OnButtonUp(bool insideWindow) = 0;
  virtual void OnArrowKey(ArrowKey key) = 0;
  // Return or Space.
  virtual void Accept() = 0;
  // Escape, or the application losing activation.
  virtual void Cancel() = 0;

 protected:
  ~PopupInput() = default;
};

// A logic with OnMouseMove, OnButtonUp, OnArrowKey, EndSelection(message)
// and Cancel; Accept ends the selection with acceptMessage.
template <class Logic>
class PopupInputOf final : public PopupInput {
 public:
  PopupInputOf(Logic& logic, unsigned acceptMessage) : logic_(logic), acceptMessage_(acceptMessage) {}
  void OnMouseMove(Point client) override { logic_.OnMouseMove(client); }
  void OnButtonUp(bool insideWindow) override { logic_.OnButtonUp(insideWindow); }
  void OnArrowKey(ArrowKey key) override { logic_.OnArrowKey(key); }
  void Accept() override { logic_.EndSelection(acceptMessage_); }
  void Cancel() override { logic_.Cancel(); }

 private:
  Logic& logic_;
  unsigned acceptMessage_;
};

}  // namespace panelkit
