// CHyperLink: the owner-drawn static over HyperLinkLogic. The logic keeps the
// colours, options, URL and mouse state; this class paints, tracks the mouse
// and hands a launchable URL to the shell.
#include <panelkit/hyperlink.h>

#include <shellapi.h>

#include <string>

#include "hyperlink_logic.h"
#include "mouse_tracking.h"

namespace {

// The address of a new link; IANA keeps the domain for examples.
const wchar_t kDefaultUrl[] = L"https://www.example.com/";

std::wstring TextOf(const CString& text) { return std::wstring(static_cast<LPCWSTR>(text)); }

}  // namespace

class CHyperLink::State {
 public:
  panelkit::HyperLinkLogic logic{kDefaultUrl};
};

IMPLEMENT_DYNAMIC(CHyperLink, CStatic)

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEHOVER()
  ON_WM_MOUSELEAVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CHyperLink::CHyperLink() : m_pState(new State), m_hLinkCursor(::LoadCursorW(nullptr, IDC_HAND)) {
  // Links are underlined unless the host says otherwise.
  m_pState->logic.underline = true;
}

CHyperLink::~CHyperLink() {
  // The window goes before the font it may still be using.
  if (m_hWnd != nullptr) DestroyWindow();
}

void CHyperLink::SetLinkText(LPCTSTR lpszText) { SetWindowText(lpszText != nullptr ? lpszText : L""); }

void CHyperLink::SetLinkUrl(LPCTSTR lpszUrl) { m_pState->logic.SetUrl(lpszUrl != nullptr ? lpszUrl : L""); }

CString CHyperLink::GetLinkUrl() const { return CString(m_pState->logic.Url().c_str()); }

void CHyperLink::SetToolTip(LPCTSTR lpszToolTip) {
  m_strToolTip = lpszToolTip != nullptr ? lpszToolTip : L"";
}

CString CHyperLink::GetToolTip() const { return m_strToolTip; }

void CHyperLink::SetColors(COLORREF crLinkColor, COLORREF crVisitedColor, COLORREF crHoverColor) {
  m_pState->logic.SetColours(crLinkColor, crVisitedColor, crHoverColor, ::GetSysColor(COLOR_HIGHLIGHT));
  Repaint(FALSE);
}

COLORREF CHyperLink::GetLinkColor() const { return m_pState->logic.LinkColour(); }
COLORREF CHyperLink::GetVisitedColor() const { return m_pState->logic.VisitedColour(); }
COLORREF CHyperLink::GetHoverColor() const { return m_pState->logic.HoverColour(); }

void CHyperLink::UnderlineAlways(BOOL bUnderline) {
  m_pState->logic.underline = bUnderline != FALSE;
  Repaint(TRUE);
}

void CHyperLink::ShowFocusAlways(BOOL bShowFocus) {
  m_pState->logic.showFocus = bShowFocus != FALSE;
  Repaint(TRUE);
}

void CHyperLink::ItalicAlways(BOOL bItalic) {
  if (m_hWnd == nullptr) return;
  LOGFONT logFont = {};
  CFont* current = GetFont();
  HGDIOBJ handle = current != nullptr ? current->GetSafeHandle() : ::GetStockObject(SYSTEM_FONT);
  if (::GetObjectW(handle, sizeof(logFont), &logFont) == 0) return;
  logFont.lfItalic = bItalic ? TRUE : FALSE;
  CFont font;
  if (!font.CreateFontIndirect(&logFont)) return;
  SetFont(&font, TRUE);
  // The window uses the new font now; the one made before can go.
  m_font.DeleteObject();
  m_font.Attach(font.Detach());
}

BOOL CHyperLink::GetAutoLaunchUrl() {
  CString text;
  GetWindowText(text);
  return m_pState->logic.AutoLaunchUrl(TextOf(text)) ? TRUE : FALSE;
}

