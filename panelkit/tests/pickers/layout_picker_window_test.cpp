// CLayoutPicker and CLayoutPopup as real windows: a picker in a host window,
// driven by mouse and keys, checked by the messages that reach the host, the
// popup's place and size, and the pixels both paint.
#include <afxwin.h>
#include <panelkit/layout_picker.h>

#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "picker_window_fixture.h"
#include "popup_window.h"

using namespace panelkit::testing;

namespace {

// Drives the layout picker and its popup as real windows with mouse and key input, and checks what
// the host hears, where the popup appears and what both paint. Most tests follow one path: Open
// brings up the popup, keys or mouse moves change the highlight, and a release, Return, Space,
// Escape or a deactivation ends it. The expected messages are built by Sent and compared as a
// whole list, so that order and number count too. The last tests leave the shared fixture and
// cover data exchange with a dialog member, a host that closes on the choice, the public table and
// creation by class name.
constexpr UINT kPickerId = 1300;

RecordedMessage Sent(UINT message, int layout) {
  // The layout travels in wParam and the picker's control ID in lParam, so a host with several
  // pickers can tell them apart.
  return RecordedMessage{message, static_cast<WPARAM>(layout), kPickerId};
}
using Messages = std::vector<RecordedMessage>;

// The popup's border is one system edge wide, so sizes and cell positions here are worked out from
// the system's value and not from a fixed 2.
int Margin() { return GetSystemMetrics(SM_CXEDGE); }

// The client rectangle of cell index, worked out as a user would measure it.
CRect CellRect(int index) {
  // Index 5 is column 5 % 3 = 2 and row 5 / 3 = 1, so its top left corner is at (50 + m, 25 + m).
  const int m = Margin();
  return CRect(CPoint(index % 3 * 25 + m, index / 3 * 25 + m), CSize(25, 25));
}

class LayoutPickerWindowTest : public PickerWindowTest<CLayoutPicker, kPickerId> {
 protected:
  void SetUp() override {
    PickerWindowTest::SetUp();
    // The button is a child of the host, so the base set-up comes first. The height of 20 asked
    // for here is not kept; the picker sets its own.
    CreatePicker(CRect(20, 20, 140, 40));
  }

  // The five messages have consecutive numbers from SELCHANGE to SELENDCANCEL, so this range takes
  // in the drop-down and close-up as well and leaves the host's other traffic out.
  Messages PickerMessages() { return host().RecordedIn(LAYOUT_SELCHANGE, LAYOUT_SELENDCANCEL); }

  // The number of black (text) pixels of the picker's name field, left of the arrow.
  int TextPixels() {
    const WindowImage image = WindowImage::OfClient(picker());
    CRect field;
    picker().GetClientRect(field);
    // Cuts off the arrow and the edge beside it, so that only the name is counted.
    field.right -= ArrowSide() + GetSystemMetrics(SM_CXEDGE);
    return image.Count(field, RGB(0, 0, 0));
  }
  static int ArrowSide() {
    // The arrow is square: its side is the largest of the scroll bar's thumb sizes and five edges,
    // in both directions. With an edge of 2, the five edges ask for at least 10.
    return std::max({GetSystemMetrics(SM_CXHTHUMB), 5 * GetSystemMetrics(SM_CXEDGE),
                     GetSystemMetrics(SM_CYVTHUMB), 5 * GetSystemMetrics(SM_CYEDGE)});
  }
};

TEST_F(LayoutPickerWindowTest, TheButtonIsOneArrowHighAndShowsTheNameOfItsLayout) {
  const int arrow = ArrowSide();
  CRect rect = PickerRect();
  host().ScreenToClient(rect);
  // Position and width stay as asked, while the height becomes the arrow's side plus an edge above
  // and below.
  EXPECT_EQ(rect, CRect(20, 20, 140, 20 + arrow + 2 * GetSystemMetrics(SM_CYEDGE)));
  EXPECT_TRUE(picker().GetStyle() & BS_OWNERDRAW);

  // A new picker shows Upper Left in black on a lit field.
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_UPPER_LEFT);
  CRect client;
  picker().GetClientRect(client);
  const WindowImage image = WindowImage::OfClient(picker());
  const int fieldLeft = GetSystemMetrics(SM_CXEDGE) + 2;
  // One pixel inside the field's left end, at half height, where the fill is expected and not the
  // border.
  EXPECT_EQ(image.Pixel(fieldLeft + 1, client.CenterPoint().y), GetSysColor(COLOR_BTNHIGHLIGHT));
  const int upperLeft = TextPixels();
  EXPECT_GT(upperLeft, 0) << "the name is drawn";

