// CWinThread, CWinApp and the message pump.
#include <afxwin.h>

#include "thread_state.h"

// Starts the application, pumps its messages and ends it. The CWinApp constructor registers the
// object in the module state, where AfxGetApp finds it, so one must exist before AfxWinMain runs.
// AfxWinMain calls InitInstance and then Run, which alternates idle work with PumpMessage; PumpOne
// offers a message to AfxPreTranslateMessage before dispatching it. The exit code travels from
// WM_QUIT through m_nExitCode to ExitInstance. The wait cursor is a nesting count kept in the
// thread state.
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

// The walk every pump runs: the target window and its parents up to the main
// window, then the main window for messages of other top-level windows.
BOOL PreTranslateWalk(MSG* pMsg) {
  CWnd* main = AfxGetMainWnd();
  HWND mainWindow = main != nullptr ? main->m_hWnd : nullptr;
  if (CWnd::WalkPreTranslateTree(mainWindow, pMsg)) return TRUE;
  // GA_ROOTOWNER climbs parents and owners alike, so a dialog owned by the main window ends at
  // mainWindow and skips this extra offer. Thread messages carry no window and skip it too.
  if (mainWindow != nullptr && pMsg->hwnd != nullptr &&
      ::GetAncestor(pMsg->hwnd, GA_ROOTOWNER) != mainWindow) {
    return main->PreTranslateMessage(pMsg);
  }
  return FALSE;
}

// One message through the walk and the dispatch; FALSE on WM_QUIT, which
// is put back for every loop still running outside this one.
BOOL PumpOne(CWinThread* thread) {
  MSG msg;
  if (!::GetMessageW(&msg, nullptr, 0, 0)) {
    ::PostQuitMessage(static_cast<int>(msg.wParam));
    // ExitInstance hands this code back by default; AfxPumpMessage passes no thread when there is
    // no application object.
    if (thread != nullptr) thread->m_nExitCode = static_cast<int>(msg.wParam);
    return FALSE;
  }
  if (!AfxPreTranslateMessage(&msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return TRUE;
}

}  // namespace

CWinThread::CWinThread() : m_pMainWnd(nullptr), m_nExitCode(0) {}

// The default declines to start: AfxWinMain then skips Run and goes straight to ExitInstance.
BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance() { return m_nExitCode; }

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) { return PreTranslateWalk(pMsg); }

BOOL CWinThread::PumpMessage() { return PumpOne(this); }

// FALSE ends the idle phase of Run. An override that returns TRUE is called again, with a count
// one higher, while the queue stays empty.
BOOL CWinThread::OnIdle(LONG) {
  AfxLockTempMaps();
  AfxUnlockTempMaps(TRUE);
  return FALSE;
}

int CWinThread::Run() {
  for (;;) {
    MSG msg;
    LONG idleCount = 0;
    while (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idleCount++)) {
    }
    // The first PumpMessage may block in GetMessageW until something arrives; the loop then drains
    // the queue before idle work restarts at count 0.
    do {
      if (!PumpMessage()) return ExitInstance();
    } while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  }
}

CWinApp::CWinApp(LPCWSTR lpszAppName)
    : m_pszAppName(lpszAppName), m_pszRegistryKey(nullptr), m_pszProfileName(nullptr), m_hInstance(nullptr),
      m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL), m_dwRestartManagerSupportFlags(0) {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  state->m_pCurrentWinApp = this;
  state->m_lpszCurrentAppName = lpszAppName;
}

CWinApp::~CWinApp() {
  free(const_cast<LPWSTR>(m_pszRegistryKey));
  free(const_cast<LPWSTR>(m_pszProfileName));
  AFX_MODULE_STATE* state = AfxGetModuleState();
  // A later application object may have registered itself since; its entry must stay.
  if (state->m_pCurrentWinApp == this) {
    state->m_pCurrentWinApp = nullptr;
    state->m_lpszCurrentAppName = nullptr;
  }
}

