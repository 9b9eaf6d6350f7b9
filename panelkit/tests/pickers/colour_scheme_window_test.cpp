// CColorScheme as a real window: the list it fills, the schemes a host reads
// from it (every sampled colour, and every row as the schemes draw it), and
// the pixels of a drawn item.
#include <afxwin.h>
#include <panelkit/colour_scheme.h>

#include <memory>
#include <vector>

#include "colour_scheme_samples.h"
#include "harness.h"
#include "scheme_bitmap.h"

using namespace panelkit::testing;

namespace {

// Runs the colour-scheme combo box in a real host window and checks it two ways: by the 256
// colours a selected item gives back, and by the pixels its DrawItem leaves on an off-screen
// surface. SchemeOf selects an item before reading it, so a read also moves the selection.
// DrawInto hands the combo a hand-made owner-draw request, and Surface lets the result be read
// back. Expected colours come from the sample table and the scheme data through SchemeWord, whose
// top byte is 0xFF; a surface pixel has top byte 0, so that byte is masked off before the two are
// compared.
constexpr UINT kComboId = 1600;
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;

std::vector<COLORREF> SchemeOf(CColorScheme& combo, int item) {
  combo.SetCurSel(item);
  std::vector<COLORREF> colours(256, 0);
  EXPECT_TRUE(combo.GetColorScheme(colours.data())) << "item " << item;
  return colours;
}

// A 24-bit white surface that DrawItem draws into, read back pixel by pixel.
class Surface {
 public:
  Surface(int width, int height) : m_width(width) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    // Four bytes a pixel leave no padding at the end of a row, which is why Pixel can index the
    // memory as y * m_width + x.
    info.bmiHeader.biBitCount = 32;
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
    m_old = SelectObject(m_dc, m_bitmap);
    PatBlt(m_dc, 0, 0, width, height, WHITENESS);
  }
  ~Surface() {
    // A bitmap cannot be deleted while a DC holds it, so the DC gets its first bitmap back before
    // ours goes, and the DC itself goes last.
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  HDC Dc() const { return m_dc; }
  // As a COLORREF: red in the low byte.
  COLORREF Pixel(int x, int y) const {
    // GDI may hold drawing calls back in a batch; without the flush the memory could still show
    // the pixels from before DrawItem.
    GdiFlush();
    const std::uint32_t p = m_bits[y * m_width + x];
    // The stored word is 0x00RRGGBB and a COLORREF is 0x00BBGGRR, so red and blue change places:
    // 0x00FF8040 comes back as 0x004080FF.
    return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
  }

 private:
  int m_width;
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
  std::uint32_t* m_bits = nullptr;
};

// Draws item of combo into surface over rect, as the list asks it to.
void DrawInto(CColorScheme& combo, const Surface& surface, int item, const CRect& rect,
              UINT action = ODA_DRAWENTIRE) {
  // itemState stays zero, so the item is asked for as neither selected nor focused.
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_COMBOBOX;
  dis.CtlID = kComboId;
  // An item of -1 becomes 0xFFFFFFFF here, the ID Windows uses for a combo box with no item to
  // draw.
  dis.itemID = static_cast<UINT>(item);
  dis.itemAction = action;
  dis.hwndItem = combo.m_hWnd;
  dis.hDC = surface.Dc();
  dis.rcItem = rect;
  combo.DrawItem(&dis);
}

class ColorSchemeWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    combo_ = std::make_unique<CColorScheme>();
    ASSERT_TRUE(combo_->Create(kComboStyle, CRect(20, 20, 220, 300), &host(), kComboId));
    PumpMessages();
  }
  void TearDown() override {
    // The list is a child of the host, so it goes before the base class takes its own set-up down.
    combo_.reset();
    WindowTest::TearDown();
  }
  CColorScheme& combo() { return *combo_; }

 private:
  std::unique_ptr<CColorScheme> combo_;
};

TEST_F(ColorSchemeWindowTest, ACreatedListHoldsTheFortyThreeSchemesOnce) {
  EXPECT_EQ(combo().GetCount(), 43);
  EXPECT_TRUE(combo().GetStyle() & CBS_OWNERDRAWFIXED);
  EXPECT_TRUE(combo().IsKindOf(RUNTIME_CLASS(CComboBox)));
  EXPECT_STREQ(RUNTIME_CLASS(CColorScheme)->m_lpszClassName, "CColorScheme");
}

