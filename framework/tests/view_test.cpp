// Views made from their run-time class, as a host of pages creates them,
// and the PreTranslateMessage walk of the message pump.
#include <afxwin.h>

#include "harness.h"

namespace {

using namespace panelkit::testing;

// Kept outside the view because it is read after the view has been deleted.
bool g_viewDeleted = false;

class SwatchView : public CView {
  DECLARE_DYNCREATE(SwatchView)

 public:
  int initialUpdates = 0;
  // Borrowed from the caller of Create, so it is valid only as long as the caller's context is.
  CCreateContext* createdWith = nullptr;
  ~SwatchView() override { g_viewDeleted = true; }
  void OnInitialUpdate() override {
    ++initialUpdates;
    CView::OnInitialUpdate();
  }

 protected:
  void OnDraw(CDC* pDC) override {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(250, 0, 250));
  }
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The last argument of Create arrives here unchanged, as the window's creation parameter.
    createdWith = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    return CView::OnCreate(lpCreateStruct);
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(SwatchView, CView)

BEGIN_MESSAGE_MAP(SwatchView, CView)
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(WindowTest, ViewsComeFromTheirRuntimeClassAndDeleteThemselves) {
  CRuntimeClass* viewClass = RUNTIME_CLASS(SwatchView);
  EXPECT_TRUE(viewClass->IsDerivedFrom(RUNTIME_CLASS(CView)));
  CObject* object = viewClass->CreateObject();
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
  SwatchView* view = DYNAMIC_DOWNCAST(SwatchView, object);
  ASSERT_EQ(view, object);

  CCreateContext context;
  context.m_pCurrentFrame = reinterpret_cast<CFrameWnd*>(&host());
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 60),
                           &host(), 0, &context));
  EXPECT_EQ(view->createdWith, &context);
  EXPECT_FALSE(view->GetStyle() & WS_BORDER) << "a view's border becomes a client edge";
  EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE);
  // Creating the view does not run OnInitialUpdate; this message does, which is why the count is
  // exactly 1.
  view->SendMessage(WM_INITIALUPDATE);
  EXPECT_EQ(view->initialUpdates, 1);
  WindowImage image = WindowImage::OfClient(*view);
  EXPECT_EQ(image.Pixel(image.Width() / 2, image.Height() / 2), RGB(250, 0, 250));

  g_viewDeleted = false;
  // CView deletes itself once its window is gone, so the view must come from the heap and must not
  // be used or deleted after this call.
  view->DestroyWindow();
  EXPECT_TRUE(g_viewDeleted);
}

// Takes the key presses meant for its children before they are dispatched.
class KeyFilter : public CWnd {
 public:
  int filtered = 0;
  HWND filteredFor = nullptr;
  // TRUE means the message is finished: the pump neither translates nor dispatches it. The virtual
  // key code of a letter equals its capital, so 'Q' matches with or without Shift.
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != 'Q') return FALSE;
    ++filtered;
    filteredFor = pMsg->hwnd;
    return TRUE;
  }
};

class KeyCounter : public CWnd {
 public:
  int keys = 0;
  int chars = 0;

 protected:
  afx_msg void OnKeyDown(UINT, UINT, UINT) { ++keys; }
  afx_msg void OnChar(UINT, UINT, UINT) { ++chars; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyCounter, CWnd)
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(WindowTest, ThePumpOffersMessagesToTheTargetAndItsParentsFirst) {
  KeyFilter filter;
  // The windows are nested as host, filter, counter, and the walk goes upwards from the target, so
  // the filter sees keys aimed at the counter. The counter is declared later and is therefore
  // destructed before its parent.
  ASSERT_TRUE(filter.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 200, 100), &host(), 1));
  KeyCounter counter;
  ASSERT_TRUE(counter.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 50, 50), &filter, 2));
  PressKey('Q', counter);
  EXPECT_EQ(filter.filtered, 1);
  EXPECT_EQ(filter.filteredFor, counter.m_hWnd);
  EXPECT_EQ(counter.keys, 0);
  // The filter answers FALSE for this key, so it goes on to the counter.
  PressKey('W', counter);
  EXPECT_EQ(counter.keys, 1);
  // A total of 1 after both presses also shows that 'Q', taken before translation, produced no
  // character.
  EXPECT_EQ(counter.chars, 1) << "the pump translates key presses into characters";
}

}  // namespace
