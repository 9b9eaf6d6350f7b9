// The layout popup's behaviour through a recording window: the chosen cell,
// the highlight and its redraws, and the messages that end a selection.
#include "layout_popup_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace panelkit {
namespace {

// Drives a LayoutPopupLogic without a real window. RecordingPopup takes the window's place and
// turns the redraws, messages and window calls it receives into lines of one log. Tests open the
// logic with a layout, feed it highlight changes, mouse points or keys, and compare the entire
// log, so order and number count as much as content. The number after a message name is its
// wParam, which carries the layout being reported.
std::string MessageName(unsigned id) {
  switch (id) {
    case LAYOUT_SELCHANGE: return "SELCHANGE";
    case LAYOUT_SELENDOK: return "SELENDOK";
    case LAYOUT_SELENDCANCEL: return "SELENDCANCEL";
  }
  return "message " + std::to_string(id);
}

// Records what the logic asks of its window, in order; a redraw records
// whether the cell is hot at that moment, as the window would paint it.
class RecordingPopup : public LayoutPopupWindow {
 public:
  // Members are built in declaration order, logic before log, so the logic's constructor must not
  // call back into this window: log would not exist yet.
  RecordingPopup() : logic(*this) {}

  void RedrawCell(int index) override {
    // The look is asked for during the callback, so the logic must have moved its highlight before
    // it calls RedrawCell; otherwise the old cell would be logged as hot.
    const bool hot = logic.LookOf(index).edge == CellEdge::kRaisedInner;
    log.push_back("redraw " + std::to_string(index) + (hot ? " hot" : ""));
  }
  void SendToPicker(const PickerMessage& m) override {
    log.push_back(MessageName(m.id) + " " + std::to_string(m.wParam));
  }
  void ReleaseMouse() override { log.push_back("release"); }
  void DestroyPopup() override { log.push_back("destroy"); }

