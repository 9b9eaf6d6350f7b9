// The gallery window: layout, creation of the sections and the screenshot.
#include "gallery_window.h"

#include <algorithm>

#include "window_capture.h"

namespace {

const UINT kPrepareScreenshot = WM_APP + 1;
const UINT_PTR kScreenshotTimer = 1;
// Time for popups to open and paint before the screenshot.
const UINT kSettleMilliseconds = 500;
const int kMargin = 12;
const int kTitleHeight = 20;
// Columns are as tall as the screen allows (the window sits below its caption
// bar near the top), so that the sections fit the screen's width.
const int kMinColumnHeight = 560;
const int kScreenRoom = 120;
const UINT kIdsPerSection = 100;

}  // namespace

BEGIN_MESSAGE_MAP(GalleryWindow, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_TIMER()
  ON_MESSAGE(kPrepareScreenshot, &GalleryWindow::OnPrepareScreenshot)
END_MESSAGE_MAP()

GalleryWindow::GalleryWindow(const CString& screenshotPath) : m_screenshotPath(screenshotPath) {
  for (std::unique_ptr<GallerySection>& section : MakeGallerySections()) {
    Placed placed;
    placed.section = std::move(section);
    m_sections.push_back(std::move(placed));
  }
}

CSize GalleryWindow::Layout() {
  int x = kMargin;
  int y = kMargin;
  int columnWidth = 0;
  int height = 0;
  const int columnHeight = std::max(kMinColumnHeight, ::GetSystemMetrics(SM_CYSCREEN) - kScreenRoom);
  for (Placed& placed : m_sections) {
    CSize size = placed.section->Size();
    if (y > kMargin && y + kTitleHeight + size.cy > columnHeight) {
      x += columnWidth + 2 * kMargin;
      y = kMargin;
      columnWidth = 0;
    }
    placed.titleRect = CRect(x, y, x + size.cx, y + kTitleHeight);
    placed.area = CRect(CPoint(x, y + kTitleHeight), size);
    y = placed.area.bottom + 2 * kMargin;
    if (size.cx > columnWidth) columnWidth = size.cx;
    if (placed.area.bottom > height) height = placed.area.bottom;
  }
  if (m_sections.empty()) return CSize(320, 80);
  return CSize(x + columnWidth + kMargin, height + kMargin);
}

BOOL GalleryWindow::PreCreateWindow(CREATESTRUCT& cs) {
  cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  return CFrameWnd::PreCreateWindow(cs);
}

BOOL GalleryWindow::CreateGallery() {
  CSize client = Layout();
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  CRect frame(CPoint(40, 40), client);
  ::AdjustWindowRectEx(&frame, style, FALSE, 0);
  // A wide gallery moves left rather than past the screen's edge, where nothing can be seen or captured.
  const int overhang = frame.right - ::GetSystemMetrics(SM_CXSCREEN);
  if (overhang > 0) frame.OffsetRect(-std::min(overhang, static_cast<int>(frame.left)), 0);
  return Create(nullptr, L"Panelkit gallery", style, frame);
}

int GalleryWindow::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  m_font.CreateFontIndirect(&metrics.lfMessageFont);
  metrics.lfMessageFont.lfWeight = FW_BOLD;
  m_titleFont.CreateFontIndirect(&metrics.lfMessageFont);

  UINT firstId = 1000;
  for (Placed& placed : m_sections) {
    placed.title = std::make_unique<CStatic>();
    placed.title->Create(placed.section->Title(), WS_CHILD | WS_VISIBLE | SS_LEFT, placed.titleRect, this);
    placed.title->SetFont(&m_titleFont);
    placed.section->Create(this, placed.area, firstId);
    firstId += kIdsPerSection;
  }
  if (m_sections.empty()) {
    m_emptyNote.Create(L"No Panelkit controls are built yet.", WS_CHILD | WS_VISIBLE | SS_CENTER,
                       CRect(kMargin, 30, 320 - kMargin, 60), this);
    m_emptyNote.SetFont(&m_font);
  }
  // The controls speak in the message font unless a section chose another.
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetNextWindow()) {
    if (child->GetFont() == nullptr) child->SetFont(&m_font);
  }
  return 0;
}

void GalleryWindow::TakeScreenshotWhenShown() { PostMessage(kPrepareScreenshot); }

LRESULT GalleryWindow::OnPrepareScreenshot(WPARAM, LPARAM) {
  UpdateWindow();
  for (Placed& placed : m_sections) placed.section->PrepareScreenshot();
  SetTimer(kScreenshotTimer, kSettleMilliseconds);
  return 0;
}

void GalleryWindow::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kScreenshotTimer) {
    CFrameWnd::OnTimer(nIDEvent);
    return;
  }
  KillTimer(kScreenshotTimer);
  panelkit::testing::WindowImage image = panelkit::testing::WindowImage::OfWindowAndPopups(m_hWnd);
  bool saved = image.SaveBmp(m_screenshotPath);
  DestroyWindow();  // this object is gone now (frames delete themselves)
  ::PostQuitMessage(saved ? 0 : 1);
}
