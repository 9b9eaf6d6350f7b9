#include "picker_window_support.h"

namespace panelkit {

EdgeMetrics PickerEdgeMetrics() {
  EdgeMetrics m;
  m.cxEdge = ::GetSystemMetrics(SM_CXEDGE);
  m.cyEdge = ::GetSystemMetrics(SM_CYEDGE);
  m.cxHThumb = ::GetSystemMetrics(SM_CXHTHUMB);
  m.cyVThumb = ::GetSystemMetrics(SM_CYVTHUMB);
  return m;
}

Size ScreenSize() { return Size{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

BOOL CreateMessageFont(CFont& font) {
  NONCLIENTMETRICS ncm;
  ::ZeroMemory(&ncm, sizeof ncm);
  // The size without the padded border width of newer systems, which every
  // system accepts.
  ncm.cbSize = 500;
  if (!::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0)) return FALSE;
  return font.CreateFontIndirect(&ncm.lfMessageFont);
}

LPCTSTR PopupWindowClass() {
  return AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, 0,
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 0);
}

CRect FitPickerButton(CWnd& button) {
  const EdgeMetrics metrics = PickerEdgeMetrics();
  CRect rect;
  button.GetWindowRect(rect);
  CWnd* pParent = button.GetParent();
  if (pParent != NULL) pParent->ScreenToClient(rect);
  const Size size = PickerButtonSize(metrics, Size{rect.Width(), rect.Height()});
  button.MoveWindow(rect.left, rect.top, size.cx, size.cy, TRUE);

  CRect client;
  button.GetClientRect(client);
  return ToWindow(PickerArrowRect(metrics, ToLogic(client)));
}

}  // namespace panelkit
