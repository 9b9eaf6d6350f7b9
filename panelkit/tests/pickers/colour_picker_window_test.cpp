// CColourPicker and CColourPopup as real windows: a picker in a host window,
// driven by mouse and keys, checked by the messages that reach the host, the
// popup's place and size, and the pixels both paint.
#include <afxwin.h>
#include <panelkit/colour_picker.h>

#include <memory>
#include <string>
#include <vector>

#include "harness.h"
#include "picker_window_fixture.h"
#include "popup_window.h"

using namespace panelkit::testing;

namespace {

// The control ID given to the picker under test. Messages to the host carry it in lParam, so it is
// part of each value that Sent builds.
constexpr UINT kPickerId = 1234;
// The colour dialog's fields for red, green and blue.
constexpr int kRedField = 706;
constexpr int kGreenField = 707;
constexpr int kBlueField = 708;

// Builds an expected message: the colour travels in wParam and the picker's control ID in lParam.
// Comparing whole lists of these checks the order of the messages as well as their values.
RecordedMessage Sent(UINT message, COLORREF colour) { return RecordedMessage{message, colour, kPickerId}; }
using Messages = std::vector<RecordedMessage>;

// Drops the top byte so that a colour word can be compared with a pixel read back from a window:
// 0xFF123456 becomes 0x00123456.
COLORREF Rgb(COLORREF colour) { return colour & 0x00FFFFFF; }

// The popup's own geometry, worked out from the system metrics and font as a
// user of the control would measure it.
struct ExpectedPopup {
  // These defaults describe a popup without text boxes. The margin is one 3-D edge, and a grid
  // cell is a square of 18 pixels whatever the font.
  int margin = GetSystemMetrics(SM_CXEDGE);
  int box = 18;
  int textHeight = 0;  // of a text box, margins included
  int textWidth = 0;

  explicit ExpectedPopup(const wchar_t* defaultText, const wchar_t* customText) {
    NONCLIENTMETRICSW ncm = {};
    // 500 bytes is the structure without its last member, iPaddedBorderWidth: ten integers (40
    // bytes) and five LOGFONTW of 92 bytes (460). The system accepts this size as well as the
    // longer one, and lfMessageFont lies within it.
    ncm.cbSize = 500;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0);
    HFONT font = CreateFontIndirectW(&ncm.lfMessageFont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE larger = {0, 0};
    for (const wchar_t* text : {defaultText, customText}) {
      // A null or empty text makes no box. If both are skipped, larger stays zero and so do
      // textWidth and textHeight.
      if (text == nullptr || *text == 0) continue;
      SIZE size;
      GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
      larger.cx = std::max(larger.cx, size.cx);
      larger.cy = std::max(larger.cy, size.cy);
    }
    // The old font goes back into the device context first, because a font that is still selected
    // there must not be deleted.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    // Both boxes share the size of the larger text. With a margin of 2 and a text 15 pixels high,
    // textHeight is 15 + 8 + 2 = 25, and BoxBand then gives 2 + 25 + 4 = 31.
    if (larger.cy > 0) {
      textWidth = larger.cx + 2 * margin;
      textHeight = larger.cy + 4 * margin + 2;
    }
  }
  // Eight columns and five rows with a margin on both sides: at a margin of 2 the grid takes 148
  // by 94 pixels.
  int GridWidth() const { return 8 * box + 2 * margin; }
  int GridHeight() const { return 5 * box + 2 * margin; }
  // One text box and the space around it.
  int BoxBand() const { return margin + textHeight + 2 * margin; }
};

class ColourPickerWindowTest : public PickerWindowTest<CColourPicker, kPickerId> {
 protected:
  // Each test of this fixture starts with this picker. A test that needs another place calls
  // CreatePicker again, and picker() and PickerRect() then refer to the new one.
  void SetUp() override {
    PickerWindowTest::SetUp();
    CreatePicker(CRect(20, 20, 120, 40));
  }

  // The rectangle of a table cell in the popup's client area.
  CRect CellRect(int index, const ExpectedPopup& expected, bool withDefaultBox) {
    // Cells are numbered row by row, eight to a row. With a margin of 2, a textHeight of 25 and
    // the default box present, the first row starts at 2 + 29 = 31. Cell 13 is column 5 of row 1,
    // so its left edge is 5 * 18 + 2 = 92 and its top is 18 + 31 = 49.
    const int m = expected.margin;
    const int top = m + (withDefaultBox ? m + expected.textHeight + m : 0);
    CRect cell(index % 8 * expected.box + m, index / 8 * expected.box + top, 0, 0);
    cell.right = cell.left + expected.box;
    cell.bottom = cell.top + expected.box;
    return cell;
  }

