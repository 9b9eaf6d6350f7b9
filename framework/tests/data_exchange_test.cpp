// Dialog data exchange of radio groups, numbers of every kind, their ranges
// and text lengths, combo boxes, list boxes and sliders, through a real
// dialog and its controls.
#include <afxwin.h>

#include "harness.h"
#include "resources/test_ids.h"

namespace {

using namespace panelkit::testing;

// The members are the dialog's side of the exchange: their initial values reach the controls when
// Create runs OnInitDialog, UpdateData(FALSE) writes them out again, and UpdateData(TRUE) reads
// the controls back into them.
class OptionsDialog : public CDialog {
 public:
  OptionsDialog() : CDialog(IDD_OPTIONS_DIALOG) {}

  // Zero-based position in the radio group that starts at IDC_SMALL: 1 is IDC_MEDIUM, 2 is
  // IDC_LARGE, and -1 stands for no button checked.
  int size = 1;
  UINT width = 640;
  double scale = 1.5;
  int level = 5;
  long offset = -20;
  // Larger than 2147483647, so the value survives only if the exchange treats it as unsigned in
  // both directions.
  DWORD area = 4000000000u;
  CString title = L"Map";

 protected:
  // One function serves both directions, and pDX carries which one is running. A failing line ends
  // the exchange, so fields above it are already stored and fields below it are not read. Each DDV
  // call must directly follow the DDX call of its control, because a failed check puts the focus
  // on the control exchanged last.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Radio(pDX, IDC_SMALL, size);
    DDX_Text(pDX, IDC_WIDTH, width);
    DDX_Text(pDX, IDC_SCALE, scale);
    DDX_Text(pDX, IDC_LEVEL, level);
    // Both bounds are allowed: 1 and 10 pass, 0 and 11 fail.
    DDV_MinMaxInt(pDX, level, 1, 10);
    DDX_Text(pDX, IDC_OFFSET, offset);
    DDX_Text(pDX, IDC_AREA, area);
    DDX_Text(pDX, IDC_TITLE, title);
    // When loading, this sets the edit control's typing limit to 8; when saving, it checks the
    // length. SetDlgItemText is not held to the typing limit, so the nine characters of "Nine
    // char" get as far as the saving check.
    DDV_MaxChars(pDX, title, 8);
  }
};

class DataExchangeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dialog.Create(IDD_OPTIONS_DIALOG, &host()));
    dialog.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    // The reverse of SetUp: the dialog is owned by host(), so it goes before the base fixture is
    // torn down.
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
    // Must exist before UpdateData, because a failed exchange shows its message box inside that
    // call and does not return until the box is answered.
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
  // CheckDlgButton changes just the button it names, unlike a user's click, so the old choice has
  // to be cleared by hand or two buttons of the group would be checked.
  dialog.CheckDlgButton(IDC_MEDIUM, BST_UNCHECKED);
  dialog.CheckDlgButton(IDC_LARGE, BST_CHECKED);
  dialog.SetDlgItemText(IDC_WIDTH, L" 1024 ");
  dialog.SetDlgItemText(IDC_SCALE, L"0.25");
  dialog.SetDlgItemText(IDC_LEVEL, L"10");
  // The smallest 32-bit long; the next line has the largest DWORD. Each must be accepted, while
  // the texts one past a limit are in the failing cases below.
  dialog.SetDlgItemText(IDC_OFFSET, L"-2147483648");
  dialog.SetDlgItemText(IDC_AREA, L"4294967295");
  dialog.SetDlgItemText(IDC_TITLE, L"Roads");
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.size, 2);
  EXPECT_EQ(dialog.width, 1024u);
  EXPECT_EQ(dialog.scale, 0.25);
  EXPECT_EQ(dialog.level, 10);
  // Written as a subtraction because 2147483648 does not fit a 32-bit long, so negating that
  // literal would not give a signed minimum.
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
  // Most rows fail while the text is converted: a sign or a value one too large for the type,
  // trailing letters, an exponent beyond double, an empty field. The level texts "0" and "11" and
  // the nine-character title convert well and fail in the DDV check instead.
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
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    int boxes = 0;
    EXPECT_FALSE(SaveWith(c.id, c.typed, &boxes)) << c.typed;
    EXPECT_EQ(boxes, 1) << c.typed;
    EXPECT_EQ(::GetFocus(), dialog.GetDlgItem(c.id)->m_hWnd) << "the failing field has the focus: " << c.typed;
    // The level and the title are left out of these comparisons, since a DDV failure comes after
    // the member was assigned: typing "11" leaves level at 11.
    EXPECT_EQ(dialog.width, 640u) << c.typed;
    EXPECT_EQ(dialog.scale, 1.5) << c.typed;
    EXPECT_EQ(dialog.offset, -20) << c.typed;
    EXPECT_EQ(dialog.area, 4000000000u) << c.typed;
  }
}

// The same items in the two combo boxes and the list box; the slider runs
// from 0 to 50.
class ListsDialog : public CDialog {
 public:
  ListsDialog() : CDialog(IDD_LISTS_DIALOG) {}

  int listIndex = 1;
  CString listText = L"Rivers";
  CString editText = L"roads";
  int lineIndex = -1;
  CString lineText;
  int level = 30;
  // Chooses which pair of members drives the list controls. Index and text share the same
  // controls, so exchanging both at once would let the later call override the earlier one.
  bool exchangeByIndex = true;

