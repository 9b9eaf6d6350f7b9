// The shell manager and the visual managers of a wizard-made InitInstance:
//
//   CShellManager* pShellManager = new CShellManager;
//   CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
//   ...
//   delete pShellManager;
//
// The framework draws every control with the system's own look, so a visual
// manager can be chosen and changes nothing visible; the shell manager
// exists for the dialog's lifetime and offers the shell's folder services.
#pragma once
#include <panelframe/object.h>

#include <shlobj.h>

class PANELFRAME_API CShellManager : public CObject {
 public:
  CShellManager();
  ~CShellManager() override;
  // The shell's item list of a folder path; FALSE when there is none.
  // Free it with FreeItem.
  BOOL ItemFromPath(LPCWSTR lpszPath, LPITEMIDLIST& pidl);
  void FreeItem(LPITEMIDLIST pidl);
  // The current manager of the process, or NULL.
  static CShellManager* PASCAL GetManager();
};

class PANELFRAME_API CMFCVisualManager : public CObject {
  DECLARE_DYNCREATE(CMFCVisualManager)

 public:
  CMFCVisualManager();
  ~CMFCVisualManager() override;

  // Makes an object of the class (a CMFCVisualManager kind) the manager of
  // the process, in place of the one before; NULL goes back to the plain one.
  static void PASCAL SetDefaultManager(CRuntimeClass* pRTI);
  // The manager of the process (made the first time it is asked for).
  static CMFCVisualManager* PASCAL GetInstance();
  // Frees the manager of the process.
  static void PASCAL DestroyInstance();
};

// The manager with the system's look, which the wizard chooses.
class PANELFRAME_API CMFCVisualManagerWindows : public CMFCVisualManager {
  DECLARE_DYNCREATE(CMFCVisualManagerWindows)

 public:
  CMFCVisualManagerWindows();
};

// Frees what the control bars hold (the visual manager); a static build
// of a wizard-made application calls it at the end of InitInstance.
PANELFRAME_API void AFXAPI ControlBarCleanUp();