  // The messages the host has had from the picker since the popup opened.
  Messages PickerMessages() { return host().RecordedIn(COLOUR_SELCHANGE, COLOUR_SELENDCANCEL); }
};

TEST_F(ColourPickerWindowTest, TheButtonIsOneArrowHighAndKeepsItsPlaceAndWidth) {
  // The arrow's size is the largest of the scroll bar thumbs and five edges. With thumbs of 17 and
  // edges of 2 it is 17, so the button becomes 17 + 4 = 21 pixels high and not the 20 asked for.
  const int arrow = std::max({GetSystemMetrics(SM_CXHTHUMB), 5 * GetSystemMetrics(SM_CXEDGE),
                              GetSystemMetrics(SM_CYVTHUMB), 5 * GetSystemMetrics(SM_CYEDGE)});
  CRect rect = PickerRect();
  host().ScreenToClient(rect);
  EXPECT_EQ(rect, CRect(20, 20, 120, 20 + arrow + 2 * GetSystemMetrics(SM_CYEDGE)));
  EXPECT_TRUE(picker().GetStyle() & BS_OWNERDRAW);

  // Asks for a width of 5 pixels, too little for a swatch and an arrow. With the same metrics the
  // least width is 2 * (17 + 2) = 38.
  CreatePicker(CRect(20, 60, 25, 200));
  rect = PickerRect();
  host().ScreenToClient(rect);
  EXPECT_EQ(rect.Width(), 2 * (arrow + GetSystemMetrics(SM_CXEDGE))) << "widened to two arrows";
}

// As a dialog's button becomes a picker (DDX_Control): the existing window is
// subclassed, turned owner-drawn and fitted.
TEST_F(ColourPickerWindowTest, AnExistingButtonBecomesAPicker) {
  // A separate ID is needed because the picker from SetUp is still a child of the host, and
  // SubclassDlgItem finds its window by ID.
  const UINT id = kPickerId + 1;
  ASSERT_NE(PlainButton(host(), id, CRect(20, 100, 110, 140)), nullptr);
  CColourPicker subclassed;
  ASSERT_TRUE(subclassed.SubclassDlgItem(id, &host()));
  EXPECT_TRUE(subclassed.GetStyle() & BS_OWNERDRAW);
  CRect rect;
  subclassed.GetWindowRect(rect);
  host().ScreenToClient(rect);
  // Fitting changes the height alone: the button was made 40 pixels high, while its corner and its
  // width of 90 stay as they were.
  EXPECT_EQ(rect.TopLeft(), CPoint(20, 100));
  EXPECT_EQ(rect.Width(), 90);
  EXPECT_EQ(rect.Height(), PickerRect().Height()) << "the same height as a created picker";

  subclassed.SetColour(0x00FF0000);
  host().ClearRecorded();
  Click(subclassed, CPoint(5, 5));
  // Giving the same message as both ends of the range leaves only the drop-down. The colour was
  // set with a top byte of 0 and is reported with 0xFF.
  EXPECT_EQ(host().RecordedIn(COLOUR_DROPDOWN, COLOUR_DROPDOWN),
            (Messages{RecordedMessage{COLOUR_DROPDOWN, 0xFFFF0000, static_cast<LPARAM>(id)}}));
  // The open popup holds the mouse capture, which is how this test gets its handle to send Escape
  // to.
  ASSERT_NE(GetCapture(), nullptr);
  PressKey(VK_ESCAPE, GetCapture());
  EXPECT_EQ(subclassed.GetColour(), 0xFFFF0000u);
}

TEST_F(ColourPickerWindowTest, AClickOpensThePopupUnderTheButtonWithTheMouseCaptured) {
  picker().SetColour(0x00123456);
  HWND popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PickerMessages(), (Messages{Sent(COLOUR_DROPDOWN, 0xFF123456)}));
  EXPECT_EQ(GetCapture(), popup);
  EXPECT_EQ(PopupRect().TopLeft(), CPoint(PickerRect().left, PickerRect().bottom));
}

TEST_F(ColourPickerWindowTest, ThePopupIsTheGridWithItsBoxesAboveAndBelow) {
  const ExpectedPopup both(L"Automatic", L"More Colors...");
  Open();
  // The width is that of the wider part, grid or text, while the height adds one band for each
  // box. Each popup is closed with Escape before the texts change, so that the next Open measures
  // a new one.
  EXPECT_EQ(PopupRect().Size(),
            CSize(std::max(both.GridWidth(), both.textWidth), both.GridHeight() + 2 * both.BoxBand()));
  PressKey(VK_ESCAPE, Popup());

  const ExpectedPopup none(nullptr, nullptr);
  picker().SetDefaultText(nullptr);
  picker().SetCustomText(nullptr);
  Open();
  EXPECT_EQ(PopupRect().Size(), CSize(none.GridWidth(), none.GridHeight()));
  PressKey(VK_ESCAPE, Popup());

  const wchar_t* longText = L"Choose any other colour you like...";
  const ExpectedPopup wide(nullptr, longText);
  picker().SetCustomText(longText);
  Open();
  // The default text is still null from the step before, so there is one band and not two. The
  // width is compared with the text alone, which relies on this text being wider than the grid.
  EXPECT_EQ(PopupRect().Size(), CSize(wide.textWidth, wide.GridHeight() + wide.BoxBand()));
}

