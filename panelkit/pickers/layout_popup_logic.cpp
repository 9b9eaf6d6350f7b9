/*
 * Mouse moves and arrow keys meet in ChangeSelection, which moves the highlight and reports the
 * layout, while releases and Cancel meet in EndSelection, which acts once per Open.
 */
#include "layout_popup_logic.h"

#include "layout_table.h"

namespace panelkit {

void LayoutPopupLogic::Open(int layout, int margin) {
  grid_ = LayoutGrid(margin);
  current_ = -1;
  chosen_ = FindCellFromLayout(layout);
  initial_ = layout;
  layout_ = layout;
  ended_ = false;
}

void LayoutPopupLogic::ChangeSelection(int index) {
  if (!LayoutGrid::IsCell(index)) return;
  if (current_ != -1) {
    const int previous = current_;
    // Cleared before the redraw, so a repaint that asks LookOf at once no longer finds the old
    // cell current.
    current_ = -1;
    window_.RedrawCell(previous);
  }
  current_ = index;
  window_.RedrawCell(index);
  layout_ = kLayoutTable[index].eLayout;
  window_.SendToPicker({LAYOUT_SELCHANGE, static_cast<std::uint32_t>(layout_)});
}

void LayoutPopupLogic::OnMouseMove(Point client) {
  const int index = grid_.HitTest(client);
  if (index != -1 && index != current_) ChangeSelection(index);
}

void LayoutPopupLogic::OnArrowKey(ArrowKey key) { ChangeSelection(NextLayoutCell(current_, key)); }

void LayoutPopupLogic::OnButtonUp(bool insideWindow) {
  EndSelection(insideWindow ? LAYOUT_SELENDOK : LAYOUT_SELENDCANCEL);
}

void LayoutPopupLogic::EndSelection(unsigned message) {
  if (ended_) return;
  // Set before any call out, because SendToPicker can lead back here before it returns.
  ended_ = true;
  window_.ReleaseMouse();
  if (message == LAYOUT_SELENDCANCEL) layout_ = initial_;
  window_.SendToPicker({message, static_cast<std::uint32_t>(layout_)});
  window_.DestroyPopup();
}

}  // namespace panelkit
