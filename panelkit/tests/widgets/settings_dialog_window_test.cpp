// CSettingsDialog as a real window: its template in Panelkit's resources
// (whatever the host's own resources of that ID), the A/B/C page tree, pages
// created on first show and enabled when shown, the buttons in modeless use
// (posted to the parent) and in modal use (ending the dialog, with a parent
// too), Escape, Help, the pages' lifetime and registration once the dialog
// is open.
#include <afxcmn.h>
#include <afxwin.h>
#include <panelkit/settings_dialog.h>
#include <prsht.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "harness.h"
#include "resources/settings_pages.h"

using namespace panelkit::testing;

namespace {

// These IDs must match the rows of the template table in TemplateIsInPanelkitsResources. The
// helpers find the controls by number, so a control renumbered in the resource has to change in
// both places.
constexpr int kTree = 1010;
constexpr int kFrame = 1004;
constexpr int kCaptionBar = 1009;
constexpr int kHelp = 1011;

// What the pages did, across page objects (the dialog deletes its dialog pages).
struct PageLog {
  std::vector<std::wstring> taken;  // the edit text of each page that took its data
  std::vector<UINT_PTR> helpFrom;   // the sender IDs of the PSN_HELP a page received
  std::vector<HWND> helpWindows;
  int livePages = 0;  // dialog pages
  int liveViews = 0;
  int initialUpdates = 0;
};
// Global because the pages are made from their run-time class and get no pointer to the test.
// Reset it only while no page object is alive: a destructor that runs after a reset would take the
// counts below zero.
PageLog g_log;

// A dialog page with one edit field.
class CEditPage : public CDialog {
  // AddPage is handed a CRuntimeClass, not an object. This macro gives the class a CreateObject,
  // which needs the default constructor below.
  DECLARE_DYNCREATE(CEditPage)

 public:
  CEditPage() { ++g_log.livePages; }
  ~CEditPage() override { --g_log.livePages; }
  CString m_text;

 protected:
  // Runs in both directions. CDialog::OnInitDialog calls it to load the edit, and that call must
  // not count as taking data, hence the test of m_bSaveAndValidate. DDX_Text has already filled
  // m_text when the text is logged.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_TEST_PAGE_EDIT, m_text);
    if (pDX->m_bSaveAndValidate) g_log.taken.push_back(m_text.GetString());
  }
  afx_msg void OnHelp(NMHDR* pNMHDR, LRESULT*) {
    // The values are copied out at once, because the NMHDR belongs to the sender and need not
    // outlive the call.
    g_log.helpFrom.push_back(pNMHDR->idFrom);
    g_log.helpWindows.push_back(pNMHDR->hwndFrom);
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CEditPage, CDialog)
BEGIN_MESSAGE_MAP(CEditPage, CDialog)
ON_NOTIFY(PSN_HELP, 129, &CEditPage::OnHelp)
END_MESSAGE_MAP()

// A page from a wizard's property-page template, numbered 129 like the
// settings dialog's own template.
class CGeneralPage : public CDialog {
  DECLARE_DYNCREATE(CGeneralPage)

 public:
  CGeneralPage() { ++g_log.livePages; }
  ~CGeneralPage() override { --g_log.livePages; }
  CString m_user;

 protected:
  // Moves the text both ways like CEditPage, but adds nothing to g_log.taken; a test reads m_user
  // itself after the dialog has ended.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_GENERAL_EDIT, m_user); }
};
IMPLEMENT_DYNCREATE(CGeneralPage, CDialog)

// A view page; it deletes itself when its window goes.
class CDrawingPage : public CView {
  DECLARE_DYNCREATE(CDrawingPage)

 public:
  CDrawingPage() { ++g_log.liveViews; }
  ~CDrawingPage() override { --g_log.liveViews; }
  // Creating a view's window does not call this; whoever creates the view has to. The count
  // therefore shows that the dialog did so, and that it did so once.
  void OnInitialUpdate() override {
    ++g_log.initialUpdates;
    CView::OnInitialUpdate();
  }

 protected:
  // CView leaves OnDraw pure virtual, so the class could not be instantiated without this.
  void OnDraw(CDC* pDC) override {
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, RGB(0, 128, 255));
  }
};
IMPLEMENT_DYNCREATE(CDrawingPage, CView)

