// CColorDialog: the system colour dialog (ChooseColor).
#pragma once
#include <panelframe/dialog.h>

#include <commdlg.h>

class PANELFRAME_API CCommonDialog : public CDialog {
  DECLARE_DYNAMIC(CCommonDialog)

 public:
  explicit CCommonDialog(CWnd* pParentWnd);
};

class PANELFRAME_API CColorDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CColorDialog)

 public:
  // A non-zero clrInit is the colour the dialog opens with (CC_RGBINIT).
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);

  // Runs the dialog, owned by the parent (or the application's main
  // window); IDOK or IDCANCEL.
  INT_PTR DoModal() override;
  // The chosen colour (top byte 0).
  COLORREF GetColor() const { return m_cc.rgbResult; }
  void SetCurrentColor(COLORREF clr);
  // The 16 custom colours that every colour dialog of the process shares.
  static COLORREF* PASCAL GetSavedCustomColors();

  CHOOSECOLORW m_cc;
};
