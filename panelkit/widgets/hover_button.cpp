// CHoverButton: the owner-drawn bitmap button. It copies one image of its
// strip bitmap by the button's state, tracks the mouse for the hovered image
// and relays the mouse to its tooltip.
#include <panelkit/hover_button.h>

#include "hover_button_logic.h"
#include "mouse_tracking.h"

namespace {
// The one tool of the tooltip, over the whole button.
const UINT_PTR kToolId = 1;
}  // namespace

class CHoverButton::State {
 public:
  panelkit::MouseHoverState mouse;
};

IMPLEMENT_DYNAMIC(CHoverButton, CBitmapButton)

BEGIN_MESSAGE_MAP(CHoverButton, CBitmapButton)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEHOVER()
  ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CHoverButton::CHoverButton() : m_imageSize(0, 0), m_pState(new State) {}

CHoverButton::~CHoverButton() {
  // The window goes before the tooltip and the bitmap it uses.
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CHoverButton::LoadBitmap(UINT nBitmapId) {
  // The old strip goes first, because a CBitmap that still holds a handle cannot take another; the
  // size is zeroed with it, so a failed load leaves neither image nor size.
  m_strip.DeleteObject();
  m_imageSize = CSize(0, 0);
  BITMAP info = {};
  if (!m_strip.LoadBitmap(nBitmapId) || !m_strip.GetBitmap(&info)) {
    m_strip.DeleteObject();
    return FALSE;
  }
  // A 90 by 20 strip gives a 30 by 20 button.
  const panelkit::ImageSize image = panelkit::ImageOfStrip(info.bmWidth, info.bmHeight);
  m_imageSize = CSize(image.width, image.height);
  if (m_hWnd != nullptr) {
    SetWindowPos(nullptr, 0, 0, image.width, image.height, SWP_NOMOVE | SWP_NOOWNERZORDER);
    Invalidate(FALSE);
  }
  return TRUE;
}

void CHoverButton::InitToolTip() {
  if (m_ToolTip.m_hWnd != nullptr) return;
  // Stays inactive until SetToolTipText has added the tool and its text.
  if (m_ToolTip.Create(this, 0)) m_ToolTip.Activate(FALSE);
}

void CHoverButton::SetToolTipText(LPCTSTR lpszText, BOOL bActivate) {
  if (lpszText == nullptr || m_hWnd == nullptr) return;
  InitToolTip();
  if (m_ToolTip.m_hWnd == nullptr) return;
  // The tool is added once; later calls only replace its text, so kToolId stays unique in the
  // tooltip.
  if (m_ToolTip.GetToolCount() == 0) {
    CRect client;
    GetClientRect(client);
    m_ToolTip.AddTool(this, lpszText, client, kToolId);
  }
  m_ToolTip.UpdateTipText(lpszText, this, kToolId);
  m_ToolTip.Activate(bActivate);
}

void CHoverButton::SetToolTipText(UINT nTextId, BOOL bActivate) {
  CString text;
  // A missing or empty string resource leaves the present tooltip as it was.
  if (text.LoadString(nTextId) && !text.IsEmpty()) SetToolTipText(static_cast<LPCTSTR>(text), bActivate);
}

void CHoverButton::ActivateTooltip(BOOL bActivate) {
  if (m_ToolTip.m_hWnd != nullptr && m_ToolTip.GetToolCount() > 0) m_ToolTip.Activate(bActivate);
}

BOOL CHoverButton::PreTranslateMessage(MSG* pMsg) {
  // Creates the tooltip with the first message if no text was set before, since relaying needs its
  // window.
  InitToolTip();
  if (m_ToolTip.m_hWnd != nullptr && panelkit::RelaysToTooltip(pMsg->message)) m_ToolTip.RelayEvent(pMsg);
  return CBitmapButton::PreTranslateMessage(pMsg);
}

void CHoverButton::PreSubclassWindow() {
  // Only an owner-drawn button is asked to paint through DrawItem.
  ModifyStyle(BS_ICON | BS_BITMAP, BS_OWNERDRAW);
  CBitmapButton::PreSubclassWindow();
}

void CHoverButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (m_strip.GetSafeHandle() == nullptr) return;
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  CDC memory;
  if (!memory.CreateCompatibleDC(pDC)) return;
  CBitmap* pOld = memory.SelectObject(&m_strip);
  const panelkit::HoverImage image =
      panelkit::ImageFor((lpDrawItemStruct->itemState & ODS_SELECTED) != 0, m_pState->mouse.IsHovered());
  // With images 30 wide, normal copies from x 0, pressed from 30 and hovered from 60.
  pDC->BitBlt(0, 0, m_imageSize.cx, m_imageSize.cy, &memory, panelkit::StripOffset(image, m_imageSize.cx), 0,
              SRCCOPY);
  // m_strip must leave the memory DC before that is destroyed, since a bitmap can be selected into
  // only one DC at a time and cannot be deleted while selected.
  memory.SelectObject(pOld);
}

void CHoverButton::OnMouseMove(UINT nFlags, CPoint point) {
  // Asks the platform on the first move after a leave, and again on later moves if it refused.
  panelkit::StartMouseTracking(m_hWnd, m_pState->mouse);
  CBitmapButton::OnMouseMove(nFlags, point);
}

void CHoverButton::OnMouseHover(UINT, CPoint) {
  m_pState->mouse.OnHover();
  Invalidate(FALSE);
}

void CHoverButton::OnMouseLeave() {
  m_pState->mouse.OnLeave();
  Invalidate(FALSE);
}