// A run-time class that makes no window.
class CNotAWindow : public CObject {
  // The class can be created at run time just like the pages, so the null that AddPage returns for
  // it is not for want of a CreateObject.
  DECLARE_DYNCREATE(CNotAWindow)
};
IMPLEMENT_DYNCREATE(CNotAWindow, CObject)

std::wstring TextOf(HWND window) {
  // The buffer starts zeroed, so a null or dead window gives an empty string, the same as a window
  // without text. Text beyond 255 characters is cut.
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// Ends the modal dialog with kTimedOut after three seconds, so that a dialog
// that ignores how it was told to close fails the test instead of hanging it.
constexpr int kTimedOut = -2;
// The timer belongs to the thread, not to a window, so its WM_TIMER is dispatched by whatever
// message loop runs, including the one inside DoModal. A timer procedure gets no user data, so the
// dialog is passed through a static: have one watchdog at a time, and declare it after its dialog
// so that it goes first.
class ModalWatchdog {
 public:
  // The timer starts before s_dialog is set, which does no harm: Fire runs when a message loop
  // dispatches the timer message, not in between.
  explicit ModalWatchdog(CDialog& dialog) : m_timer(SetTimer(nullptr, 0, 3000, &Fire)) { s_dialog = &dialog; }
  ~ModalWatchdog() {
    KillTimer(nullptr, m_timer);
    s_dialog = nullptr;
  }
  // A copy would kill the same timer and clear s_dialog while the first watchdog still needs both.
  ModalWatchdog(const ModalWatchdog&) = delete;
  ModalWatchdog& operator=(const ModalWatchdog&) = delete;

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
    // KillTimer does not remove a WM_TIMER already in the queue, so Fire can still run after the
    // destructor; the null check covers that. kTimedOut is -2, which differs from the button IDs
    // and from the -1 that DoModal returns on failure.
    if (s_dialog != nullptr) s_dialog->EndDialog(kTimedOut);
  }
  static CDialog* s_dialog;
  UINT_PTR m_timer;
};
CDialog* ModalWatchdog::s_dialog = nullptr;

// A command ID that no dialog here has: ModalAnswer's press of it does nothing.
constexpr int kNoButton = 999;

class SettingsDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    g_log = PageLog();
  }

  // A (a dialog page), B (a view) nested under A by its window, C (a dialog
  // page) nested under A by its caption in other letters.
  void AddPages(CSettingsDialog& dialog) {
    // A has to be added first, since B refers to it by pointer and C by caption. A parent caption
    // that matches no page puts the page at the top level, as RegistrationClosesWhenTheDialogOpens
    // checks. The casts rely on AddPage returning an object of the class it was given.
    m_a = static_cast<CEditPage*>(dialog.AddPage(RUNTIME_CLASS(CEditPage), L"A", IDD_TEST_PAGE));
    m_b = static_cast<CDrawingPage*>(dialog.AddPage(RUNTIME_CLASS(CDrawingPage), L"B", 0, m_a));
    m_c = static_cast<CEditPage*>(dialog.AddPage(RUNTIME_CLASS(CEditPage), L"C", IDD_TEST_PAGE, L"a"));
  }
  static HWND Item(const CSettingsDialog& dialog, int id) { return GetDlgItem(dialog.m_hWnd, id); }
  // Call this only while the dialog's window exists. FromHandle returns null for a null handle,
  // and the result is dereferenced at once.
  static CTreeCtrl& Tree(const CSettingsDialog& dialog) {
    return *static_cast<CTreeCtrl*>(CWnd::FromHandle(Item(dialog, kTree)));
  }
  // Sends the command a click would cause, so the handler has finished when this returns. It also
  // works on a button that is hidden or disabled, which a real click would not reach; Help, for
  // one, is hidden in the template.
  static void Press(CSettingsDialog& dialog, int id) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(dialog, id)));
  }
  std::vector<RecordedMessage> Posted() { return host().RecordedIn(WM_SETTINGS_BUTTON, WM_SETTINGS_BUTTON); }
  static RecordedMessage Button(WPARAM which) { return RecordedMessage{WM_SETTINGS_BUTTON, which, 0}; }

  // Borrowed: the dialog owns the page objects, and a view deletes itself when its window is
  // destroyed, so m_b can dangle sooner than the others. AddPages overwrites all three, which lets
  // a test build several dialogs in turn.
  CEditPage* m_a = nullptr;
  CDrawingPage* m_b = nullptr;
  CEditPage* m_c = nullptr;
};