  picker().SetLayoutType(LAYOUT_CENTER);
  const int center = TextPixels();
  EXPECT_GT(center, 0);
  // The tests do not know the font, so the amount of black is compared between two names instead
  // of being fixed.
  EXPECT_LT(center, upperLeft) << "\"Center\" is shorter than \"Upper Left\"";

  // A value that is no position has no name; the button still draws.
  picker().SetLayoutType(static_cast<LayoutType>(12));
  EXPECT_EQ(TextPixels(), 0);
  EXPECT_EQ(picker().GetLayoutType(), 12);
}

TEST_F(LayoutPickerWindowTest, AClickOpensASquarePopupUnderTheButtonWithTheMouseCaptured) {
  picker().SetLayoutType(LAYOUT_CENTER);
  HWND popup = Open();
  ASSERT_NE(popup, nullptr);
  // One message only: setting the layout from code tells the host nothing.
  EXPECT_EQ(PickerMessages(), (Messages{Sent(LAYOUT_DROPDOWN, LAYOUT_CENTER)}));
  // With the mouse captured the popup also gets releases outside itself, which it needs in order
  // to cancel on them.
  EXPECT_EQ(GetCapture(), popup);
  EXPECT_EQ(PopupRect().TopLeft(), CPoint(PickerRect().left, PickerRect().bottom));
  EXPECT_EQ(PopupRect().Size(), CSize(75 + 2 * Margin(), 75 + 2 * Margin()));
}

TEST_F(LayoutPickerWindowTest, TheOpeningLayoutMarksItsCell) {
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  const COLORREF lit = GetSysColor(COLOR_3DHILIGHT);
  // With a colour scheme where both are equal, a marked cell could not be told from a plain one
  // and the checks below would prove nothing.
  ASSERT_NE(face, lit);
  for (LayoutType layout : {LAYOUT_CENTER, LAYOUT_UPPER_LEFT, LAYOUT_LOWER_RIGHT}) {
    picker().SetLayoutType(layout);
    HWND popup = Open();
    const WindowImage image = WindowImage::OfClient(popup);
    for (int i = 0; i < 9; ++i) {
      // Between the cell's edge and its frame lies the cell's fill.
      const CRect cell = CellRect(i);
      // With an edge of 2 the frame starts 3 pixels in, so an offset of 2 is still the cell's
      // fill.
      EXPECT_EQ(image.Pixel(cell.left + 2, cell.top + 2), i == layout ? lit : face)
          << "layout " << layout << ", cell " << i;
      // Every cell shows the same shadow frame on face.
      CRect frame = cell;
      frame.DeflateRect(Margin() + 1, Margin() + 1);
      EXPECT_EQ(image.Pixel(frame.left, frame.top), GetSysColor(COLOR_3DSHADOW)) << "cell " << i;
      EXPECT_EQ(image.Pixel(frame.CenterPoint().x, frame.CenterPoint().y), face) << "cell " << i;
    }
    // Closes this popup, so that the next round opens a new one on its own layout.
    PressKey(VK_ESCAPE, popup);
  }
}

