// Message maps: handler arguments, inheritance of maps, Default, creation
// order, subclassing and the end of a window's life.
#include <afxwin.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using panelkit::testing::HostWindow;
using panelkit::testing::PumpMessages;
using panelkit::testing::WindowTest;

// Messages from WM_APP upwards are free for an application's own use, so this cannot clash with a
// system message.
const UINT kAddMessage = WM_APP + 7;

// Child window that notes which handlers ran and the arguments they were given. The calls list
// shows the order of events; the other members keep the last values received.
class Recorder : public CWnd {
 public:
  std::vector<std::string> calls;
  CPoint point;
  UINT flags = 0;
  UINT key = 0, repeat = 0, keyFlags = 0;
  HWND newFocus = nullptr;

  BOOL CreateChild(CWnd* parent, int id = 77) {
    return CreateEx(0, nullptr, L"recorder", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, parent->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
  }
  void PreSubclassWindow() override { calls.push_back("PreSubclassWindow"); }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    calls.push_back("OnCreate");
    // The result decides about the creation: 0 lets it go on, -1 would destroy the window.
    return CWnd::OnCreate(lpCreateStruct);
  }
  afx_msg void OnMouseMove(UINT nFlags, CPoint pt) {
    calls.push_back("Recorder::OnMouseMove");
    flags = nFlags;
    point = pt;
  }
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    key = nChar;
    repeat = nRepCnt;
    keyFlags = nFlags;
  }
  afx_msg void OnKillFocus(CWnd* pNewWnd) {
    // The handle is kept instead of the CWnd pointer, which may be a temporary wrapper that does
    // not last.
    newFocus = pNewWnd->GetSafeHwnd();
    CWnd::OnKillFocus(pNewWnd);
  }
  // Both arguments arrive undecoded, and the sum goes back to the sender as the result of
  // SendMessage.
  afx_msg LRESULT OnAdd(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Recorder, CWnd)
  ON_WM_CREATE()
  ON_WM_MOUSEMOVE()
  ON_WM_KEYDOWN()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(kAddMessage, &Recorder::OnAdd)
END_MESSAGE_MAP()

// Overrides one handler of its base's map and inherits the others.
class DerivedRecorder : public Recorder {
 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint pt) {
    calls.push_back("DerivedRecorder::OnMouseMove");
    // The search stops at the first matching entry, so the base's handler runs only because it is
    // called here.
    Recorder::OnMouseMove(nFlags, pt);
  }
  DECLARE_MESSAGE_MAP()
};

// The second name is the map searched next. Naming CWnd here would silently drop the handlers of
// Recorder.
BEGIN_MESSAGE_MAP(DerivedRecorder, Recorder)
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

TEST_F(WindowTest, CreationAttachesBeforeTheFirstMessageAndCallsPreSubclassWindowFirst) {
  Recorder recorder;
  ASSERT_TRUE(recorder.CreateChild(&host()));
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"PreSubclassWindow", "OnCreate"}));
  // The permanent map must give back the very object, which shows that creation attached it.
  EXPECT_EQ(CWnd::FromHandlePermanent(recorder.m_hWnd), &recorder);
  EXPECT_EQ(CWnd::FromHandle(recorder.m_hWnd), &recorder);
  EXPECT_EQ(recorder.GetParent(), &host());
  EXPECT_EQ(recorder.GetDlgCtrlID(), 77);
}

TEST_F(WindowTest, HandlersReceiveTheirArgumentsDecoded) {
  Recorder recorder;
  ASSERT_TRUE(recorder.CreateChild(&host()));
  // Mouse coordinates are signed 16-bit halves; key data is repeat count and flags.
  recorder.SendMessage(WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(-3, 7));
  // -3 travels as 0xFFFD in the low word and must come back signed, not as 65533.
  EXPECT_EQ(recorder.point, CPoint(-3, 7));
  EXPECT_EQ(recorder.flags, static_cast<UINT>(MK_SHIFT));
  // The low word, 3, is the repeat count, and the high word, 0x150, holds the flags.
  recorder.SendMessage(WM_KEYDOWN, VK_DOWN, MAKELPARAM(3, 0x150));
  EXPECT_EQ(recorder.key, static_cast<UINT>(VK_DOWN));
  EXPECT_EQ(recorder.repeat, 3u);
  EXPECT_EQ(recorder.keyFlags, 0x150u);
  EXPECT_EQ(recorder.SendMessage(kAddMessage, 40, 2), 42);
  // The recorder has to own the focus first, or it would have none to lose to the host.
  recorder.SetFocus();
  host().SetFocus();
  EXPECT_EQ(recorder.newFocus, host().m_hWnd);
}

TEST_F(WindowTest, DerivedMapsComeFirstAndInheritTheRest) {
  DerivedRecorder recorder;
  ASSERT_TRUE(recorder.CreateChild(&host()));
  // Drops the entries made during creation, so that only the mouse message is compared.
  recorder.calls.clear();
  recorder.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"DerivedRecorder::OnMouseMove", "Recorder::OnMouseMove"}));
  EXPECT_EQ(recorder.SendMessage(kAddMessage, 1, 2), 3);  // from the base's map
  // Messages no map handles get the window's own default handling.
  recorder.SetWindowText(L"text");
  CString text;
  recorder.GetWindowText(text);
  EXPECT_EQ(text, L"text");
}

// Handles WM_SETTEXT by changing the text through Default, which must pass
// the message on exactly as it came.
class DefaultCaller : public CWnd {
 public:
  int setTextCalls = 0;