  Point CentreOf(int index) const {
    Rect r;
    EXPECT_TRUE(logic.Grid().GetCellRect(index, &r));
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  LayoutPopupLogic logic;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(LayoutPopupLogic, BeforeOpeningBothLayoutsAreUpperCenter) {
  RecordingPopup popup;
  EXPECT_EQ(popup.logic.InitialLayout(), LAYOUT_UPPER_CENTER);
  EXPECT_EQ(popup.logic.CurrentLayout(), LAYOUT_UPPER_CENTER);
  EXPECT_EQ(popup.logic.CurrentSelection(), -1);
  EXPECT_EQ(popup.logic.ChosenSelection(), -1);
}

TEST(LayoutPopupLogic, TheOpeningLayoutMarksItsCellAndNothingIsHot) {
  // A layout that matches no cell, such as 12 or -1, marks nothing (-1) but is still kept and
  // returned unchanged as the current and initial layout.
  const struct {
    int layout, chosen;
  } cases[] = {{LAYOUT_CENTER, 4}, {LAYOUT_UPPER_LEFT, 0}, {LAYOUT_LOWER_RIGHT, 8}, {12, -1}, {-1, -1}};
  for (const auto& c : cases) {
    RecordingPopup popup;
    popup.logic.Open(c.layout, 2);
    EXPECT_EQ(popup.logic.ChosenSelection(), c.chosen) << c.layout;
    EXPECT_EQ(popup.logic.CurrentSelection(), -1);
    EXPECT_EQ(popup.logic.CurrentLayout(), c.layout);
    EXPECT_EQ(popup.logic.InitialLayout(), c.layout);
  }
  RecordingPopup popup;
  popup.logic.Open(LAYOUT_CENTER, 2);
  EXPECT_EQ(popup.logic.LookOf(4).fill, CellFill::kChosen);
  EXPECT_EQ(popup.logic.LookOf(4).edge, CellEdge::kSunkenOuter);
  EXPECT_EQ(popup.logic.LookOf(3).edge, CellEdge::kFlat);
}

TEST(LayoutPopupLogic, MovingTheHighlightRedrawsTheOldCellPlainAndReportsTheNewLayout) {
  RecordingPopup popup;
  popup.logic.Open(LAYOUT_CENTER, 2);
  popup.logic.ChangeSelection(2);
  popup.logic.ChangeSelection(4);
  // The first change has no old cell to restore, hence one redraw; the second restores cell 2
  // before it draws cell 4. Each message follows its redraws.
  EXPECT_EQ(popup.log, (Log{"redraw 2 hot", "SELCHANGE 2", "redraw 2", "redraw 4 hot", "SELCHANGE 4"}));
  EXPECT_EQ(popup.logic.LookOf(4).fill, CellFill::kFace) << "chosen and hot is drawn hot";
  EXPECT_EQ(popup.logic.LookOf(4).edge, CellEdge::kRaisedInner);

  popup.log.clear();
  // The cells run from 0 to 8, so 9 is the first index past the end; neither call may clear the
  // highlight on 4.
  popup.logic.ChangeSelection(9);
  popup.logic.ChangeSelection(-1);
  EXPECT_TRUE(popup.log.empty()) << "only cells are selections";
  EXPECT_EQ(popup.logic.CurrentSelection(), 4);
}

TEST(LayoutPopupLogic, TheMouseHighlightsTheCellUnderItOnce) {
  RecordingPopup popup;
  popup.logic.Open(LAYOUT_UPPER_LEFT, 2);
  popup.logic.OnMouseMove(popup.CentreOf(7));
  // Three pixels right of the centre is still cell 7, so this move must add nothing to the log.
  popup.logic.OnMouseMove(Point{popup.CentreOf(7).x + 3, popup.CentreOf(7).y});
  popup.logic.OnMouseMove(Point{500, 500});
  EXPECT_EQ(popup.log, (Log{"redraw 7 hot", "SELCHANGE 7"})) << "the same cell again, then outside: nothing";
  EXPECT_EQ(popup.logic.CurrentSelection(), 7);
}

TEST(LayoutPopupLogic, KeysMoveTheHighlightAndReturnAccepts) {
  RecordingPopup popup;
  popup.logic.Open(LAYOUT_CENTER, 2);
  popup.logic.OnArrowKey(ArrowKey::kDown);  // nothing hot: the first cell
  popup.logic.OnArrowKey(ArrowKey::kLeft);  // round to the last
  popup.logic.OnArrowKey(ArrowKey::kUp);    // above it
  popup.logic.EndSelection(LAYOUT_SELENDOK);
  // From cell 8, up goes back one row of three to 5. Ending the selection redraws nothing, and the
  // mouse is released before the message is sent and the popup destroyed.
  EXPECT_EQ(popup.log, (Log{"redraw 0 hot", "SELCHANGE 0", "redraw 0", "redraw 8 hot", "SELCHANGE 8",
                            "redraw 8", "redraw 5 hot", "SELCHANGE 5", "release", "SELENDOK 5", "destroy"}));
}

TEST(LayoutPopupLogic, AcceptingWithNothingHighlightedReportsTheOpeningLayout) {
  RecordingPopup popup;
  popup.logic.Open(LAYOUT_LOWER_CENTER, 2);
  popup.logic.OnButtonUp(true);
  // With no highlight there is no cell to report, so the 7 comes from the layout given to Open.
  EXPECT_EQ(popup.log, (Log{"release", "SELENDOK 7", "destroy"}));
}

TEST(LayoutPopupLogic, CancellingReportsTheInitialLayoutWhateverWasHighlighted) {
  for (bool byRelease : {false, true}) {
    RecordingPopup popup;
    popup.logic.Open(LAYOUT_UPPER_RIGHT, 2);
    popup.logic.ChangeSelection(6);
    // Drops the redraw and SELCHANGE of cell 6, leaving only what the cancellation itself does.
    popup.log.clear();
    if (byRelease) {
      popup.logic.OnButtonUp(false);
    } else {
      popup.logic.Cancel();
    }
    EXPECT_EQ(popup.log, (Log{"release", "SELENDCANCEL 2", "destroy"}))
        << (byRelease ? "release outside" : "Escape");
    EXPECT_EQ(popup.logic.CurrentLayout(), LAYOUT_UPPER_RIGHT);
  }
}

// A picker's parent may lose the activation while it handles the end message
// (say, by opening a message box); the popup has already ended.
TEST(LayoutPopupLogic, ASelectionEndsOnce) {
  RecordingPopup popup;
  popup.logic.Open(LAYOUT_CENTER, 2);
  popup.logic.EndSelection(LAYOUT_SELENDOK);
  // If the logic did not remember that it had ended, this call and the next would each add another
  // release, end message and destroy.
  popup.logic.Cancel();
  popup.logic.OnButtonUp(true);
  EXPECT_EQ(popup.log, (Log{"release", "SELENDOK 4", "destroy"}));
}

}  // namespace
}  // namespace panelkit