TEST_F(LayoutPickerWindowTest, AcceptingGivesTheParentTheCloseUpThenTheEndAndNothingMore) {
  picker().SetLayoutType(LAYOUT_CENTER);
  HWND popup = Open();
  PressKey(VK_RIGHT, popup);  // nothing highlighted: the first cell
  // Down from cell 0 is cell 3, Center Left, the layout that the last three messages carry.
  PressKey(VK_DOWN, popup);
  PressKey(VK_RETURN, popup);
  // Lets messages still in the queue arrive, so that a surplus one would show in the list.
  PumpMessages();
  EXPECT_EQ(PickerMessages(),
            (Messages{Sent(LAYOUT_DROPDOWN, LAYOUT_CENTER), Sent(LAYOUT_SELCHANGE, LAYOUT_UPPER_LEFT),
                      Sent(LAYOUT_SELCHANGE, LAYOUT_CENTER_LEFT), Sent(LAYOUT_CLOSEUP, LAYOUT_CENTER_LEFT),
                      Sent(LAYOUT_SELENDOK, LAYOUT_CENTER_LEFT)}));
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_CENTER_LEFT);
  EXPECT_EQ(Popup(), nullptr) << "the popup destroys itself";
  // The first check asks whether a popup can still be found, this one whether the old handle still
  // names a window.
  EXPECT_FALSE(IsWindow(popup));
}

TEST_F(LayoutPickerWindowTest, TheArrowKeysMoveAsTheTableSays) {
  const struct {
    int from;  // -1: nothing highlighted
    UINT key;
    int to;
  } cases[] = {
      {7, VK_DOWN, 0},  {2, VK_UP, 8},     {8, VK_RIGHT, 0}, {0, VK_LEFT, 8},
      {-1, VK_DOWN, 0}, {-1, VK_RIGHT, 0}, {-1, VK_UP, 8},   {-1, VK_LEFT, 8},
      {1, VK_DOWN, 4},  {5, VK_RIGHT, 6},  {3, VK_LEFT, 2},  {4, VK_UP, 1},
  };
  for (const auto& c : cases) {
    HWND popup = Open();
    // Pointing at a cell highlights it, which gives the key its starting cell; for -1 the mouse is
    // left alone and nothing is highlighted.
    if (c.from >= 0) MouseMove(popup, CellRect(c.from).CenterPoint());
    PressKey(c.key, popup);
    // Only the last message counts: the mouse move has sent one of its own, and earlier rounds are
    // still in the list.
    EXPECT_EQ(PickerMessages().back(), Sent(LAYOUT_SELCHANGE, c.to))
        << "from " << c.from << ", key " << c.key;
    // Escape leaves the picker's layout as it was, so the rounds do not affect each other.
    PressKey(VK_ESCAPE, popup);
  }
}

TEST_F(LayoutPickerWindowTest, PointingAtACellAndReleasingChoosesIt) {
  HWND popup = Open();
  // The right and bottom of a CRect lie outside it, so right - 1 and bottom - 1 below are the last
  // pixel of cell 5.
  const CRect cell = CellRect(5);
  MouseMove(popup, cell.CenterPoint());
  MouseMove(popup, CPoint(cell.right - 1, cell.bottom - 1));  // the same cell: no second message
  LeftButtonUp(popup, CPoint(cell.right - 1, cell.bottom - 1));
  EXPECT_EQ(
      PickerMessages(),
      (Messages{Sent(LAYOUT_DROPDOWN, LAYOUT_UPPER_LEFT), Sent(LAYOUT_SELCHANGE, LAYOUT_CENTER_RIGHT),
                Sent(LAYOUT_CLOSEUP, LAYOUT_CENTER_RIGHT), Sent(LAYOUT_SELENDOK, LAYOUT_CENTER_RIGHT)}));
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_CENTER_RIGHT);
}