 protected:
  afx_msg LRESULT OnSetText(WPARAM, LPARAM) {
    ++setTextCalls;
    // Default takes the message and its arguments from the framework's record of the current
    // message, so the handler needs no names for its own parameters.
    return Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DefaultCaller, CWnd)
  ON_MESSAGE(WM_SETTEXT, &DefaultCaller::OnSetText)
END_MESSAGE_MAP()

TEST_F(WindowTest, SubclassingRoutesAnExistingWindowAndDefaultReachesItsOwnProcedure) {
  HWND edit = CreateWindowExW(0, L"EDIT", L"before", WS_CHILD | WS_VISIBLE, 5, 5, 80, 20, host().m_hWnd,
                              nullptr, nullptr, nullptr);
  // Saved before subclassing, to check later that exactly this procedure is put back.
  WNDPROC original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_WNDPROC));
  DefaultCaller caller;
  ASSERT_TRUE(caller.SubclassWindow(edit));
  // The temporary object is refused because the handle is already in the permanent map. Its
  // destruction must not disturb the first object, as the next lines show.
  EXPECT_FALSE(DefaultCaller().SubclassWindow(edit)) << "a window has one object";
  SetWindowTextW(edit, L"after");
  // The text went through the handler once and still reached the edit control, so Default called
  // the control's own procedure.
  EXPECT_EQ(caller.setTextCalls, 1);
  wchar_t text[16] = {};
  GetWindowTextW(edit, text, 16);
  EXPECT_STREQ(text, L"after");
  EXPECT_EQ(caller.UnsubclassWindow(), edit);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_WNDPROC)), original);
  EXPECT_EQ(CWnd::FromHandlePermanent(edit), nullptr);
  SetWindowTextW(edit, L"again");
  // The count stays at 1 because messages no longer pass through the object.
  EXPECT_EQ(caller.setTextCalls, 1);
  // After unsubclassing no object owns the window, so the test destroys it.
  DestroyWindow(edit);
}

// Deletes itself after its window is gone, in one of the two usual ways.
class SelfDeleting : public CWnd {
 public:
  explicit SelfDeleting(bool* deleted, bool inHandler) : m_deleted(deleted), m_inHandler(inHandler) {}
  // Writes to a variable of the test, which must outlive the object and is the one sign of the
  // deletion left to look at.
  ~SelfDeleting() override { *m_deleted = true; }

 protected:
  void PostNcDestroy() override {
    if (!m_inHandler) delete this;
  }
  afx_msg void OnNcDestroy() {
    CWnd::OnNcDestroy();
    if (m_inHandler) delete this;
  }
  DECLARE_MESSAGE_MAP()

 private:
  bool* m_deleted;
  bool m_inHandler;
};

BEGIN_MESSAGE_MAP(SelfDeleting, CWnd)
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST_F(WindowTest, SelfDeletingWindowsGoWithTheirWindow) {
  for (bool inHandler : {false, true}) {
    bool deleted = false;
    // The object must come from new, since it deletes itself. The test has no delete of its own.
    SelfDeleting* window = new SelfDeleting(&deleted, inHandler);
    ASSERT_TRUE(
        window->CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, host().m_hWnd, nullptr));
    // Copied now because the object is gone after DestroyWindow and its members cannot be read.
    HWND hWnd = window->m_hWnd;
    ::DestroyWindow(hWnd);
    EXPECT_TRUE(deleted) << "deleted in " << (inHandler ? "OnNcDestroy" : "PostNcDestroy");
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
  }
}

TEST_F(WindowTest, DestroyingTheObjectDestroysItsWindow) {
  // Kept outside the block to ask about the window after the recorder's destructor has destroyed
  // it.
  HWND hWnd;
  {
    Recorder recorder;
    ASSERT_TRUE(recorder.CreateChild(&host()));
    hWnd = recorder.m_hWnd;
  }
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

class FailingCreate : public CWnd {
 public:
  int postNcDestroyCalls = 0;

 protected:
  // -1 makes Windows destroy the half-made window, and the creation call then returns no handle.
  afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
  void PostNcDestroy() override { ++postNcDestroyCalls; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingCreate, CWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(WindowTest, AFailedCreationLeavesTheObjectDetached) {
  FailingCreate window;
  EXPECT_FALSE(window.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 10, 10), &host(), 5));
  EXPECT_EQ(window.m_hWnd, nullptr);
  // The window had existed for a moment, so its destruction still ran to the end and called
  // PostNcDestroy once.
  EXPECT_EQ(window.postNcDestroyCalls, 1);
  CWnd unregistered;
  // With an unknown class no window comes into being, so no message could detach the object. The
  // creation code has to do that itself.
  EXPECT_FALSE(unregistered.Create(L"NoSuchClass", L"", WS_VISIBLE, CRect(0, 0, 10, 10), &host(), 6));
  EXPECT_EQ(unregistered.m_hWnd, nullptr);
}

TEST_F(WindowTest, ForeignWindowsGetTemporaryWrappers) {
  HWND foreign =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, host().m_hWnd, nullptr, nullptr, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
  CWnd* wrapper = CWnd::FromHandle(foreign);
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->m_hWnd, foreign);
  EXPECT_EQ(CWnd::FromHandle(foreign), wrapper) << "one wrapper per handle until idle time";
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
  CWnd* none = CWnd::FromHandle(nullptr);
  EXPECT_EQ(none->GetSafeHwnd(), nullptr) << "MFC code relies on GetSafeHwnd of NULL";
  // The wrapper pointer is dead after this call, so only the raw handle is used below.
  AfxUnlockTempMaps(TRUE);
  EXPECT_TRUE(IsWindow(foreign)) << "deleting a wrapper leaves its window";
  DestroyWindow(foreign);
}

}  // namespace
