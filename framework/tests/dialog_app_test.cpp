// The idioms of a dialog-based application as a wizard writes it: the
// window menu with an added command, the icons, a message registered at run
// time, CDialogEx's background colour and the colours of its children,
// dialog units, a modal dialog from a template in memory, and the Help
// command that reaches the application.
#include <afxdialogex.h>
#include <afxwin.h>

#include <algorithm>
#include <vector>

#include "harness.h"
#include "resources/test_ids.h"

namespace {

using namespace panelkit::testing;

// Window-menu commands keep their low four bits for the system, and an
// added one stays below the system's own (0xF000 and up).
const UINT IDM_ABOUTBOX = 0x0010;
// The number is assigned at run time, so it can't be a constant in a switch; the message map takes
// this variable instead.
const UINT g_wmSum = ::RegisterWindowMessageW(L"Panelframe test: sum of wParam and lParam");

// A dialog that records what reaches its handlers, so that the tests can tell its own handling
// from the default one.
class WizardDialog : public CDialogEx {
 public:
  explicit WizardDialog(CWnd* pParent = NULL) : CDialogEx(IDD_WIZARD_DIALOG, pParent) {
    // A null instance loads a system icon, which is shared and must not be destroyed.
    m_hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
  }

  HICON m_hIcon;
  int aboutRequests = 0;
  int cancels = 0;
  // What the edit control asked for, and the brush it got.
  CBrush editBrush{RGB(255, 255, 0)};
  std::vector<UINT> ctlColorKinds;
  HWND lastColoredControl = nullptr;

 protected:
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    // FALSE gives the window its own copy of the menu to change, so other windows don't see the
    // added command.
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, L"&About Wizard...");
    }
    // TRUE sets the large icon and FALSE the small one; they are held separately.
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    // TRUE lets the dialog manager put the focus on the first control.
    return TRUE;
  }
  void OnCancel() override {
    ++cancels;
    CDialogEx::OnCancel();
  }
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam) {
    // The low four bits may carry system data, so they are masked off before comparing: 0x0013
    // also counts as 0x0010.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
      ++aboutRequests;
    } else {
      // Without this call, moving, sizing and closing through the window menu would stop working.
      CDialogEx::OnSysCommand(nID, lParam);
    }
  }
  afx_msg HCURSOR OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    ctlColorKinds.push_back(nCtlColor);
    if (nCtlColor == CTLCOLOR_EDIT) {
      lastColoredControl = pWnd->GetSafeHwnd();
      // The background colour covers only the cells behind the characters; the returned brush
      // fills the rest of the field. Both have to be yellow to give an even field.
      pDC->SetBkColor(RGB(255, 255, 0));
      // The caller paints with the brush after this returns, so it is a member and not a local.
      return editBrush;
    }
    return CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
  }
  afx_msg LRESULT OnSum(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }

  DECLARE_MESSAGE_MAP()
};

// Messages without an entry here go on to the map of CDialogEx, the base named in this line.
BEGIN_MESSAGE_MAP(WizardDialog, CDialogEx)
  ON_WM_SYSCOMMAND()
  ON_WM_QUERYDRAGICON()
  ON_WM_CTLCOLOR()
  ON_REGISTERED_MESSAGE(g_wmSum, &WizardDialog::OnSum)
END_MESSAGE_MAP()

class DialogAppTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dialog.Create(IDD_WIZARD_DIALOG, &host()));
    PumpMessages();
  }
  void TearDown() override {
    dialog.DestroyWindow();
    WindowTest::TearDown();
  }
  // The result is in the dialog's client coordinates, which are also those of the captured image
  // and of MapDialogRect.
  CRect ChildRect(int id) {
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(rect);
    dialog.ScreenToClient(rect);
    return rect;
  }

  WizardDialog dialog;
};

