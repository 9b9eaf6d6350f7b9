// CLayoutPicker: a push button for one of nine anchor positions, showing the
// position's name and a drop-down arrow. A click opens a CLayoutPopup under
// it, a 3 x 3 grid of 25-pixel cells, one per position, each with its name as
// tooltip. The popup reports to the button, and the button to its parent,
// with the five LAYOUT_ messages of <panelkit/layout_type.h>.
//
// A new picker shows LAYOUT_UPPER_LEFT until SetLayoutType gives another.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <memory>

#include <panelkit/export.h>
#include <panelkit/layout_type.h>
#include <panelkit/picker_popup.h>

class PANELKIT_API CLayoutPicker : public CButton {
  DECLARE_DYNCREATE(CLayoutPicker)

 public:
  CLayoutPicker();
  virtual ~CLayoutPicker();

  void SetLayoutType(LayoutType eLayout);
  LayoutType GetLayoutType();

  // With track selection the button shows the highlighted layout while the popup is open.
  void SetTrackSelection(BOOL bTracking = TRUE);
  BOOL GetTrackSelection();

  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  virtual void PreSubclassWindow();

  afx_msg BOOL OnClicked();
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg LRESULT OnSelEndOK(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSelEndCancel(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSelChange(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The button's behaviour (layout, the messages) and what it asks of the window.
  class Bridge;

  void SetWindowSize();

  std::unique_ptr<Bridge> m_pBridge;
  CRect m_ArrowRect;
};

// Dialog data exchange of a picker's layout (GetLayoutType / SetLayoutType):
// control nIDC must be a CLayoutPicker (DDX_Control it first); any other
// control fails the exchange.
PANELKIT_API void AFXAPI DDX_LayoutPicker(CDataExchange* pDX, int nIDC, LayoutType& eLayout);

class PANELKIT_API CLayoutPopup : public CPickerPopup {
 public:
  CLayoutPopup();
  CLayoutPopup(CPoint p, LayoutType eLayout, CWnd* pParentWnd);
  virtual ~CLayoutPopup();

  // Creates the popup window at p (screen coordinates), opening on eLayout
  // and reporting to pParentWnd. The popup deletes itself when it closes.
  BOOL Create(CPoint p, LayoutType eLayout, CWnd* pParentWnd);

  // The table row of cell nIndex (0 to 8); NULL as the name of any other index.
  static LayoutType GetLayoutType(int nIndex);
  static LPCTSTR GetLayoutName(int nIndex);
  // The first cell of eLayout, or -1.
  static int FindCellFromLayout(LayoutType eLayout);

  virtual BOOL PreTranslateMessage(MSG* pMsg);

  // The nine positions, row-major in 3 rows of 3; the names are the cells' tooltips.
  static const LayoutEntry m_eLayouts[9];
  static const int m_nNumColours = 9;
  static const int m_nNumColumns = 3;
  static const int m_nNumRows = 3;

 protected:
  void Initialise();
  int GetIndex(int row, int col) const;
  int GetRow(int nIndex) const;
  int GetColumn(int nIndex) const;
  BOOL GetCellRect(int nIndex, CRect& rect) const;
  void ChangeSelection(int nIndex);
  void EndSelection(int nMessage);
  virtual void DrawPopup(CDC* pDC);
  void DrawCell(CDC* pDC, int nIndex);
  void CreateToolTips();
  void SetWindowSize();

  // The mouse, keys, focus and painting are CPickerPopup's.
  DECLARE_MESSAGE_MAP()

 private:
  // The popup's behaviour (grid, highlight, keys, the messages) and what it asks of the window.
  class Bridge;

  std::unique_ptr<Bridge> m_pBridge;
};
