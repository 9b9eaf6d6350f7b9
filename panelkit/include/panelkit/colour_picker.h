// CColourPicker: a push button showing a colour swatch and a drop-down arrow.
// A click opens a CColourPopup under it: a grid of 40 named colours, with an
// optional "Automatic" box above and an optional "More Colors..." box below,
// which opens the system colour dialog. The popup reports to the button, and
// the button to its parent, with the five COLOUR_ messages below.
//
// Colours carry a meaningful top byte: the table's colours and everything the
// button reports have top byte 0xFF; the automatic colour is 0xFF000000 (the
// same word as Black); a colour from the colour dialog has top byte 0.
//
// Draw with PanelkitGdiColour(c) (<panelkit/gdi_colour.h>), never with the
// word itself: GDI takes the top byte for palette flags, and Wine draws a
// colour with top byte 0xFF as black.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <memory>

#include <panelkit/export.h>
#include <panelkit/gdi_colour.h>
#include <panelkit/picker_popup.h>

// Sent with wParam = a colour; lParam = the picker's control ID when the
// picker sends them to its parent (0 from the popup to the picker).
constexpr UINT COLOUR_SELCHANGE = WM_USER + 1001;     // the highlighted colour changed
constexpr UINT COLOUR_DROPDOWN = WM_USER + 1002;      // the popup opened on this colour
constexpr UINT COLOUR_CLOSEUP = WM_USER + 1003;       // the popup closed; the end message follows
constexpr UINT COLOUR_SELENDOK = WM_USER + 1004;      // the colour was accepted
constexpr UINT COLOUR_SELENDCANCEL = WM_USER + 1005;  // cancelled; wParam is the opening colour

// Which of the picker's colours a pick sets.
constexpr UINT COLOUR_MODE_TEXT = 1;
constexpr UINT COLOUR_MODE_BK = 2;

// Popup cells besides the table's 0 to 39.
constexpr int NO_CELL = -1;
constexpr int CUSTOM_BOX = -2;   // "More Colors..."
constexpr int DEFAULT_BOX = -3;  // "Automatic"

struct ColourTableEntry {
  COLORREF crColour;
  const wchar_t* szName;
};

class PANELKIT_API CColourPicker : public CButton {
  DECLARE_DYNCREATE(CColourPicker)

 public:
  CColourPicker();
  virtual ~CColourPicker();

  // The colour of the selection mode: the text colour in COLOUR_MODE_TEXT,
  // else the background colour.
  COLORREF GetColour();
  void SetColour(COLORREF crColour);
  COLORREF GetBkColour();
  void SetBkColour(COLORREF crColourBk);
  COLORREF GetTextColour();
  void SetTextColour(COLORREF crColourText);

  // With track selection the button shows the highlighted colour while the popup is open.
  void SetTrackSelection(BOOL bTracking = TRUE);
  BOOL GetTrackSelection();
  void SetSelectionMode(UINT nMode);
  UINT GetSelectionMode();

  // The texts of the popup's boxes; NULL or "" leaves the box out.
  void SetDefaultText(LPCTSTR szDefaultText);
  void SetCustomText(LPCTSTR szCustomText);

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
  // The button's behaviour (colours, mode, the messages) and what it asks of the window.
  class Bridge;

  void SetWindowSize();

  std::unique_ptr<Bridge> m_pBridge;
  CRect m_ArrowRect;
  CString m_strDefaultText;
  CString m_strCustomText;
};

// Dialog data exchange of a picker's colour (GetColour / SetColour): control
// nIDC must be a CColourPicker (DDX_Control it first); any other control
// fails the exchange.
PANELKIT_API void AFXAPI DDX_ColourPicker(CDataExchange* pDX, int nIDC, COLORREF& crColour);

class PANELKIT_API CColourPopup : public CPickerPopup {
 public:
  CColourPopup();
  CColourPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCTSTR szDefaultText = NULL,
               LPCTSTR szCustomText = NULL);
  virtual ~CColourPopup();

  // Creates the popup window at p (screen coordinates), opening on crColour
  // and reporting to pParentWnd. The popup deletes itself when it closes.
  BOOL Create(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCTSTR szDefaultText = NULL,
              LPCTSTR szCustomText = NULL);

  static COLORREF GetColour(int nIndex);
  static LPCTSTR GetColourName(int nIndex);

  virtual BOOL PreTranslateMessage(MSG* pMsg);

  // The 40 colours, row-major in 5 rows of 8; the names are the cells' tooltips.
  static const ColourTableEntry m_crColours[40];

 protected:
  void Initialise();
  int GetIndex(int row, int col) const;
  int GetRow(int nIndex) const;
  int GetColumn(int nIndex) const;
  BOOL GetCellRect(int nIndex, CRect& rect) const;
  void FindCellFromColour(COLORREF crColour);
  void ChangeSelection(int nIndex);
  void EndSelection(int nMessage);
  virtual void DrawPopup(CDC* pDC);
  void DrawCell(CDC* pDC, int nIndex);
  void DrawBoxText(CDC* pDC, const CRect& rect, const CString& text);
  void CreateToolTips();
  void SetWindowSize();

  // The mouse, keys, focus and painting are CPickerPopup's; the palette is the colour popup's own.
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  DECLARE_MESSAGE_MAP()

 private:
  // The popup's behaviour (grid, highlight, keys, the messages) and what it asks of the window.
  class Bridge;

  std::unique_ptr<Bridge> m_pBridge;
  CString m_strDefaultText;
  CString m_strCustomText;
  CPalette m_Palette;
};
