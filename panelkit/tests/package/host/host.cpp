// An application of its own (a CWinApp, started by the framework's WinMain)
// that uses a Panelkit control and Panelkit's resources. Exit code 0 when
// everything checked out; the failed check's number otherwise.
#include <afxwin.h>

#include <panelkit/panelkit.h>

namespace {

class HostApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    m_failed = Check();
    return FALSE;  // nothing to run: the exit code says it all
  }
  int ExitInstance() override { return m_failed; }

 private:
  static int Check() {
    // A control made from its run-time class, as a host of dialog pages makes them.
    CColourPicker* picker = DYNAMIC_DOWNCAST(CColourPicker, RUNTIME_CLASS(CColourPicker)->CreateObject());
    if (picker == nullptr || !picker->IsKindOf(RUNTIME_CLASS(CButton))) return 1;
    picker->SetColour(0x00123456);
    if (picker->GetColour() != 0xFF123456) return 2;

    CFrameWnd* frame = new CFrameWnd;
    if (!frame->Create(nullptr, L"Panelkit host", WS_OVERLAPPEDWINDOW, CRect(50, 50, 350, 250))) return 3;
    if (!picker->Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), frame, 100)) return 4;
    if ((picker->GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW) return 5;

    // Panelkit's own resources are found through the framework's resource chain.
    HMODULE panelkit = GetModuleHandleW(L"panelkit.dll");
    if (panelkit == nullptr) return 6;
    if (AfxFindResourceHandle(MAKEINTRESOURCEW(1), RT_VERSION) != panelkit) return 7;

    frame->DestroyWindow();  // the picker's window goes with it
    delete picker;
    return 0;
  }

  int m_failed = 0;
};

HostApp theApp;

}  // namespace
