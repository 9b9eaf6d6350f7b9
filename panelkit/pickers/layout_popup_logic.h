// The layout popup's behaviour, apart from its window: what is highlighted,
// which cell shows the layout the popup opened with, which layout it will
// report, and the messages it sends to its picker as the mouse and the keys
// move the highlight and end the selection.
//
// The popup window feeds it mouse positions and keys and does what it asks
// through LayoutPopupWindow: redraw a cell, send a message, release the
// mouse, destroy itself.
#pragma once

#include <panelkit/layout_type.h>

#include "cell_look.h"
#include "layout_grid.h"
#include "picker_message.h"

namespace panelkit {

class LayoutPopupWindow {
 public:
  virtual void RedrawCell(int index) = 0;
  virtual void SendToPicker(const PickerMessage& message) = 0;
  virtual void ReleaseMouse() = 0;
  virtual void DestroyPopup() = 0;

 protected:
  ~LayoutPopupWindow() = default;
};

class LayoutPopupLogic {
 public:
  explicit LayoutPopupLogic(LayoutPopupWindow& window) : window_(window) {}

  // A popup opening on layout: nothing highlighted, the layout to report is
  // layout, and its cell (if it is a position) is the chosen one.
  void Open(int layout, int margin);

  const LayoutGrid& Grid() const { return grid_; }
  int CurrentSelection() const { return current_; }
  int ChosenSelection() const { return chosen_; }
  int InitialLayout() const { return initial_; }
  int CurrentLayout() const { return layout_; }
  CellLook LookOf(int index) const { return LookOfCell(index, current_, chosen_); }

  // Highlights a cell and tells the picker its layout; anything but a cell
  // changes nothing.
  void ChangeSelection(int index);

  void OnMouseMove(Point client);
  void OnArrowKey(ArrowKey key);
  // Button release: inside the popup accepts, outside cancels.
  void OnButtonUp(bool insideWindow);

  // Ends with LAYOUT_SELENDOK (the current layout) or LAYOUT_SELENDCANCEL
  // (the initial one); the popup then goes.
  void EndSelection(unsigned message);
  // Escape, a release outside the popup, or the application losing activation.
  void Cancel() { EndSelection(LAYOUT_SELENDCANCEL); }

 private:
  LayoutPopupWindow& window_;
  LayoutGrid grid_;
  int current_ = -1;
  int chosen_ = -1;
  // Until a popup opens, both layouts are Upper Center.
  int initial_ = LAYOUT_UPPER_CENTER;
  int layout_ = LAYOUT_UPPER_CENTER;
  // Set once the end message is out: a deactivation or release that arrives
  // while the picker's parent handles it must not end the popup again.
  bool ended_ = false;
};

}  // namespace panelkit