TEST_F(LayoutPickerWindowTest, AReleaseOutsideThePopupCancels) {
  picker().SetLayoutType(LAYOUT_LOWER_LEFT);
  HWND popup = Open();
  MouseMove(popup, CellRect(2).CenterPoint());
  // Cell 2 was highlighted on the way, but the release point decides: outside the popup the
  // opening layout comes back.
  LeftButtonUp(popup, CPoint(-40, -40));
  EXPECT_EQ(
      PickerMessages(),
      (Messages{Sent(LAYOUT_DROPDOWN, LAYOUT_LOWER_LEFT), Sent(LAYOUT_SELCHANGE, LAYOUT_UPPER_RIGHT),
                Sent(LAYOUT_CLOSEUP, LAYOUT_LOWER_LEFT), Sent(LAYOUT_SELENDCANCEL, LAYOUT_LOWER_LEFT)}));
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_LOWER_LEFT);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(LayoutPickerWindowTest, TrackSelectionShowsTheHighlightAndCancelRestoresIt) {
  picker().SetTrackSelection(TRUE);
  picker().SetLayoutType(LAYOUT_CENTER);
  HWND popup = Open();
  PressKey(VK_UP, popup);  // the last cell
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_LOWER_RIGHT);
  PressKey(VK_ESCAPE, popup);
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_CENTER);
  EXPECT_EQ(PickerMessages(),
            (Messages{Sent(LAYOUT_DROPDOWN, LAYOUT_CENTER), Sent(LAYOUT_SELCHANGE, LAYOUT_LOWER_RIGHT),
                      Sent(LAYOUT_CLOSEUP, LAYOUT_CENTER), Sent(LAYOUT_SELENDCANCEL, LAYOUT_CENTER)}));
}

TEST_F(LayoutPickerWindowTest, WithoutTrackSelectionTheButtonWaitsForTheEnd) {
  picker().SetLayoutType(LAYOUT_CENTER);
  HWND popup = Open();
  PressKey(VK_UP, popup);
  // The highlight is on cell 8 by now, yet the button still holds the old layout.
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_CENTER);
  // Space accepts the highlighted cell, as Return does in the test above.
  PressKey(VK_SPACE, popup);
  EXPECT_EQ(picker().GetLayoutType(), LAYOUT_LOWER_RIGHT);
}

