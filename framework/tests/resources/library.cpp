// A resource-only extension library, as Panelkit is one: joining the
// resource chain in DllMain makes its resources visible to the program.
#include <afxdllx.h>

namespace {
AFX_EXTENSION_MODULE g_module = {FALSE, nullptr, nullptr};
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
  if (dwReason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(g_module, hInstance)) return FALSE;
    new CDynLinkLibrary(g_module);
  } else if (dwReason == DLL_PROCESS_DETACH) {
    AfxTermExtensionModule(g_module);
  }
  return TRUE;
}
