// The colour picker button's behaviour: the top-byte rules of its colours,
// the selection mode, and what its parent hears as a popup opens and ends.
// The last tests wire a popup's logic to the button's, as the windows do.
#include "colour_picker_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "colour_popup_logic.h"

namespace panelkit {
namespace {

// Stands in for the button's window: it notes what the logic asks for, and popupOpens decides
// whether opening a popup succeeds.
class RecordingPicker : public ColourPickerWindow {
 public:
  void Redraw() override { ++redraws; }
  void SendToParent(const PickerMessage& m) override { toParent.push_back(m); }
  bool OpenPopup(ColourWord colour) override {
    openedOn.push_back(colour);
    return popupOpens;
  }

  // Built before the members declared below it, so a callback made from the logic's constructor
  // would reach vectors that do not exist yet.
  ColourPickerLogic logic{*this, 0xFFC0C0C0, 0x00000000};
  std::vector<PickerMessage> toParent;
  std::vector<ColourWord> openedOn;
  int redraws = 0;
  bool popupOpens = true;
};

using Messages = std::vector<PickerMessage>;

TEST(ColourPickerLogic, StoresColoursWithoutTheTopByteAndReportsThemWithIt) {
  RecordingPicker picker;
  EXPECT_EQ(picker.logic.GetBkColour(), 0xFFC0C0C0u);
  EXPECT_EQ(picker.logic.GetTextColour(), 0xFF000000u);
  picker.logic.SetColour(0x00123456);
  EXPECT_EQ(picker.logic.GetColour(), 0xFF123456u);
  EXPECT_EQ(picker.logic.GetBkColour(), 0xFF123456u) << "background mode by default";
  picker.logic.SetColour(0xAB654321);
  EXPECT_EQ(picker.logic.GetColour(), 0xFF654321u) << "any top byte is replaced";
  EXPECT_GE(picker.redraws, 2);
}

// COLOUR_MODE_TEXT is the one mode here that changes the text colour; the unlisted values 0 and 7
// act as background mode. GetColour follows the mode, so it reports the picked colour in each
// case.
TEST(ColourPickerLogic, TheModeChoosesWhichColourAPickChanges) {
  const struct {
    unsigned mode;
    bool changesText;
  } cases[] = {{COLOUR_MODE_TEXT, true}, {COLOUR_MODE_BK, false}, {0, false}, {7, false}};
  for (const auto& c : cases) {
    RecordingPicker picker;
    picker.logic.SetSelectionMode(c.mode);
    picker.logic.SetColour(0x00FF0000);
    EXPECT_EQ(picker.logic.GetTextColour(), c.changesText ? 0xFFFF0000u : 0xFF000000u) << "mode " << c.mode;
    EXPECT_EQ(picker.logic.GetBkColour(), c.changesText ? 0xFFC0C0C0u : 0xFFFF0000u) << "mode " << c.mode;
    EXPECT_EQ(picker.logic.GetColour(), 0xFFFF0000u) << "mode " << c.mode;
  }
}

TEST(ColourPickerLogic, AClickOpensThePopupOnTheReportedColourAndTellsTheParent) {
  RecordingPicker picker;
  picker.logic.SetColour(0x00123456);
  picker.logic.OnClicked();
  EXPECT_TRUE(picker.logic.IsActive());
  EXPECT_EQ(picker.openedOn, (std::vector<ColourWord>{0xFF123456}));
  EXPECT_EQ(picker.toParent, (Messages{{COLOUR_DROPDOWN, 0xFF123456}}));
}

// COLOUR_DROPDOWN goes out even though the popup fails to open, so a parent cannot take it as
// proof of an open popup.
TEST(ColourPickerLogic, WithoutAPopupWindowTheButtonDoesNotStayPushed) {
  RecordingPicker picker;
  picker.popupOpens = false;
  picker.logic.OnClicked();
  EXPECT_FALSE(picker.logic.IsActive());
  EXPECT_EQ(picker.toParent, (Messages{{COLOUR_DROPDOWN, 0xFFC0C0C0}}));
}

TEST(ColourPickerLogic, TrackSelectionDecidesWhetherTheButtonFollowsTheHighlight) {
  for (bool track : {false, true}) {
    RecordingPicker picker;
    picker.logic.SetTrackSelection(track);
    picker.logic.OnClicked();
    // Drops the COLOUR_DROPDOWN of the click, so that the comparison below sees just the change.
    // The parent hears of the change with and without tracking.
    picker.toParent.clear();
    picker.logic.OnSelChange(0xFF0000FF);
    EXPECT_EQ(picker.logic.GetColour(), track ? 0xFF0000FFu : 0xFFC0C0C0u) << "track " << track;
    EXPECT_EQ(picker.toParent, (Messages{{COLOUR_SELCHANGE, 0xFF0000FF}})) << "track " << track;
  }
}

TEST(ColourPickerLogic, EndMessagesComeAfterTheCloseUp) {
  const struct {
    const char* what;
    bool accept;
    ColourWord colour;
    Messages expected;
  } cases[] = {
      {"table colour", true, 0xFF0000FF, {{COLOUR_CLOSEUP, 0xFF0000FF}, {COLOUR_SELENDOK, 0xFF0000FF}}},
      {"automatic", true, 0xFF000000, {{COLOUR_CLOSEUP, 0xFF000000}, {COLOUR_SELENDOK, 0xFF000000}}},
      {"dialog colour",
       true,
       0x00336699,
       {{COLOUR_CLOSEUP, 0x00336699}, {COLOUR_SELENDOK, 0x00336699}, {COLOUR_SELCHANGE, 0x00336699}}},
      {"cancel", false, 0xFF123456, {{COLOUR_CLOSEUP, 0xFF123456}, {COLOUR_SELENDCANCEL, 0xFF123456}}},
  };
  // The dialog colour is the case with a zero top byte, and it alone brings a third message,
  // COLOUR_SELCHANGE, after the end. The messages carry the word as it came in (0x00336699), while
  // GetColour gives it with the top byte set.
  for (const auto& c : cases) {
    RecordingPicker picker;
    picker.logic.OnClicked();
    picker.toParent.clear();
    if (c.accept) {
      picker.logic.OnSelEndOK(c.colour);
    } else {
      picker.logic.OnSelEndCancel(c.colour);
    }
    EXPECT_EQ(picker.toParent, c.expected) << c.what;
    EXPECT_FALSE(picker.logic.IsActive()) << c.what;
    EXPECT_EQ(picker.logic.GetColour(), ReportedColour(c.colour)) << c.what;
  }
}

// A popup whose messages go straight to a picker's handlers, as the popup
// window sends them to the picker window.
class WiredPopup : public ColourPopupWindow {
 public:
  // Keeps a reference, so the picker's logic must outlive the popup.
  explicit WiredPopup(ColourPickerLogic& picker) : picker_(picker) {}
  void RedrawCell(int) override {}
  void SendToPicker(const PickerMessage& m) override {
    if (m.id == COLOUR_SELCHANGE) picker_.OnSelChange(m.wParam);
    if (m.id == COLOUR_SELENDOK) picker_.OnSelEndOK(m.wParam);
    if (m.id == COLOUR_SELENDCANCEL) picker_.OnSelEndCancel(m.wParam);
  }
  void ReleaseMouse() override {}
  // Answers as a cancelled dialog would and leaves the result untouched.
  bool RunColourDialog(ColourWord, ColourWord*) override { return false; }
  // Sets a flag instead of deleting: the popup's logic is still running when it calls this, and
  // the test looks at the popup afterwards.
  void DestroyPopup() override { destroyed = true; }

