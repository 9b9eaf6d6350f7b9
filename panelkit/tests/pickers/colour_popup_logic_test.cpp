// The colour popup's behaviour through a recording window: the chosen cell,
// the highlight and its redraws, and the messages that end a selection,
// including the colour dialog behind "More Colors...".
#include "colour_popup_logic.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "colour_table.h"

namespace panelkit {
namespace {

// Pads to eight digits, so the top byte shows even when it is zero: 0x00336699 gives "00336699",
// which no expected string can confuse with FF336699.
std::string Hex(ColourWord c) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(c));
  return text;
}

// An id outside the three known ones comes back as its number, so an unexpected message shows up
// readably in a failed log comparison.
std::string MessageName(unsigned id) {
  switch (id) {
    case COLOUR_SELCHANGE:
      return "SELCHANGE";
    case COLOUR_SELENDOK:
      return "SELENDOK";
    case COLOUR_SELENDCANCEL:
      return "SELENDCANCEL";
  }
  return "message " + std::to_string(id);
}

// Records what the logic asks of its window, in order. A redraw records how
// the cell looks at that moment, since that is what the window would paint.
class RecordingPopup : public ColourPopupWindow {
 public:
  // The logic is the first member and receives *this before log is constructed, so its constructor
  // must not call back into the window.
  RecordingPopup() : logic(*this) {}

  void RedrawCell(int index) override {
    // Asking for the look during the call makes the log sensitive to order: the logic has to move
    // its highlight before it requests a redraw, or the cell being left would still be recorded as
    // hot.
    const CellLook look = logic.LookOf(index);
    log.push_back("redraw " + std::to_string(index) + (look.edge == CellEdge::kRaisedInner ? " hot" : ""));
  }
  void SendToPicker(const PickerMessage& m) override {
    log.push_back(MessageName(m.id) + " " + Hex(m.wParam));
  }
  void ReleaseMouse() override { log.push_back("release"); }
  bool RunColourDialog(ColourWord initial, ColourWord* chosen) override {
    log.push_back("dialog " + Hex(initial));
    // Sampled here because the flag is up only while the dialog runs; by the time EndSelection
    // returns it is down again.
    dialogSawChildFlag = logic.ChildWindowVisible();
    // Runs before the answer is handed over, so whatever the hook calls re-enters the logic while
    // EndSelection is still on the stack.
    if (whileDialogOpen) whileDialogOpen();
    // A null dialogAnswer plays the user cancelling: *chosen is left untouched and the result is
    // false.
    if (dialogAnswer) *chosen = *dialogAnswer;
    return dialogAnswer != nullptr;
  }
  void DestroyPopup() override { log.push_back("destroy"); }