TEST_F(DialogAppTest, TheWindowMenuCarriesTheAddedCommandToOnSysCommand) {
  CMenu* pSysMenu = dialog.GetSystemMenu(FALSE);
  ASSERT_NE(pSysMenu, nullptr);
  EXPECT_EQ(pSysMenu, CMenu::FromHandle(pSysMenu->m_hMenu)) << "one wrapper per menu";
  // OnInitDialog appended a separator and then the command, so they stand at count - 2 and count -
  // 1.
  const int count = pSysMenu->GetMenuItemCount();
  ASSERT_GE(count, 3);
  EXPECT_EQ(pSysMenu->GetMenuItemID(count - 1), IDM_ABOUTBOX);
  EXPECT_TRUE(pSysMenu->GetMenuState(count - 2, MF_BYPOSITION) & MF_SEPARATOR);
  CString text;
  const int length = pSysMenu->GetMenuString(IDM_ABOUTBOX, text, MF_BYCOMMAND);
  EXPECT_EQ(text, L"&About Wizard...");
  EXPECT_EQ(length, text.GetLength());

  dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
  EXPECT_EQ(dialog.aboutRequests, 1);
  EXPECT_EQ(dialog.cancels, 0);
  // The system's own commands go on to the default: closing cancels the dialog.
  dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  PumpMessages();  // the dialog manager posts the cancel
  EXPECT_EQ(dialog.aboutRequests, 1);
  EXPECT_EQ(dialog.cancels, 1);

  // TRUE discards the changed copy and answers null; the next call with FALSE makes a new copy
  // without the two added entries.
  EXPECT_EQ(dialog.GetSystemMenu(TRUE), nullptr);
  EXPECT_EQ(dialog.GetSystemMenu(FALSE)->GetMenuItemCount(), count - 2) << "reverted to the system's menu";
}

TEST_F(DialogAppTest, IconsAndTheDragIconAreTheDialogs) {
  EXPECT_EQ(dialog.GetIcon(TRUE), dialog.m_hIcon);
  EXPECT_EQ(dialog.GetIcon(FALSE), dialog.m_hIcon);
  HICON other = ::LoadIconW(nullptr, IDI_WARNING);
  // Only the large icon is replaced, so the small one must still be the dialog's own below.
  EXPECT_EQ(dialog.SetIcon(other, TRUE), dialog.m_hIcon) << "SetIcon answers the icon it replaced";
  EXPECT_EQ(dialog.GetIcon(TRUE), other);
  EXPECT_EQ(dialog.GetIcon(FALSE), dialog.m_hIcon);
  EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_QUERYDRAGICON)), dialog.m_hIcon);
}

TEST_F(DialogAppTest, RegisteredMessagesReachTheirHandler) {
  // Registered messages are numbered from 0xC000 up, which keeps them apart from WM_USER and
  // WM_APP messages.
  ASSERT_GE(g_wmSum, 0xC000u);
  EXPECT_EQ(dialog.SendMessage(g_wmSum, 40, 2), 42);
}

TEST_F(DialogAppTest, TheBackgroundColourFillsTheDialogAndItsLabels) {
  const COLORREF green = RGB(32, 128, 64);
  dialog.SetBackgroundColor(green);
  EXPECT_EQ(dialog.GetBackgroundColor(), green);
  WindowImage image = WindowImage::OfClient(dialog.m_hWnd);
  EXPECT_EQ(image.Pixel(2, 2), green);
  CRect label = ChildRect(IDC_LABEL);
  // Sampled near the lower right corner, where the text is not expected to reach.
  EXPECT_EQ(image.Pixel(label.right - 2, label.bottom - 2), green) << "behind the label's text";
  // The field asked with CTLCOLOR_EDIT, which the derived handler answers yellow.
  CRect field = ChildRect(IDC_NAME);
  // Four pixels in from the right edge keeps the sample clear of the field's border.
  EXPECT_EQ(image.Pixel(field.right - 4, field.CenterPoint().y), RGB(255, 255, 0));
  EXPECT_EQ(dialog.lastColoredControl, dialog.GetDlgItem(IDC_NAME)->m_hWnd);
  EXPECT_NE(std::find(dialog.ctlColorKinds.begin(), dialog.ctlColorKinds.end(), UINT(CTLCOLOR_STATIC)),
            dialog.ctlColorKinds.end());

  // This value is no colour but the request to drop the background colour.
  dialog.SetBackgroundColor(static_cast<COLORREF>(-1));
  image = WindowImage::OfClient(dialog.m_hWnd);
  EXPECT_EQ(image.Pixel(2, 2), ::GetSysColor(COLOR_3DFACE)) << "back to the system's colour";
}

