// CSettingsDialog: the pages' windows, the tree control and the buttons over
// the page bookkeeping of settings_page_tree.h.
#include <panelkit/settings_dialog.h>

#include <prsht.h>

#include <string>
#include <vector>

#include "own_module.h"
#include "resource.h"
#include "settings_page_tree.h"

// Shows registered settings pages one at a time in a frame area, picked through a tree. Pages are
// recorded before the window exists; initialisation turns the records into tree items that carry
// the record's address, and selection changes, text requests and help find their page through that
// address. A page's window is made when it is first shown. With a parent given, OK and Cancel only
// post WM_SETTINGS_BUTTON to it and leave the dialog open; without one they close the dialog.
static_assert(ID_SETTINGS_APPLY == IDC_SETTINGS_APPLY, "the posted Apply code is the Apply button's ID");

namespace {

// TreeItem points to const void, so the const is cast away; TVI_ROOT and null pass through
// unchanged.
HTREEITEM ToHandle(panelkit::TreeItem item) { return static_cast<HTREEITEM>(const_cast<void*>(item)); }

// A page object can exist without a window, before its first showing or after its window is
// destroyed, so both are checked.
bool HasWindow(const CWnd* pWnd) { return pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()); }

// Views and frames delete themselves once their window is gone.
bool DeletesItselfWithItsWindow(const CWnd* pWnd) {
  return pWnd->IsKindOf(RUNTIME_CLASS(CView)) || pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd));
}

}  // namespace

// The tree control as the page bookkeeping sees it.
class CSettingsDialog::Bridge : public panelkit::SettingsTreeView {
 public:
  // pages is declared before m_tree and is built first; it only stores the reference to this
  // object, so the tree is not reached too early.
  explicit Bridge(CTreeCtrl& tree) : pages(*this), m_tree(tree) {}

  panelkit::TreeItem Root() const override { return TVI_ROOT; }
  panelkit::TreeItem InsertLast(panelkit::TreeItem parent, const void* data) override {
    TVINSERTSTRUCTW insert = {};
    insert.hParent = ToHandle(parent);
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = LPSTR_TEXTCALLBACKW;  // asked for through TVN_GETDISPINFO
    // Notifications and GetItemData hand this address back, so the record must outlive the item.
    insert.item.lParam = reinterpret_cast<LPARAM>(data);
    return m_tree.InsertItem(&insert);
  }
  panelkit::TreeItem FirstChild(panelkit::TreeItem item) const override {
    // TVI_ROOT is a marker and no real item, so its first child is asked for as the root item.
    return item == TVI_ROOT ? m_tree.GetRootItem() : m_tree.GetChildItem(ToHandle(item));
  }
  panelkit::TreeItem NextSibling(panelkit::TreeItem item) const override {
    return m_tree.GetNextSiblingItem(ToHandle(item));
  }
  panelkit::TreeItem Parent(panelkit::TreeItem item) const override {
    return m_tree.GetParentItem(ToHandle(item));
  }
  // The items have callback text, so this makes the control ask the dialog, which answers with the
  // record's csCaption.
  std::wstring Text(panelkit::TreeItem item) const override {
    return m_tree.GetItemText(ToHandle(item)).GetString();
  }
  void Expand(panelkit::TreeItem item) override { m_tree.Expand(ToHandle(item), TVE_EXPAND); }
  void EnsureSelectionVisible() override {
    HTREEITEM selected = m_tree.GetSelectedItem();
    if (selected != NULL) m_tree.EnsureVisible(selected);
  }

  panelkit::SettingsPageTree pages;

 private:
  CTreeCtrl& m_tree;
};

IMPLEMENT_DYNAMIC(CSettingsDialog, CDialog)

BEGIN_MESSAGE_MAP(CSettingsDialog, CDialog)
  ON_NOTIFY(TVN_GETDISPINFOW, IDC_SETTINGS_TREE, &CSettingsDialog::OnGetDispInfoTreeCtrl)
  ON_NOTIFY(TVN_SELCHANGEDW, IDC_SETTINGS_TREE, &CSettingsDialog::OnTreeSelChanged)
  ON_BN_CLICKED(IDC_SETTINGS_HELP, &CSettingsDialog::OnPreferenceHelp)
  ON_BN_CLICKED(IDC_SETTINGS_APPLY, &CSettingsDialog::OnApply)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CSettingsDialog::CSettingsDialog(CWnd* pParent)
    : CDialog(IDD_SETTINGS_DIALOG, pParent), m_pParent(pParent), m_bModal(FALSE),
      m_pBridge(new Bridge(m_PageTree)) {
  m_frameRect.SetRectEmpty();
  // The template is always panelkit.dll's own: through the resource chain a
  // host's dialog 129 would be found first.
  InitModalIndirect(panelkit::PanelkitDialogTemplate(IDD_SETTINGS_DIALOG), pParent);
}

