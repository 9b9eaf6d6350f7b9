// The colour popup's behaviour, apart from its window: what is highlighted,
// which cell shows the colour the popup opened with, which colour it will
// report, and the messages it sends to its picker as the mouse and the keys
// move the highlight and end the selection.
//
// The popup window feeds it mouse positions and keys, and does what it asks
// through ColourPopupWindow: redraw a cell, send a message, release the
// mouse, run the colour dialog, destroy itself.
#pragma once

#include "cell_look.h"
#include "colour_grid.h"
#include "colour_keys.h"
#include "colour_messages.h"
#include "colour_word.h"

namespace panelkit {

class ColourPopupWindow {
 public:
  virtual void RedrawCell(int index) = 0;
  virtual void SendToPicker(const PickerMessage& message) = 0;
  virtual void ReleaseMouse() = 0;
  // The system colour dialog, modal, opened on initial; true with *chosen set
  // when the user accepts a colour.
  virtual bool RunColourDialog(ColourWord initial, ColourWord* chosen) = 0;
  virtual void DestroyPopup() = 0;

 protected:
  ~ColourPopupWindow() = default;
};

class ColourPopupLogic {
 public:
  explicit ColourPopupLogic(ColourPopupWindow& window) : window_(window) {}

  // A popup opening on initial: nothing highlighted, the colour to report is
  // initial, and the grid has the boxes whose texts are non-empty.
  void Open(ColourWord initial, int margin, bool hasDefaultBox, bool hasCustomBox);

  ColourGrid& Grid() { return grid_; }
  const ColourGrid& Grid() const { return grid_; }

  // Marks the cell showing colour as chosen: the first table cell with exactly
  // that word, else the "Automatic" box for the automatic colour, else the
  // "More Colors..." box, else nothing. Black and the automatic colour are the
  // same word, so the automatic colour marks Black.
  void FindCellFromColour(ColourWord colour);

  int CurrentSelection() const { return current_; }
  int ChosenSelection() const { return chosen_; }
  ColourWord InitialColour() const { return initial_; }
  ColourWord Colour() const { return colour_; }
  bool ChildWindowVisible() const { return childWindowVisible_; }
  CellLook LookOf(int index) const;

  // Highlights a cell or a box and tells the picker its colour: a table cell
  // its stored value, "Automatic" the automatic colour, "More Colors..." the
  // initial colour (the colour to report changes only once the dialog gives one).
  void ChangeSelection(int index);

  void OnMouseMove(Point client);
  void OnArrowKey(ArrowKey key);
  // Button release: inside the popup accepts, outside cancels.
  void OnButtonUp(bool insideWindow);

  // Ends with COLOUR_SELENDOK or COLOUR_SELENDCANCEL. Accepting the
  // "More Colors..." box runs the colour dialog first; cancelling the dialog
  // cancels the selection.
  void EndSelection(unsigned message);
  // Escape, a release outside the popup, or the application losing activation.
  void Cancel();

 private:
  ColourPopupWindow& window_;
  ColourGrid grid_;
  int current_ = NO_CELL;
  int chosen_ = NO_CELL;
  ColourWord initial_ = kAutomaticColour;
  ColourWord colour_ = kAutomaticColour;
  bool childWindowVisible_ = false;
};

}  // namespace panelkit
