// Dialog data exchange of radio groups, numbers of every kind, their ranges
// and text lengths, through a real dialog and its controls.
#include <afxwin.h>

#include "harness.h"
#include "resources/test_ids.h"

namespace {

using namespace panelkit::testing;

// Moves values between a dialog's members and its controls, and checks both directions.
// DoDataExchange is the single list of fields: UpdateData(FALSE) runs it to fill the controls, and
// UpdateData(TRUE) to read and check them. The fixture creates the dialog modeless, so each test
// can type into the controls and start an exchange itself. Failures raise a message box, which
// SaveWith answers and counts.
class OptionsDialog : public CDialog {
 public:
  OptionsDialog() : CDialog(IDD_OPTIONS_DIALOG) {}

  // The zero-based index of the checked button in its group: 1 is IDC_MEDIUM, and -1 means none.
  int size = 1;
  UINT width = 640;
  double scale = 1.5;
  int level = 5;
  long offset = -20;
  // Above the largest signed 32-bit value, so an exchange that treated it as signed would show a
  // negative number.
  DWORD area = 4000000000u;
  CString title = L"Map";

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // The ID is that of the group's first button; the others are found from it.
    DDX_Radio(pDX, IDC_SMALL, size);
    DDX_Text(pDX, IDC_WIDTH, width);
    DDX_Text(pDX, IDC_SCALE, scale);
    DDX_Text(pDX, IDC_LEVEL, level);
    // A range check must directly follow the exchange of its own field, because a failure puts the
    // focus on the field exchanged last.
    DDV_MinMaxInt(pDX, level, 1, 10);
    DDX_Text(pDX, IDC_OFFSET, offset);
    DDX_Text(pDX, IDC_AREA, area);
    DDX_Text(pDX, IDC_TITLE, title);
    DDV_MaxChars(pDX, title, 8);
  }
};

class DataExchangeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Creating the dialog runs OnInitDialog, which fills the controls from the members; the first
    // test relies on that.
    ASSERT_TRUE(dialog.Create(IDD_OPTIONS_DIALOG, &host()));
    dialog.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    dialog.DestroyWindow();
    WindowTest::TearDown();
  }
  CString Text(int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
  }
  // UpdateData(TRUE) with one field typed over; whether it held, and how
  // many message boxes it raised.
  bool SaveWith(int id, const wchar_t* typed, int* boxes) {
    dialog.SetDlgItemText(id, typed);
    // Must exist before UpdateData: a message box keeps that call from returning until it is
    // answered.
    ModalAnswer answer(IDOK);
    bool saved = dialog.UpdateData(TRUE) != FALSE;
    *boxes = answer.Answered();
    return saved;
  }

  OptionsDialog dialog;
};

TEST_F(DataExchangeTest, ValuesFillTheControls) {
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SMALL), 0u);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_MEDIUM), 1u);
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_LARGE), 0u);
  EXPECT_EQ(Text(IDC_WIDTH), L"640");
  EXPECT_EQ(Text(IDC_SCALE), L"1.5");
  EXPECT_EQ(Text(IDC_LEVEL), L"5");
  EXPECT_EQ(Text(IDC_OFFSET), L"-20");
  EXPECT_EQ(Text(IDC_AREA), L"4000000000");
  EXPECT_EQ(dialog.SendDlgItemMessage(IDC_TITLE, EM_GETLIMITTEXT), 8) << "the length limit reaches the field";

  dialog.size = -1;
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_MEDIUM), 0u) << "-1 checks no button";
}

TEST_F(DataExchangeTest, TheControlsFillTheValues) {
  dialog.CheckDlgButton(IDC_MEDIUM, BST_UNCHECKED);
  dialog.CheckDlgButton(IDC_LARGE, BST_CHECKED);
  // Blanks around a number are accepted.
  dialog.SetDlgItemText(IDC_WIDTH, L" 1024 ");
  dialog.SetDlgItemText(IDC_SCALE, L"0.25");
  dialog.SetDlgItemText(IDC_LEVEL, L"10");
  // The smallest 32-bit long, and the largest DWORD below: both ends must pass.
  dialog.SetDlgItemText(IDC_OFFSET, L"-2147483648");
  dialog.SetDlgItemText(IDC_AREA, L"4294967295");
  dialog.SetDlgItemText(IDC_TITLE, L"Roads");
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.size, 2);
  EXPECT_EQ(dialog.width, 1024u);
  EXPECT_EQ(dialog.scale, 0.25);
  EXPECT_EQ(dialog.level, 10);
  // Written as a difference because 2147483648 doesn't fit in a 32-bit long before the minus is
  // applied.
  EXPECT_EQ(dialog.offset, -2147483647L - 1);
  EXPECT_EQ(dialog.area, 4294967295u);
  EXPECT_EQ(dialog.title, L"Roads");

  dialog.CheckDlgButton(IDC_LARGE, BST_UNCHECKED);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.size, -1) << "no button checked";
}

// Each bad text fails the exchange after one message box, and leaves its
// value as it was.
TEST_F(DataExchangeTest, TextsThatAreNotNumbersOfTheKindOrOutOfRangeFail) {
  struct Case {
    int id;
    const wchar_t* typed;
  };
  // Several texts lie just past a limit: 4294967296 is one more than a UINT holds, 0 and 11
  // surround the range 1 to 10, and the title has nine characters where eight are allowed.
  const Case cases[] = {
      {IDC_WIDTH, L"-1"},          {IDC_WIDTH, L"4294967296"}, {IDC_WIDTH, L"12px"},
      {IDC_SCALE, L"1e999"},        {IDC_SCALE, L"half"},       {IDC_SCALE, L""},
      {IDC_LEVEL, L"0"},            {IDC_LEVEL, L"11"},         {IDC_LEVEL, L"2147483648"},
      {IDC_OFFSET, L"2147483648"},  {IDC_AREA, L"+5"},          {IDC_TITLE, L"Nine char"},
  };
  for (const Case& c : cases) {
    // A range check runs after its value was saved: start each case afresh.
    dialog.level = 5;
    dialog.title = L"Map";
    // Also rewrites every control, so the bad text of the previous case can't fail this one.
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    int boxes = 0;
    EXPECT_FALSE(SaveWith(c.id, c.typed, &boxes)) << c.typed;
    EXPECT_EQ(boxes, 1) << c.typed;
    EXPECT_EQ(::GetFocus(), dialog.GetDlgItem(c.id)->m_hWnd) << "the failing field has the focus: " << c.typed;
    // Level and title are not compared, since a failed check leaves the typed value in them, such
    // as 11.
    EXPECT_EQ(dialog.width, 640u) << c.typed;
    EXPECT_EQ(dialog.scale, 1.5) << c.typed;
    EXPECT_EQ(dialog.offset, -20) << c.typed;
    EXPECT_EQ(dialog.area, 4000000000u) << c.typed;
  }
}

}  // namespace