TEST_F(ColourPickerWindowTest, AtTheScreensBottomThePopupOpensAboveTheButton) {
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  CRect hostRect;
  host().GetWindowRect(hostRect);
  // Puts the host's lower edge on the screen's lower edge, so a picker low in the host has too
  // little room beneath it.
  host().MoveWindow(hostRect.left, screenHeight - hostRect.Height(), hostRect.Width(), hostRect.Height());
  CreatePicker(CRect(20, 250, 120, 270));
  // The grid alone takes 94 pixels at a margin of 2, and the two text boxes add more than the
  // remaining 6. With under 100 pixels below the button, the popup cannot fit there.
  ASSERT_GT(PickerRect().bottom + 100, screenHeight) << "the picker is not near the bottom";
  Open();
  EXPECT_EQ(PopupRect().bottom, PickerRect().top);
  EXPECT_EQ(PopupRect().left, PickerRect().left);
}

TEST_F(ColourPickerWindowTest, AtTheScreensRightEdgeThePopupMovesLeft) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  CRect hostRect;
  host().GetWindowRect(hostRect);
  host().MoveWindow(screenWidth - hostRect.Width(), 100, hostRect.Width(), hostRect.Height());
  CreatePicker(CRect(330, 20, 390, 40));
  ASSERT_GT(PickerRect().left + 150, screenWidth) << "the picker is not near the right edge";
  Open();
  // The popup moves left just until its right edge meets the screen's. Its top still touches the
  // button's bottom, so only the horizontal place is adjusted.
  EXPECT_EQ(PopupRect().right, screenWidth);
  EXPECT_EQ(PopupRect().top, PickerRect().bottom);
}

TEST_F(ColourPickerWindowTest, KeysMoveTheHighlightAndReturnAcceptsIt) {
  picker().SetColour(0xFF0000FF);
  HWND popup = Open();
  // The first key starts from no highlight, not from the chosen red cell. The path is Automatic,
  // cell 0, cell 1, then one row down to cell 9.
  PressKey(VK_LEFT, popup);   // nothing highlighted: the Automatic box
  PressKey(VK_RIGHT, popup);  // Black
  PressKey(VK_RIGHT, popup);  // Brown
  PressKey(VK_DOWN, popup);   // Orange
  PressKey(VK_RETURN, popup);
  // Automatic and Black have the same value, 0xFF000000, yet each move is reported, so that colour
  // appears twice in a row. On acceptance COLOUR_CLOSEUP comes before COLOUR_SELENDOK, and both
  // carry the final colour.
  EXPECT_EQ(PickerMessages(),
            (Messages{Sent(COLOUR_DROPDOWN, 0xFF0000FF), Sent(COLOUR_SELCHANGE, 0xFF000000),
                      Sent(COLOUR_SELCHANGE, 0xFF000000), Sent(COLOUR_SELCHANGE, 0xFF002AA5),
                      Sent(COLOUR_SELCHANGE, 0xFF2068FF), Sent(COLOUR_CLOSEUP, 0xFF2068FF),
                      Sent(COLOUR_SELENDOK, 0xFF2068FF)}));
  EXPECT_EQ(picker().GetColour(), 0xFF2068FFu);
  EXPECT_EQ(Popup(), nullptr) << "the popup destroys itself";
  EXPECT_FALSE(IsWindow(popup));
}

TEST_F(ColourPickerWindowTest, WithoutBoxesTheArrowsRunRoundTheGrid) {
  picker().SetDefaultText(nullptr);
  // An empty text removes the box just as a null one does. With both gone, the arrows go straight
  // from cell 39 to cell 0 and back.
  picker().SetCustomText(L"");
  const COLORREF initial = picker().GetColour();
  HWND popup = Open();
  PressKey(VK_UP, popup);     // nothing highlighted: the last cell
  PressKey(VK_RIGHT, popup);  // round to the first
  PressKey(VK_LEFT, popup);   // and back
  PressKey(VK_SPACE, popup);
  EXPECT_EQ(PickerMessages(),
            (Messages{Sent(COLOUR_DROPDOWN, initial), Sent(COLOUR_SELCHANGE, 0xFFFFFFFF),
                      Sent(COLOUR_SELCHANGE, 0xFF000000), Sent(COLOUR_SELCHANGE, 0xFFFFFFFF),
                      Sent(COLOUR_CLOSEUP, 0xFFFFFFFF), Sent(COLOUR_SELENDOK, 0xFFFFFFFF)}));
}