 protected:
  BOOL OnInitDialog() override {
    // The items are in alphabetical order, so Rivers is 0, Roads 1 and Roadside 2 whether or not a
    // control sorts its items.
    for (int id : {IDC_PICK_LIST, IDC_PICK_EDIT}) {
      for (const wchar_t* item : {L"Rivers", L"Roads", L"Roadside"})
        SendDlgItemMessage(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    for (const wchar_t* item : {L"Rivers", L"Roads", L"Roadside"})
      SendDlgItemMessage(IDC_LINES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    // The low word is the minimum and the high word the maximum; FALSE leaves out the redraw.
    SendDlgItemMessage(IDC_LEVEL_SLIDER, TBM_SETRANGE, FALSE, MAKELPARAM(0, 50));
    // Comes last because the base class runs the first exchange: selecting index 1 needs the items
    // to be there already.
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    if (exchangeByIndex) {
      DDX_CBIndex(pDX, IDC_PICK_LIST, listIndex);
      DDX_LBIndex(pDX, IDC_LINES, lineIndex);
    } else {
      DDX_CBString(pDX, IDC_PICK_LIST, listText);
      DDX_LBString(pDX, IDC_LINES, lineText);
    }
    DDX_CBStringExact(pDX, IDC_PICK_EDIT, editText);
    DDX_Slider(pDX, IDC_LEVEL_SLIDER, level);
  }
};

class ListExchangeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(dialog.Create(IDD_LISTS_DIALOG, &host()));
  }
  void TearDown() override {
    dialog.DestroyWindow();
    WindowTest::TearDown();
  }
  int Selected(int id) {
    // Both messages answer -1 when nothing is selected, so the tests can compare with -1 for
    // either kind of control.
    UINT message = id == IDC_LINES ? LB_GETCURSEL : CB_GETCURSEL;
    return static_cast<int>(dialog.SendDlgItemMessage(id, message));
  }
  CString Text(int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
  }

  ListsDialog dialog;
};

TEST_F(ListExchangeTest, IndexesAndPositionsGoBothWays) {
  EXPECT_EQ(Selected(IDC_PICK_LIST), 1);
  EXPECT_EQ(Selected(IDC_LINES), -1);
  EXPECT_EQ(dialog.SendDlgItemMessage(IDC_LEVEL_SLIDER, TBM_GETPOS), 30);
  dialog.SendDlgItemMessage(IDC_PICK_LIST, CB_SETCURSEL, 2);
  dialog.SendDlgItemMessage(IDC_LINES, LB_SETCURSEL, 0);
  dialog.SendDlgItemMessage(IDC_LEVEL_SLIDER, TBM_SETPOS, TRUE, 45);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.listIndex, 2);
  EXPECT_EQ(dialog.lineIndex, 0);
  EXPECT_EQ(dialog.level, 45);
}

// Loading a text selects the first item that starts with it (without regard
// to case); the exact exchange wants the whole text. A text that no item
// has goes into a combo box's edit field, and leaves a list with nothing
// selected.
TEST_F(ListExchangeTest, TextsSelectTheirItems) {
  dialog.exchangeByIndex = false;
  // "road" is a prefix of Roads and Roadside and takes the first, 1, while "Roadsi" passes over
  // Roads and takes 2. In the exact combo box "Road" matches no whole item, so the selection is -1
  // and the text itself is shown.
  const struct {
    const wchar_t* listText;
    const wchar_t* lineText;
    const wchar_t* editText;
    int listSelected, lineSelected, editSelected;
    const wchar_t* editShown;
  } cases[] = {
      {L"Rivers", L"Roads", L"roads", 0, 1, 1, L"Roads"},
      {L"road", L"ROADS", L"Road", 1, 1, -1, L"Road"},
      {L"Roadsi", L"riv", L"ROADSIDE", 2, 0, 2, L"Roadside"},
      {L"Lakes", L"Lakes", L"Lakes", -1, -1, -1, L"Lakes"},
  };
  // The rows share one dialog, so the last one also shows that "Lakes" clears the selections made
  // by the row before it.
  for (const auto& c : cases) {
    dialog.listText = c.listText;
    dialog.lineText = c.lineText;
    dialog.editText = c.editText;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(Selected(IDC_PICK_LIST), c.listSelected) << c.listText;
    EXPECT_EQ(Selected(IDC_LINES), c.lineSelected) << c.lineText;
    EXPECT_EQ(Selected(IDC_PICK_EDIT), c.editSelected) << c.editText;
    EXPECT_EQ(Text(IDC_PICK_EDIT), c.editShown) << c.editText;
  }

  // Saving takes a list's selected item, a combo box's edit field as typed.
  dialog.SendDlgItemMessage(IDC_PICK_LIST, CB_SETCURSEL, 2);
  // Index -1 clears the selection. lineText still holds "Lakes" from the last row, so finding it
  // empty afterwards shows that the exchange wrote it.
  dialog.SendDlgItemMessage(IDC_LINES, LB_SETCURSEL, -1);
  dialog.SetDlgItemText(IDC_PICK_EDIT, L"Ring road");
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.listText, L"Roadside");
  EXPECT_EQ(dialog.lineText, L"") << "nothing selected";
  EXPECT_EQ(dialog.editText, L"Ring road");
}

TEST(FormatStringTest, ReplacesNumberedArgumentsOfAStringResource) {
  CString text;
  AfxFormatString2(text, IDS_TWO_ARGUMENTS, L"one", L"two");
  EXPECT_EQ(text, L"two before one, one again, %3 and %% kept");
  // The first %2 in the result is the resource's own, left alone because just one argument is
  // given; the other two are the inserted text standing where %1 was.
  AfxFormatString1(text, IDS_TWO_ARGUMENTS, L"%2");
  EXPECT_EQ(text, L"%2 before %2, %2 again, %3 and %% kept") << "arguments are not read again";
  AfxFormatString1(text, 9999, L"x");
  EXPECT_TRUE(text.IsEmpty()) << "no such string";
}

}  // namespace
