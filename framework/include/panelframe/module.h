// Module state and the resource chain: where the application's instance and
// resources are, and the extension libraries (such as Panelkit) whose
// resources are searched after the application's.
#pragma once
#include <panelframe/config.h>
#include <panelframe/object.h>

class CWinApp;

// The process's framework state. The application fills it through CWinApp
// (or it keeps the executable's defaults when there is no CWinApp).
struct AFX_MODULE_STATE {
  CWinApp* m_pCurrentWinApp;
  HINSTANCE m_hCurrentInstanceHandle;
  HINSTANCE m_hCurrentResourceHandle;
  LPCWSTR m_lpszCurrentAppName;
};

PANELFRAME_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
PANELFRAME_API HINSTANCE AFXAPI AfxGetInstanceHandle();
PANELFRAME_API HINSTANCE AFXAPI AfxGetResourceHandle();
PANELFRAME_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
PANELFRAME_API LPCWSTR AFXAPI AfxGetAppName();

// The module that holds the named resource: the application's resource module
// first, then every registered extension library in the order of
// registration. The application's resource module when none holds it.
PANELFRAME_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType);

// Finds string nID in the same order; *ppText points at the (not terminated)
// text inside the module, the result is its length. *ppText is NULL when no
// module has the string.
PANELFRAME_API int AFXAPI AfxLoadString(UINT nID, LPCWSTR* ppText);
// The same into a buffer (terminated, cut to nMaxBuf - 1 characters); 0 when
// no module has the string.
PANELFRAME_API int AFXAPI AfxLoadString(UINT nID, LPWSTR lpszBuf, UINT nMaxBuf);

// The registration of an extension library, filled by AfxInitExtensionModule
// in the library's DllMain:
//
//   static AFX_EXTENSION_MODULE g_module = {FALSE, NULL, NULL};
//   BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID) {
//     if (reason == DLL_PROCESS_ATTACH) {
//       if (!AfxInitExtensionModule(g_module, hInstance)) return FALSE;
//       new CDynLinkLibrary(g_module);   // joins the resource chain
//     } else if (reason == DLL_PROCESS_DETACH) {
//       AfxTermExtensionModule(g_module);
//     }
//     return TRUE;
//   }
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
};

PANELFRAME_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Leaves the chain: deletes the CDynLinkLibrary objects of the module.
PANELFRAME_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// One extension library in the resource chain; it joins on construction and
// leaves on destruction.
class PANELFRAME_API CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)

 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  ~CDynLinkLibrary() override;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};
