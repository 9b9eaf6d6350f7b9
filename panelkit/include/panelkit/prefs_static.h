// CPrefsStatic: a static control that paints itself as a caption bar. A
// horizontal gradient runs from black on the left to the button-face colour
// on the right; a fixed "logo" text sits embossed at the right end and the
// window text on the left.
//
// The gradient and the logo text are drawn once, into a bitmap the size of
// the client area at the first erase; a later resize or a later
// SetConstantText does not renew it. Set the public fields and the logo text
// before the control is first painted.
#pragma once

#include <afxwin.h>

#include <panelkit/export.h>

class PANELKIT_API CPrefsStatic : public CStatic {
  DECLARE_DYNAMIC(CPrefsStatic)

 public:
  CPrefsStatic();
  virtual ~CPrefsStatic();

  // The window text's font; with an empty name the parent window's font is used.
  CString m_csFontName;
  int m_fontSize;    // the height passed to the font's creation, 12 at first
  int m_fontWeight;  // 400 at first
  COLORREF m_textClr;  // the window text's colour, the button-face colour at first

  // The text drawn embossed at the right end of the bar.
  void SetConstantText(LPCTSTR pText) { m_csConstantText = pText != NULL ? pText : _T(""); }
  // Draws the gradient and the logo text into the caption bitmap, once.
  void MakeCaptionBitmap();

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CFont m_textFont;
  CFont m_captionFont;
  CBitmap m_bm;
  CString m_csConstantText;
};
