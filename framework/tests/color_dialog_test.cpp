// The system colour dialog through CColorDialog, answered by the harness.
#include <afxdlgs.h>

#include "harness.h"

namespace {

using namespace panelkit::testing;

// The red, green and blue fields of the system colour dialog.
const int kRedField = 706;
const int kGreenField = 707;
const int kBlueField = 708;

TEST_F(WindowTest, TheColourDialogReturnsTheColourTyped) {
  CColorDialog dialog(RGB(1, 2, 3), CC_FULLOPEN | CC_ANYCOLOR, &host());
  EXPECT_TRUE(dialog.m_cc.Flags & CC_RGBINIT);
  ModalAnswer answer(IDOK, [this](HWND window) {
    EXPECT_EQ(GetWindow(window, GW_OWNER), host().m_hWnd);
    SetDlgItemTextW(window, kRedField, L"12");
    SetDlgItemTextW(window, kGreenField, L"34");
    SetDlgItemTextW(window, kBlueField, L"56");
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_EQ(dialog.GetColor(), RGB(12, 34, 56));
}

TEST_F(WindowTest, ACancelledColourDialogSaysSo) {
  CColorDialog dialog(RGB(7, 8, 9), 0, &host());
  ModalAnswer answer(IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(answer.Answered(), 1);
  EXPECT_FALSE(answer.TimedOut());
}

}  // namespace
