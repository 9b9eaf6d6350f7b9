// Reflection: a control's notifications offered to the control's own object
// before the parent's map, and owner-draw messages reaching DrawItem and
// MeasureItem.
#include <afxcmn.h>
#include <afxwin.h>

#include "harness.h"

namespace {

using namespace panelkit::testing;

// NotifiedHost's map matches on these two IDs. Controls created further down with 1002 to 1004
// have no entry in it.
const UINT kButtonId = 1000;
const UINT kTreeId = 1001;

// A host whose own map handles the notifications a child may take first.
class NotifiedHost : public HostWindow {
 public:
  int clicks = 0;
  int selectionChanges = 0;

 protected:
  afx_msg void OnButtonClicked() { ++clicks; }
  // Runs only for TVN_SELCHANGED sent by a control with ID kTreeId, as the map entry names both.
  afx_msg void OnTreeSelChanged(NMHDR* header, LRESULT* result) {
    EXPECT_EQ(header->idFrom, kTreeId);
    ++selectionChanges;
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotifiedHost, HostWindow)
  ON_BN_CLICKED(kButtonId, &NotifiedHost::OnButtonClicked)
  ON_NOTIFY(TVN_SELCHANGED, kTreeId, &NotifiedHost::OnTreeSelChanged)
END_MESSAGE_MAP()

class ReflectionTest : public ::testing::Test {
 protected:
  // The controls are locals of each test body, so they are already destructed here, while host, a
  // fixture member, still exists. Messages left in the queue are pumped in between.
  void TearDown() override { PumpMessages(); }
  NotifiedHost host;
};

// Takes its own click when `take` is set (ON_CONTROL_REFLECT_EX).
class SelfClickingButton : public CButton {
 public:
  // Returned by OnClicked: TRUE ends the routing at the button, FALSE lets the same notification
  // go on to the parent's map.
  BOOL take = TRUE;
  int clicks = 0;

 protected:
  afx_msg BOOL OnClicked() {
    ++clicks;
    return take;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfClickingButton, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &SelfClickingButton::OnClicked)
END_MESSAGE_MAP()

// Always takes its click (ON_CONTROL_REFLECT).
class AlwaysTakingButton : public CButton {
 public:
  int clicks = 0;

 protected:
  // A plain ON_CONTROL_REFLECT handler returns nothing, so the framework counts the click as
  // handled and the parent's handler does not run.
  afx_msg void OnClicked() { ++clicks; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AlwaysTakingButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, &AlwaysTakingButton::OnClicked)
END_MESSAGE_MAP()

TEST_F(ReflectionTest, ReflectedClicksReachTheParentOnlyWhenTheControlDeclines) {
  SelfClickingButton button;
  ASSERT_TRUE(button.Create(L"Press", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, kButtonId));
  Click(button, CPoint(20, 10));
  EXPECT_EQ(button.clicks, 1);
  EXPECT_EQ(host.clicks, 0);
  // The message itself did reach the parent window; its map did not see it.
  EXPECT_EQ(host.RecordedIn(WM_COMMAND, WM_COMMAND),
            (std::vector<RecordedMessage>{
                {WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), reinterpret_cast<LPARAM>(button.m_hWnd)}}));

  // Now the same click counts twice: button.clicks goes from 1 to 2 and host.clicks from 0 to 1.
  button.take = FALSE;
  Click(button, CPoint(20, 10));
  EXPECT_EQ(button.clicks, 2);
  EXPECT_EQ(host.clicks, 1);

  AlwaysTakingButton taker;
  // Shares kButtonId with the first button, so the host's ON_BN_CLICKED entry would match this
  // click too. That host.clicks stays at 1 is therefore due to reflection, not to a different ID.
  ASSERT_TRUE(taker.Create(L"Take", WS_CHILD | WS_VISIBLE, CRect(10, 50, 110, 80), &host, kButtonId));
  Click(taker, CPoint(20, 10));
  EXPECT_EQ(taker.clicks, 1);
  EXPECT_EQ(host.clicks, 1);
}

TEST_F(ReflectionTest, ParentNotificationHandlersSeeControlsThatDoNotReflect) {
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(10, 10, 200, 200), &host, kTreeId));
  HTREEITEM first = tree.InsertItem(L"first");
  HTREEITEM second = tree.InsertItem(L"second");
  // Nothing is selected yet, so this is the first change and selecting the second item is the
  // other one, giving 2.
  ASSERT_TRUE(tree.SelectItem(first));
  ASSERT_TRUE(tree.SelectItem(second));
  EXPECT_EQ(host.selectionChanges, 2);
  EXPECT_EQ(tree.GetSelectedItem(), second);
}

// Vetoes selection changes through the result of a reflected notification,
// and watches changes without taking them (ON_NOTIFY_REFLECT_EX).
class GuardedTree : public CTreeCtrl {
 public:
  // The item that may not be selected. While it is null, a change to no item compares equal and
  // would be refused too.
  HTREEITEM locked = nullptr;
  int changesSeen = 0;

