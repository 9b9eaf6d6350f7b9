// The control wrappers that Panelkit's controls stand on: tree items and
// their state images, tooltips, bitmap buttons, image lists, the wait cursor,
// and scroll bars reporting to their parent.
#include <afxcmn.h>
#include <afxext.h>
#include <afxwin.h>

#include <utility>
#include <vector>

#include "harness.h"
#include "library_fixture.h"
#include "resources/test_ids.h"

namespace {

using namespace panelkit::testing;

// Drives real common controls on a host window and reads back what they hold, draw or report. Most
// tests create a control as a child of host(), change it through its wrapper and compare the
// answers; the tooltip is a window owned by the host instead. The scroll bar test closes the loop
// with a parent that receives the bar's requests and moves its thumb. The wait cursor test needs
// no window, only the current cursor.
TEST_F(WindowTest, TreeItemsCarryTextImagesStateAndData) {
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 150), &host(),
                          10));
  CImageList states;
  ASSERT_TRUE(states.Create(16, 16, ILC_COLOR32, 4, 0));
  tree.SetImageList(&states, TVSIL_STATE);
  EXPECT_EQ(tree.GetImageList(TVSIL_STATE), &states);

  // Image 0 is shown normally and image 1 when selected. The state image is separate: its index
  // sits in the state bits, and the mask says that only those bits are being set.
  HTREEITEM drive = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, L"C:", 0, 1,
                                    INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK, 0, TVI_ROOT, TVI_LAST);
  HTREEITEM data = tree.InsertItem(L"Data", drive);
  HTREEITEM maps = tree.InsertItem(L"Maps", drive);
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(tree.GetCount(), 3u);
  EXPECT_EQ(tree.GetRootItem(), drive);
  EXPECT_EQ(tree.GetChildItem(drive), data);
  EXPECT_EQ(tree.GetNextSiblingItem(data), maps);
  EXPECT_EQ(tree.GetPrevSiblingItem(maps), data);
  EXPECT_EQ(tree.GetParentItem(maps), drive);
  EXPECT_EQ(tree.GetNextSiblingItem(maps), nullptr);
  EXPECT_TRUE(tree.ItemHasChildren(drive));
  EXPECT_EQ(tree.GetItemText(maps), L"Maps");
  // The state image index starts at bit 12: index 1 is stored as 0x1000, and the shift brings back
  // 1.
  EXPECT_EQ(tree.GetItemState(drive, TVIS_STATEIMAGEMASK) >> 12, 1u);
  ASSERT_TRUE(tree.SetItemState(drive, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK));
  EXPECT_EQ(tree.GetItemState(drive, TVIS_STATEIMAGEMASK) >> 12, 3u);
  int image = -1, selected = -1;
  ASSERT_TRUE(tree.GetItemImage(drive, image, selected));
  EXPECT_EQ(image, 0);
  EXPECT_EQ(selected, 1);
  ASSERT_TRUE(tree.SetItemData(data, 0x1234));
  EXPECT_EQ(tree.GetItemData(data), 0x1234u);

  // 600 characters show whether reading a text works beyond a small fixed buffer.
  CString longName(L'x', 600);
  tree.SetItemText(data, longName);
  EXPECT_EQ(tree.GetItemText(data), longName) << "long texts are not cut";

  // Items under a collapsed parent have no rectangle, so GetItemRect below would fail without
  // this.
  tree.Expand(drive, TVE_EXPAND);
  CRect rect;
  // TRUE asks for the rectangle of the text alone, so its centre must hit the label.
  ASSERT_TRUE(tree.GetItemRect(maps, &rect, TRUE));
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(rect.CenterPoint(), &flags), maps);
  EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
  EXPECT_TRUE(tree.DeleteItem(data));
  EXPECT_EQ(tree.GetChildItem(drive), maps);
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(WindowTest, TooltipsHoldToolsForAreasOfAWindow) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&host()));
  EXPECT_EQ(::GetWindow(tips, GW_OWNER), host().m_hWnd);
  EXPECT_EQ(tips.GetToolCount(), 0);
  // Areas with one tool ID each, as the picker's cells have.
  ASSERT_TRUE(tips.AddTool(&host(), L"Black", CRect(0, 0, 18, 18), 1));
  // The areas share the edge at x = 18 without overlapping, since a rectangle's right side is not
  // part of it: 17 is Black, 18 is Brown.
  ASSERT_TRUE(tips.AddTool(&host(), L"Brown", CRect(18, 0, 36, 18), 2));
  EXPECT_EQ(tips.GetToolCount(), 2);
  CString text;
  // A tool is identified by its window and ID together, so reading, updating and deleting it need
  // the same pair.
  tips.GetText(text, &host(), 2);
  EXPECT_EQ(text, L"Brown");
  tips.UpdateTipText(L"Dark red", &host(), 2);
  tips.GetText(text, &host(), 2);
  EXPECT_EQ(text, L"Dark red");
  // The point (5, 5) lies in the first area; the message is built by hand, so no real mouse is
  // needed.
  MSG move = {host().m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {0, 0}};
  tips.RelayEvent(&move);
  tips.Activate(FALSE);
  tips.DelTool(&host(), 1);
  EXPECT_EQ(tips.GetToolCount(), 1);
}

