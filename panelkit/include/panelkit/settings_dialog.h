// CSettingsDialog: a dialog that hosts pages (dialogs or other windows,
// created from their run-time classes) and lets the user pick one from a
// tree on the left. The selected page is shown in a frame on the right, under
// a caption bar (CPrefsStatic) with the page's caption.
//
//   CSettingsDialog dlg(this);                 // modal, owned by this window
//   CGeneralPage* pGeneral = static_cast<CGeneralPage*>(
//       dlg.AddPage(RUNTIME_CLASS(CGeneralPage), _T("General"), IDD_GENERAL));
//   dlg.AddPage(RUNTIME_CLASS(CColoursPage), _T("Colours"), IDD_COLOURS, _T("General"));
//   dlg.SetTitle(_T("Options"));
//   if (dlg.DoModal() == IDOK)                 // OK takes every shown page's data
//     m_user = pGeneral->m_user;               // pages live as long as dlg
//
// Pages are registered before the dialog opens, each under an optional parent
// page (named by its window object or by its caption, in any letter case),
// which nests it in the tree; a parent must be registered before its pages.
// A page's window is created the first time the page is shown.
//
// A dialog page becomes one of the dialog's controls (DS_CONTROL,
// WS_EX_CONTROLPARENT): Tab moves through its controls, and Enter typed in
// it presses the dialog's OK, not the page's. A page is enabled when it is
// shown (property-page templates are WS_DISABLED).
//
// Modal use (DoModal, with or without a parent): OK, Cancel, Escape, the
// close box and WM_CLOSE end the dialog, as in any modal dialog; OK first
// takes the data of every page shown. The template is panelkit.dll's own
// (dialog 129), whatever resources of that ID the host has.
//
// Modeless use: construct with a parent window and call Create(). OK, Cancel
// (and the close box) and Apply then post WM_SETTINGS_BUTTON to the parent,
// which decides; to close, it calls DestroyPages() and destroys the dialog.
// Escape does nothing in a modeless dialog, also inside a page.
//
// Page objects: the dialog pages (CDialog) that AddPage made live as long as
// the dialog object and are deleted by its destructor, shown or not, so that
// their members can be read after DoModal; closing destroys only their
// windows, and a page shown again gets a new one. Other page windows are
// destroyed with the dialog; views delete themselves then, any other window
// object stays the host's (AddPage returned it).
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <memory>

#include <panelkit/export.h>
#include <panelkit/prefs_static.h>

// Posted to the parent in modeless use, lParam 0; wParam is the button:
// IDOK, IDCANCEL or ID_SETTINGS_APPLY.
constexpr UINT WM_SETTINGS_BUTTON = WM_USER + 5;
constexpr UINT ID_SETTINGS_APPLY = 4;

// One registered page.
struct _PageInfo {
  BOOL bViewClass;          // FALSE when the page is a CDialog, TRUE for any other window class
  UINT nID;                 // a dialog page's template
  CWnd* pWnd;               // the page object; NULL when registered without a class
  CWnd* pWndParent;         // the page to nest under, or NULL
  CString csCaption;        // the page's name in the tree and in the caption bar
  CString csParentCaption;  // else the caption of the page to nest under, or empty
};

class PANELKIT_API CSettingsDialog : public CDialog {
  DECLARE_DYNAMIC(CSettingsDialog)

 public:
  // pParent receives WM_SETTINGS_BUTTON in modeless use, and owns the dialog in DoModal.
  explicit CSettingsDialog(CWnd* pParent = NULL);
  virtual ~CSettingsDialog();

  // Registers a page and returns its new object (NULL without a class, or
  // once the dialog window exists, when nothing is registered).
  CWnd* AddPage(CRuntimeClass* pWndClass, LPCTSTR pCaption, UINT nID = 0, CWnd* pDlgParent = NULL);
  CWnd* AddPage(CRuntimeClass* pWndClass, LPCTSTR pCaption, UINT nID, LPCTSTR pDlgParent);

  // The dialog's caption when it opens (empty unless set).
  void SetTitle(LPCTSTR pTitle) { m_csTitle = pTitle != NULL ? pTitle : _T(""); }
  // The fixed text at the right end of the caption bar.
  void SetLogoText(LPCTSTR pText) { m_csLogoText = pText != NULL ? pText : _T(""); }

  // Modeless: creates the dialog window, owned by pOwner (by default no
  // window). Modal use goes through DoModal.
  BOOL Create(CWnd* pOwner = NULL);
  // Modal: runs until OK or Cancel, which end it whatever the parent.
  virtual INT_PTR DoModal();

  BOOL CreatePage(const _PageInfo* pInfo);
  void ShowPage(const _PageInfo* pInfo, UINT nShow = SW_SHOW);
  // Creates a page that is not a dialog as a child window of the dialog.
  virtual BOOL CreateWnd(CWnd* pWnd, CCreateContext* pContext = NULL);

  // The first item in pre-order with that caption (any letter case), else TVI_ROOT.
  HTREEITEM FindItem(const CString& csCaption);
  // The item of a page window, else TVI_ROOT.
  HTREEITEM FindItem(CWnd* pWnd);
  // The pre-order successor of an item; NULL after the last.
  HTREEITEM GetNextItemCOrS(HTREEITEM hItem);
  void ExpandTree();
  // Destroys every page window (the dialog pages' objects stay until the destructor).
  BOOL DestroyPages();

  virtual BOOL PreTranslateMessage(MSG* pMsg);

 protected:
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  void InitTreeCtrl();
  void ExpandBranch(HTREEITEM hItem);
  // Every shown page takes its controls' data.
  BOOL RefreshData();

  afx_msg void OnApply();
  afx_msg void OnPreferenceHelp();
  afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnGetDispInfoTreeCtrl(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  CTypedPtrArray<CPtrArray, _PageInfo*> m_pages;
  CRect m_frameRect;  // where pages go, in client coordinates
  CString m_csTitle;
  CString m_csLogoText;
  CWnd* m_pParent;
  BOOL m_bModal;  // inside DoModal
  CStatic m_PageFrame;
  CTreeCtrl m_PageTree;
  CPrefsStatic m_CaptionBarCtrl;

 private:
  // The page tree's bookkeeping over the tree control.
  class Bridge;

  CWnd* Register(CRuntimeClass* pWndClass, LPCTSTR pCaption, UINT nID, CWnd* pDlgParent,
                 LPCTSTR pParentCaption);
  // Whether OK and Cancel end the dialog (in DoModal, or without a parent to tell).
  bool EndsItself() const;
  // The page's object is gone: the record keeps its caption only.
  void ForgetPageObject(_PageInfo* pGone);

  std::unique_ptr<Bridge> m_pBridge;
};