TEST_F(ColourPickerWindowTest, PointingAtACellAndReleasingChoosesIt) {
  const ExpectedPopup expected(L"Automatic", L"More Colors...");
  HWND popup = Open();
  // Cell 13 is Blue. Its word is 0xFFFF0000 because a COLORREF keeps blue in the third byte and
  // red in the lowest.
  const CRect blue = CellRect(13, expected, true);
  MouseMove(popup, blue.CenterPoint());
  // The right and bottom edges of a CRect lie outside it, so one pixel less on each is the last
  // point still in this cell.
  MouseMove(popup, CPoint(blue.right - 1, blue.bottom - 1));  // still Blue: no second message
  LeftButtonUp(popup, CPoint(blue.right - 1, blue.bottom - 1));
  // No colour was set in this test, so the opening colour is taken from the first message, the
  // drop-down.
  const COLORREF initial = PickerMessages().front().wParam;
  EXPECT_EQ(PickerMessages(),
            (Messages{Sent(COLOUR_DROPDOWN, initial), Sent(COLOUR_SELCHANGE, 0xFFFF0000),
                      Sent(COLOUR_CLOSEUP, 0xFFFF0000), Sent(COLOUR_SELENDOK, 0xFFFF0000)}));
  EXPECT_EQ(picker().GetColour(), 0xFFFF0000u);
}

// The picked colour (top byte 0xFF) drawn as a host draws it, through
// PanelkitGdiColour, into the host's window: every table colour as itself.
TEST_F(ColourPickerWindowTest, PickedColoursDrawAsThemselvesThroughPanelkitGdiColour) {
  for (int index : {0, 13, 16, 26, 39}) {
    const COLORREF word = CColourPopup::GetColour(index);
    picker().SetColour(word);
    ASSERT_EQ(picker().GetColour(), word);
    {
      // The inner block releases the device context before the window's image is read. GDI takes
      // the high byte of a COLORREF as the kind of colour, with 0 for plain RGB, which is why the
      // word goes through PanelkitGdiColour and not straight to FillSolidRect.
      CClientDC dc(&host());
      dc.FillSolidRect(CRect(200, 100, 220, 120), PanelkitGdiColour(picker().GetColour()));
    }
    EXPECT_EQ(WindowImage::OfClient(host()).Pixel(210, 110), Rgb(word)) << CColourPopup::GetColourName(index);
  }
}

TEST_F(ColourPickerWindowTest, AReleaseOutsideThePopupCancels) {
  picker().SetColour(0xFF00FF00);
  const ExpectedPopup expected(L"Automatic", L"More Colors...");
  HWND popup = Open();
  // Cell 16 is red, so the highlight is reported as 0xFF0000FF. The two closing messages go back
  // to the opening green, since a cancelled choice must not reach the host as the result.
  MouseMove(popup, CellRect(16, expected, true).CenterPoint());
  LeftButtonUp(popup, CPoint(-40, -40));
  EXPECT_EQ(PickerMessages(),
            (Messages{Sent(COLOUR_DROPDOWN, 0xFF00FF00), Sent(COLOUR_SELCHANGE, 0xFF0000FF),
                      Sent(COLOUR_CLOSEUP, 0xFF00FF00), Sent(COLOUR_SELENDCANCEL, 0xFF00FF00)}));
  EXPECT_EQ(picker().GetColour(), 0xFF00FF00u);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ColourPickerWindowTest, AutomaticIsReportedAsTheDefaultColourAndLeavesTheButtonBlack) {
  picker().SetColour(0xFF0000FF);
  HWND popup = Open();
  PressKey(VK_LEFT, popup);  // the Automatic box
  PressKey(VK_RETURN, popup);
  EXPECT_EQ(PickerMessages().back(), Sent(COLOUR_SELENDOK, 0xFF000000));
  EXPECT_EQ(picker().GetColour(), 0xFF000000u);
  // Choosing Automatic stores plain black as the background. It does not bring back the button
  // face colour that a new picker starts with.
  EXPECT_EQ(picker().GetBkColour(), 0xFF000000u);
}

// Table colours, the custom box for colours outside the table, and Black for
// the automatic colour: the chosen cell is filled light and drawn sunken.
TEST_F(ColourPickerWindowTest, TheOpeningColourMarksItsCell) {
  const ExpectedPopup expected(L"Automatic", L"More Colors...");
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  const COLORREF lit = GetSysColor(COLOR_3DHILIGHT);
  // On a system where these two colours are equal, the pixels could not tell a chosen cell from a
  // plain one.
  ASSERT_NE(face, lit);
  const struct {
    COLORREF colour;
    int cell;
  } cases[] = {{0xFF8E8E38, 12}, {0xFF000000, 0}, {0xFFFFFFFF, 39}};
  // Black is the value that Automatic reports too, but opening with it marks cell 0 and not the
  // Automatic box.
  for (const auto& c : cases) {
    picker().SetColour(c.colour);
    HWND popup = Open();
    const WindowImage image = WindowImage::OfClient(popup);
    for (int i = 0; i < 40; ++i) {
      // Between the cell's edge and its swatch lies the cell's fill.
      const CRect cell = CellRect(i, expected, true);
      // With a margin of 2, the cell's edge covers offsets 0 and 1 and the swatch's frame begins
      // at 3, so offset 2 shows the fill.
      ASSERT_EQ(image.Pixel(cell.left + 2, cell.top + 2), i == c.cell ? lit : face)
          << "colour " << std::hex << c.colour << ", cell " << std::dec << i;
    }
    PressKey(VK_ESCAPE, popup);
  }

  // A colour of the colour dialog is in no cell: the More Colors... box is lit.
  picker().SetColour(0x00336699);
  HWND popup = Open();
  const WindowImage image = WindowImage::OfClient(popup);
  CRect client;
  ::GetClientRect(popup, client);
  // The custom box lies below the band of the Automatic box and the grid: at a margin of 2 and a
  // textHeight of 25, that is 94 + 31 = 125. A chosen text box is filled with COLOR_3DLIGHT, where
  // a chosen cell has COLOR_3DHILIGHT.
  const int customTop = expected.GridHeight() + expected.BoxBand();
  const COLORREF light = GetSysColor(COLOR_3DLIGHT);
  EXPECT_EQ(image.Pixel(client.Width() / 2, customTop + 2 * expected.margin + 3), light);
  EXPECT_EQ(image.Pixel(client.Width() / 2, expected.margin + 3), face) << "Automatic is not chosen";
}

