// Dialogs from templates: modal and modeless, data exchange, keyboard
// navigation, and templates, strings and bitmaps found through the resource
// chain of an extension library.
#include <afxwin.h>

#include "harness.h"
#include "library_fixture.h"
#include "resources/test_ids.h"

namespace {

using namespace panelkit::testing;

// A dialog with switches and counters for the tests: the overrides count their calls and then pass
// on to CDialog, so the normal course of opening, exchanging and closing is kept while it is
// observed.
class FormDialog : public CDialog {
 public:
  explicit FormDialog(CWnd* parent = NULL, UINT id = IDD_APP_DIALOG) : CDialog(id, parent) {}

  CString name = L"initial";
  int count = 3;
  int enabled = BST_CHECKED;
  CButton apply;
  int initCalls = 0;
  int okCalls = 0;
  int cancelCalls = 0;
  // Turn this off before the window is created when the template is not meant to supply the
  // controls below; DDX_Control on a missing control fails the exchange and with it the opening of
  // the dialog.
  bool exchangeControls = true;
  bool swallowEscape = false;
  // Only x is tested: a negative x means the dialog is not moved.
  CPoint moveTo = CPoint(-1, -1);  // where OnInitDialog puts the dialog, if anywhere

  BOOL PreTranslateMessage(MSG* pMsg) override {
    // Returning TRUE ends the handling of the key here. The base call is what hands it to the
    // dialog manager, which would turn Escape into a cancel.
    if (swallowEscape && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    if (!exchangeControls) return;
    // The first exchange attaches apply to the button's window; later exchanges find it attached
    // already.
    DDX_Control(pDX, IDC_APPLY, apply);
    DDX_Text(pDX, IDC_NAME, name);
    // Follows the name on purpose of the order tests rely on: a bad count stops the exchange with
    // name already stored and enabled not yet read.
    DDX_Text(pDX, IDC_COUNT, count);
    DDX_Check(pDX, IDC_ENABLED, enabled);
  }
  BOOL OnInitDialog() override {
    ++initCalls;
    // Runs the loading exchange, so the controls are filled and apply is attached once it returns.
    BOOL result = CDialog::OnInitDialog();
    // SWP_NOSIZE makes the two zeros for width and height ignored.
    if (moveTo.x >= 0) SetWindowPos(NULL, moveTo.x, moveTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return result;
  }
  void OnOK() override {
    ++okCalls;
    // The base class saves through UpdateData(TRUE) and closes only if that holds, so okCalls
    // counts attempts, not successful closes.
    CDialog::OnOK();
  }
  void OnCancel() override {
    ++cancelCalls;
    // The base class closes without a saving exchange, which is why typed text never reaches the
    // members on this path.
    CDialog::OnCancel();
  }
};

// A dialog whose data exchange names a control its template lacks.
class BrokenDialog : public FormDialog {
 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CButton missing;
    DDX_Control(pDX, 4242, missing);
  }
};

TEST_F(WindowTest, ModalDialogsExchangeTheirDataOnOk) {
  FormDialog dialog(&host());
  // Set up before DoModal, which does not return until the dialog has ended; the callback works on
  // the live window in between. For an owned popup, GetParent gives the owner.
  ModalAnswer answer(IDOK, [](HWND window) {
    EXPECT_FALSE(IsWindowEnabled(GetParent(window))) << "the owner is disabled while the dialog runs";
    wchar_t shown[32] = {};
    GetDlgItemTextW(window, IDC_NAME, shown, 32);
    EXPECT_STREQ(shown, L"initial");
    SetDlgItemTextW(window, IDC_NAME, L"typed");
    SetDlgItemTextW(window, IDC_COUNT, L" 42 ");
    CheckDlgButton(window, IDC_ENABLED, BST_UNCHECKED);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(answer.LastCaption(), L"Application dialog");
  EXPECT_EQ(dialog.initCalls, 1);
  EXPECT_EQ(dialog.okCalls, 1);
  EXPECT_EQ(dialog.name, L"typed");
  EXPECT_EQ(dialog.count, 42);
  EXPECT_EQ(dialog.enabled, BST_UNCHECKED);
  // The C++ object outlives its window, so the exchanged values can still be read here although
  // the handle is gone.
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.apply.m_hWnd, nullptr) << "the subclassed control left with its window";
  EXPECT_TRUE(host().IsWindowEnabled());
}

TEST_F(WindowTest, CancelledDialogsKeepTheirData) {
  FormDialog dialog(&host());
  ModalAnswer answer(IDCANCEL, [](HWND window) { SetDlgItemTextW(window, IDC_NAME, L"discarded"); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.cancelCalls, 1);
  EXPECT_EQ(dialog.name, L"initial");
}

TEST_F(WindowTest, DialogsThatCannotStartReportMinusOne) {
  FormDialog missing(&host(), 9999);
  EXPECT_EQ(missing.DoModal(), -1);
  BrokenDialog broken;
  EXPECT_EQ(broken.DoModal(), -1) << "a failed exchange in OnInitDialog ends the dialog";
  // The owner must not stay disabled after a modal dialog that failed to start.
  EXPECT_TRUE(host().IsWindowEnabled());
}

// A dialog that OnInitDialog left where the system put it opens centred on
// its owner, or on the work area without one; one that OnInitDialog moved
// stays there, and a child dialog stays in its place.
TEST_F(WindowTest, DialogsOpenCentredUnlessOnInitDialogMovedThem) {
  host().SetWindowPos(NULL, 320, 240, 500, 360, SWP_NOZORDER);
  // Read after the move above, so that it is the rectangle the dialogs are centred on.
  CRect hostRect;
  host().GetWindowRect(&hostRect);
  CRect workArea;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  auto expectCentredOn = [](const CRect& area, HWND window) {
    CRect rect;
    GetWindowRect(window, &rect);
    // Halving an odd remainder loses up to a pixel: a 301 wide dialog on the 500 wide host starts
    // 99 in, and its centre comes out as 569 instead of 570.
    EXPECT_NEAR(rect.CenterPoint().x, area.CenterPoint().x, 1);
    EXPECT_NEAR(rect.CenterPoint().y, area.CenterPoint().y, 1);
  };

  {
    FormDialog modal(&host());
    ModalAnswer answer(IDCANCEL, [&](HWND window) { expectCentredOn(hostRect, window); });
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_EQ(answer.Answered(), 1);
  }

  FormDialog owned;
  ASSERT_TRUE(owned.Create(IDD_APP_DIALOG, &host()));
  expectCentredOn(hostRect, owned.m_hWnd);
  owned.DestroyWindow();

  FormDialog unowned;
  ASSERT_TRUE(unowned.Create(IDD_APP_DIALOG, NULL));
  expectCentredOn(workArea, unowned.m_hWnd);
  unowned.DestroyWindow();

  {
    FormDialog moved(&host());
    moved.moveTo = CPoint(37, 41);
    ModalAnswer answer(IDCANCEL, [](HWND window) {
      CRect rect;
      GetWindowRect(window, &rect);
      EXPECT_EQ(rect.TopLeft(), CPoint(37, 41));
    });
    EXPECT_EQ(moved.DoModal(), IDCANCEL);
    EXPECT_EQ(answer.Answered(), 1);
  }

  CDialog child;
  ASSERT_TRUE(child.Create(IDD_CHILD_DIALOG, &host()));
  CRect childRect;
  child.GetWindowRect(&childRect);
  // GetWindowRect answers in screen coordinates, while a child's place is relative to its parent's
  // client area.
  host().ScreenToClient(&childRect);
  EXPECT_EQ(childRect.TopLeft(), CPoint(0, 0));
  child.DestroyWindow();
}

TEST_F(WindowTest, ModelessDialogsShowTheirDataAndValidateIt) {
  FormDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_APP_DIALOG, &host()));
  dialog.ShowWindow(SW_SHOW);
  EXPECT_EQ(dialog.initCalls, 1);
  CString shown;
  dialog.GetDlgItemText(IDC_NAME, shown);
  EXPECT_EQ(shown, L"initial");
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_ENABLED), static_cast<UINT>(BST_CHECKED));
  // FromHandlePermanent finds only objects attached to a handle and makes no temporary wrapper, so
  // this holds only if DDX_Control attached apply itself.
  EXPECT_EQ(CWnd::FromHandlePermanent(dialog.GetDlgItem(IDC_APPLY)->m_hWnd), &dialog.apply);