// As a dialog's combo box becomes the control (DDX_Control).
TEST_F(ColorSchemeWindowTest, ASubclassedComboBoxIsFilledOnce) {
  // SubclassDlgItem finds a child by its ID, and the fixture's list already sits in the same host
  // under kComboId, so this one needs an ID of its own.
  const UINT id = kComboId + 1;
  HWND existing = CreateWindowExW(0, L"COMBOBOX", L"", kComboStyle, 20, 60, 200, 300, host().m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  ASSERT_NE(existing, nullptr);
  CColorScheme subclassed;
  ASSERT_TRUE(subclassed.SubclassDlgItem(id, &host()));
  EXPECT_EQ(subclassed.GetCount(), 43);
  // A window the same object gets later is filled again, once.
  subclassed.DestroyWindow();
  // DestroyWindow has left the object without a window, which Create needs. A second filling on
  // top of the first would show as 86 items.
  ASSERT_TRUE(subclassed.Create(kComboStyle, CRect(20, 60, 220, 300), &host(), id));
  EXPECT_EQ(subclassed.GetCount(), 43);
}

TEST_F(ColorSchemeWindowTest, WithNothingSelectedThereIsNoScheme) {
  ASSERT_EQ(combo().GetCurSel(), CB_ERR);
  // The filler has top byte 0x12, which no scheme word has, so even one colour written would show.
  std::vector<COLORREF> colours(256, 0x12345678);
  EXPECT_FALSE(combo().GetColorScheme(colours.data()));
  EXPECT_EQ(colours, std::vector<COLORREF>(256, 0x12345678));
}

TEST_F(ColorSchemeWindowTest, TheGreyRampRunsFromBlackToWhite) {
  const std::vector<COLORREF> grey = SchemeOf(combo(), 35);
  EXPECT_EQ(grey[0], 0xFF000000u);
  EXPECT_EQ(grey[255], 0xFFFFFFFFu);
}

TEST_F(ColorSchemeWindowTest, EverySampledColourReadsBackExactly) {
  for (const SchemeSample& s : kSchemeSamples)
    EXPECT_EQ(SchemeOf(combo(), s.row)[s.x], SchemeWord(s.rgb)) << "row " << s.row << ", x " << s.x;
}

// What a host draws with a scheme's colours: each sampled colour through
// PanelkitGdiColour fills a rectangle in exactly that colour.
TEST_F(ColorSchemeWindowTest, SchemeColoursDrawAsThemselvesThroughPanelkitGdiColour) {
  Surface surface(4, 4);
  CDC* pDC = CDC::FromHandle(surface.Dc());
  for (const SchemeSample& s : kSchemeSamples) {
    const COLORREF word = SchemeOf(combo(), s.row)[s.x];
    pDC->FillSolidRect(CRect(0, 0, 4, 4), PanelkitGdiColour(word));
    EXPECT_EQ(surface.Pixel(2, 2), word & 0x00FFFFFF) << "row " << s.row << ", x " << s.x;
  }
}

// The bitmap the library carries is the schemes' data, pixel for pixel.
TEST_F(ColorSchemeWindowTest, EveryRowIsTheSchemeAsItsDataDrawsIt) {
  const auto& data = panelkit::schemes::ColourSchemes();
  ASSERT_EQ(data.size(), 43u);
  for (int row = 0; row < 43; ++row) {
    const std::vector<panelkit::schemes::Rgb> drawn = panelkit::schemes::DrawScheme(data[row]);
    const std::vector<COLORREF> read = SchemeOf(combo(), row);
    // ASSERT rather than EXPECT: a row that is wrong throughout stops at its first pixel instead
    // of reporting up to 256 failures.
    for (int x = 0; x < 256; ++x) ASSERT_EQ(read[x], SchemeWord(drawn[x])) << "row " << row << ", x " << x;
  }
}

TEST_F(ColorSchemeWindowTest, AnItemIsItsRowStretchedInsideAOnePixelBorder) {
  const std::vector<COLORREF> row = SchemeOf(combo(), 10);
  {
    // As wide as the row: pixel for pixel.
    Surface surface(260, 14);
    // 258 pixels less one of border on each side leave 256 columns, 1 to 256, one for each colour;
    // a height of 12 leaves rows 1 to 10.
    DrawInto(combo(), surface, 10, CRect(0, 0, 258, 12));
    for (int x = 0; x < 256; ++x)
      for (int y : {1, 6, 10})
        ASSERT_EQ(surface.Pixel(1 + x, y), row[x] & 0xFFFFFF) << "x " << x << ", y " << y;
    EXPECT_EQ(surface.Pixel(0, 6), RGB(255, 255, 255)) << "the border is left alone";
    EXPECT_EQ(surface.Pixel(257, 6), RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(100, 0), RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(100, 11), RGB(255, 255, 255));
  }
  {
    // Twice as wide: each colour twice.
    Surface surface(520, 14);
    // 514 less the border is 512, twice 256, so colour x falls on columns 1 + 2x and 2 + 2x; the
    // last, 255, on 511 and 512.
    DrawInto(combo(), surface, 10, CRect(0, 0, 514, 12));
    for (int x = 0; x < 256; ++x) {
      ASSERT_EQ(surface.Pixel(1 + 2 * x, 5), row[x] & 0xFFFFFF) << "x " << x;
      ASSERT_EQ(surface.Pixel(2 + 2 * x, 5), row[x] & 0xFFFFFF) << "x " << x;
    }
  }
  {
    // Narrower than the row: whole colours of the row, none darkened by blending.
    const std::vector<COLORREF> hues = SchemeOf(combo(), 29);
    Surface surface(120, 14);
    // Only 100 columns are left for 256 colours. GDI's default stretch mode ANDs the dropped
    // pixels into the kept ones, which gives darker colours that the row does not hold. Which
    // colours are kept is left open.
    DrawInto(combo(), surface, 29, CRect(0, 0, 102, 12));
    for (int x = 1; x <= 100; ++x) {
      const COLORREF p = surface.Pixel(x, 5);
      bool inRow = false;
      for (COLORREF c : hues) inRow = inRow || (c & 0xFFFFFF) == p;
      ASSERT_TRUE(inRow) << "x " << x << ": " << std::hex << p;
    }
  }
}

TEST_F(ColorSchemeWindowTest, AFocusChangeDrawsOnlyTheFocusFrameAndNoItemDrawsNothing) {
  Surface surface(260, 14);
  DrawInto(combo(), surface, 10, CRect(0, 0, 258, 12), ODA_FOCUS);
  int dots = 0;
  // Each pixel that is no longer white adds one. Alternate dots along 258 columns would give about
  // 129, so the limit of 50 does not hang on the exact pattern.
  for (int x = 0; x < 258; ++x) dots += surface.Pixel(x, 0) != RGB(255, 255, 255);
  EXPECT_GT(dots, 50) << "a dotted focus frame round the item";
  EXPECT_EQ(surface.Pixel(128, 6), RGB(255, 255, 255)) << "no row inside";

  Surface empty(260, 14);
  DrawInto(combo(), empty, -1, CRect(0, 0, 258, 12));
  DrawInto(combo(), empty, 43, CRect(0, 0, 258, 12));
  EXPECT_EQ(empty.Pixel(128, 6), RGB(255, 255, 255)) << "an empty selection and a row past the end";
  EXPECT_EQ(empty.Pixel(0, 0), RGB(255, 255, 255));
}

TEST_F(ColorSchemeWindowTest, TheSelectedSchemeShowsInTheClosedList) {
  combo().SetCurSel(35);
  combo().Invalidate();
  const WindowImage image = WindowImage::OfClient(combo());
  CRect client;
  combo().GetClientRect(client);
  // The grey ramp: darker on the left of the field than on its right.
  const int y = client.CenterPoint().y;
  const COLORREF left = image.Pixel(8, y);
  const COLORREF right = image.Pixel(client.Width() / 2 + 20, y);
  EXPECT_EQ(GetRValue(left), GetGValue(left)) << "grey";
  EXPECT_EQ(GetRValue(right), GetBValue(right)) << "grey";
  EXPECT_LT(GetRValue(left), GetRValue(right));
}

TEST_F(ColorSchemeWindowTest, TheParentStillHearsTheListClose) {
  combo().ShowDropDown(TRUE);
  PumpMessages();
  // Forgets what opening the list sent, so that the search below sees only the messages of the
  // closing.
  host().ClearRecorded();
  combo().ShowDropDown(FALSE);
  PumpMessages();
  bool closeUp = false;
  // Closing can bring other notifications as well, so the close-up is searched for among them and
  // its position is not fixed.
  for (const RecordedMessage& m : host().RecordedIn(WM_COMMAND, WM_COMMAND))
    closeUp = closeUp || m.wParam == MAKEWPARAM(kComboId, CBN_CLOSEUP);
  EXPECT_TRUE(closeUp);
}

}  // namespace