TEST_F(ColourPickerWindowTest, EachSwatchShowsItsColourInAShadowFrame) {
  const ExpectedPopup expected(L"Automatic", L"More Colors...");
  HWND popup = Open();
  const WindowImage image = WindowImage::OfClient(popup);
  const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
  for (int i = 0; i < 40; ++i) {
    CRect swatch = CellRect(i, expected, true);
    // Taking margin + 1 from each side of an 18 pixel cell leaves 12 by 12 at a margin of 2. The
    // outermost pixels of that square are the shadow frame, and the colour starts one pixel
    // further in.
    swatch.DeflateRect(expected.margin + 1, expected.margin + 1);
    const COLORREF colour = Rgb(CColourPopup::GetColour(i));
    EXPECT_EQ(image.Pixel(swatch.CenterPoint().x, swatch.CenterPoint().y), colour) << "cell " << i;
    EXPECT_EQ(image.Pixel(swatch.left + 1, swatch.bottom - 2), colour) << "cell " << i;
    EXPECT_EQ(image.Pixel(swatch.left, swatch.top), shadow) << "cell " << i;
    EXPECT_EQ(image.Pixel(swatch.right - 1, swatch.bottom - 1), shadow) << "cell " << i;
  }
}

TEST_F(ColourPickerWindowTest, TheHighlightedCellIsRaisedAndRedrawnPlainWhenLeft) {
  const ExpectedPopup expected(L"Automatic", L"More Colors...");
  HWND popup = Open();
  const CRect cell = CellRect(20, expected, true);
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  const COLORREF lit = GetSysColor(COLOR_3DHILIGHT);
  MouseMove(popup, cell.CenterPoint());
  // A raised inner edge: light at the top-left corner of the cell.
  EXPECT_EQ(WindowImage::OfClient(popup).Pixel(cell.left, cell.top), lit);
  // Cell 21 is the right-hand neighbour in the same row. Moving there must repaint the cell that
  // was left, or its raised edge would stay on the screen.
  MouseMove(popup, CellRect(21, expected, true).CenterPoint());
  EXPECT_EQ(WindowImage::OfClient(popup).Pixel(cell.left, cell.top), face);
}

TEST_F(ColourPickerWindowTest, TheButtonShowsItsColourAndPushesWhileThePopupIsOpen) {
  picker().SetColour(0x000000FF);
  CRect client;
  picker().GetClientRect(client);
  // Eight pixels from the left edge and halfway down lies in the colour area, clear of the arrow
  // at the right end.
  const CPoint swatchPoint(client.left + 8, client.CenterPoint().y);
  EXPECT_EQ(WindowImage::OfClient(picker()).Pixel(swatchPoint.x, swatchPoint.y), 0x0000FFu);

  picker().SetColour(0x00123456);
  EXPECT_EQ(WindowImage::OfClient(picker()).Pixel(swatchPoint.x, swatchPoint.y), 0x123456u);
  EXPECT_EQ(WindowImage::PrintClient(picker()).Pixel(swatchPoint.x, swatchPoint.y), 0x123456u);

  picker().EnableWindow(FALSE);
  EXPECT_EQ(WindowImage::OfClient(picker()).Pixel(swatchPoint.x, swatchPoint.y), GetSysColor(COLOR_3DFACE))
      << "a disabled picker shows no colour";
  // The picker has to be enabled again before Open, because a disabled window gets no mouse input
  // and would open nothing.
  picker().EnableWindow(TRUE);

  const WindowImage closed = WindowImage::OfClient(picker());
  Open();
  const WindowImage open = WindowImage::OfClient(picker());
  // The arrow sits one edge in from the right, with the same size that sets the button's height.
  // Counting differing pixels in this strip shows that it was redrawn, without fixing how the
  // pushed arrow looks.
  const int arrowLeft = client.right - GetSystemMetrics(SM_CXEDGE) -
                        std::max({GetSystemMetrics(SM_CXHTHUMB), 5 * GetSystemMetrics(SM_CXEDGE),
                                  GetSystemMetrics(SM_CYVTHUMB), 5 * GetSystemMetrics(SM_CYEDGE)});
  const CRect arrow(arrowLeft, 0, client.right, client.bottom);
  int changed = 0;
  for (int y = arrow.top; y < arrow.bottom; ++y)
    for (int x = arrow.left; x < arrow.right; ++x) changed += closed.Pixel(x, y) != open.Pixel(x, y);
  EXPECT_GT(changed, 0) << "the arrow is drawn pushed while the popup is open";
}

