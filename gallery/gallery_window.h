// The gallery's main window: the sections in columns, each under its title.
// With a screenshot path it shows itself, lets the sections prepare (open
// their popups), writes a BMP of itself and its popups, and closes.
#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "section.h"

class GalleryWindow : public CFrameWnd {
 public:
  explicit GalleryWindow(const CString& screenshotPath);
  BOOL CreateGallery();
  // Starts the screenshot once the window is on screen.
  void TakeScreenshotWhenShown();

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg LRESULT OnPrepareScreenshot(WPARAM, LPARAM);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

 private:
  struct Placed {
    std::unique_ptr<GallerySection> section;
    CRect titleRect;
    CRect area;
    std::unique_ptr<CStatic> title;
  };
  // Places the sections in columns; the client size they need.
  CSize Layout();

  CString m_screenshotPath;
  std::vector<Placed> m_sections;
  CStatic m_emptyNote;
  CFont m_font;
  CFont m_titleFont;
};