  // Opens as the picker does: on its colour, with both boxes unless told otherwise.
  void Open(ColourWord initial, bool withDefault = true, bool withCustom = true) {
    logic.Open(initial, 2, withDefault, withCustom);
    // Fixed sizes keep the cell rectangles independent of fonts and screen. CentreOf and the mouse
    // tests depend on this layout having been done.
    logic.Grid().Layout(Point{}, Size{60, 13}, Size{70, 13});
    logic.FindCellFromColour(initial);
  }
  Point CentreOf(int index) const {
    Rect r;
    // EXPECT_TRUE records a failure but does not stop, so after a failed lookup the returned point
    // means nothing.
    EXPECT_TRUE(logic.Grid().GetCellRect(index, &r));
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  ColourPopupLogic logic;
  std::vector<std::string> log;
  // Not owned: the colour it points to must outlive the EndSelection call that opens the dialog.
  const ColourWord* dialogAnswer = nullptr;
  bool dialogSawChildFlag = false;
  std::function<void()> whileDialogOpen;
};

using Log = std::vector<std::string>;
constexpr ColourWord kTeal = 0xFF8E8E38;   // cell 12
constexpr ColourWord kOther = 0xFF123456;  // in no cell

TEST(ColourPopupLogic, TheOpeningColourMarksItsCell) {
  const struct {
    ColourWord colour;
    bool withDefault, withCustom;
    int chosen;
  } cases[] = {
      {kTeal, true, true, 12},
      {0xFFFFFFFF, false, false, 39},
      {kAutomaticColour, true, true, 0},  // the automatic colour is Black's word
      {kOther, true, true, CUSTOM_BOX},
      {kOther, true, false, NO_CELL},
      {0x008E8E38, true, true, CUSTOM_BOX},  // Teal without its top byte is another word
  };
  for (const auto& c : cases) {
    RecordingPopup popup;
    popup.Open(c.colour, c.withDefault, c.withCustom);
    // An unmatched colour falls to the custom box only if that box is shown; with withCustom
    // false, kOther marks nothing.
    EXPECT_EQ(popup.logic.ChosenSelection(), c.chosen) << Hex(c.colour);
    // Opening marks a cell as chosen but highlights none; the two selections are separate.
    EXPECT_EQ(popup.logic.CurrentSelection(), NO_CELL);
    EXPECT_EQ(popup.logic.Colour(), c.colour);
  }
}

TEST(ColourPopupLogic, MovingTheHighlightRedrawsTheOldCellPlainAndReportsTheNewColour) {
  RecordingPopup popup;
  popup.Open(kTeal);
  popup.logic.ChangeSelection(5);
  popup.logic.ChangeSelection(13);
  // The first move has no old cell to redraw. The second redraws 5 plain, then 13 hot, and only
  // then sends the message.
  EXPECT_EQ(popup.log,
            (Log{"redraw 5 hot", "SELCHANGE FF8B0000", "redraw 5", "redraw 13 hot", "SELCHANGE FFFF0000"}));
  EXPECT_EQ(popup.logic.Colour(), 0xFFFF0000u);

  // Cell 12 keeps its chosen look while the highlight is on 13.
  const CellLook chosen = popup.logic.LookOf(12);
  EXPECT_EQ(chosen.fill, CellFill::kChosen);
  EXPECT_EQ(chosen.edge, CellEdge::kSunkenOuter);
  // When the highlight lands on the chosen cell, the raised edge and face fill replace the sunken,
  // chosen look.
  popup.logic.ChangeSelection(12);
  const CellLook chosenAndHot = popup.logic.LookOf(12);
  EXPECT_EQ(chosenAndHot.fill, CellFill::kFace);
  EXPECT_EQ(chosenAndHot.edge, CellEdge::kRaisedInner);
  EXPECT_EQ(popup.logic.LookOf(13).edge, CellEdge::kFlat);
}

TEST(ColourPopupLogic, TheBoxesReportTheAutomaticAndTheInitialColour) {
  RecordingPopup popup;
  popup.Open(kTeal);
  // Gives Colour() a value other than Teal, FF005500, so the check after the custom box can tell
  // an unchanged colour from one reset to the initial.
  popup.logic.ChangeSelection(3);
  popup.logic.ChangeSelection(CUSTOM_BOX);
  EXPECT_EQ(popup.log.back(), "SELCHANGE " + Hex(kTeal));
  EXPECT_EQ(popup.logic.Colour(), 0xFF005500u) << "the colour to report waits for the dialog";
  popup.logic.ChangeSelection(DEFAULT_BOX);
  EXPECT_EQ(popup.log.back(), "SELCHANGE FF000000");
  EXPECT_EQ(popup.logic.Colour(), kAutomaticColour);
}

TEST(ColourPopupLogic, TheMouseHighlightsWhatItIsOverOnce) {
  RecordingPopup popup;
  popup.Open(kTeal);
  popup.logic.OnMouseMove(popup.CentreOf(20));
  // A second move within the same cell must log nothing, hence a single redraw and message below.
  popup.logic.OnMouseMove(popup.CentreOf(20));
  popup.logic.OnMouseMove(Point{0, 0});  // the margin keeps the highlight
  EXPECT_EQ(popup.log, (Log{"redraw 20 hot", "SELCHANGE FFD4FF7F"}));
  EXPECT_EQ(popup.logic.CurrentSelection(), 20);
  popup.logic.OnMouseMove(popup.CentreOf(DEFAULT_BOX));
  EXPECT_EQ(popup.logic.CurrentSelection(), DEFAULT_BOX);
}

TEST(ColourPopupLogic, ArrowKeysMoveTheHighlightAndReportEachStep) {
  RecordingPopup popup;
  // Without the boxes the arrows wrap over the table alone: left from no highlight goes to 39, and
  // right from 39 goes to 0.
  popup.Open(kTeal, false, false);
  popup.logic.OnArrowKey(ArrowKey::kLeft);  // nothing highlighted: to the last cell
  popup.logic.OnArrowKey(ArrowKey::kRight);
  EXPECT_EQ(popup.log,
            (Log{"redraw 39 hot", "SELCHANGE FFFFFFFF", "redraw 39", "redraw 0 hot", "SELCHANGE FF000000"}));
}

TEST(ColourPopupLogic, EndingAcceptsTheHighlightOrCancelsToTheInitialColour) {
  const struct {
    const char* what;
    int highlight;
    bool accept;
    Log tail;
  } cases[] = {
      {"accept a cell", 16, true, {"release", "SELENDOK FF0000FF", "destroy"}},
      {"accept Automatic", DEFAULT_BOX, true, {"release", "SELENDOK FF000000", "destroy"}},
      {"accept nothing", NO_CELL, true, {"release", "SELENDOK " + Hex(kTeal), "destroy"}},
      {"cancel after moving", 16, false, {"release", "SELENDCANCEL " + Hex(kTeal), "destroy"}},
  };
  for (const auto& c : cases) {
    RecordingPopup popup;
    popup.Open(kTeal);
    if (c.highlight != NO_CELL) popup.logic.ChangeSelection(c.highlight);
    // Drops the entries made by moving the highlight, so only the closing sequence is compared.
    popup.log.clear();
    if (c.accept) {
      popup.logic.EndSelection(COLOUR_SELENDOK);
    } else {
      popup.logic.Cancel();
    }
    EXPECT_EQ(popup.log, c.tail) << c.what;
  }
}

TEST(ColourPopupLogic, AButtonReleaseInsideAcceptsAndOutsideCancels) {
  RecordingPopup inside;
  inside.Open(kTeal);
  inside.logic.ChangeSelection(1);
  inside.log.clear();
  inside.logic.OnButtonUp(true);
  EXPECT_EQ(inside.log, (Log{"release", "SELENDOK FF002AA5", "destroy"}));

  RecordingPopup outside;
  outside.Open(kTeal);
  outside.logic.ChangeSelection(1);
  outside.log.clear();
  outside.logic.OnButtonUp(false);
  EXPECT_EQ(outside.log, (Log{"release", "SELENDCANCEL " + Hex(kTeal), "destroy"}));
  // The cancel also puts Colour() back, from the highlighted FF002AA5 to Teal.
  EXPECT_EQ(outside.logic.Colour(), kTeal);
}

TEST(ColourPopupLogic, MoreColorsRunsTheDialogOnTheInitialColour) {
  const ColourWord fromDialog = 0x00336699;  // the dialog's colours have top byte 0
  RecordingPopup accepted;
  accepted.Open(kTeal);
  accepted.logic.ChangeSelection(CUSTOM_BOX);
  accepted.log.clear();
  accepted.dialogAnswer = &fromDialog;
  accepted.logic.EndSelection(COLOUR_SELENDOK);
  // The mouse is released before the dialog opens, and the dialog's word is passed on unchanged,
  // top byte 0 included.
  EXPECT_EQ(accepted.log, (Log{"release", "dialog " + Hex(kTeal), "SELENDOK 00336699", "destroy"}));
  EXPECT_TRUE(accepted.dialogSawChildFlag);
  EXPECT_FALSE(accepted.logic.ChildWindowVisible());

  // dialogAnswer stays null here, so the refused dialog ends the whole popup with a cancel
  // carrying the initial colour.
  RecordingPopup cancelled;
  cancelled.Open(kTeal);
  cancelled.logic.ChangeSelection(CUSTOM_BOX);
  cancelled.log.clear();
  cancelled.logic.EndSelection(COLOUR_SELENDOK);
  EXPECT_EQ(cancelled.log, (Log{"release", "dialog " + Hex(kTeal), "SELENDCANCEL " + Hex(kTeal), "destroy"}));
}

// The application may lose activation while the dialog is open; the dialog's
// answer still ends the selection, with one end message only.
TEST(ColourPopupLogic, ACancelWhileTheDialogIsOpenLeavesTheEndToTheDialog) {
  const ColourWord fromDialog = 0x00336699;
  RecordingPopup popup;
  popup.Open(kTeal);
  popup.logic.ChangeSelection(CUSTOM_BOX);
  popup.log.clear();
  popup.dialogAnswer = &fromDialog;
  // Cancel arrives nested inside EndSelection. Had it acted, the log would hold a second release,
  // a SELENDCANCEL and another destroy.
  popup.whileDialogOpen = [&popup] { popup.logic.Cancel(); };
  popup.logic.EndSelection(COLOUR_SELENDOK);
  EXPECT_EQ(popup.log, (Log{"release", "dialog " + Hex(kTeal), "SELENDOK 00336699", "destroy"}));
}

TEST(ColourPopupLogic, AnIndexPastTheTableIsTheCustomBox) {
  RecordingPopup popup;
  popup.Open(kTeal);
  // Cells count from 0, so the table size is the first index past the last cell.
  popup.logic.ChangeSelection(kColourTableSize);
  EXPECT_EQ(popup.logic.CurrentSelection(), CUSTOM_BOX);
  EXPECT_EQ(popup.log.back(), "SELCHANGE " + Hex(kTeal));
}

}  // namespace
}  // namespace panelkit