TEST_F(ColourPickerWindowTest, TrackSelectionShowsTheHighlightAndCancelRestoresIt) {
  picker().SetTrackSelection(TRUE);
  picker().SetColour(0xFF0000FF);
  CRect client;
  picker().GetClientRect(client);
  const CPoint swatchPoint(client.left + 8, client.CenterPoint().y);
  HWND popup = Open();
  PressKey(VK_LEFT, popup);   // Automatic
  PressKey(VK_RIGHT, popup);  // Black
  PressKey(VK_RIGHT, popup);  // Brown
  // With tracking on, the picker takes over each highlighted colour before anything is accepted.
  // Escape must therefore bring back the colour the popup opened with, in GetColour as well as on
  // the button.
  EXPECT_EQ(picker().GetColour(), 0xFF002AA5u);
  EXPECT_EQ(WindowImage::OfClient(picker()).Pixel(swatchPoint.x, swatchPoint.y), 0x002AA5u);
  PressKey(VK_ESCAPE, popup);
  EXPECT_EQ(picker().GetColour(), 0xFF0000FFu);
  EXPECT_EQ(WindowImage::OfClient(picker()).Pixel(swatchPoint.x, swatchPoint.y), 0x0000FFu);
  const Messages messages = PickerMessages();
  // The comparison below steps back two messages from the end, which needs at least two to be
  // there.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(Messages(messages.end() - 2, messages.end()),
            (Messages{Sent(COLOUR_CLOSEUP, 0xFF0000FF), Sent(COLOUR_SELENDCANCEL, 0xFF0000FF)}));
}

TEST_F(ColourPickerWindowTest, WithoutTrackSelectionTheButtonWaitsForTheEnd) {
  picker().SetColour(0xFF0000FF);
  HWND popup = Open();
  PressKey(VK_LEFT, popup);
  PressKey(VK_RIGHT, popup);
  // The highlight has moved to Automatic and then to Black, but without tracking the picker stays
  // red until Return.
  EXPECT_EQ(picker().GetColour(), 0xFF0000FFu);
  PressKey(VK_RETURN, popup);
  EXPECT_EQ(picker().GetColour(), 0xFF000000u);
}

// Types a colour into the colour dialog's red, green and blue fields.
std::function<void(HWND)> TypeColour(int red, int green, int blue) {
  // The three levels are captured by copy because the function runs later, when the dialog is open
  // and TypeColour has already returned.
  return [=](HWND dialog) {
    SetDlgItemInt(dialog, kRedField, red, FALSE);
    SetDlgItemInt(dialog, kGreenField, green, FALSE);
    SetDlgItemInt(dialog, kBlueField, blue, FALSE);
  };
}

TEST_F(ColourPickerWindowTest, MoreColorsAcceptedReportsTheDialogsColourAsAChangeToo) {
  picker().SetColour(0xFF0000FF);
  HWND popup = Open();
  PressKey(VK_RIGHT, popup);  // nothing highlighted: More Colors...
  {
    // The answer must be set up before Return, because the modal dialog opens and is answered
    // while that key is being handled.
    ModalAnswer answer(IDOK, TypeColour(0x11, 0x22, 0x33));
    PressKey(VK_RETURN, popup);
    EXPECT_EQ(answer.Answered(), 1);
    EXPECT_FALSE(answer.TimedOut());
  }
  // More Colors... has no colour of its own, so highlighting it reports the opening colour. The
  // levels 0x11, 0x22 and 0x33 make 0x00332211 with red lowest. The messages keep the dialog's top
  // byte of 0, while GetColour returns the word with 0xFF.
  EXPECT_EQ(PickerMessages(), (Messages{Sent(COLOUR_DROPDOWN, 0xFF0000FF), Sent(COLOUR_SELCHANGE, 0xFF0000FF),
                                        Sent(COLOUR_CLOSEUP, 0x00332211), Sent(COLOUR_SELENDOK, 0x00332211),
                                        Sent(COLOUR_SELCHANGE, 0x00332211)}));
  EXPECT_EQ(picker().GetColour(), 0xFF332211u);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ColourPickerWindowTest, MoreColorsCancelledCancelsTheSelection) {
  picker().SetColour(0xFF0000FF);
  HWND popup = Open();
  PressKey(VK_RIGHT, popup);
  {
    // The fields are filled in before Cancel, so a colour let through from the dialog would show
    // up as 0x00332211 in the messages.
    ModalAnswer answer(IDCANCEL, TypeColour(0x11, 0x22, 0x33));
    PressKey(VK_RETURN, popup);
    EXPECT_EQ(answer.Answered(), 1);
  }
  EXPECT_EQ(PickerMessages(),
            (Messages{Sent(COLOUR_DROPDOWN, 0xFF0000FF), Sent(COLOUR_SELCHANGE, 0xFF0000FF),
                      Sent(COLOUR_CLOSEUP, 0xFF0000FF), Sent(COLOUR_SELENDCANCEL, 0xFF0000FF)}));
  EXPECT_EQ(picker().GetColour(), 0xFF0000FFu);
  EXPECT_EQ(Popup(), nullptr);
}

