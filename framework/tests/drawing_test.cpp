// Device contexts and GDI objects: drawing into memory DCs, selection and
// the handle maps, and the paint DC of a window.
#include <afxwin.h>

#include "harness.h"

namespace {

using namespace panelkit::testing;

// A 40 x 30 memory surface, white.
class Surface {
 public:
  Surface() {
    CClientDC screen(nullptr);
    dc.CreateCompatibleDC(&screen);
    // The bitmap is made to match the screen. A new memory DC holds a 1 by 1 monochrome bitmap, so
    // one made to match that DC would have no colours.
    bitmap.CreateCompatibleBitmap(&screen, 40, 30);
    old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 30, RGB(255, 255, 255));
  }
  // Members are destroyed in reverse order, the bitmap before the DC. The bitmap must therefore be
  // out of the DC before its own destructor runs.
  ~Surface() { dc.SelectObject(old); }
  CDC dc;
  CBitmap bitmap;
  CBitmap* old;
};

TEST(DrawingTest, ShapesAndFillsLandWhereTheyShould) {
  Surface s;
  s.dc.SetBkColor(RGB(1, 2, 3));
  // The fill itself works through the background colour, which is why a distinctive one is set
  // first and checked afterwards. The rectangle from 2 to 6 covers pixels 2 to 5.
  s.dc.FillSolidRect(CRect(2, 2, 6, 6), RGB(200, 10, 10));
  EXPECT_EQ(s.dc.GetPixel(2, 2), RGB(200, 10, 10));
  EXPECT_EQ(s.dc.GetPixel(5, 5), RGB(200, 10, 10));
  EXPECT_EQ(s.dc.GetPixel(6, 6), RGB(255, 255, 255)) << "right and bottom edges are exclusive";
  EXPECT_EQ(s.dc.GetBkColor(), RGB(1, 2, 3)) << "FillSolidRect restores the background colour";

  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  CBrush brush(RGB(0, 255, 0));
  CPen* oldPen = s.dc.SelectObject(&pen);
  CBrush* oldBrush = s.dc.SelectObject(&brush);
  // The shape covers pixels 10 to 19. The one pixel wide pen draws the outline, so (10, 10) is
  // blue, and the brush fills the inside, so (15, 15) is green.
  s.dc.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(s.dc.GetPixel(10, 10), RGB(0, 0, 255));
  EXPECT_EQ(s.dc.GetPixel(15, 15), RGB(0, 255, 0));
  // Selection hands back the object that was selected: ours while ours is in.
  EXPECT_EQ(s.dc.SelectObject(oldPen), &pen);
  // Both tools are out of the DC now, as they must be: these locals are destroyed before the
  // surface.
  EXPECT_EQ(s.dc.SelectObject(oldBrush), &brush);

  // The first colour is for the top and left edges, the second for the bottom and right. (29, 9)
  // is the last pixel inside, and the middle stays white.
  s.dc.Draw3dRect(CRect(22, 2, 30, 10), RGB(10, 10, 10), RGB(90, 90, 90));
  EXPECT_EQ(s.dc.GetPixel(22, 2), RGB(10, 10, 10));
  EXPECT_EQ(s.dc.GetPixel(29, 9), RGB(90, 90, 90));
  EXPECT_EQ(s.dc.GetPixel(25, 5), RGB(255, 255, 255));

  CRect edge(2, 20, 12, 28);
  s.dc.DrawEdge(edge, EDGE_SUNKEN, BF_RECT);
  // Edge colours come from the system settings, so the test asks only that the corner is no longer
  // white.
  EXPECT_NE(s.dc.GetPixel(2, 20), RGB(255, 255, 255));
}

TEST(DrawingTest, TextIsMeasuredAndDrawnInTheSelectedFont) {
  Surface s;
  CFont font;
  // The size is in tenths of a point, so 90 means 9 points.
  ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
  LOGFONT logFont;
  ASSERT_TRUE(font.GetLogFont(&logFont));
  // A negative height asks for a character height instead of a cell height.
  EXPECT_LT(logFont.lfHeight, 0);
  CFont* oldFont = s.dc.SelectObject(&font);
  CSize size = s.dc.GetTextExtent(CString(L"Wide"));
  EXPECT_GT(size.cx, 0);
  EXPECT_GT(size.cy, 0);
  s.dc.SetTextColor(RGB(0, 0, 0));
  s.dc.SetBkMode(TRANSPARENT);
  CRect box(0, 0, 40, 30);
  s.dc.DrawText(CString(L"W"), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  int dark = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Smoothed text has grey edges, so a pixel counts as dark below half brightness instead of
      // by an exact colour.
      if (GetRValue(s.dc.GetPixel(x, y)) < 128) ++dark;
    }
  }
  // The bound is loose because the exact number depends on the font and its rendering.
  EXPECT_GT(dark, 5);
  s.dc.SelectObject(oldFont);
}

TEST(DrawingTest, PalettesSelectAndRealize) {
  Surface s;
  // LOGPALETTE ends in an array of one entry. The extra member directly after it gives room for
  // the second entry that the header announces.
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[1];
  } palette = {{0x300, 2, {{10, 20, 30, 0}}}, {{40, 50, 60, 0}}};
  CPalette logical;
  ASSERT_TRUE(logical.CreatePalette(&palette.header));
  EXPECT_EQ(logical.GetEntryCount(), 2);
  PALETTEENTRY second;
  // One entry is read from index 1, which is the one stored in the extra member.
  EXPECT_EQ(logical.GetPaletteEntries(1, 1, &second), 1u);
  EXPECT_EQ(second.peRed, 40);
  CPalette* old = s.dc.SelectPalette(&logical, FALSE);
  ASSERT_NE(old, nullptr);
  s.dc.RealizePalette();
  EXPECT_EQ(s.dc.SelectPalette(old, FALSE), &logical);
}