CSettingsDialog::~CSettingsDialog() {
  // While the pages' records still exist: the tree asks for texts as it goes.
  if (m_hWnd != NULL) DestroyWindow();
  // The dialog pages were made by AddPage, shown or not; their members stay
  // readable until now (after DoModal returned, say). A view that never had
  // a window had no chance to delete itself.
  for (INT_PTR i = 0; i < m_pages.GetSize(); ++i) {
    _PageInfo* pInfo = m_pages[i];
    const bool neverDeletedItself = pInfo->pWnd != NULL && DeletesItselfWithItsWindow(pInfo->pWnd);
    if (!pInfo->bViewClass || neverDeletedItself) delete pInfo->pWnd;
    delete pInfo;
  }
  m_pages.RemoveAll();
}

CWnd* CSettingsDialog::AddPage(CRuntimeClass* pWndClass, LPCTSTR pCaption, UINT nID, CWnd* pDlgParent) {
  return Register(pWndClass, pCaption, nID, pDlgParent, NULL);
}

CWnd* CSettingsDialog::AddPage(CRuntimeClass* pWndClass, LPCTSTR pCaption, UINT nID, LPCTSTR pDlgParent) {
  return Register(pWndClass, pCaption, nID, NULL, pDlgParent);
}

CWnd* CSettingsDialog::Register(CRuntimeClass* pWndClass, LPCTSTR pCaption, UINT nID, CWnd* pDlgParent,
                                LPCTSTR pParentCaption) {
  // Tree items are made once, in OnInitDialog, so a page added while the window exists would never
  // get one.
  if (m_hWnd != NULL) return NULL;
  CWnd* pWnd = NULL;
  if (pWndClass != NULL) {
    CObject* pObject = pWndClass->CreateObject();
    pWnd = DYNAMIC_DOWNCAST(CWnd, pObject);
    if (pWnd == NULL) delete pObject;  // not a window: the page goes in without one
  }
  _PageInfo* pInfo = new _PageInfo;
  // Only dialog pages get FALSE, which makes this class delete the object itself; views, other
  // windows and pages without an object get TRUE.
  pInfo->bViewClass = pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CDialog)) ? FALSE : TRUE;
  pInfo->nID = nID;
  pInfo->pWnd = pWnd;
  pInfo->pWndParent = pDlgParent;
  pInfo->csCaption = pCaption != NULL ? pCaption : _T("");
  pInfo->csParentCaption = pParentCaption != NULL ? pParentCaption : _T("");
  m_pages.Add(pInfo);
  return pWnd;
}

BOOL CSettingsDialog::Create(CWnd* pOwner) {
  m_bModal = FALSE;
  return CDialog::CreateIndirect(panelkit::PanelkitDialogTemplate(IDD_SETTINGS_DIALOG), pOwner,
                                 panelkit::PanelkitModule());
}

INT_PTR CSettingsDialog::DoModal() {
  m_bModal = TRUE;
  const INT_PTR result = CDialog::DoModal();
  m_bModal = FALSE;
  return result;
}

void CSettingsDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SETTINGS_FRAME, m_PageFrame);
  DDX_Control(pDX, IDC_SETTINGS_TREE, m_PageTree);
  DDX_Control(pDX, IDC_SETTINGS_CAPTION, m_CaptionBarCtrl);
}

BOOL CSettingsDialog::OnInitDialog() {
  // This runs DoDataExchange, which attaches the three control members that everything below uses.
  CDialog::OnInitDialog();

  m_PageFrame.GetWindowRect(m_frameRect);
  ScreenToClient(m_frameRect);
  // Leaves the frame's edge uncovered: a span of 10 to 210 becomes 12 to 208.
  m_frameRect.DeflateRect(2, 2);

  SetWindowText(m_csTitle);

  m_CaptionBarCtrl.m_textClr = ::GetSysColor(COLOR_BTNFACE);
  m_CaptionBarCtrl.m_fontWeight = FW_BOLD;
  m_CaptionBarCtrl.m_fontSize = 14;
  m_CaptionBarCtrl.m_csFontName = _T("Verdana");
  m_CaptionBarCtrl.SetConstantText(m_csLogoText);

  InitTreeCtrl();
  ExpandTree();

  // Needs the finished tree, because ShowPage also selects the page's item.
  if (m_pages.GetSize() > 0) ShowPage(m_pages[0], SW_SHOW);

  // Apply means something only to a parent that is told of it.
  if (m_pParent == NULL) {
    CWnd* pApply = GetDlgItem(IDC_SETTINGS_APPLY);
    if (pApply != NULL) pApply->EnableWindow(FALSE);
  }
  return TRUE;
}