TEST_F(SettingsDialogTest, TemplateIsInPanelkitsResources) {
  // The test reads the resource itself and opens no window, so it sees the template before any
  // code of the dialog has changed a style or a text.
  DialogTemplate t;
  ASSERT_TRUE(ReadDialogTemplate(GetModuleHandleW(L"panelkit.dll"), 129,
                                 MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), &t));
  EXPECT_EQ(t.style, static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                        DS_SETFONT | DS_FIXEDSYS));
  EXPECT_EQ(t.cx, 334);
  EXPECT_EQ(t.cy, 198);
  EXPECT_EQ(t.caption, L"\u8bbe\u7f6e");
  EXPECT_EQ(t.pointSize, 8);
  EXPECT_EQ(t.typeface, L"MS Shell Dlg");

  // ID, class, text, style, and x, y, width, height in dialog units.
  const DWORD child = WS_CHILD, tab = WS_TABSTOP;
  // The order of the rows matters, as items are compared by index and the template order is also
  // the initial tab order. The frame, Apply and Help lack WS_VISIBLE. The layout in numbers: the
  // tree and the frame both end at 174 (4 + 170 and 24 + 150), the line lies at 177, and the
  // buttons run from 181 to 196 of the dialog's 198.
  const struct {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    DWORD style;
    int x, y, cx, cy;
  } expected[] = {
      {1010, L"SysTreeView32", L"Tree1",
       child | WS_VISIBLE | WS_BORDER | tab | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
           TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS,
       4, 4, 80, 170},
      {1004, L"Static", L"", child | SS_GRAYFRAME, 91, 24, 240, 150},
      {IDOK, L"Button", L"\u786e\u5b9a", child | WS_VISIBLE | tab | BS_DEFPUSHBUTTON, 214, 181, 49, 15},
      {4, L"Button", L"\u5e94\u7528", child | tab | BS_PUSHBUTTON, 154, 181, 49, 15},
      {IDCANCEL, L"Button", L"\u53d6\u6d88", child | WS_VISIBLE | tab | BS_PUSHBUTTON, 274, 181, 49, 15},
      {1011, L"Button", L"\u5e2e\u52a9", child | tab | BS_FLAT, 3, 181, 49, 15},
      {1009, L"Static", L"", child | WS_VISIBLE | WS_GROUP | SS_CENTERIMAGE, 89, 4, 240, 12},
      {-1, L"Static", L"", child | WS_VISIBLE | SS_ETCHEDHORZ | SS_SUNKEN, 4, 177, 327, 3},
  };
  // This must stop the test on a mismatch, because the loop indexes expected by the template's
  // item count and would read past its end if the template had more items.
  ASSERT_EQ(t.items.size(), std::size(expected));
  for (size_t i = 0; i < t.items.size(); ++i) {
    const TemplateItem& item = t.items[i];
    SCOPED_TRACE(testing::Message() << "item " << i << ", ID " << item.id);
    EXPECT_EQ(item.id, expected[i].id);
    // Window class names are not case-sensitive, so the spelling in the resource may differ in
    // case.
    EXPECT_EQ(_wcsicmp(item.className.c_str(), expected[i].className), 0);
    EXPECT_EQ(item.text, expected[i].text);
    EXPECT_EQ(item.style, expected[i].style);
    EXPECT_EQ(item.x, expected[i].x);
    EXPECT_EQ(item.y, expected[i].y);
    EXPECT_EQ(item.cx, expected[i].cx);
    EXPECT_EQ(item.cy, expected[i].cy);
  }
}