TEST(DrawingTest, ObjectsOwnTheirHandlesAndWrappersDoNot) {
  // Declared outside the block so that the handle value can still be checked after the pen is
  // destroyed.
  HPEN handle;
  {
    CPen pen(PS_SOLID, 2, RGB(1, 2, 3));
    handle = static_cast<HPEN>(pen.GetSafeHandle());
    // The handle is in the permanent map, so the lookup finds the pen object and makes no wrapper.
    EXPECT_EQ(CPen::FromHandle(handle), &pen);
    LOGPEN info;
    EXPECT_TRUE(pen.GetLogPen(&info));
    EXPECT_EQ(info.lopnColor, RGB(1, 2, 3));
  }
  EXPECT_EQ(GetObjectType(handle), 0u) << "the pen went with its object";

  HBRUSH stock = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  // No object owns the stock brush, so this makes a temporary wrapper of the matching class.
  CBrush* wrapper = CBrush::FromHandle(stock);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_TRUE(wrapper->IsKindOf(RUNTIME_CLASS(CBrush)));
  EXPECT_EQ(static_cast<HBRUSH>(*wrapper), stock);
  // This deletes the temporary wrappers, so the wrapper pointer must not be used after it.
  AfxUnlockTempMaps(TRUE);
  EXPECT_EQ(GetObjectType(stock), static_cast<DWORD>(OBJ_BRUSH)) << "a wrapper leaves its handle";

  CBitmap detached;
  detached.CreateBitmap(2, 2, 1, 32, nullptr);
  // Detaching hands ownership to the caller, which is why the test deletes the handle itself at
  // the end.
  HGDIOBJ kept = detached.Detach();
  EXPECT_EQ(detached.GetSafeHandle(), nullptr);
  EXPECT_EQ(CGdiObject::FromHandle(kept)->IsKindOf(RUNTIME_CLASS(CBitmap)), TRUE);
  DeleteObject(kept);
}

// Paints its client area through CPaintDC.
class PaintedWindow : public CWnd {
 protected:
  afx_msg void OnPaint() {
    // The constructor calls BeginPaint and the destructor EndPaint. Without that pair the window
    // would stay invalid and WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(0, 128, 255));
    EXPECT_EQ(CDC::FromHandle(dc.m_hDC), &dc);
  }
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    EXPECT_NE(pDC->GetSafeHdc(), nullptr);
    // TRUE tells Windows that the background is done, so only OnPaint colours the client area.
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedWindow, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST_F(WindowTest, PaintHandlersDrawThroughCPaintDC) {
  PaintedWindow window;
  ASSERT_TRUE(window.Create(nullptr, L"", WS_VISIBLE, CRect(20, 20, 80, 60), &host(), 9));
  WindowImage image = WindowImage::OfClient(window);
  EXPECT_EQ(image.Width(), 60);
  // The child is 80 - 20 by 60 - 20 pixels and has no border, so its client area is 60 by 40 and
  // each pixel must have the fill colour.
  EXPECT_EQ(image.Count(CRect(0, 0, 60, 40), RGB(0, 128, 255)), 60 * 40);
  CClientDC client(&window);
  EXPECT_EQ(client.GetPixel(30, 20), RGB(0, 128, 255));
}

TEST(GeometryTest, RectanglesPointsAndSizesCombine) {
  CRect rect(10, 20, 110, 70);
  EXPECT_EQ(rect.Width(), 100);
  EXPECT_EQ(rect.Height(), 50);
  EXPECT_EQ(rect.CenterPoint(), CPoint(60, 45));
  EXPECT_EQ(rect.TopLeft(), CPoint(10, 20));
  EXPECT_EQ(rect.BottomRight(), CPoint(110, 70));
  // Adding a point moves both corners: 10 + 5 and 110 + 5 across, 20 - 5 and 70 - 5 down.
  CRect moved = rect + CPoint(5, -5);
  EXPECT_EQ(moved, CRect(15, 15, 115, 65));
  CRect shrunk = rect;
  // The four amounts go to left, top, right and bottom and point inwards: 10 + 1, 20 + 2, 110 - 3,
  // 70 - 4.
  shrunk.DeflateRect(1, 2, 3, 4);
  EXPECT_EQ(shrunk, CRect(11, 22, 107, 66));
  shrunk.InflateRect(1, 1);
  EXPECT_EQ(shrunk, CRect(10, 21, 108, 67));
  EXPECT_EQ(rect & CRect(100, 60, 200, 200), CRect(100, 60, 110, 70));
  // The union is the smallest rectangle around both, including the gap between them.
  EXPECT_EQ(rect | CRect(0, 0, 5, 5), CRect(0, 0, 110, 70));
  EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
  // The left and top edges belong to the rectangle, the right and bottom ones do not.
  EXPECT_FALSE(rect.PtInRect(CPoint(110, 70)));
  CRect swapped(5, 5, 1, 1);
  swapped.NormalizeRect();
  EXPECT_EQ(swapped, CRect(1, 1, 5, 5));
  EXPECT_EQ(CPoint(3, 4) - CPoint(1, 1), CSize(2, 3));
  // The halves of the DWORD are read as signed 16-bit values, so negative coordinates survive the
  // packing.
  EXPECT_EQ(CPoint(static_cast<DWORD>(MAKELONG(-2, -3))), CPoint(-2, -3));
  CRect positioned(CPoint(1, 2), CSize(3, 4));
  // Moving keeps the size of 3 by 4, so the far corner lands at (13, 14).
  positioned.MoveToXY(10, 10);
  EXPECT_EQ(positioned, CRect(10, 10, 13, 14));
}

}  // namespace
