// The settings dialog, opened modelessly from a button: three pages, one
// nested under "General" by its window and one by its caption. The button
// is the dialog's parent: it hears OK and Cancel and closes the dialog.
// For the screenshot the dialog opens over the section's area.
#include <panelkit/panelkit.h>

#include <memory>

#include "section.h"

namespace {

// Children of a page speak in the dialog's font.
void UseParentFont(CWnd* parent, CWnd& child) { child.SetFont(parent->GetFont()); }

// A page window with the dialog's face colour behind its controls.
class CGalleryPage : public CWnd {
 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    // A class brush may be a system colour index plus one, cast to a handle; without the + 1 it
    // would name the neighbouring colour.
    cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CWnd::PreCreateWindow(cs);
  }
};

class CGeneralPage : public CGalleryPage {
  // Gives the page the runtime class that Open passes to AddPage, from which an object can be made
  // without naming its type.
  DECLARE_DYNCREATE(CGeneralPage)

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Returning -1 from WM_CREATE makes the creation of the window fail, so the controls below are
    // made only on a page that will exist.
    if (CGalleryPage::OnCreate(lpCreateStruct) == -1) return -1;
    m_toolbar.Create(L"Show the toolbar", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                     CRect(12, 12, 260, 32), this, 100);
    m_toolbar.SetCheck(BST_CHECKED);
    m_lastProject.Create(L"Open the last project at start",
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, CRect(12, 38, 260, 58), this,
                         101);
    // The font is asked of the page's parent, as a plain window like this page keeps no font of
    // its own to hand on.
    UseParentFont(GetParent(), m_toolbar);
    UseParentFont(GetParent(), m_lastProject);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  CButton m_toolbar;
  CButton m_lastProject;
};
// CGalleryPage declares no runtime class, so CWnd is named as the base here, while the message map
// still chains through CGalleryPage.
IMPLEMENT_DYNCREATE(CGeneralPage, CWnd)
BEGIN_MESSAGE_MAP(CGeneralPage, CGalleryPage)
ON_WM_CREATE()
END_MESSAGE_MAP()

class CColoursPage : public CGalleryPage {
  DECLARE_DYNCREATE(CColoursPage)

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CGalleryPage::OnCreate(lpCreateStruct) == -1) return -1;
    m_label.Create(L"Selection colour", WS_CHILD | WS_VISIBLE, CRect(12, 16, 120, 34), this);
    // The id 100 recurs on the other pages without a clash, since each page is the parent of its
    // own controls.
    m_picker.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(124, 12, 234, 34), this, 100);
    // The low byte is red, the reverse of the GIF palette's order: red 0xFF, green 0x68, blue
    // 0x20.
    m_picker.SetColour(0xFF2068FF);  // Orange
    UseParentFont(GetParent(), m_label);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  CStatic m_label;
  CColourPicker m_picker;
};
IMPLEMENT_DYNCREATE(CColoursPage, CWnd)
BEGIN_MESSAGE_MAP(CColoursPage, CGalleryPage)
ON_WM_CREATE()
END_MESSAGE_MAP()

class CAdvancedPage : public CGalleryPage {
  DECLARE_DYNCREATE(CAdvancedPage)

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CGalleryPage::OnCreate(lpCreateStruct) == -1) return -1;
    m_label.Create(L"Undo steps", WS_CHILD | WS_VISIBLE, CRect(12, 16, 100, 34), this);
    // ES_NUMBER lets only digits be typed; text set from code is not checked by it.
    m_steps.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_NUMBER, CRect(104, 12, 160, 34), this,
                   100);
    m_steps.SetWindowText(L"20");
    UseParentFont(GetParent(), m_label);
    UseParentFont(GetParent(), m_steps);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  CStatic m_label;
  CEdit m_steps;
};
IMPLEMENT_DYNCREATE(CAdvancedPage, CWnd)
BEGIN_MESSAGE_MAP(CAdvancedPage, CGalleryPage)
ON_WM_CREATE()
END_MESSAGE_MAP()

// The button that opens the dialog and, as its parent, closes it on OK or Cancel.
class SettingsLauncher : public CButton {
 public:
  // Runs while the button is still whole: the dialog was built with a pointer to it and must go
  // before the CButton part does.
  ~SettingsLauncher() override { Close(); }

  // A non-null m_dialog means the dialog is open, so a second click changes nothing. The pages are
  // added before the window is created, General first because Colours needs the pointer it
  // returns.
  void Open() {
    if (m_dialog != nullptr) return;
    m_dialog = std::make_unique<CSettingsDialog>(this);
    CWnd* general = m_dialog->AddPage(RUNTIME_CLASS(CGeneralPage), L"General");
    m_dialog->AddPage(RUNTIME_CLASS(CColoursPage), L"Colours", 0, general);
    m_dialog->AddPage(RUNTIME_CLASS(CAdvancedPage), L"Advanced", 0, L"general");
    m_dialog->SetTitle(L"Options");
    m_dialog->SetLogoText(L"Panelkit");
    // The launcher went to the constructor, while the top-level window goes to Create. After a
    // failure the pointer is cleared, so Dialog() gives null and the next click tries again.
    if (!m_dialog->Create(GetTopLevelParent())) m_dialog.reset();
  }
  CWnd* Dialog() const { return m_dialog.get(); }

 protected:
  afx_msg BOOL OnClicked() {
    Open();
    // TRUE ends the handling of the reflected click here; FALSE would pass it on to the parent
    // window as well.
    return TRUE;
  }
  afx_msg LRESULT OnSettingsButton(WPARAM wParam, LPARAM) {
    if (wParam == IDOK || wParam == IDCANCEL) Close();
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  // Shared by the destructor and the OK and Cancel handler, and harmless when nothing is open. The
  // order matters: pages, then the dialog's window, then the object that both belong to.
  void Close() {
    if (m_dialog == nullptr) return;
    m_dialog->DestroyPages();
    m_dialog->DestroyWindow();
    m_dialog.reset();
  }

  std::unique_ptr<CSettingsDialog> m_dialog;
};
BEGIN_MESSAGE_MAP(SettingsLauncher, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &SettingsLauncher::OnClicked)
ON_MESSAGE(WM_SETTINGS_BUTTON, &SettingsLauncher::OnSettingsButton)
END_MESSAGE_MAP()

class SettingsDialogSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Settings dialog"; }
  // Room for the open dialog below the button.
  CSize Size() const override { return CSize(520, 384); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    m_area = area;
    m_parent = parent;
    m_launcher.Create(L"Settings...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      CRect(area.left, area.top, area.left + 110, area.top + 24), parent, firstId);
  }

  void PrepareScreenshot() override {
    m_launcher.Open();
    CWnd* dialog = m_launcher.Dialog();
    if (dialog == nullptr) return;
    // The button is 24 high, so 32 leaves a gap of eight below it. The point is then turned into
    // screen coordinates, which a top-level window is placed by.
    CPoint corner(m_area.left, m_area.top + 32);
    m_parent->ClientToScreen(&corner);
    dialog->SetWindowPos(NULL, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  CRect m_area;
  CWnd* m_parent = nullptr;
  SettingsLauncher m_launcher;
};

}  // namespace

GALLERY_SECTION(SettingsDialogSection, 90)
