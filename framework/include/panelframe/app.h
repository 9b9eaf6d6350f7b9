// The application: CWinThread, CWinApp, the message pump with
// PreTranslateMessage, the wait cursor and message boxes.
//
// A program with a CWinApp object links panelframe_main, whose WinMain runs
// AfxWinMain: InitInstance, then Run (the message loop), then ExitInstance.
// Without a CWinApp (a test, a host with its own WinMain) the framework works
// the same; AfxGetApp() is then NULL and AfxPumpMessage gives the same
// PreTranslateMessage walk.
#pragma once
#include <panelframe/cstring.h>
#include <panelframe/module.h>
#include <panelframe/msgmap.h>

class CWnd;

class PANELFRAME_API CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWinThread();

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // The message loop: pumps until WM_QUIT, idling in between.
  virtual int Run();
  // Offers a message to the windows it is for before it is dispatched.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Gets, translates and dispatches one message; FALSE on WM_QUIT.
  virtual BOOL PumpMessage();
  // Idle-time work (deleting temporary objects); TRUE for more idle calls.
  virtual BOOL OnIdle(LONG lCount);
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

  CWnd* m_pMainWnd;
  int m_nExitCode;
};

class PANELFRAME_API CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)

 public:
  // The one application object of the process.
  explicit CWinApp(LPCWSTR lpszAppName = NULL);
  ~CWinApp() override;

  HCURSOR LoadCursor(LPCWSTR lpszResourceName) const;
  HCURSOR LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCEW(nIDResource)); }
  HCURSOR LoadStandardCursor(LPCWSTR lpszCursorName) const { return ::LoadCursorW(nullptr, lpszCursorName); }
  HICON LoadIcon(LPCWSTR lpszResourceName) const;
  HICON LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEW(nIDResource)); }
  HICON LoadStandardIcon(LPCWSTR lpszIconName) const { return ::LoadIconW(nullptr, lpszIconName); }

  // 1 shows the wait cursor (nesting), -1 undoes one, 0 shows it again.
  virtual void DoWaitCursor(int nCode);
  void BeginWaitCursor() { DoWaitCursor(1); }
  void EndWaitCursor() { DoWaitCursor(-1); }
  void RestoreWaitCursor() { DoWaitCursor(0); }

  // Keeps the application's settings in the registry, under
  // HKEY_CURRENT_USER\Software\<lpszRegistryKey>\<profile name> (the
  // profile name is the application's name); without it they go to the INI
  // file m_pszProfileName.
  void SetRegistryKey(LPCWSTR lpszRegistryKey);
  void SetRegistryKey(UINT nIDRegistryKey);
  // A setting of the section; the default when it is not there.
  UINT GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault);
  BOOL WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue);
  CString GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault = NULL);
  BOOL WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue);

  // The Help command (ID_HELP: a dialog's Help button, F1 in a frame), for
  // ON_COMMAND(ID_HELP, &CWinApp::OnHelp): offers WM_COMMANDHELP to the
  // window with the focus, then to each window around it, until one answers
  // TRUE. There is no help engine of its own: such a window shows its help.
  afx_msg void OnHelp();

  LPCWSTR m_pszAppName;
  // Both owned by the application (heap copies), NULL until set.
  LPCWSTR m_pszRegistryKey;
  LPCWSTR m_pszProfileName;
  HINSTANCE m_hInstance;
  LPWSTR m_lpCmdLine;  // the command line after the program name
  int m_nCmdShow;
  // What the application would let the system's restart manager do
  // (AFX_RESTART_MANAGER_...); kept for the usual constructor, not acted on.
  DWORD m_dwRestartManagerSupportFlags;

  DECLARE_MESSAGE_MAP()
};

#define AFX_RESTART_MANAGER_SUPPORT_RESTART 0x01
#define AFX_RESTART_MANAGER_SUPPORT_RECOVERY 0x02
#define AFX_RESTART_MANAGER_AUTOSAVE_AT_RESTART 0x04
#define AFX_RESTART_MANAGER_AUTOSAVE_AT_INTERVAL 0x08
#define AFX_RESTART_MANAGER_REOPEN_PREVIOUS_FILES 0x10
#define AFX_RESTART_MANAGER_RESTORE_AUTOSAVED_FILES 0x20
#define AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS 0x3F

// Asks a window for its help (OnHelp); wParam 0, lParam the help context.
// TRUE from a window that showed it.
#ifndef WM_COMMANDHELP
#define WM_COMMANDHELP 0x0365
#endif

// Shows (1), hides (-1) or restores (0) the wait cursor; what CWinApp's
// DoWaitCursor does, also without an application object.
PANELFRAME_API void AFXAPI AfxDoWaitCursor(int nCode);

// Shows the wait cursor for its lifetime.
class PANELFRAME_API CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  // Shows it again after something (a message box) changed the cursor.
  void Restore();
};

// Dialogs here hold window controls only, so there is no control container
// to start; wizard-made applications call this in InitInstance, and it does
// nothing.
PANELFRAME_API void AFXAPI AfxEnableControlContainer();

PANELFRAME_API CWinApp* AFXAPI AfxGetApp();
PANELFRAME_API CWnd* AFXAPI AfxGetMainWnd();
// Runs the application object; lpCmdLine is the command line after the program name.
PANELFRAME_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine,
                                     int nCmdShow);
// The PreTranslateMessage walk for one message, with or without a CWinApp.
PANELFRAME_API BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);
// Gets and handles one message as the application's loop does; FALSE on WM_QUIT.
PANELFRAME_API BOOL AFXAPI AfxPumpMessage();
PANELFRAME_API void AFXAPI AfxPostQuitMessage(int nExitCode);
// Temporary wrappers made by FromHandle live until the temporary maps are
// unlocked at idle time (AfxUnlockTempMaps with bDeleteTemps).
PANELFRAME_API void AFXAPI AfxLockTempMaps();
PANELFRAME_API BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps = TRUE);

// A string resource with each %1 replaced by lpsz1 (and %2 by lpsz2);
// empty when the resource is not there.
PANELFRAME_API void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCWSTR lpsz1);
PANELFRAME_API void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCWSTR lpsz1, LPCWSTR lpsz2);

// A message box owned by the active window, titled with the application's name.
PANELFRAME_API int AFXAPI AfxMessageBox(LPCWSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
PANELFRAME_API int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));
