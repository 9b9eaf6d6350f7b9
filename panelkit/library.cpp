// panelkit.dll's entry: the library joins the framework's resource chain, so
// that its dialog templates, bitmaps and strings are found from any host.
#include <afxdllx.h>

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