// The application losing activation while the dialog is open must not end
// the selection a second time; the dialog's answer ends it.
TEST_F(ColourPickerWindowTest, DeactivationDuringTheColourDialogLeavesTheEndToTheDialog) {
  picker().SetColour(0xFF0000FF);
  HWND popup = Open();
  PressKey(VK_RIGHT, popup);
  {
    ModalAnswer answer(IDOK, [popup](HWND dialog) {
      // A wParam of FALSE says that the application is losing activation. If the popup ended here,
      // a close-up and a cancel would come before the messages that the dialog's OK produces.
      SendMessageW(popup, WM_ACTIVATEAPP, FALSE, 0);
      TypeColour(0x44, 0x55, 0x66)(dialog);
    });
    PressKey(VK_RETURN, popup);
    EXPECT_EQ(answer.Answered(), 1);
  }
  EXPECT_EQ(PickerMessages(), (Messages{Sent(COLOUR_DROPDOWN, 0xFF0000FF), Sent(COLOUR_SELCHANGE, 0xFF0000FF),
                                        Sent(COLOUR_CLOSEUP, 0x00665544), Sent(COLOUR_SELENDOK, 0x00665544),
                                        Sent(COLOUR_SELCHANGE, 0x00665544)}));
}

TEST_F(ColourPickerWindowTest, DeactivationCancelsAnOpenPopup) {
  picker().SetColour(0xFF0000FF);
  HWND popup = Open();
  // Moves the highlight to More Colors... without opening the dialog, so here it is the
  // deactivation that ends the selection.
  PressKey(VK_DOWN, popup);
  SendMessageW(popup, WM_ACTIVATEAPP, FALSE, 0);
  PumpMessages();
  EXPECT_EQ(PickerMessages().back(), Sent(COLOUR_SELENDCANCEL, 0xFF0000FF));
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ColourPickerWindowTest, EveryCellHasItsNameAsTooltip) {
  const ExpectedPopup expected(L"Automatic", L"More Colors...");
  HWND popup = Open();
  HWND tooltip = TooltipOf(popup);
  ASSERT_NE(tooltip, nullptr);
  // There is one tool for each cell and none for the two text boxes.
  EXPECT_EQ(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0), 40);
  for (int i : {0, 12, 35, 39}) {
    wchar_t text[80] = {};
    TTHITTESTINFOW hit = {};
    hit.hwnd = popup;
    hit.pt = CellRect(i, expected, true).CenterPoint();
    hit.ti.cbSize = sizeof(hit.ti);
    // The tooltip writes the tool's text into this buffer. The point is in the popup's client
    // coordinates, and cbSize must be set for the structure to be accepted.
    hit.ti.lpszText = text;
    ASSERT_TRUE(SendMessageW(tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) << "cell " << i;
    EXPECT_EQ(std::wstring(text), std::wstring(CColourPopup::GetColourName(i))) << "cell " << i;
  }
}

TEST_F(ColourPickerWindowTest, TheTableIsTheFortyNamedColours) {
  EXPECT_EQ(sizeof(CColourPopup::m_crColours) / sizeof(CColourPopup::m_crColours[0]), 40u);
  EXPECT_EQ(CColourPopup::m_crColours[0].crColour, 0xFF000000u);
  EXPECT_EQ(std::wstring(CColourPopup::m_crColours[35].szName), L"Pale green ");
  EXPECT_EQ(CColourPopup::GetColour(39), 0xFFFFFFFFu);
  EXPECT_EQ(std::wstring(CColourPopup::GetColourName(13)), L"Blue");
}

// A host may close its window as soon as the colour is chosen; the popup,
// owned by that window, goes with it while it is still sending.
TEST(ColourPickerLifetime, AHostThatClosesOnTheChoiceTakesThePopupWithIt) {
  // Right twice: More Colors..., then Automatic.
  EXPECT_TRUE(ChoosingClosesEverything<CColourPicker>(COLOUR_SELENDOK, {VK_RIGHT, VK_RIGHT, VK_RETURN}));
}

