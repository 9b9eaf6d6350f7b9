// The layout picker button's behaviour: its layout before and after the
// host sets one, and what its parent hears as a popup opens and ends. The
// last test wires a popup's logic to the button's, as the windows do.
#include "layout_picker_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "layout_popup_logic.h"

namespace panelkit {
namespace {

// Stands in for the picker's window, so that the button's logic can be run with no window at all:
// redraws are counted, and messages to the parent and requests for a popup are recorded in order.
// The tests call the logic as the button and its popup would, a click first and then the popup's
// reports, and compare the full list of messages. WiredPicker goes further and plays both windows,
// passing what a real popup logic sends straight into the picker logic.
class RecordingPicker : public LayoutPickerWindow {
 public:
  void Redraw() override { ++redraws; }
  void SendToParent(const PickerMessage& m) override { toParent.push_back(m); }
  bool OpenPopup(int layout) override {
    openedOn.push_back(layout);
    return popupOpens;
  }

  // The logic keeps calling back into this object, and it is constructed before the recording
  // members below, so its constructor must not call the window.
  LayoutPickerLogic logic{*this};
  std::vector<PickerMessage> toParent;
  std::vector<int> openedOn;
  int redraws = 0;
  bool popupOpens = true;
};

using Messages = std::vector<PickerMessage>;

TEST(LayoutPickerLogic, ANewPickerHasAPositionToDraw) {
  RecordingPicker picker;
  EXPECT_EQ(picker.logic.GetLayoutType(), LAYOUT_UPPER_LEFT);
  EXPECT_FALSE(picker.logic.IsActive());
  EXPECT_FALSE(picker.logic.GetTrackSelection());
  picker.logic.SetLayoutType(LAYOUT_LOWER_RIGHT);
  EXPECT_EQ(picker.logic.GetLayoutType(), LAYOUT_LOWER_RIGHT);
  // One redraw for the one change of layout.
  EXPECT_EQ(picker.redraws, 1);
}

TEST(LayoutPickerLogic, AClickOpensThePopupOnTheLayoutAndTellsTheParent) {
  RecordingPicker picker;
  picker.logic.SetLayoutType(LAYOUT_CENTER);
  picker.logic.OnClicked();
  EXPECT_TRUE(picker.logic.IsActive());
  EXPECT_EQ(picker.openedOn, (std::vector<int>{LAYOUT_CENTER}));
  EXPECT_EQ(picker.toParent, (Messages{{LAYOUT_DROPDOWN, LAYOUT_CENTER}}));
}

TEST(LayoutPickerLogic, WithoutAPopupWindowTheButtonDoesNotStayPushed) {
  RecordingPicker picker;
  picker.popupOpens = false;
  picker.logic.OnClicked();
  EXPECT_FALSE(picker.logic.IsActive());
  // The parent is told of the drop-down even though no popup came, and no close-up follows it.
  EXPECT_EQ(picker.toParent, (Messages{{LAYOUT_DROPDOWN, LAYOUT_UPPER_LEFT}}));
}

TEST(LayoutPickerLogic, TrackSelectionDecidesWhetherTheButtonFollowsTheHighlight) {
  for (bool track : {false, true}) {
    RecordingPicker picker;
    picker.logic.SetTrackSelection(track);
    picker.logic.SetLayoutType(LAYOUT_CENTER);
    picker.logic.OnClicked();
    picker.logic.OnSelChange(LAYOUT_LOWER_LEFT);
    EXPECT_EQ(picker.logic.GetLayoutType(), track ? LAYOUT_LOWER_LEFT : LAYOUT_CENTER) << track;
    // Looks at the last message only, since the drop-down was recorded before it.
    EXPECT_EQ(picker.toParent.back(), (PickerMessage{LAYOUT_SELCHANGE, LAYOUT_LOWER_LEFT}))
        << "always forwarded";
  }
}

TEST(LayoutPickerLogic, TheEndMessagesFollowTheCloseUp) {
  RecordingPicker picker;
  picker.logic.SetLayoutType(LAYOUT_CENTER);
  picker.logic.OnClicked();
  picker.logic.OnSelEndOK(LAYOUT_UPPER_RIGHT);
  EXPECT_FALSE(picker.logic.IsActive());
  EXPECT_EQ(picker.logic.GetLayoutType(), LAYOUT_UPPER_RIGHT);
  // The close-up already carries the new layout, UPPER_RIGHT, so a parent that acts on it need not
  // wait for the end message.
  EXPECT_EQ(picker.toParent, (Messages{{LAYOUT_DROPDOWN, LAYOUT_CENTER},
                                       {LAYOUT_CLOSEUP, LAYOUT_UPPER_RIGHT},
                                       {LAYOUT_SELENDOK, LAYOUT_UPPER_RIGHT}}));

  // Starts a new list, so the cancelled round is compared without the accepted one before it.
  picker.toParent.clear();
  picker.logic.OnClicked();
  picker.logic.OnSelEndCancel(LAYOUT_UPPER_RIGHT);
  EXPECT_FALSE(picker.logic.IsActive());
  EXPECT_EQ(picker.toParent, (Messages{{LAYOUT_DROPDOWN, LAYOUT_UPPER_RIGHT},
                                       {LAYOUT_CLOSEUP, LAYOUT_UPPER_RIGHT},
                                       {LAYOUT_SELENDCANCEL, LAYOUT_UPPER_RIGHT}}));
}

// The popup's logic reporting straight to the button's, as the two windows
// do through their messages.
class WiredPicker : public LayoutPickerWindow, public LayoutPopupWindow {
 public:
  void Redraw() override {}
  void SendToParent(const PickerMessage& m) override { toParent.push_back(m); }
  bool OpenPopup(int layout) override {
    // Each opening gets a fresh popup logic, with nothing left over from the previous one.
    popup = std::make_unique<LayoutPopupLogic>(*this);
    popup->Open(layout, 2);
    return true;
  }
  void RedrawCell(int) override {}
  // Only the highlight and the two endings are passed on; the drop-down and close-up messages are
  // the picker logic's own, sent to the parent.
  void SendToPicker(const PickerMessage& m) override {
    if (m.id == LAYOUT_SELCHANGE) picker.OnSelChange(static_cast<int>(m.wParam));
    if (m.id == LAYOUT_SELENDOK) picker.OnSelEndOK(static_cast<int>(m.wParam));
    if (m.id == LAYOUT_SELENDCANCEL) picker.OnSelEndCancel(static_cast<int>(m.wParam));
  }
  void ReleaseMouse() override {}
  // Only takes a note. The popup logic makes this call from one of its own methods, so releasing
  // it here would destroy it while it is still running.
  void DestroyPopup() override { destroyed = true; }