 protected:
  // A nonzero result for TVN_SELCHANGING makes the tree keep its old selection, so the comparison
  // itself is the veto: 1 for the locked item, 0 for others.
  afx_msg void OnSelChanging(NMHDR* header, LRESULT* result) {
    *result = reinterpret_cast<NMTREEVIEWW*>(header)->itemNew.hItem == locked;
  }
  // A vetoed change sends no TVN_SELCHANGED, so only completed changes are counted here.
  afx_msg BOOL OnSelChanged(NMHDR*, LRESULT*) {
    ++changesSeen;
    return FALSE;  // the parent sees it too
  }
  DECLARE_MESSAGE_MAP()
};

// These entries name the wide codes outright. The host's TVN_SELCHANGED is the same code only when
// UNICODE is defined.
BEGIN_MESSAGE_MAP(GuardedTree, CTreeCtrl)
  ON_NOTIFY_REFLECT(TVN_SELCHANGINGW, &GuardedTree::OnSelChanging)
  ON_NOTIFY_REFLECT_EX(TVN_SELCHANGEDW, &GuardedTree::OnSelChanged)
END_MESSAGE_MAP()

TEST_F(ReflectionTest, ReflectedNotificationResultsReachTheSender) {
  GuardedTree tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 200), &host, kTreeId));
  HTREEITEM open = tree.InsertItem(L"open");
  tree.locked = tree.InsertItem(L"locked");
  EXPECT_TRUE(tree.SelectItem(open));
  EXPECT_FALSE(tree.SelectItem(tree.locked)) << "TVN_SELCHANGING answered TRUE";
  EXPECT_EQ(tree.GetSelectedItem(), open);
  EXPECT_EQ(tree.changesSeen, 1);
  EXPECT_EQ(host.selectionChanges, 1) << "ON_NOTIFY_REFLECT_EX returned FALSE";
}

// Paints itself in one colour; becomes owner-drawn in PreSubclassWindow, as
// controls that are created or subclassed from dialog templates must.
class PaintedButton : public CButton {
 public:
  explicit PaintedButton(COLORREF colour) : m_colour(colour) {}
  // MFC calls this both for a control it creates and for one attached by SubclassWindow, so one
  // override covers both. BS_OWNERDRAW is a value in the type field, not a flag, so the field is
  // cleared first: 0x7 combined with 0xB would give 0xF, another value.
  void PreSubclassWindow() override {
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
  }
  // The device context belongs to the sender of the message. FromHandle wraps it in a temporary
  // object that must be neither deleted nor kept.
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, m_colour);
  }

 private:
  COLORREF m_colour;
};

// Does not change its own style, unlike PaintedButton, so it must be created with SS_OWNERDRAW for
// DrawItem to be called.
class PaintedStatic : public CStatic {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override {
    CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, RGB(0, 0, 200));
  }
};

TEST_F(ReflectionTest, OwnerDrawnControlsPaintThroughDrawItem) {
  PaintedButton created(RGB(200, 0, 0));
  ASSERT_TRUE(
      created.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 60, 40), &host, kButtonId));
  EXPECT_EQ(created.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_OWNERDRAW));

  // Made with the plain Windows call, so no CWnd object is attached yet. For a child window the
  // menu argument carries the control ID.
  HWND existing = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 70, 10, 50, 30,
                                  host.m_hWnd, reinterpret_cast<HMENU>(1002), nullptr, nullptr);
  PaintedButton subclassed(RGB(0, 160, 0));
  ASSERT_TRUE(subclassed.SubclassWindow(existing));
  // Whatever was drawn before the attachment came from an ordinary push button, so the control is
  // painted again.
  subclassed.Invalidate();

  PaintedStatic label;
  ASSERT_TRUE(label.Create(L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, CRect(130, 10, 180, 40), &host, 1003));

  WindowImage image = WindowImage::OfClient(host);
  // The sample points are the centres of the three controls. The first spans 10 to 60 across and
  // 10 to 40 down, giving (35, 25); the others lie at 70 + 25 = 95 and at 155, midway between 130
  // and 180.
  EXPECT_EQ(image.Pixel(35, 25), RGB(200, 0, 0));
  EXPECT_EQ(image.Pixel(95, 25), RGB(0, 160, 0));
  EXPECT_EQ(image.Pixel(155, 25), RGB(0, 0, 200));
  EXPECT_EQ(WindowImage::PrintClient(created).Pixel(3, 3), RGB(200, 0, 0));
}

// An owner-drawn list whose items are measured by the control's object.
class MeasuredCombo : public CComboBox {
 public:
  int drawn = 0;
  // With CBS_OWNERDRAWFIXED the height is asked for while the control is being created, so it
  // cannot depend on anything set after Create.
  void MeasureItem(LPMEASUREITEMSTRUCT item) override { item->itemHeight = 21; }
  void DrawItem(LPDRAWITEMSTRUCT) override { ++drawn; }
};

TEST_F(ReflectionTest, OwnerDrawnListsAreMeasuredByTheirObject) {
  MeasuredCombo combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                           CRect(10, 10, 160, 200), &host, 1004));
  EXPECT_EQ(combo.GetItemHeight(0), 21);
  combo.AddString(L"one");
  combo.SetCurSel(0);
  combo.Invalidate();
  // The image is not used; the call is there so that the combo paints before drawn is checked.
  WindowImage::OfClient(combo);
  EXPECT_GT(combo.drawn, 0);
  CString text;
  // CBS_HASSTRINGS makes the combo keep the text. Without it, an owner-drawn list stores only a
  // value for each item.
  combo.GetLBText(0, text);
  EXPECT_EQ(text, L"one");
}

}  // namespace