TEST_F(LayoutPickerWindowTest, DeactivationCancelsAnOpenPopup) {
  picker().SetLayoutType(LAYOUT_UPPER_RIGHT);
  HWND popup = Open();
  PressKey(VK_DOWN, popup);
  // Sends the popup the message Windows gives when another application comes to the front, so the
  // test needs no second program.
  SendMessageW(popup, WM_ACTIVATEAPP, FALSE, 0);
  PumpMessages();
  // The highlight had moved down from the opening layout, but the cancel message carries
  // UPPER_RIGHT.
  EXPECT_EQ(PickerMessages().back(), Sent(LAYOUT_SELENDCANCEL, LAYOUT_UPPER_RIGHT));
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(LayoutPickerWindowTest, AtTheScreensEdgesThePopupStaysOnTheScreen) {
  const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  CRect hostRect;
  host().GetWindowRect(hostRect);
  // Puts the host's bottom right corner in the screen's, so that a picker low and to the right in
  // it has no room below or beside it.
  host().MoveWindow(screen.cx - hostRect.Width(), screen.cy - hostRect.Height(), hostRect.Width(),
                    hostRect.Height());
  CreatePicker(CRect(340, 260, 395, 280));
  // These two make sure the picker really lies where the popup cannot fit; with more room, the
  // positions checked below would mean nothing. The popup is at least 75 high, so fewer than 60
  // pixels below the button are too few.
  ASSERT_GT(PickerRect().bottom + 60, screen.cy) << "the picker is not near the bottom";
  ASSERT_GT(PickerRect().left + 75 + 2 * Margin(), screen.cx) << "the picker is not near the right edge";
  Open();
  EXPECT_EQ(PopupRect().bottom, PickerRect().top) << "above the button";
  EXPECT_EQ(PopupRect().right, screen.cx) << "moved left";
}

TEST_F(LayoutPickerWindowTest, EveryCellHasItsNameAsTooltip) {
  HWND popup = Open();
  HWND tooltip = TooltipOf(popup);
  ASSERT_NE(tooltip, nullptr);
  // One tool for each cell, so that each can have a text of its own.
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 9);
  for (int i = 0; i < 9; ++i) {
    wchar_t text[80] = {};
    TTHITTESTINFOW hit = {};
    hit.hwnd = popup;
    hit.pt = CellRect(i).CenterPoint();
    // The tooltip control goes by this size to know which form of the structure it is given, so it
    // has to be set before the call.
    hit.ti.cbSize = sizeof(hit.ti);
    // The control copies the tool's text into this buffer, and without one there would be no text
    // to compare. The buffer is new for each cell, so no name is carried over.
    hit.ti.lpszText = text;
    ASSERT_TRUE(SendMessageW(tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) << "cell " << i;
    EXPECT_EQ(std::wstring(text), std::wstring(CLayoutPopup::GetLayoutName(i))) << "cell " << i;
  }
}

TEST_F(LayoutPickerWindowTest, TheHighlightedCellIsRaisedAndRedrawnPlainWhenLeft) {
  // The marked cell, 8, is neither of the two pointed at, so its lit fill cannot be taken for the
  // raised edge.
  picker().SetLayoutType(LAYOUT_LOWER_RIGHT);
  HWND popup = Open();
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  const COLORREF lit = GetSysColor(COLOR_3DHILIGHT);
  MouseMove(popup, CellRect(3).CenterPoint());
  EXPECT_EQ(WindowImage::OfClient(popup).Pixel(CellRect(3).left, CellRect(3).top), lit)
      << "raised inner edge";
  // Moving on to cell 4 has to repaint cell 3 as well, or its raised edge would stay behind.
  MouseMove(popup, CellRect(4).CenterPoint());
  EXPECT_EQ(WindowImage::OfClient(popup).Pixel(CellRect(3).left, CellRect(3).top), face);
}

// A host written in plain MFC idiom presses the picker again soon after
// closing its popup: the button reports a double-click, which opens it too.
TEST_F(LayoutPickerWindowTest, ASecondPressWithinTheDoubleClickTimeOpensThePopupAgain) {
  // Shows first, in the same host, that quick presses are taken as a double-click; otherwise the
  // test could pass without trying one.
  ASSERT_TRUE(QuickPressesMakeADoubleClick(host(), kPickerId + 50)) << "the system made no double-click";
  host().ClearRecorded();
  EXPECT_TRUE(SecondPressOpensThePopup(host(), picker()));
  // One drop-down for each press; the list was cleared just before, so nothing older is counted.
  EXPECT_EQ(host().RecordedIn(LAYOUT_DROPDOWN, LAYOUT_DROPDOWN).size(), 2u);
}

TEST(LayoutPickerExchange, MovesTheLayoutBetweenTheMemberAndThePicker) {
  ExchangingHost host;
  const UINT id = 1400;
  ASSERT_NE(PlainButton(host, id, CRect(10, 10, 120, 40)), nullptr);
  CLayoutPicker picker;
  LayoutType layout = LAYOUT_LOWER_CENTER;
  host.exchange = [&](CDataExchange* pDX) {
    // DDX_Control comes first, because it turns the plain button into the picker that the next
    // line looks for. On later exchanges the picker already has its window and is not attached
    // again.
    DDX_Control(pDX, id, picker);
    DDX_LayoutPicker(pDX, id, layout);
  };
  // FALSE carries the member's value to the control, TRUE further down carries the control's value
  // back to the member.
  ASSERT_TRUE(host.UpdateData(FALSE));
  EXPECT_TRUE(picker.GetStyle() & BS_OWNERDRAW) << "the button became a picker";
  EXPECT_EQ(picker.GetLayoutType(), LAYOUT_LOWER_CENTER);

  picker.SetLayoutType(LAYOUT_UPPER_RIGHT);
  ASSERT_TRUE(host.UpdateData(TRUE));
  EXPECT_EQ(layout, LAYOUT_UPPER_RIGHT);
}

TEST(LayoutPickerExchange, AControlThatIsNoLayoutPickerFailsTheExchange) {
  ExchangingHost host;
  const UINT id = 1401;
  ASSERT_NE(PlainButton(host, id, CRect(10, 10, 120, 40)), nullptr);
  LayoutType layout = LAYOUT_CENTER;
  // No DDX_Control here, so the control under this ID stays an ordinary button.
  host.exchange = [&](CDataExchange* pDX) { DDX_LayoutPicker(pDX, id, layout); };
  EXPECT_FALSE(host.UpdateData(TRUE)) << "a plain button";
  // A failed exchange leaves the member as it was.
  EXPECT_EQ(layout, LAYOUT_CENTER);
  host.exchange = [&](CDataExchange* pDX) { DDX_LayoutPicker(pDX, id + 1, layout); };
  EXPECT_FALSE(host.UpdateData(TRUE)) << "no control of that ID";
}

// A host may close its window as soon as the layout is chosen.
TEST(LayoutPickerLifetime, AHostThatClosesOnTheChoiceTakesThePopupWithIt) {
  // Right highlights the first cell and Return accepts it, which sends the end message that the
  // host closes on.
  EXPECT_TRUE(ChoosingClosesEverything<CLayoutPicker>(LAYOUT_SELENDOK, {VK_RIGHT, VK_RETURN}));
}

// The table the popup shows, as a host reads it.
TEST(LayoutPopupTable, IsTheNineNamedPositions) {
  EXPECT_EQ(sizeof(CLayoutPopup::m_eLayouts) / sizeof(CLayoutPopup::m_eLayouts[0]), 9u);
  EXPECT_EQ(CLayoutPopup::m_nNumColours, 9);
  // Columns times rows has to equal the number of entries, or the grid would have cells without a
  // position or positions without a cell.
  EXPECT_EQ(CLayoutPopup::m_nNumColumns * CLayoutPopup::m_nNumRows, 9);
  EXPECT_EQ(CLayoutPopup::m_eLayouts[4].eLayout, LAYOUT_CENTER);
  EXPECT_EQ(std::wstring(CLayoutPopup::GetLayoutName(7)), L"Lower Center");
  EXPECT_EQ(CLayoutPopup::GetLayoutName(9), nullptr);
  EXPECT_EQ(CLayoutPopup::GetLayoutType(2), LAYOUT_UPPER_RIGHT);
  EXPECT_EQ(CLayoutPopup::FindCellFromLayout(LAYOUT_LOWER_LEFT), 6);
  EXPECT_EQ(LAYOUT_SELCHANGE, static_cast<unsigned>(WM_USER + 1101));
  EXPECT_EQ(LAYOUT_SELENDCANCEL, static_cast<unsigned>(WM_USER + 1105));
}

TEST(LayoutPickerRuntimeClass, IsCreatableByName) {
  // Makes the picker through its runtime class, with no window behind it; the default layout and
  // tracking have to be in place already.
  CObject* object = RUNTIME_CLASS(CLayoutPicker)->CreateObject();
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CButton)));
  CLayoutPicker* picker = static_cast<CLayoutPicker*>(object);
  EXPECT_EQ(picker->GetLayoutType(), LAYOUT_UPPER_LEFT);
  EXPECT_FALSE(picker->GetTrackSelection());
  // CObject has a virtual destructor, so deleting through the base pointer destroys the whole
  // picker.
  delete object;
}

}  // namespace