// A host written in plain MFC idiom presses the picker again soon after
// closing its popup: the button reports a double-click, which opens it too.
TEST_F(ColourPickerWindowTest, ASecondPressWithinTheDoubleClickTimeOpensThePopupAgain) {
  ASSERT_TRUE(QuickPressesMakeADoubleClick(host(), kPickerId + 50)) << "the system made no double-click";
  // The trial presses on the other button may have left messages, so the list is emptied before
  // the picker's own presses are counted.
  host().ClearRecorded();
  EXPECT_TRUE(SecondPressOpensThePopup(host(), picker()));
  // One drop-down for each press: the second arrives as a double-click and has to open the popup
  // like the first.
  EXPECT_EQ(host().RecordedIn(COLOUR_DROPDOWN, COLOUR_DROPDOWN).size(), 2u);
}

TEST(ColourPickerExchange, MovesTheColourBetweenTheMemberAndThePicker) {
  ExchangingHost host;
  const UINT id = 1500;
  ASSERT_NE(PlainButton(host, id, CRect(10, 10, 120, 40)), nullptr);
  CColourPicker picker;
  COLORREF colour = 0x00336699;
  // The order matters: DDX_Control first turns the plain button into a picker, and
  // DDX_ColourPicker then finds one under that ID. On later exchanges the control is already
  // attached, and DDX_Control leaves it so.
  host.exchange = [&](CDataExchange* pDX) {
    DDX_Control(pDX, id, picker);
    DDX_ColourPicker(pDX, id, colour);
  };
  ASSERT_TRUE(host.UpdateData(FALSE));
  EXPECT_TRUE(picker.GetStyle() & BS_OWNERDRAW) << "the button became a picker";
  EXPECT_EQ(picker.GetColour(), 0xFF336699u);

  picker.SetColour(0xFF0000FF);
  // TRUE copies from the control to the member, where FALSE above copied from the member to the
  // control.
  ASSERT_TRUE(host.UpdateData(TRUE));
  EXPECT_EQ(colour, 0xFF0000FFu) << "the colour as the picker reports it";
}

TEST(ColourPickerExchange, AControlThatIsNoColourPickerFailsTheExchange) {
  ExchangingHost host;
  const UINT id = 1501;
  ASSERT_NE(PlainButton(host, id, CRect(10, 10, 120, 40)), nullptr);
  COLORREF colour = 0x00123456;
  host.exchange = [&](CDataExchange* pDX) { DDX_ColourPicker(pDX, id, colour); };
  // The window under this ID is still a plain button, so UpdateData reports failure and the member
  // keeps its value.
  EXPECT_FALSE(host.UpdateData(TRUE));
  EXPECT_EQ(colour, 0x00123456u);
}

// A host that handles its buttons' clicks in its message map.
class ClickCountingHost : public HostWindow {
 public:
  int clicks = 0;

 protected:
  afx_msg void OnPickerClicked() { ++clicks; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickCountingHost, HostWindow)
  ON_BN_CLICKED(kPickerId, &ClickCountingHost::OnPickerClicked)
END_MESSAGE_MAP()

TEST(ColourPickerClick, TheHostsClickHandlerDoesNotRunForThePicker) {
  ClickCountingHost host;
  // A plain button with the same ID first proves that the map entry works. Otherwise a count that
  // stays at 1 for the picker would prove nothing.
  CButton plain;
  ASSERT_TRUE(
      plain.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 50, 110, 70), &host, kPickerId));
  Click(plain, CPoint(5, 5));
  ASSERT_EQ(host.clicks, 1) << "the host does see a plain button's click";
  // The plain button must go before the picker is made, so that the ID names one child of the host
  // at a time.
  plain.DestroyWindow();

  CColourPicker picker;
  ASSERT_TRUE(
      picker.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 30), &host, kPickerId));
  Click(picker, CPoint(5, 5));
  HWND popup = PopupOwnedBy(host.m_hWnd);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(host.clicks, 1) << "the picker keeps its click";
  PressKey(VK_ESCAPE, popup);
}

TEST(ColourPickerRuntimeClass, IsCreatableByName) {
  CObject* object = RUNTIME_CLASS(CColourPicker)->CreateObject();
  ASSERT_NE(object, nullptr);
  // The class is checked before the static_cast below, which makes no check itself. The object was
  // made without a window, so the values that follow are the ones its constructor sets.
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CButton)));
  CColourPicker* picker = static_cast<CColourPicker*>(object);
  EXPECT_EQ(picker->GetSelectionMode(), COLOUR_MODE_BK);
  EXPECT_FALSE(picker->GetTrackSelection());
  EXPECT_EQ(picker->GetBkColour(), GetSysColor(COLOR_3DFACE) | 0xFF000000);
  EXPECT_EQ(picker->GetTextColour(), GetSysColor(COLOR_BTNTEXT) | 0xFF000000);
  // CreateObject hands ownership to the caller, and deleting through CObject works because its
  // destructor is virtual.
  delete object;
}

}  // namespace
