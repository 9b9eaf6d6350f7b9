// CDialog (from a dialog template, modal or modeless) and dialog data
// exchange (DoDataExchange with DDX_Control, DDX_Text, DDX_Check, DDX_Radio,
// the list, combo box and slider exchanges and the DDV_ validations).
//
// Templates are found in the application or, through the resource chain, in
// a registered extension library. DoModal runs the framework's own modal
// loop, so PreTranslateMessage of the dialog (and of its controls) sees
// every message, as with a modeless dialog.
#pragma once
#include <panelframe/wnd.h>

class PANELFRAME_API CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  explicit CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd = NULL);

  // Modeless: creates the dialog window (as a child when the template says WS_CHILD).
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  virtual BOOL Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd = NULL);
  virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL,
                              HINSTANCE hInst = NULL);
  // A modal dialog from a template in memory instead of a resource, for
  // DoModal (the template must outlive it).
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
  BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);
  // Modal: disables the owner, runs until EndDialog, returns its result
  // (-1 when the dialog could not be created).
  virtual INT_PTR DoModal();
  // Ends a modal dialog with nResult; hides a modeless one.
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Commands the dialog's map leaves go to the application object (the
  // application's ON_COMMAND(ID_HELP, &CWinApp::OnHelp) gets the Help button).
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  void NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* pWndCtrl);
  // Dialog units of the dialog's font to pixels, in place.
  void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
  void SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }
  DWORD GetDefID() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0)); }

  LPCWSTR m_lpszTemplateName;
  // The in-memory template of InitModalIndirect (the resource name is then unused).
  LPCDLGTEMPLATE m_lpDialogTemplate;
  HGLOBAL m_hDialogTemplate;
  UINT m_nIDHelp;
  CWnd* m_pParentWnd;

 protected:
  // IDOK: UpdateData(TRUE), then EndDialog(IDOK). IDCANCEL: EndDialog(IDCANCEL).
  virtual void OnOK();
  virtual void OnCancel();
  // Runs the modal loop until EndDialog; the dialog's result.
  int RunModalLoop();
  void EndModalLoop(int nResult);
  // Keyboard navigation of the dialog for messages to it or its controls.
  BOOL PreTranslateInput(MSG* pMsg);

  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  int m_nModalResult;
  BOOL m_bContinueModal;

  DECLARE_MESSAGE_MAP()

 private:
  BOOL CreateFromTemplate(LPCWSTR lpszTemplateName, CWnd* pParentWnd);
  // The window of DoModal, from the in-memory template if there is one.
  BOOL CreateModalWindow(CWnd* pOwner);
};

// The state of one UpdateData: the direction and the dialog.
class PANELFRAME_API CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

  // The control nIDC, made the one a failure reports; NULL (and failure)
  // when there is none.
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  // Marks the exchange failed and gives the last control the focus. Later
  // exchanges of the same UpdateData do nothing.
  void Fail();

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl;
  BOOL m_bEditLastControl;
  BOOL m_bFailed;
};

// Subclasses control nIDC with rControl (once; later calls do nothing).
PANELFRAME_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
PANELFRAME_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// An integer; text that is not one fails the exchange with a message box.
PANELFRAME_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Numbers in edit controls; text that is not a number of the type fails the
// exchange with a message box (double: also a number out of range).
PANELFRAME_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
PANELFRAME_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
PANELFRAME_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
PANELFRAME_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// The check state of a check box (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE).
PANELFRAME_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A group of radio buttons that starts at nIDC (the button with WS_GROUP):
// the index of the checked one in the group, -1 for none.
PANELFRAME_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// Combo boxes: the index of the selected item (-1 for none); its text
// (loading selects the first item that starts with it, or, in a combo box
// with an edit field, puts the text there when none does); the same with an
// item whose whole text equals it, without regard to case.
PANELFRAME_API void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
PANELFRAME_API void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
PANELFRAME_API void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
// List boxes: the index of the selected line (-1 for none); its text
// (loading selects the first line that starts with it, or none).
PANELFRAME_API void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
PANELFRAME_API void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
// The position of a slider (trackbar).
PANELFRAME_API void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value);

// Validation after the DDX_ of the same value: when saving, a value outside
// minVal..maxVal fails the exchange with a message box that names the range.
PANELFRAME_API void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
PANELFRAME_API void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
PANELFRAME_API void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
PANELFRAME_API void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal,
                                            double maxVal);
// When saving, a text longer than nChars fails the exchange; when loading,
// the edit control is limited to nChars.
PANELFRAME_API void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);