void CHyperLink::PreSubclassWindow() {
  // The text kinds of static (SS_LEFT to SS_SIMPLE and the like) live in the low four bits.
  const DWORD kTextTypeBits = 0x0F;
  ModifyStyle(kTextTypeBits, SS_OWNERDRAW | SS_NOTIFY);
  CStatic::PreSubclassWindow();
}

void CHyperLink::Repaint(BOOL bErase) {
  if (::IsWindow(m_hWnd)) Invalidate(bErase);
}

void CHyperLink::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect rect = lpDrawItemStruct->rcItem;
  const panelkit::HyperLinkLogic& logic = m_pState->logic;

  // The background a plain static would have: what the parent hands out.
  HBRUSH background = reinterpret_cast<HBRUSH>(GetParent()->SendMessage(
      WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), reinterpret_cast<LPARAM>(m_hWnd)));
  ::FillRect(pDC->GetSafeHdc(), rect, background != nullptr ? background : ::GetSysColorBrush(COLOR_3DFACE));

  CFont* pFont = GetFont();
  CFont* pOldFont = pFont != nullptr ? pDC->SelectObject(pFont) : nullptr;
  const COLORREF colour = logic.TextColour();
  pDC->SetTextColor(colour);
  pDC->SetBkMode(TRANSPARENT);
  CPen pen(PS_SOLID, 1, colour);
  CPen* pOldPen = pDC->SelectObject(&pen);

  CString text;
  GetWindowText(text);
  pDC->ExtTextOut(rect.left, rect.top, ETO_CLIPPED, rect, text, text.GetLength(), nullptr);
  if (logic.underline) {
    // Inside the rectangle, where it shows (the row below the text may lie outside).
    const CSize extent = pDC->GetTextExtent(text, text.GetLength());
    const panelkit::UnderlineRow row =
        panelkit::UnderlineIn(rect.left, rect.top, rect.right, rect.bottom, extent.cx, extent.cy);
    if (row.right > row.left) {
      pDC->MoveTo(row.left, row.y);
      pDC->LineTo(row.right, row.y);
    }
  }
  if (logic.showFocus) pDC->DrawFocusRect(rect);

  pDC->SelectObject(pOldPen);
  if (pOldFont != nullptr) pDC->SelectObject(pOldFont);
}

HINSTANCE CHyperLink::OpenWithShell(LPCTSTR lpszVerb, LPCTSTR lpszFile, LPCTSTR lpszParameters,
                                    LPCTSTR lpszDirectory, int nShowCmd) {
  return ::ShellExecuteW(nullptr, lpszVerb, lpszFile, lpszParameters, lpszDirectory, nShowCmd);
}

void CHyperLink::OnMouseMove(UINT nFlags, CPoint point) {
  ::ShowCursor(FALSE);
  ::SetCursor(m_hLinkCursor);
  ::ShowCursor(TRUE);
  panelkit::StartMouseTracking(m_hWnd, m_pState->logic.mouse);
  CStatic::OnMouseMove(nFlags, point);
}

BOOL CHyperLink::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // The hand from the first moment: the class's arrow would flash between moves.
  if (nHitTest == HTCLIENT) {
    ::SetCursor(m_hLinkCursor);
    return TRUE;
  }
  return CStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CHyperLink::OnMouseHover(UINT, CPoint) {
  m_pState->logic.mouse.OnHover();
  Repaint(FALSE);
}

void CHyperLink::OnMouseLeave() {
  m_pState->logic.mouse.OnLeave();
  Repaint(FALSE);
}

void CHyperLink::OnLButtonDown(UINT nFlags, CPoint point) {
  CString text;
  GetWindowText(text);
  if (m_pState->logic.OnClick(TextOf(text))) {
    OpenWithShell(L"open", m_pState->logic.Url().c_str(), nullptr, nullptr, SW_SHOW);
    Repaint(FALSE);
  }
  CStatic::OnLButtonDown(nFlags, point);
}