TEST_F(LibraryTest, BitmapButtonsShowTheirBitmap) {
  CBitmapButton button;
  ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 40, 40), &host(), 20));
  ASSERT_TRUE(button.LoadBitmaps(IDB_THREE_COLOURS));
  button.SizeToContent();
  CRect window;
  button.GetWindowRect(&window);
  // The button started at 30 x 30 and takes on the bitmap's size, 3 x 2.
  EXPECT_EQ(window.Size(), CSize(3, 2));
  button.Invalidate();
  WindowImage image = WindowImage::OfClient(button);
  EXPECT_EQ(image.Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(image.Pixel(1, 1), RGB(0, 0, 0));
  EXPECT_FALSE(button.LoadBitmaps(999));
}

TEST_F(LibraryTest, ImageListsCutBitmapResources) {
  CImageList images;
  // An image width of 1 cuts the bitmap, three pixels wide, into three images.
  ASSERT_TRUE(images.Create(IDB_THREE_COLOURS, 1, 0, CLR_NONE));
  EXPECT_EQ(images.GetImageCount(), 3);
  CBitmap more;
  ASSERT_TRUE(more.LoadBitmap(IDB_THREE_COLOURS));
  // Add answers the index of the first new image: 0 to 2 were taken, so the next three start at 3.
  EXPECT_EQ(images.Add(&more, CLR_NONE), 3);
  EXPECT_EQ(images.GetImageCount(), 6);
}

TEST(WaitCursorTest, ShowsTheWaitCursorForItsScope) {
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  SetCursor(arrow);
  {
    CWaitCursor outer;
    EXPECT_EQ(GetCursor(), wait);
    {
      CWaitCursor inner;
      // Stands for code that changes the cursor during the wait; Restore must bring the wait
      // cursor back.
      SetCursor(arrow);
      inner.Restore();
      EXPECT_EQ(GetCursor(), wait);
    }
    EXPECT_EQ(GetCursor(), wait) << "the outer wait is still on";
  }
  // Leaving the outer scope brings back the cursor that was current when it began.
  EXPECT_EQ(GetCursor(), arrow);
}

// A parent as a dialog with a slider-like scroll bar has one: it hears the
// bar's requests and moves the thumb itself.
class ScrollParent : public HostWindow {
 public:
  std::vector<std::pair<UINT, CScrollBar*>> requests;

 protected:
  // pScrollBar is null when the request comes from a window's own scroll bar and not from a
  // control. The bar doesn't move its thumb by itself, so SB_LINERIGHT adds one here.
  afx_msg void OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    requests.emplace_back(nSBCode, pScrollBar);
    if (nSBCode == SB_LINERIGHT && pScrollBar != nullptr)
      pScrollBar->SetScrollPos(pScrollBar->GetScrollPos() + 1);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollParent, HostWindow)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

TEST(ScrollBarTest, ABarReportsToItsParentWhichMovesTheThumb) {
  ScrollParent parent;
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_HORZ, CRect(10, 10, 210, 30), &parent, 20));
  bar.SetScrollRange(0, 100);
  SCROLLINFO info = {};
  info.fMask = SIF_PAGE;
  info.nPage = 10;
  ASSERT_TRUE(bar.SetScrollInfo(&info));
  // The last position still shows a full page: 100 - 10 + 1 = 91.
  EXPECT_EQ(bar.GetScrollLimit(), 91);
  // SetScrollPos answers the position before the call, which is still 0, and not the one it
  // reaches.
  EXPECT_EQ(bar.SetScrollPos(95), 0);
  EXPECT_EQ(bar.GetScrollPos(), 91) << "kept within the limit";
  bar.SetScrollPos(40);
  int low = -1, high = -1;
  bar.GetScrollRange(&low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 100);
  ASSERT_TRUE(bar.GetScrollInfo(&info));
  EXPECT_EQ(info.nPos, 40);
  EXPECT_EQ(info.nPage, 10u);

  // The bar turns its arrow keys into requests to the parent.
  bar.SetFocus();
  // The key arrives as SB_LINERIGHT at the parent, whose handler moves the thumb from 40 to 41.
  // Other requests may follow, so only the first is compared.
  PressKey(VK_RIGHT, bar.m_hWnd);
  ASSERT_FALSE(parent.requests.empty());
  EXPECT_EQ(parent.requests.front(), std::make_pair(UINT(SB_LINERIGHT), &bar));
  EXPECT_EQ(bar.GetScrollPos(), 41);
  bar.DestroyWindow();
}

}  // namespace
