/*
 * Turns mouse moves, arrow keys and button releases into a moving highlight, and into one colour
 * reported to the picker when the selection ends. Moves and arrows both end in ChangeSelection,
 * which repaints the cells and updates the colour to report; an accepting release goes to
 * EndSelection, which may first run the colour dialog. Open has to come before the rest, because
 * it builds the grid that they consult.
 */
#include "colour_popup_logic.h"

#include "colour_table.h"

namespace panelkit {

void ColourPopupLogic::Open(ColourWord initial, int margin, bool hasDefaultBox, bool hasCustomBox) {
  grid_ = ColourGrid(kColourTableSize, margin, hasDefaultBox, hasCustomBox);
  // Open only clears the chosen cell, so a call to FindCellFromColour must follow it if a cell is
  // to be marked.
  current_ = NO_CELL;
  chosen_ = NO_CELL;
  initial_ = initial;
  colour_ = initial;
  childWindowVisible_ = false;
}

void ColourPopupLogic::FindCellFromColour(ColourWord colour) {
  for (int i = 0; i < kColourTableSize; ++i) {
    if (kColourTable[i].crColour == colour) {
      chosen_ = i;
      return;
    }
  }
  if (colour == kAutomaticColour && grid_.HasDefaultBox()) {
    chosen_ = DEFAULT_BOX;
  } else {
    // A colour outside the table can only have come from the colour dialog.
    chosen_ = grid_.HasCustomBox() ? CUSTOM_BOX : NO_CELL;
  }
}

CellLook ColourPopupLogic::LookOf(int index) const { return LookOfCell(index, current_, chosen_); }

void ColourPopupLogic::ChangeSelection(int index) {
  // Past the table's end is the box below it; nothing else is a selection.
  if (index >= grid_.CellCount()) index = CUSTOM_BOX;
  if (!grid_.IsCell(index) && index != CUSTOM_BOX && index != DEFAULT_BOX) return;

  if (current_ != NO_CELL) {
    const int previous = current_;
    // LookOf compares against current_, so it is cleared before the repaint; otherwise the old
    // cell would be drawn still highlighted.
    current_ = NO_CELL;
    window_.RedrawCell(previous);
  }
  current_ = index;
  window_.RedrawCell(index);

  if (index == DEFAULT_BOX) {
    colour_ = kAutomaticColour;
  } else if (index != CUSTOM_BOX) {
    colour_ = kColourTable[index].crColour;
  }
  window_.SendToPicker({COLOUR_SELCHANGE, index == CUSTOM_BOX ? initial_ : colour_});
}

void ColourPopupLogic::OnMouseMove(Point client) {
  const int index = grid_.HitTest(client);
  // Without the comparison with current_, each small move inside one cell would send the picker
  // another COLOUR_SELCHANGE.
  if (index != NO_CELL && index != current_) ChangeSelection(index);
}

void ColourPopupLogic::OnArrowKey(ArrowKey key) { ChangeSelection(NextColourCell(grid_, current_, key)); }

void ColourPopupLogic::OnButtonUp(bool insideWindow) {
  if (insideWindow) {
    EndSelection(COLOUR_SELENDOK);
  } else {
    Cancel();
  }
}

void ColourPopupLogic::EndSelection(unsigned message) {
  window_.ReleaseMouse();
  if (message == COLOUR_SELENDCANCEL) {
    colour_ = initial_;
  } else if (current_ == CUSTOM_BOX) {
    childWindowVisible_ = true;
    ColourWord chosen = initial_;
    if (window_.RunColourDialog(initial_, &chosen)) {
      colour_ = chosen;
    } else {
      message = COLOUR_SELENDCANCEL;
      colour_ = initial_;
    }
    childWindowVisible_ = false;
  }
  window_.SendToPicker({message, colour_});
  // The flag is still set here only if this call came in while another EndSelection is waiting on
  // its dialog; that outer call then destroys the popup.
  if (!childWindowVisible_) window_.DestroyPopup();
}

void ColourPopupLogic::Cancel() {
  // While the colour dialog is open its answer ends the selection; a second
  // end message now would close the picker twice.
  if (childWindowVisible_) return;
  colour_ = initial_;
  window_.ReleaseMouse();
  window_.SendToPicker({COLOUR_SELENDCANCEL, initial_});
  window_.DestroyPopup();
}

}  // namespace panelkit
