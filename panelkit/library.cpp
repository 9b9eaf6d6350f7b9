// panelkit.dll's entry: the library joins the framework's resource chain, so
// that hosts find resources in it as in any extension library; the controls
// themselves take theirs from the library's own module (own_module.h).
#include <afxdllx.h>

#include "own_module.h"

namespace {
AFX_EXTENSION_MODULE g_panelkitModule = {FALSE, nullptr, nullptr};
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(g_panelkitModule, hInstance)) return FALSE;
    new CDynLinkLibrary(g_panelkitModule);
  } else if (dwReason == DLL_PROCESS_DETACH) {
    AfxTermExtensionModule(g_panelkitModule);
  }
  return TRUE;
}

namespace panelkit {

HINSTANCE PanelkitModule() {
  HMODULE module = NULL;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&PanelkitModule), &module);
  return module;
}

LPCDLGTEMPLATE PanelkitDialogTemplate(UINT nId) {
  const HINSTANCE module = PanelkitModule();
  HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(nId), RT_DIALOG);
  HGLOBAL loaded = resource != NULL ? ::LoadResource(module, resource) : NULL;
  return loaded != NULL ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : NULL;
}

}  // namespace panelkit