  LayoutPickerLogic picker{*this};
  std::unique_ptr<LayoutPopupLogic> popup;
  std::vector<PickerMessage> toParent;
  bool destroyed = false;
};

TEST(LayoutPickerAndPopup, WithTrackSelectionCancellingRestoresTheOpeningLayout) {
  WiredPicker wired;
  wired.picker.SetTrackSelection(true);
  wired.picker.SetLayoutType(LAYOUT_CENTER);
  wired.picker.OnClicked();
  // The opening layout is not a highlight to move from: from CENTER, Up would give cell 1, but
  // with nothing highlighted it gives 8.
  wired.popup->OnArrowKey(ArrowKey::kUp);  // the last cell
  EXPECT_EQ(wired.picker.GetLayoutType(), LAYOUT_LOWER_RIGHT);
  wired.popup->Cancel();
  EXPECT_EQ(wired.picker.GetLayoutType(), LAYOUT_CENTER);
  EXPECT_TRUE(wired.destroyed);
  // The highlight moved the button to LOWER_RIGHT, yet both closing messages carry CENTER, the
  // layout the popup was opened on.
  EXPECT_EQ(wired.toParent, (Messages{{LAYOUT_DROPDOWN, LAYOUT_CENTER},
                                      {LAYOUT_SELCHANGE, LAYOUT_LOWER_RIGHT},
                                      {LAYOUT_CLOSEUP, LAYOUT_CENTER},
                                      {LAYOUT_SELENDCANCEL, LAYOUT_CENTER}}));
}

}  // namespace
}  // namespace panelkit
