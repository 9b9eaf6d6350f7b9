// CHyperLink: a static text drawn as a link. It has a link colour, a hover
// colour while the mouse is over it and a visited colour once it has been
// opened, an optional underline, focus rectangle and italic font, and the
// hand cursor. A click opens its URL (its text when no URL is set) with the
// shell, but only when the URL begins with one of the known prefixes, in
// their letter case: "www.", "http:", "mailto:", "ftp:", "ftp.", "https:",
// "news:", "gopher:", "telnet:", "url:", "file:". Anything else does nothing.
#pragma once

#include <afxwin.h>

#include <memory>

#include <panelkit/export.h>

class PANELKIT_API CHyperLink : public CStatic {
  DECLARE_DYNAMIC(CHyperLink)

 public:
  CHyperLink();
  virtual ~CHyperLink();

  // The text shown (the window text).
  void SetLinkText(LPCTSTR lpszText);
  // The address a click opens; empty means the text shown.
  void SetLinkUrl(LPCTSTR lpszUrl);
  CString GetLinkUrl() const;
  // Kept for the host; the link itself shows no tooltip.
  void SetToolTip(LPCTSTR lpszToolTip);
  CString GetToolTip() const;

  // A hover colour of 0xFFFFFFFF means the system highlight colour as it is now.
  void SetColors(COLORREF crLinkColor, COLORREF crVisitedColor, COLORREF crHoverColor = 0xFFFFFFFF);
  COLORREF GetLinkColor() const;
  COLORREF GetVisitedColor() const;
  COLORREF GetHoverColor() const;

  void UnderlineAlways(BOOL bUnderline = TRUE);
  void ShowFocusAlways(BOOL bShowFocus = TRUE);
  // Switches the window's font to (or from) its italic form.
  void ItalicAlways(BOOL bItalic = TRUE);

  // An empty URL first becomes the text shown; then whether a click would open it.
  BOOL GetAutoLaunchUrl();

  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  // Makes the static owner-drawn and notifying.
  virtual void PreSubclassWindow();
  // The shell call of a launch: the verb "open" on the URL, no parameters,
  // no directory, SW_SHOW. A host may override it to open links its own way;
  // the link is visited afterwards whatever it returns.
  virtual HINSTANCE OpenWithShell(LPCTSTR lpszVerb, LPCTSTR lpszFile, LPCTSTR lpszParameters,
                                  LPCTSTR lpszDirectory, int nShowCmd);

  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  // The link's colours, options, URL and mouse state.
  class State;

  void Repaint(BOOL bErase);

  std::unique_ptr<State> m_pState;
  CString m_strToolTip;
  HCURSOR m_hLinkCursor;
  // The italic (or upright) font made by ItalicAlways, while the window uses it.
  CFont m_font;
};
