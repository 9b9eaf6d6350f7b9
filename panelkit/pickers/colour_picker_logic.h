// The colour picker button's behaviour, apart from its window: its two
// colours and which of them a pick changes, whether its popup is open, and
// the messages it sends its parent as the popup reports.
//
// The button keeps its colours with the top byte cleared and reports them
// with it set (see colour_word.h).
#pragma once

#include "colour_messages.h"
#include "colour_word.h"

namespace panelkit {

// Which of the button's colours a pick changes.
constexpr unsigned COLOUR_MODE_TEXT = 1;
constexpr unsigned COLOUR_MODE_BK = 2;  // also any other value

class ColourPickerWindow {
 public:
  // Repaints the button now, when it has a window.
  virtual void Redraw() = 0;
  // Sends to the button's parent with lParam = the control ID; nothing without a parent.
  virtual void SendToParent(const PickerMessage& message) = 0;
  // Opens the popup under the button on colour; false when no popup window could be made.
  virtual bool OpenPopup(ColourWord colour) = 0;

 protected:
  ~ColourPickerWindow() = default;
};

class ColourPickerLogic {
 public:
  ColourPickerLogic(ColourPickerWindow& window, ColourWord background, ColourWord text)
      : window_(window), background_(StoredColour(background)), text_(StoredColour(text)) {}

  // The colour of the current mode.
  void SetColour(ColourWord colour);
  ColourWord GetColour() const;
  void SetBkColour(ColourWord colour);
  ColourWord GetBkColour() const { return ReportedColour(background_); }
  void SetTextColour(ColourWord colour);
  ColourWord GetTextColour() const { return ReportedColour(text_); }

  void SetTrackSelection(bool track) { trackSelection_ = track; }
  bool GetTrackSelection() const { return trackSelection_; }
  void SetSelectionMode(unsigned mode) { selectionMode_ = mode; }
  unsigned GetSelectionMode() const { return selectionMode_; }
  bool IsActive() const { return active_; }

  // A click opens the popup on the button's colour.
  void OnClicked();
  // What the popup reports.
  void OnSelChange(ColourWord colour);
  void OnSelEndOK(ColourWord colour);
  void OnSelEndCancel(ColourWord initialColour);

 private:
  ColourPickerWindow& window_;
  bool active_ = false;
  bool trackSelection_ = false;
  ColourWord background_;
  ColourWord text_;
  unsigned selectionMode_ = COLOUR_MODE_BK;
};

}  // namespace panelkit