TEST_F(SettingsDialogTest, PagesFormATreeAndAreCreatedOnFirstShow) {
  CSettingsDialog dialog(&host());
  AddPages(dialog);
  // The tests below dereference these pointers, so a null has to end the test here.
  ASSERT_NE(m_a, nullptr);
  ASSERT_NE(m_b, nullptr);
  ASSERT_NE(m_c, nullptr);
  EXPECT_EQ(m_a->m_hWnd, nullptr) << "no page window before the dialog opens";
  ASSERT_TRUE(dialog.Create());
  PumpMessages();

  // A at the top with B and C below it, expanded, A selected.
  CTreeCtrl& tree = Tree(dialog);
  EXPECT_EQ(tree.GetCount(), 3u);
  HTREEITEM a = tree.GetRootItem();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(std::wstring(tree.GetItemText(a).GetString()), L"A");
  EXPECT_EQ(tree.GetNextSiblingItem(a), nullptr);
  HTREEITEM b = tree.GetChildItem(a);
  ASSERT_NE(b, nullptr);
  HTREEITEM c = tree.GetNextSiblingItem(b);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(std::wstring(tree.GetItemText(b).GetString()), L"B");
  EXPECT_EQ(std::wstring(tree.GetItemText(c).GetString()), L"C");
  EXPECT_TRUE(tree.GetItemState(a, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_EQ(tree.GetSelectedItem(), a);
  EXPECT_EQ(dialog.FindItem(CString(L"c")), c);
  EXPECT_EQ(dialog.FindItem(m_b), b);
  // B has no children, so the call gives its next sibling, C. C has neither children nor a next
  // sibling, and the result is null.
  EXPECT_EQ(dialog.GetNextItemCOrS(b), c);
  EXPECT_EQ(dialog.GetNextItemCOrS(c), nullptr);

  // Only A exists, in the frame's place, without its caption; the bar shows its caption.
  ASSERT_TRUE(IsWindow(m_a->m_hWnd));
  EXPECT_TRUE(m_a->IsWindowVisible());
  EXPECT_FALSE(m_a->GetStyle() & WS_CAPTION);
  EXPECT_EQ(m_b->m_hWnd, nullptr);
  EXPECT_EQ(m_c->m_hWnd, nullptr);
  EXPECT_EQ(TextOf(Item(dialog, kCaptionBar)), L"A");
  EXPECT_EQ(TextOf(dialog), L"") << "no title was set";
  CRect frame, page;
  // Both rectangles are in screen coordinates, so they can be compared although one is a control
  // and the other a page. The frame just marks the place. With 2 pixels left free on each side, a
  // frame from x = 100 to 460 would hold a page from 102 to 458.
  GetWindowRect(Item(dialog, kFrame), frame);
  frame.DeflateRect(2, 2);
  m_a->GetWindowRect(page);
  EXPECT_EQ(page, frame);

  // Choosing B creates it (a view: its initial update runs) and hides A.
  tree.SelectItem(b);
  PumpMessages();
  ASSERT_TRUE(IsWindow(m_b->m_hWnd));
  EXPECT_TRUE(m_b->IsWindowVisible());
  EXPECT_FALSE(m_a->IsWindowVisible());
  // MFC's default view style, AFX_WS_DEFAULT_VIEW, includes WS_BORDER; a page is expected without
  // it.
  EXPECT_FALSE(m_b->GetStyle() & WS_BORDER);
  EXPECT_EQ(g_log.initialUpdates, 1);
  EXPECT_EQ(TextOf(Item(dialog, kCaptionBar)), L"B");
  EXPECT_EQ(m_c->m_hWnd, nullptr);

  // Back to A: the same windows, nothing made again.
  const HWND bWindow = m_b->m_hWnd;
  tree.SelectItem(a);
  PumpMessages();
  EXPECT_TRUE(m_a->IsWindowVisible());
  EXPECT_FALSE(m_b->IsWindowVisible());
  EXPECT_EQ(m_b->m_hWnd, bWindow);
  // Windows may reuse a handle value, so an equal handle alone would not prove that the view was
  // kept. The unchanged count does.
  EXPECT_EQ(g_log.initialUpdates, 1);
  EXPECT_EQ(m_c->m_hWnd, nullptr);
  dialog.DestroyPages();
}

TEST_F(SettingsDialogTest, ModelessButtonsArePostedToTheParentAndTheDialogStays) {
  CSettingsDialog dialog(&host());
  AddPages(dialog);
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  EXPECT_TRUE(IsWindowEnabled(Item(dialog, ID_SETTINGS_APPLY)));
  m_a->SetDlgItemText(IDC_TEST_PAGE_EDIT, L"typed into A");

  Press(dialog, IDOK);
  // Press returns after the handler has run, so a message sent directly would be on record by now.
  // A posted one waits in the queue until the pump below.
  EXPECT_TRUE(Posted().empty()) << "posted, not sent";
  PumpMessages();
  EXPECT_EQ(Posted(), (std::vector<RecordedMessage>{Button(IDOK)}));
  // One entry, although two edit pages are registered: C was never selected, so it has no window
  // to read from.
  EXPECT_EQ(g_log.taken, (std::vector<std::wstring>{L"typed into A"})) << "only created pages take data";

  // Both records are cleared so that the lists below cover Cancel and Apply alone. The single
  // entry in taken must then come from one of those two presses.
  host().ClearRecorded();
  g_log.taken.clear();
  Press(dialog, IDCANCEL);
  PumpMessages();
  Press(dialog, ID_SETTINGS_APPLY);
  PumpMessages();
  EXPECT_EQ(Posted(), (std::vector<RecordedMessage>{Button(IDCANCEL), Button(ID_SETTINGS_APPLY)}));
  EXPECT_EQ(g_log.taken, (std::vector<std::wstring>{L"typed into A"})) << "Apply takes data, Cancel not";
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_TRUE(m_a->IsWindowVisible());
  dialog.DestroyPages();
}

TEST_F(SettingsDialogTest, EscapeDoesNothing) {
  CSettingsDialog dialog(&host());
  AddPages(dialog);
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  const HWND pageEdit = m_a->GetDlgItem(IDC_TEST_PAGE_EDIT)->m_hWnd;
  // The focus decides which dialog handles the key. A page is a CDialog of its own, so Escape in
  // its edit could reach the page's own cancel handling, which would hide the page, rather than
  // the settings dialog's. The tree, a button and the dialog window cover the outer dialog.
  for (HWND focus : {Item(dialog, kTree), Item(dialog, IDOK), dialog.m_hWnd, pageEdit}) {
    SetFocus(focus);
    PressKey(VK_ESCAPE);
    PumpMessages();
  }
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_TRUE(m_a->IsWindowVisible()) << "Escape in a page does not end the page either";
  // Return, by contrast, presses the default button, from a page too.
  SetFocus(pageEdit);
  PressKey(VK_RETURN);
  PumpMessages();
  // Nothing was cleared after the Escape rounds, so this exact list also confirms that they posted
  // nothing.
  EXPECT_EQ(Posted(), (std::vector<RecordedMessage>{Button(IDOK)}));
  EXPECT_TRUE(m_a->IsWindowVisible());
  dialog.DestroyPages();
}

TEST_F(SettingsDialogTest, TabMovesFromTheTreeIntoThePage) {
  CSettingsDialog dialog(&host());
  AddPages(dialog);
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  SetFocus(Item(dialog, kTree));
  // Tab follows the order of the sibling windows and passes over hidden ones. It enters a child
  // window's controls only if that window has WS_EX_CONTROLPARENT. The page thus needs both that
  // style and a place between the tree and OK.
  PressKey(VK_TAB);
  PumpMessages();
  EXPECT_EQ(GetFocus(), m_a->GetDlgItem(IDC_TEST_PAGE_EDIT)->m_hWnd) << "the page sits after the tree";
  PressKey(VK_TAB);
  PumpMessages();
  EXPECT_EQ(GetFocus(), Item(dialog, IDOK));
  dialog.DestroyPages();
}

TEST_F(SettingsDialogTest, ModalOkTakesTheDataOfCreatedPagesAndEndsTheDialog) {
  {
    // The inner block makes the dialog's destructor run before the last two checks, which count
    // what it has deleted.
    CSettingsDialog dialog;
    AddPages(dialog);
    dialog.SetTitle(L"Options");
    // These start as true, the opposite of what is expected, so a callback that never ran fails
    // the test.
    bool applyEnabled = true, applyVisible = true, helpVisible = true;
    std::wstring title;
    // DoModal blocks, so the answer is set up beforehand and its callback looks at the window
    // while it is open. After DoModal returns there is no window left to ask.
    ModalAnswer answer(IDOK, [&](HWND window) {
      applyEnabled = IsWindowEnabled(GetDlgItem(window, ID_SETTINGS_APPLY)) != FALSE;
      applyVisible = IsWindowVisible(GetDlgItem(window, ID_SETTINGS_APPLY)) != FALSE;
      helpVisible = IsWindowVisible(GetDlgItem(window, kHelp)) != FALSE;
      title = TextOf(window);
      m_a->SetDlgItemText(IDC_TEST_PAGE_EDIT, L"typed");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(answer.Answered(), 1);
    EXPECT_FALSE(applyEnabled) << "Apply is disabled without a parent";
    EXPECT_FALSE(applyVisible);
    EXPECT_FALSE(helpVisible);
    EXPECT_EQ(title, L"Options");
    EXPECT_EQ(g_log.taken, (std::vector<std::wstring>{L"typed"}));
    // The page windows went; the page objects stay with the dialog, shown or not.
    ASSERT_EQ(g_log.livePages, 2);
    // If the pages had been deleted, m_a would dangle here; the assertion on livePages, 2 for A
    // and C, guards this read.
    EXPECT_EQ(m_a->m_hWnd, nullptr);
    EXPECT_EQ(std::wstring(m_a->m_text.GetString()), L"typed") << "read after DoModal, as hosts do";
    EXPECT_EQ(m_c->m_hWnd, nullptr);
  }
  EXPECT_EQ(g_log.livePages, 0) << "the dialog deletes the dialog pages it made";
  // A view normally deletes itself when its window is destroyed. B was never selected and had no
  // window, so that never happens and the deletion falls to the dialog.
  EXPECT_EQ(g_log.liveViews, 0) << "and the view that never had a window";
}

TEST_F(SettingsDialogTest, ModalCancelEndsTheDialogWithoutTakingData) {
  CSettingsDialog dialog;
  AddPages(dialog);
  ModalAnswer answer(IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_TRUE(g_log.taken.empty());
}

TEST_F(SettingsDialogTest, ModalWithAParentEndsEveryWayAModalDialogEnds) {
  // Gives back a callback that posts the click instead of sending it, so the callback returns
  // first and the dialog ends from its own message loop. The ID is captured by value because the
  // callback outlives this call.
  const auto press = [](int id) {
    return [id](HWND window) {
      PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
    };
  };
  const struct {
    const char* way;
    std::function<void(HWND)> end;
    INT_PTR result;
  } ways[] = {
      {"OK", press(IDOK), IDOK},
      {"Cancel", press(IDCANCEL), IDCANCEL},
      {"Escape in the page", [](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0x00010001); },
       IDCANCEL},
      {"the close box", [](HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
      {"WM_CLOSE", [](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }, IDCANCEL},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    // The previous round's dialog is already gone here, so the counts start from zero with no page
    // alive.
    g_log = PageLog();
    HWND owner = nullptr;
    {
      CSettingsDialog dialog(&host());
      AddPages(dialog);
      ModalWatchdog watchdog(dialog);
      // The answer's own press must not close the dialog, or each way would pass without having
      // worked. With kNoButton, way.end has to do it; if it fails, the watchdog ends DoModal with
      // kTimedOut and the result differs.
      ModalAnswer answer(kNoButton, [&](HWND window) {
        owner = GetWindow(window, GW_OWNER);
        m_a->SetDlgItemText(IDC_TEST_PAGE_EDIT, L"typed");
        // This has to come before way.end: the Escape entry posts its key to whatever window has
        // the focus, and it is meant to be the page's edit.
        SetFocus(m_a->GetDlgItem(IDC_TEST_PAGE_EDIT)->m_hWnd);
        way.end(window);
      });
      EXPECT_EQ(dialog.DoModal(), way.result);
      EXPECT_EQ(answer.Answered(), 1);
      EXPECT_EQ(g_log.livePages, 2) << "the pages outlive DoModal";
    }
    EXPECT_EQ(owner, host().m_hWnd) << "the parent owns the modal dialog";
    // What is expected follows from the result alone: OK takes the text typed into A, and the four
    // ways that end in IDCANCEL take nothing.
    const std::vector<std::wstring> taken = way.result == IDOK ? std::vector<std::wstring>{L"typed"}
                                                               : std::vector<std::wstring>{};
    EXPECT_EQ(g_log.taken, taken);
    EXPECT_EQ(g_log.livePages, 0);
  }
}

TEST_F(SettingsDialogTest, AHostDialog129HidesNeitherTheDialogNorThePage) {
  // A precondition: unless the program has its own dialog 129, there is no clash between the two
  // modules and the checks below would prove nothing.
  ASSERT_NE(FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(129), RT_DIALOG), nullptr)
      << "the program has a dialog 129 of its own: the General page";
  CSettingsDialog dialog(&host());
  auto* general = static_cast<CGeneralPage*>(
      dialog.AddPage(RUNTIME_CLASS(CGeneralPage), L"General", IDD_PROPPAGE_GENERAL));
  ASSERT_NE(general, nullptr);
  bool hasTree = false, pageHasItsEdit = false;
  ModalWatchdog watchdog(dialog);
  ModalAnswer answer(IDOK, [&](HWND window) {
    hasTree = GetDlgItem(window, kTree) != nullptr;
    // If the page had been built from another template, GetDlgItem would find no edit and return
    // null, for which IsChild is false.
    pageHasItsEdit = IsChild(window, GetDlgItem(general->m_hWnd, IDC_GENERAL_EDIT)) != FALSE;
    SetDlgItemTextW(general->m_hWnd, IDC_GENERAL_EDIT, L"Li Lei");
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(hasTree) << "the settings dialog from panelkit.dll's template";
  EXPECT_TRUE(pageHasItsEdit) << "the page from the program's template";
  EXPECT_EQ(std::wstring(general->m_user.GetString()), L"Li Lei");

  // Modeless, the same.
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  EXPECT_NE(Item(dialog, kTree), nullptr);
  EXPECT_NE(Item(dialog, kCaptionBar), nullptr);
  EXPECT_TRUE(IsChild(dialog.m_hWnd, general->GetDlgItem(IDC_GENERAL_EDIT)->GetSafeHwnd()));
  dialog.DestroyPages();
}

TEST_F(SettingsDialogTest, APropertyPageTemplateIsEnabledWhenShownAndTakesTyping) {
  CSettingsDialog dialog(&host());
  dialog.AddPage(RUNTIME_CLASS(CEditPage), L"A", IDD_TEST_PAGE);
  auto* general = static_cast<CGeneralPage*>(
      dialog.AddPage(RUNTIME_CLASS(CGeneralPage), L"General", IDD_PROPPAGE_GENERAL));
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  CTreeCtrl& tree = Tree(dialog);
  // General was added second and without a parent, so it is the root item's next sibling. It is
  // not the page shown first, and its window is created by this selection.
  tree.SelectItem(tree.GetNextSiblingItem(tree.GetRootItem()));
  PumpMessages();
  ASSERT_TRUE(IsWindow(general->m_hWnd));
  EXPECT_TRUE(general->IsWindowVisible());
  // The template carries WS_DISABLED, so the window starts disabled and something has to enable it
  // when the page is shown.
  EXPECT_TRUE(general->IsWindowEnabled());
  EXPECT_FALSE(general->GetStyle() & WS_CAPTION);

  const HWND edit = general->GetDlgItem(IDC_GENERAL_EDIT)->m_hWnd;
  CRect rect;
  GetClientRect(edit, rect);
  UserClick(edit, rect.CenterPoint());
  // Windows gives no mouse input to a disabled window or its children, so the focus arriving here
  // tests the enabling by its effect and not just by the style.
  EXPECT_EQ(GetFocus(), edit) << "a click reaches the page's edit";
  // The virtual key code of a letter is its capital, while the character typed without Shift is
  // the small one: 'L' and 'I' give "li".
  PressKey('L');
  PressKey('I');
  EXPECT_EQ(TextOf(edit), L"li");
  dialog.DestroyPages();
}

TEST_F(SettingsDialogTest, DestroyingTheDialogWindowDestroysThePagesAndItCanOpenAgain) {
  CSettingsDialog dialog(&host());
  AddPages(dialog);
  ASSERT_TRUE(dialog.Create());
  // Selecting B sets up all the cases at once: A has a hidden window, B has a visible one, and C
  // has none.
  Tree(dialog).SelectItem(Tree(dialog).GetChildItem(Tree(dialog).GetRootItem()));
  PumpMessages();
  ASSERT_TRUE(IsWindow(m_b->m_hWnd));
  EXPECT_EQ(g_log.liveViews, 1);
  EXPECT_EQ(g_log.livePages, 2);

  // The parent destroys the dialog without DestroyPages first.
  dialog.DestroyWindow();
  // B has deleted itself, so m_b must not be used from here on; the rest of the test reaches B
  // through its tree item.
  EXPECT_EQ(g_log.liveViews, 0) << "the view went with its window";
  EXPECT_EQ(g_log.livePages, 2) << "the dialog pages lose their windows only";
  EXPECT_EQ(m_a->m_hWnd, nullptr);

  // Open again: the tree is as before; A gets a new window, B is a caption
  // without a page now, C is a page.
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  CTreeCtrl& tree = Tree(dialog);
  const HTREEITEM a = tree.GetRootItem();
  const HTREEITEM b = tree.GetChildItem(a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::wstring(tree.GetItemText(b).GetString()), L"B");
  EXPECT_EQ(TextOf(Item(dialog, kCaptionBar)), L"A");
  EXPECT_TRUE(IsWindow(m_a->m_hWnd));
  EXPECT_TRUE(m_a->IsWindowVisible());
  tree.SelectItem(b);
  PumpMessages();
  // The caption bar follows the selected item even when there is no page object behind it any
  // more.
  EXPECT_EQ(TextOf(Item(dialog, kCaptionBar)), L"B");
  tree.SelectItem(tree.GetNextSiblingItem(b));
  PumpMessages();
  EXPECT_EQ(TextOf(Item(dialog, kCaptionBar)), L"C");
  EXPECT_TRUE(IsWindow(m_c->m_hWnd));
  EXPECT_TRUE(m_c->IsWindowVisible());
}

TEST_F(SettingsDialogTest, HelpNotifiesTheSelectedPage) {
  CSettingsDialog dialog(&host());
  AddPages(dialog);
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  Press(dialog, kHelp);
  // The page sees the number 129 as the sender's ID and the settings dialog as the sending window,
  // not the Help button and its 1011.
  EXPECT_EQ(g_log.helpFrom, (std::vector<UINT_PTR>{129}));
  EXPECT_EQ(g_log.helpWindows, (std::vector<HWND>{dialog.m_hWnd}));
  // A page that is not a dialog does not answer; nothing reaches A then.
  Tree(dialog).SelectItem(Tree(dialog).GetChildItem(Tree(dialog).GetRootItem()));
  // No pumping is needed in between: the tree sends its selection notification during SelectItem,
  // and Press sends its command.
  Press(dialog, kHelp);
  EXPECT_EQ(g_log.helpFrom.size(), 1u);
  dialog.DestroyPages();
}

TEST_F(SettingsDialogTest, RegistrationClosesWhenTheDialogOpens) {
  CSettingsDialog dialog(&host());
  // Before the dialog opens, a null result does not mean that the entry was dropped: this caption
  // and the next still get tree items. After Create, null means that the page was refused, as the
  // count of 3 items shows: these two and Edit, but not Late.
  EXPECT_EQ(dialog.AddPage(nullptr, L"Without a window", 0), nullptr);
  EXPECT_EQ(dialog.AddPage(RUNTIME_CLASS(CNotAWindow), L"Not a window", 0), nullptr);
  dialog.AddPage(RUNTIME_CLASS(CEditPage), L"Edit", IDD_TEST_PAGE, L"No such parent");
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  const int live = g_log.livePages;
  EXPECT_EQ(dialog.AddPage(RUNTIME_CLASS(CEditPage), L"Late", IDD_TEST_PAGE), nullptr);
  EXPECT_EQ(g_log.livePages, live) << "no object is made for a refused page";
  CTreeCtrl& tree = Tree(dialog);
  EXPECT_EQ(tree.GetCount(), 3u);
  // Every page at the top; a page without a window still shows its caption.
  HTREEITEM first = tree.GetRootItem();
  EXPECT_EQ(tree.GetChildItem(first), nullptr);
  EXPECT_EQ(TextOf(Item(dialog, kCaptionBar)), L"Without a window");
  // Two steps along the top level, past "Not a window", lead to Edit, the third item in the order
  // of registration.
  tree.SelectItem(tree.GetNextSiblingItem(tree.GetNextSiblingItem(first)));
  PumpMessages();
  EXPECT_EQ(TextOf(Item(dialog, kCaptionBar)), L"Edit");
  dialog.DestroyPages();
}

}  // namespace