TEST_F(DialogAppTest, DialogUnitsMapToThePixelsOfTheTemplatesControls) {
  // The field stands at 10, 40 and is 100 x 14 dialog units.
  CRect units(10, 40, 110, 54);
  // The rectangle holds edges and not sizes: 10 + 100 = 110 and 40 + 14 = 54. It is converted in
  // place.
  dialog.MapDialogRect(units);
  EXPECT_EQ(units, ChildRect(IDC_NAME));
}

// A template in memory: a caption, one field and OK and Cancel.
class TemplateInMemory {
 public:
  // Writes the fields in the order that DLGTEMPLATE prescribes, without names or tags, so a step
  // left out or moved would make all later words be read wrongly.
  TemplateInMemory() {
    // DS_SETFONT promises a point size and a typeface name after the caption; the two have to be
    // present or absent together.
    Dword(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Dword(0);
    // Must equal the number of Item calls below.
    Word(3);  // items
    Words({0, 0, 160, 60});
    Word(0);  // no menu
    Word(0);  // the standard class
    Text(L"In memory");
    Word(8);
    Text(L"MS Shell Dlg");
    Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {10, 10, 80, 14}, IDC_NAME, 0x0081, L"");
    Item(BS_DEFPUSHBUTTON | WS_TABSTOP, {50, 40, 50, 14}, IDOK, 0x0080, L"OK");
    Item(BS_PUSHBUTTON | WS_TABSTOP, {105, 40, 50, 14}, IDCANCEL, 0x0080, L"Cancel");
  }
  // Points into the vector, so it holds only as long as this object lives and no word is added.
  LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }
  size_t Bytes() const { return m_words.size() * sizeof(WORD); }

 private:
  void Word(WORD w) { m_words.push_back(w); }
  void Words(std::initializer_list<WORD> words) { m_words.insert(m_words.end(), words); }
  // The low word comes first, as a DWORD lies in memory on Windows.
  void Dword(DWORD d) { Words({LOWORD(d), HIWORD(d)}); }
  void Text(const wchar_t* text) {
    for (; *text != 0; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }
  void Item(DWORD style, std::initializer_list<WORD> rect, WORD id, WORD atom, const wchar_t* text) {
    // An odd number of words means that the next one is not on a boundary. The header here takes
    // 35 words, so one word of padding puts the first item at 36.
    if (m_words.size() % 2 != 0) Word(0);  // items start on a DWORD boundary
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Words(rect);
    Word(id);
    // 0xFFFF announces that a class atom follows in place of a class name.
    Words({0xFFFF, atom});
    Text(text);
    Word(0);  // no creation data
  }
  std::vector<WORD> m_words;
};

class FieldDialog : public CDialog {
 public:
  CString name = L"from the program";

 protected:
  // One line serves both ways: it shows the name when the dialog opens and reads it back on OK.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, name); }
};