void CSettingsDialog::InitTreeCtrl() {
  std::vector<panelkit::PageLink> links;
  links.reserve(static_cast<size_t>(m_pages.GetSize()));
  for (INT_PTR i = 0; i < m_pages.GetSize(); ++i) {
    const _PageInfo* pInfo = m_pages[i];
    links.push_back({pInfo, pInfo->pWnd, pInfo->pWndParent, pInfo->csParentCaption.GetString()});
  }
  m_pBridge->pages.Build(links);
}

HTREEITEM CSettingsDialog::FindItem(const CString& csCaption) {
  return ToHandle(m_pBridge->pages.FindItem(std::wstring(csCaption.GetString())));
}

// The result for an unknown window is TVI_ROOT, not NULL, so callers compare with TVI_ROOT.
HTREEITEM CSettingsDialog::FindItem(CWnd* pWnd) {
  return ToHandle(m_pBridge->pages.FindItem(static_cast<const void*>(pWnd)));
}

HTREEITEM CSettingsDialog::GetNextItemCOrS(HTREEITEM hItem) { return ToHandle(m_pBridge->pages.Next(hItem)); }

void CSettingsDialog::ExpandTree() { m_pBridge->pages.ExpandAll(); }

void CSettingsDialog::ExpandBranch(HTREEITEM hItem) { m_pBridge->pages.ExpandBranch(hItem); }

void CSettingsDialog::ShowPage(const _PageInfo* pInfo, UINT nShow) {
  if (pInfo == NULL) return;
  m_CaptionBarCtrl.SetWindowText(_T(""));
  CWnd* pWnd = pInfo->pWnd;
  if (pWnd != NULL) {
    if (!HasWindow(pWnd) && CreatePage(pInfo)) {
      pWnd->SetWindowPos(&m_PageTree, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
      pWnd->MoveWindow(m_frameRect, TRUE);
      if (pWnd->IsKindOf(RUNTIME_CLASS(CView))) static_cast<CView*>(pWnd)->OnInitialUpdate();
    }
    // A page whose window could not be made stays hidden; its caption still shows.
    if (HasWindow(pWnd)) pWnd->ShowWindow(nShow);
    if (nShow != SW_SHOW) return;
    if (HasWindow(pWnd)) {
      // Property-page templates come disabled (WS_DISABLED); a shown page takes input.
      pWnd->EnableWindow(TRUE);
      pWnd->SetFocus();
    }
    HTREEITEM hItem = FindItem(pWnd);
    if (hItem != TVI_ROOT) m_PageTree.SelectItem(hItem);
  } else if (nShow != SW_SHOW) {
    return;
  }
  m_CaptionBarCtrl.SetWindowText(pInfo->csCaption);
}

BOOL CSettingsDialog::CreatePage(const _PageInfo* pInfo) {
  if (pInfo == NULL || pInfo->pWnd == NULL || HasWindow(pInfo->pWnd)) return FALSE;
  CWnd* pWnd = pInfo->pWnd;
  if (pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) {
    const BOOL created = static_cast<CDialog*>(pWnd)->Create(pInfo->nID, this);
    if (created) {
      // The page is one of the settings dialog's controls: Tab moves through
      // its controls, Enter and Escape reach the settings dialog.
      pWnd->ModifyStyle(WS_CAPTION, DS_CONTROL);
      pWnd->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    }
    return created;
  }
  const BOOL created = CreateWnd(pWnd);
  if (created) pWnd->ModifyStyle(WS_BORDER | WS_THICKFRAME, 0);
  return created;
}

BOOL CSettingsDialog::CreateWnd(CWnd* pWnd, CCreateContext* pContext) {
  if (pWnd == NULL) return FALSE;
  // Declared outside the branch because pContext may point to it until Create returns.
  CCreateContext context;
  if (pContext == NULL) {
    // Views look for their frame in the context; the dialog stands in for it.
    context.m_pCurrentFrame = reinterpret_cast<CFrameWnd*>(this);
    pContext = &context;
  }
  // The rectangle is empty because ShowPage moves the window into m_frameRect afterwards.
  return pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, 0, pContext);
}

void CSettingsDialog::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const NMTREEVIEWW* pView = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  const _PageInfo* pOld = reinterpret_cast<const _PageInfo*>(pView->itemOld.lParam);
  const _PageInfo* pNew = reinterpret_cast<const _PageInfo*>(pView->itemNew.lParam);
  // The new item has no record when the selection just goes away. The old one has none at the
  // first selection, which ShowPage ignores. Hiding comes first because it clears the caption that
  // showing then sets.
  if (pNew != NULL) {
    ShowPage(pOld, SW_HIDE);
    ShowPage(pNew, SW_SHOW);
  }
  *pResult = 0;
}

