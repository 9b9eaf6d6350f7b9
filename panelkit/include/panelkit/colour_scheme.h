// CColorScheme: an owner-drawn drop-down list of colour schemes. Each of its
// 43 items is one row of Panelkit's scheme bitmap (bitmap 234, 256 x 43),
// drawn stretched across the item; the host reads the chosen scheme as 256
// colours, for example to colour a legend or a graded map.
//
// Create it with CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED (a dialog template
// too): the list draws its items itself. Creating or subclassing the control
// fills the list, once for each window it gets.
//
// The scheme's colours have top byte 0xFF: draw them with
// PanelkitGdiColour(c) (<panelkit/gdi_colour.h>), never with the word itself,
// which GDI takes for palette flags and Wine draws as black.
#pragma once

#include <afxwin.h>
#include <panelkit/export.h>
#include <panelkit/gdi_colour.h>

class PANELKIT_API CColorScheme : public CComboBox {
  DECLARE_DYNAMIC(CColorScheme)

 public:
  CColorScheme();
  virtual ~CColorScheme();

  // Fills colours[0 .. 255] (room for the ramp length, 256) with the selected
  // scheme, left to right, each with top byte 0xFF (red in the low byte;
  // PanelkitGdiColour for drawing).
  // FALSE, leaving colours alone, while nothing is selected.
  BOOL GetColorScheme(COLORREF* colours);

  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  virtual void PreSubclassWindow();

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg BOOL OnCbnCloseup();
  DECLARE_MESSAGE_MAP()

 private:
  // Loads the bitmap and fills the list, once per control.
  void InitSchemes();

  bool m_bInitialised;
  int m_nRampLength;
  int m_nSchemeCount;
  CBitmap m_Bitmap;
};