TEST_F(WindowTest, AModalDialogRunsFromATemplateInMemory) {
  // Declared outside the block so that it outlives the dialog that runs from it.
  TemplateInMemory dialogTemplate;
  {
    FieldDialog dialog;
    ASSERT_TRUE(dialog.InitModalIndirect(dialogTemplate.Get(), &host()));
    // The callback runs while DoModal is waiting: it checks the text filled in from the member,
    // then types the one that OK must save.
    ModalAnswer answer(IDOK, [](HWND window) {
      wchar_t shown[32] = {};
      GetDlgItemTextW(window, IDC_NAME, shown, 32);
      EXPECT_STREQ(shown, L"from the program");
      SetDlgItemTextW(window, IDC_NAME, L"typed");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(answer.LastCaption(), L"In memory");
    EXPECT_EQ(dialog.name, L"typed");
  }

  // The same template as a global memory block.
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, dialogTemplate.Bytes());
  ASSERT_NE(block, nullptr);
  // A movable block has an address only while it is locked, so it is locked for the copy and then
  // passed on as a handle.
  memcpy(::GlobalLock(block), dialogTemplate.Get(), dialogTemplate.Bytes());
  ::GlobalUnlock(block);
  FieldDialog fromBlock;
  // The block stays the caller's: it is freed after DoModal has returned, and not before.
  ASSERT_TRUE(fromBlock.InitModalIndirect(block, &host()));
  ModalAnswer cancel(IDCANCEL);
  EXPECT_EQ(fromBlock.DoModal(), IDCANCEL);
  EXPECT_EQ(cancel.Answered(), 1);
  ::GlobalFree(block);

  FieldDialog none;
  // The cast chooses the overload, because a bare nullptr would fit the template pointer and the
  // memory handle alike.
  EXPECT_FALSE(none.InitModalIndirect(static_cast<LPCDLGTEMPLATE>(nullptr)));
}

// The application of the usual idiom, whose map takes the Help command.
class HelpApp : public CWinApp {
 public:
  int applicationCommands = 0;

 protected:
  afx_msg void OnAppCommand() { ++applicationCommands; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpApp, CWinApp)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
  ON_COMMAND(ID_APP_ABOUT, &HelpApp::OnAppCommand)
END_MESSAGE_MAP()

// A dialog that answers the application's request for help; its field
// answers for itself when asked to.
class HelpDialog : public WizardDialog {
 public:
  using WizardDialog::WizardDialog;
  int helpRequests = 0;
  int dialogCommands = 0;

 protected:
  afx_msg LRESULT OnCommandHelp(WPARAM, LPARAM) {
    ++helpRequests;
    return TRUE;
  }
  afx_msg void OnOwnCommand() { ++dialogCommands; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpDialog, WizardDialog)
  ON_MESSAGE(WM_COMMANDHELP, &HelpDialog::OnCommandHelp)
  ON_COMMAND(ID_EDIT_COPY, &HelpDialog::OnOwnCommand)
END_MESSAGE_MAP()

// Commands the dialog's map leaves reach the application's map; the
// application's OnHelp asks the window with the focus and those around it.
TEST_F(WindowTest, CommandsADialogLeavesReachTheApplication) {
  HelpApp app;
  HelpDialog dialog(&host());
  ASSERT_TRUE(dialog.Create(IDD_WIZARD_DIALOG, &host()));
  dialog.ShowWindow(SW_SHOW);
  dialog.GetDlgItem(IDC_NAME)->SetFocus();

  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, BN_CLICKED));
  EXPECT_EQ(dialog.helpRequests, 1) << "from the field with the focus up to the dialog";
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, BN_CLICKED));
  EXPECT_EQ(app.applicationCommands, 1);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_EDIT_COPY, BN_CLICKED));
  EXPECT_EQ(dialog.dialogCommands, 1) << "the dialog's own map comes first";
  EXPECT_EQ(app.applicationCommands, 1);
  // A control's notifications other than clicks stay with the dialog.
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, EN_CHANGE),
                     reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_NAME)->m_hWnd));
  EXPECT_EQ(app.applicationCommands, 1);
  dialog.DestroyWindow();
}

}  // namespace