  // Text that is not an integer fails the exchange, after a message box.
  dialog.SetDlgItemText(IDC_COUNT, L"12x");
  dialog.SetDlgItemText(IDC_NAME, L"kept");
  ModalAnswer answer(IDOK);
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(dialog.count, 3);
  EXPECT_EQ(dialog.name, L"kept") << "exchanges before the failing one took place";
  dialog.DestroyWindow();
}

TEST_F(WindowTest, EscapeCancelsThroughTheDialogManagerUnlessPreTranslateMessageTakesIt) {
  FormDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_APP_DIALOG, &host()));
  dialog.ShowWindow(SW_SHOW);
  HWND edit = dialog.GetDlgItem(IDC_NAME)->m_hWnd;
  dialog.swallowEscape = true;
  PressKey(VK_ESCAPE, edit);
  EXPECT_EQ(dialog.cancelCalls, 0);
  EXPECT_TRUE(dialog.IsWindowVisible());
  dialog.swallowEscape = false;
  PressKey(VK_ESCAPE, edit);
  EXPECT_EQ(dialog.cancelCalls, 1);
  EXPECT_FALSE(dialog.IsWindowVisible()) << "EndDialog hides a modeless dialog";
  // Cancelling only hid the window, so it still has to be destroyed.
  dialog.DestroyWindow();
}

