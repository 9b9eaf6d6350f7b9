// panelkit-gallery: every Panelkit control in one window, for a look by hand.
//
//   panelkit-gallery.exe                      shows the window until it is closed
//   panelkit-gallery.exe --screenshot FILE    writes a BMP of the window (with
//                                             its open popups) to FILE and exits
//
// Exit codes: 0 done, 1 the screenshot could not be written, 2 bad arguments.
#include <afxwin.h>
#include <shellapi.h>

#include "gallery_window.h"

namespace {

class GalleryApp : public CWinApp {
 public:
  GalleryApp() : CWinApp(L"Panelkit gallery") {}
  BOOL InitInstance() override;
  int ExitInstance() override { return m_badArguments ? 2 : CWinApp::ExitInstance(); }

 private:
  bool m_badArguments = false;
};

GalleryApp theApp;

BOOL GalleryApp::InitInstance() {
  int count = 0;
  LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  CString screenshot;
  for (int i = 1; i < count; ++i) {
    if (lstrcmpW(arguments[i], L"--screenshot") == 0 && i + 1 < count) {
      screenshot = arguments[++i];
    } else {
      m_badArguments = true;
    }
  }
  ::LocalFree(arguments);
  if (m_badArguments) return FALSE;

  GalleryWindow* window = new GalleryWindow(screenshot);
  if (!window->CreateGallery()) return FALSE;  // a failed frame deletes itself
  m_pMainWnd = window;
  window->ShowWindow(screenshot.IsEmpty() ? m_nCmdShow : SW_SHOWNORMAL);
  window->UpdateWindow();
  if (!screenshot.IsEmpty()) window->TakeScreenshotWhenShown();
  return TRUE;
}

}  // namespace