  ColourPopupLogic logic{*this};
  bool destroyed = false;

 private:
  ColourPickerLogic& picker_;
};

class PickerWithPopup : public RecordingPicker {
 public:
  // Replaces the recording version, so openedOn stays empty here. The popup is told its colour and
  // then looks up the matching cell, which becomes the chosen one without being highlighted.
  bool OpenPopup(ColourWord colour) override {
    popup = std::make_unique<WiredPopup>(logic);
    popup->logic.Open(colour, 2, true, true);
    popup->logic.FindCellFromColour(colour);
    return true;
  }
  // Belongs to the derived class, so it is destroyed before the logic in the base that it refers
  // to.
  std::unique_ptr<WiredPopup> popup;
};

TEST(ColourPickerAndPopup, TrackingFollowsTheKeysAndCancelRestoresTheButton) {
  PickerWithPopup picker;
  picker.logic.SetTrackSelection(true);
  picker.logic.SetColour(0xFF00FF00);  // Bright green, cell 27
  picker.logic.OnClicked();
  ASSERT_EQ(picker.popup->logic.ChosenSelection(), 27);
  // Cell 27 is chosen but not highlighted, so Down goes to the box and not to cell 35 below it.
  picker.popup->logic.OnArrowKey(ArrowKey::kDown);  // nothing highlighted: More Colors...
  picker.popup->logic.OnArrowKey(ArrowKey::kDown);  // Automatic
  EXPECT_EQ(picker.logic.GetColour(), 0xFF000000u) << "the button shows black for Automatic";
  picker.popup->logic.OnArrowKey(ArrowKey::kRight);  // Black
  picker.popup->logic.OnArrowKey(ArrowKey::kRight);  // Brown
  EXPECT_EQ(picker.logic.GetColour(), 0xFF002AA5u);
  picker.popup->logic.Cancel();
  EXPECT_TRUE(picker.popup->destroyed);
  EXPECT_EQ(picker.logic.GetColour(), 0xFF00FF00u);
  // More Colors... has no colour of its own and reports the opening one. Automatic and Black then
  // report the same 0xFF000000, each with its own message: a change of cell counts, not a change
  // of colour.
  EXPECT_EQ(picker.toParent, (Messages{{COLOUR_DROPDOWN, 0xFF00FF00},
                                       {COLOUR_SELCHANGE, 0xFF00FF00},
                                       {COLOUR_SELCHANGE, 0xFF000000},
                                       {COLOUR_SELCHANGE, 0xFF000000},
                                       {COLOUR_SELCHANGE, 0xFF002AA5},
                                       {COLOUR_CLOSEUP, 0xFF00FF00},
                                       {COLOUR_SELENDCANCEL, 0xFF00FF00}}));
}

TEST(ColourPickerAndPopup, ChoosingAutomaticLeavesTheButtonBlack) {
  PickerWithPopup picker;
  picker.logic.SetColour(0xFF0000FF);
  picker.logic.OnClicked();
  picker.popup->logic.ChangeSelection(DEFAULT_BOX);
  picker.popup->logic.EndSelection(COLOUR_SELENDOK);
  EXPECT_EQ(picker.logic.GetColour(), kAutomaticColour);
  EXPECT_EQ(picker.logic.GetBkColour(), 0xFF000000u);
  // COLOUR_SELENDOK is the last message, so Automatic, unlike a dialog colour, brings no further
  // COLOUR_SELCHANGE.
  EXPECT_EQ(picker.toParent.back(), (PickerMessage{COLOUR_SELENDOK, 0xFF000000}));
}

}  // namespace
}  // namespace panelkit