TEST_F(WindowTest, AChildDialogThatIsAControlLeavesTheKeysToTheDialogAroundIt) {
  FormDialog outer;
  ASSERT_TRUE(outer.Create(IDD_APP_DIALOG, &host()));
  outer.ShowWindow(SW_SHOW);
  FormDialog inner(NULL, IDD_CHILD_DIALOG);
  // Has to come before Create, which already runs the first exchange.
  inner.exchangeControls = false;
  ASSERT_TRUE(inner.Create(IDD_CHILD_DIALOG, &outer));
  HWND edit = inner.GetDlgItem(IDC_NAME)->m_hWnd;

  // The outer dialog's PreTranslateMessage sees the key before any dialog manager.
  outer.swallowEscape = true;
  PressKey(VK_ESCAPE, edit);
  EXPECT_EQ(outer.cancelCalls, 0);
  EXPECT_EQ(inner.cancelCalls, 0);
  EXPECT_TRUE(inner.IsWindowVisible());
  // Else the outer dialog's manager cancels the outer dialog, not the inner one.
  outer.swallowEscape = false;
  PressKey(VK_ESCAPE, edit);
  EXPECT_EQ(outer.cancelCalls, 1);
  EXPECT_EQ(inner.cancelCalls, 0);
  // The style bit is tested because IsWindowVisible also answers FALSE when a parent is hidden, as
  // outer is by now.
  EXPECT_TRUE(inner.GetStyle() & WS_VISIBLE) << "only the outer dialog was hidden";
  // The inner window is a child of the outer one and would be destroyed along with it, so it goes
  // first.
  inner.DestroyWindow();
  outer.DestroyWindow();
}

using ResourceChainTest = LibraryTest;

TEST_F(ResourceChainTest, TheApplicationComesFirstThenTheLibraries) {
  CString text;
  ASSERT_TRUE(text.LoadString(IDS_SHARED));
  EXPECT_EQ(text, L"from the application");
  ASSERT_TRUE(text.LoadString(IDS_LIBRARY_ONLY));
  EXPECT_EQ(text, L"only in the library");
  EXPECT_FALSE(text.LoadString(999));
  EXPECT_EQ(text, L"only in the library") << "a failed load leaves the string";
  // A pointer made by MAKEINTRESOURCEW carries an identifier instead of an address, and the
  // constructor loads that string.
  EXPECT_EQ(CString(MAKEINTRESOURCEW(IDS_LIBRARY_ONLY)), L"only in the library");
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_LIBRARY_DIALOG), RT_DIALOG), library);
  EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(IDD_APP_DIALOG), RT_DIALOG), AfxGetResourceHandle());

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadBitmap(IDB_THREE_COLOURS));
  BITMAP info;
  ASSERT_TRUE(bitmap.GetBitmap(&info));
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
  // GetPixel reads through a device context, so the bitmap is selected into one. It is swapped out
  // again below because a bitmap cannot be deleted while it is selected.
  CBitmap* old = memory.SelectObject(&bitmap);
  EXPECT_EQ(memory.GetPixel(2, 0), RGB(0, 0, 255));
  EXPECT_EQ(memory.GetPixel(2, 1), RGB(128, 128, 128));
  memory.SelectObject(old);

  FormDialog fromLibrary(&host(), IDD_LIBRARY_DIALOG);
  fromLibrary.exchangeControls = false;
  ModalAnswer answer(IDOK);
  EXPECT_EQ(fromLibrary.DoModal(), IDOK);
  EXPECT_EQ(answer.LastCaption(), L"Library dialog");
}

TEST_F(ResourceChainTest, AnUnloadedLibraryLeavesTheChain) {
  FreeLibrary(library);
  // The handle is stale after FreeLibrary, so the fixture's member must not keep it.
  library = nullptr;
  CString text;
  EXPECT_FALSE(text.LoadString(IDS_LIBRARY_ONLY));
  CBitmap bitmap;
  EXPECT_FALSE(bitmap.LoadBitmap(IDB_THREE_COLOURS));
}

}  // namespace