void CSettingsDialog::OnGetDispInfoTreeCtrl(NMHDR* pNMHDR, LRESULT* pResult) {
  NMTVDISPINFOW* pInfo = reinterpret_cast<NMTVDISPINFOW*>(pNMHDR);
  const _PageInfo* pPage = reinterpret_cast<const _PageInfo*>(pInfo->item.lParam);
  // Copies into the control's buffer, at most cchTextMax characters including the terminating
  // zero: with 8, "Appearance" arrives as "Appeara".
  if (pPage != NULL && (pInfo->item.mask & TVIF_TEXT) && pInfo->item.pszText != NULL &&
      pInfo->item.cchTextMax > 0) {
    ::lstrcpynW(pInfo->item.pszText, pPage->csCaption, pInfo->item.cchTextMax);
  }
  *pResult = 0;
}

void CSettingsDialog::OnPreferenceHelp() {
  HTREEITEM hItem = m_PageTree.GetSelectedItem();
  if (hItem == NULL) return;
  const _PageInfo* pInfo = reinterpret_cast<const _PageInfo*>(m_PageTree.GetItemData(hItem));
  if (pInfo == NULL || !HasWindow(pInfo->pWnd)) return;
  NMHDR header;
  header.hwndFrom = m_hWnd;
  header.idFrom = IDD_SETTINGS_DIALOG;
  header.code = static_cast<UINT>(PSN_HELP);
  // Sends what a property sheet sends its page for the Help button. It must be sent, not posted,
  // because header lives on this stack frame.
  pInfo->pWnd->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

BOOL CSettingsDialog::PreTranslateMessage(MSG* pMsg) {
  // Escape does not close a modeless settings dialog; in DoModal it cancels,
  // as in any modal dialog.
  if (!m_bModal && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

BOOL CSettingsDialog::RefreshData() {
  for (INT_PTR i = 0; i < m_pages.GetSize(); ++i) {
    CWnd* pWnd = m_pages[i]->pWnd;
    // Only pages with a window have controls to read; a page never opened keeps the values its
    // members hold.
    if (HasWindow(pWnd)) pWnd->UpdateData(TRUE);
  }
  return TRUE;
}

BOOL CSettingsDialog::DestroyPages() {
  for (INT_PTR i = 0; i < m_pages.GetSize(); ++i) {
    _PageInfo* pInfo = m_pages[i];
    if (!HasWindow(pInfo->pWnd)) continue;
    CWnd* pWnd = pInfo->pWnd;
    const bool deletesItself = DeletesItselfWithItsWindow(pWnd);
    pWnd->DestroyWindow();
    // Dialog pages live on (the destructor deletes them) and get a new window
    // when shown again; other windows stay the host's.
    if (deletesItself) ForgetPageObject(pInfo);
  }
  return TRUE;
}

void CSettingsDialog::ForgetPageObject(_PageInfo* pGone) {
  // Pages nested under it by its window stay nested, by its caption.
  for (INT_PTR i = 0; i < m_pages.GetSize(); ++i) {
    _PageInfo* pInfo = m_pages[i];
    // The object is already deleted here; its address is only compared, never followed.
    if (pInfo != pGone && pInfo->pWndParent == pGone->pWnd) {
      pInfo->pWndParent = NULL;
      pInfo->csParentCaption = pGone->csCaption;
    }
  }
  // Cleared last: were it NULL during the loop, each page with a NULL pWndParent would match and
  // be nested under this caption.
  pGone->pWnd = NULL;
}

// WM_DESTROY reaches the dialog before its child windows go, so the pages' windows can still be
// destroyed in order here.
void CSettingsDialog::OnDestroy() {
  // However the dialog goes (EndDialog from a page, DestroyWindow without
  // DestroyPages), no record keeps a page that deletes itself with its window.
  DestroyPages();
  CDialog::OnDestroy();
}

bool CSettingsDialog::EndsItself() const { return m_bModal || m_pParent == NULL; }

void CSettingsDialog::OnOK() {
  RefreshData();
  if (EndsItself()) {
    DestroyPages();
    CDialog::OnOK();
  } else {
    m_pParent->PostMessage(WM_SETTINGS_BUTTON, IDOK, 0);
  }
}

// Also the close box, WM_CLOSE and, in DoModal, Escape: the dialog manager
// turns them into IDCANCEL.
void CSettingsDialog::OnCancel() {
  if (EndsItself()) {
    DestroyPages();
    CDialog::OnCancel();
  } else {
    m_pParent->PostMessage(WM_SETTINGS_BUTTON, IDCANCEL, 0);
  }
}

// Reads the pages but closes nothing; the parent tells the buttons apart by the ID in wParam.
void CSettingsDialog::OnApply() {
  RefreshData();
  if (m_pParent != NULL) m_pParent->PostMessage(WM_SETTINGS_BUTTON, IDC_SETTINGS_APPLY, 0);
}
