// CDialog: creation from templates, the modal loop and keyboard navigation.
#include "wnd_internals.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
  ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

namespace {

// The dialog procedure the dialog manager requires. Every message reaches the
// CDialog first; what it passes on gets the dialog manager's defaults.
INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

CDialog::CDialog()
    : m_lpszTemplateName(nullptr), m_lpDialogTemplate(nullptr), m_hDialogTemplate(nullptr), m_nIDHelp(0),
      m_pParentWnd(nullptr), m_nModalResult(-1), m_bContinueModal(FALSE) {}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog() {
  m_lpszTemplateName = MAKEINTRESOURCEW(nIDTemplate);
  m_nIDHelp = nIDTemplate;
  m_pParentWnd = pParentWnd;
}

CDialog::CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd) : CDialog() {
  m_lpszTemplateName = lpszTemplateName;
  m_pParentWnd = pParentWnd;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) {
    m_nIDHelp = LOWORD(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
  }
  m_pParentWnd = pParentWnd;
  return CreateFromTemplate(lpszTemplateName, pParentWnd);
}

BOOL CDialog::CreateFromTemplate(LPCWSTR lpszTemplateName, CWnd* pParentWnd) {
  if (lpszTemplateName == nullptr) return FALSE;
  HINSTANCE module = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
  HRSRC resource = ::FindResourceW(module, lpszTemplateName, RT_DIALOG);
  if (resource == nullptr) return FALSE;
  HGLOBAL loaded = ::LoadResource(module, resource);
  LPCDLGTEMPLATE dialogTemplate =
      loaded != nullptr ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
  if (dialogTemplate == nullptr) return FALSE;
  return CreateIndirect(dialogTemplate, pParentWnd, module);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
  if (m_hWnd != nullptr || lpDialogTemplate == nullptr) return FALSE;
  if (m_pParentWnd == nullptr) m_pParentWnd = pParentWnd;
  pf::EnsureCommonControls();
  pf::HookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParamW(hInst != nullptr ? hInst : AfxGetInstanceHandle(),
                                           lpDialogTemplate, pParentWnd->GetSafeHwnd(), DialogProc, 0);
  if (!pf::UnhookWindowCreate()) pf::WndInternals::CallPostNcDestroy(this);
  return hWnd != nullptr;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void*) {
  if (lpDialogTemplate == nullptr) return FALSE;
  m_lpDialogTemplate = lpDialogTemplate;
  m_hDialogTemplate = nullptr;
  if (pParentWnd != nullptr) m_pParentWnd = pParentWnd;
  return TRUE;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd) {
  if (hDialogTemplate == nullptr) return FALSE;
  m_hDialogTemplate = hDialogTemplate;
  m_lpDialogTemplate = nullptr;
  if (pParentWnd != nullptr) m_pParentWnd = pParentWnd;
  return TRUE;
}

BOOL CDialog::CreateModalWindow(CWnd* pOwner) {
  if (m_lpDialogTemplate != nullptr) return CreateIndirect(m_lpDialogTemplate, pOwner);
  if (m_hDialogTemplate != nullptr) {
    LPCDLGTEMPLATE locked = static_cast<LPCDLGTEMPLATE>(::GlobalLock(m_hDialogTemplate));
    BOOL created = locked != nullptr && CreateIndirect(locked, pOwner);
    if (locked != nullptr) ::GlobalUnlock(m_hDialogTemplate);
    return created;
  }
  return CreateFromTemplate(m_lpszTemplateName, pOwner);
}

// After OnInitDialog, a top-level dialog that it left where the system put
// it is centred on its owner (on the work area without one), as MFC
// applications expect of every dialog; one it moved stays there.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  CRect before;
  ::GetWindowRect(m_hWnd, &before);
  BOOL result = OnInitDialog();
  if (m_hWnd != nullptr && !(GetStyle() & WS_CHILD)) {
    CRect after;
    ::GetWindowRect(m_hWnd, &after);
    if (after.TopLeft() == before.TopLeft()) CenterWindow();
  }
  return result;
}

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;  // the dialog manager gives the first control the focus
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CDialog::DoModal() {
  CWnd* safeOwner = CWnd::GetSafeOwner(m_pParentWnd);
  HWND ownerWindow = safeOwner != nullptr ? safeOwner->m_hWnd : nullptr;
  // The owner is disabled while the dialog runs, as the system's modal dialogs do.
  bool reenableOwner = ownerWindow != nullptr && ::IsWindowEnabled(ownerWindow);
  if (reenableOwner) ::EnableWindow(ownerWindow, FALSE);
  m_nModalResult = -1;
  // Modal from before the creation, so that an EndDialog in OnInitDialog
  // ends the dialog before its loop starts.
  m_bContinueModal = TRUE;
  CWnd* owner = CWnd::FromHandle(ownerWindow);
  if (CreateModalWindow(owner) && m_bContinueModal) RunModalLoop();
  m_bContinueModal = FALSE;
  INT_PTR result = m_nModalResult;
  if (m_hWnd != nullptr) {
    // Hide before the owner is enabled again, so that activation goes back to it.
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  }
  if (reenableOwner) ::EnableWindow(ownerWindow, TRUE);
  if (ownerWindow != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(ownerWindow);
  if (m_hWnd != nullptr) DestroyWindow();
  return result;
}

int CDialog::RunModalLoop() {
  HWND hWnd = m_hWnd;
  m_bContinueModal = TRUE;
  if (!(GetStyle() & WS_VISIBLE)) ShowWindow(SW_SHOWNORMAL);
  while (m_bContinueModal && ::IsWindow(hWnd)) {
    if (!AfxPumpMessage()) {
      m_nModalResult = -1;  // WM_QUIT, which is passed on to the outer loop
      break;
    }
  }
  m_bContinueModal = FALSE;
  return m_nModalResult;
}

void CDialog::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_bContinueModal) {
    m_bContinueModal = FALSE;
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the loop's GetMessage
  }
}

void CDialog::EndDialog(int nResult) {
  if (m_bContinueModal) EndModalLoop(nResult);
  if (m_hWnd != nullptr) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Only commands (not notifications, not system commands) go on.
  if (nCode != CN_COMMAND || nID >= 0xF000) return FALSE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (m_hWnd != nullptr && pWndCtrl != nullptr) {
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
  }
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
  // No dialog keys while the frame waits for a context-help click.
  CFrameWnd* frame = GetTopLevelFrame();
  if (frame != nullptr && frame->m_bHelpMode) return FALSE;
  // The frames around the dialog see the message before the dialog manager
  // can take it (their accelerators).
  for (frame = GetParentFrame(); frame != nullptr; frame = frame->GetParentFrame()) {
    if (frame->PreTranslateMessage(pMsg)) return TRUE;
  }
  return PreTranslateInput(pMsg);
}

BOOL CDialog::PreTranslateInput(MSG* pMsg) {
  bool keyboard = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
  bool mouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
  if (!keyboard && !mouse) return FALSE;
  if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
  // A dialog that is a control of the dialog around it (DS_CONTROL) leaves
  // the keys to that dialog, which sees them next and whose dialog manager
  // moves through this one's controls as through its own.
  if ((GetStyle() & (WS_CHILD | DS_CONTROL)) == (WS_CHILD | DS_CONTROL)) {
    CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CDialog))) return FALSE;
  }
  return ::IsDialogMessageW(m_hWnd, pMsg);
}