HCURSOR CWinApp::LoadCursor(LPCWSTR lpszResourceName) const {
  return ::LoadCursorW(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

HICON CWinApp::LoadIcon(LPCWSTR lpszResourceName) const {
  return ::LoadIconW(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

void CWinApp::DoWaitCursor(int nCode) { AfxDoWaitCursor(nCode); }

void AFXAPI AfxEnableControlContainer() {}

void AFXAPI AfxDoWaitCursor(int nCode) {
  pf::ThreadState* state = pf::ThreadState::Get();
  if (nCode > 0) {
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    // Nested calls save nothing, or the wait cursor itself would be restored: two begins take the
    // count from 0 to 2, and the second end brings back the cursor saved by the first begin.
    if (state->nWaitCursorCount++ == 0) state->hcurWaitRestore = previous;
  } else if (nCode < 0) {
    // A surplus end at count 0 changes nothing, so the count cannot go negative.
    if (state->nWaitCursorCount > 0 && --state->nWaitCursorCount == 0) ::SetCursor(state->hcurWaitRestore);
  } else if (state->nWaitCursorCount > 0) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  }
}

CWaitCursor::CWaitCursor() {
  if (CWinApp* app = AfxGetApp()) {
    app->BeginWaitCursor();
  } else {
    AfxDoWaitCursor(1);
  }
}

CWaitCursor::~CWaitCursor() {
  if (CWinApp* app = AfxGetApp()) {
    app->EndWaitCursor();
  } else {
    AfxDoWaitCursor(-1);
  }
}

void CWaitCursor::Restore() {
  if (CWinApp* app = AfxGetApp()) {
    app->RestoreWaitCursor();
  } else {
    AfxDoWaitCursor(0);
  }
}

CWinApp* AFXAPI AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

CWnd* AFXAPI AfxGetMainWnd() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->GetMainWnd() : nullptr;
}

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg) {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->PreTranslateMessage(pMsg) : PreTranslateWalk(pMsg);
}

BOOL AFXAPI AfxPumpMessage() { return PumpOne(AfxGetApp()); }

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow) {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  // Compared before the instance handle changes: a resource handle already pointed at another
  // module is left as it is.
  if (state->m_hCurrentResourceHandle == state->m_hCurrentInstanceHandle)
    state->m_hCurrentResourceHandle = hInstance;
  state->m_hCurrentInstanceHandle = hInstance;
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  app->m_hInstance = hInstance;
  app->m_lpCmdLine = lpCmdLine;
  app->m_nCmdShow = nCmdShow;
  if (app->m_pszAppName == nullptr) {
    // The program's file name without its extension.
    static wchar_t name[MAX_PATH];
    ::GetModuleFileNameW(hInstance, name, MAX_PATH);
    wchar_t* base = name;
    for (wchar_t* p = name; *p != 0; ++p) {
      if (*p == L'\\' || *p == L'/') base = p + 1;
    }
    // Searching from base keeps a dot in a folder name out of it: C:\my.apps\tool.exe gives tool.
    if (wchar_t* dot = wcsrchr(base, L'.')) *dot = 0;
    app->m_pszAppName = base;
  }
  // The constructor may have stored a null name here, so it is stored again now that one is known.
  state->m_lpszCurrentAppName = app->m_pszAppName;
  if (!app->InitInstance()) {
    // InitInstance can fail after creating the main window, which Run will now never close.
    if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

void CWinApp::OnHelp() {
  HWND window = ::GetFocus();
  if (window == nullptr && m_pMainWnd != nullptr) window = m_pMainWnd->GetSafeHwnd();
  for (; window != nullptr; window = ::GetParent(window)) {
    if (::SendMessageW(window, WM_COMMANDHELP, 0, 0)) return;
  }
}

namespace {

// The text with each %<digit> replaced by its argument (1 for the first);
// a digit without an argument is kept as it stands.
CString ReplaceArguments(const CString& text, LPCWSTR const* arguments, int count) {
  CString result;
  for (int i = 0; i < text.GetLength(); ++i) {
    wchar_t next = i + 1 < text.GetLength() ? text[i + 1] : 0;
    int argument = next - L'1';
    if (text[i] == L'%' && argument >= 0 && argument < count) {
      result += arguments[argument] != nullptr ? arguments[argument] : L"";
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

void FormatStrings(CString& rString, UINT nIDS, LPCWSTR const* arguments, int count) {
  CString format;
  if (!format.LoadString(nIDS)) {
    rString.Empty();
    return;
  }
  rString = ReplaceArguments(format, arguments, count);
}

}  // namespace

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCWSTR lpsz1) {
  LPCWSTR arguments[] = {lpsz1};
  FormatStrings(rString, nIDS, arguments, 1);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCWSTR lpsz1, LPCWSTR lpsz2) {
  LPCWSTR arguments[] = {lpsz1, lpsz2};
  FormatStrings(rString, nIDS, arguments, 2);
}

int AFXAPI AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT) {
  CWnd* owner = CWnd::GetSafeOwner();
  HWND ownerWindow = owner != nullptr ? owner->m_hWnd : ::GetActiveWindow();
  LPCWSTR title = AfxGetAppName();
  return ::MessageBoxW(ownerWindow, lpszText, title, nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  text.LoadString(nIDPrompt);
  return AfxMessageBox(text, nType, nIDHelp);
}
