// Module state and the resource chain of extension libraries.
#include <panelframe/module.h>

#include <vector>

#include "lock.h"

namespace {

// Keeps one module record and finds resources across the application and the registered extension
// libraries. A library joins the search when its CDynLinkLibrary object is constructed and leaves
// when that object is destroyed. Resource and string lookups both walk a snapshot from SearchOrder
// and stop at the first match, so the current resource handle wins over the libraries, and an
// earlier library over a later one.
AFX_MODULE_STATE g_moduleState = {nullptr, nullptr, nullptr, nullptr};

// The registered libraries, in the order of registration. Libraries join and
// leave in DllMain (under the loader lock) while windows threads search the
// chain, hence the lock.
pf::Lock g_libraryLock;
std::vector<CDynLinkLibrary*>& Libraries() {
  static std::vector<CDynLinkLibrary*> libraries;
  return libraries;
}

// The modules to search, application first.
std::vector<HINSTANCE> SearchOrder() {
  std::vector<HINSTANCE> modules;
  modules.push_back(AfxGetResourceHandle());
  // The guard ends with this function, so callers probe the modules without holding the lock.
  pf::SharedGuard guard(g_libraryLock);
  for (CDynLinkLibrary* library : Libraries()) {
    if (library->m_hResource != nullptr) modules.push_back(library->m_hResource);
  }
  return modules;
}

}  // namespace

AFX_MODULE_STATE* AFXAPI AfxGetModuleState() {
  if (g_moduleState.m_hCurrentInstanceHandle == nullptr) {
    g_moduleState.m_hCurrentInstanceHandle = GetModuleHandleW(nullptr);
  }
  // The instance handle must be filled in first, because it is the default here. Setting a null
  // resource handle therefore brings back the instance handle on the next call.
  if (g_moduleState.m_hCurrentResourceHandle == nullptr) {
    g_moduleState.m_hCurrentResourceHandle = g_moduleState.m_hCurrentInstanceHandle;
  }
  return &g_moduleState;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AFXAPI AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) {
  AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}
LPCWSTR AFXAPI AfxGetAppName() { return AfxGetModuleState()->m_lpszCurrentAppName; }

HINSTANCE AFXAPI AfxFindResourceHandle(LPCWSTR lpszName, LPCWSTR lpszType) {
  for (HINSTANCE module : SearchOrder()) {
    if (FindResourceW(module, lpszName, lpszType) != nullptr) return module;
  }
  // A miss yields the current resource handle, not null, so the result does not prove that the
  // resource exists.
  return AfxGetResourceHandle();
}

int AFXAPI AfxLoadString(UINT nID, LPCWSTR* ppText) {
  *ppText = nullptr;
  for (HINSTANCE module : SearchOrder()) {
    // A buffer size of 0 asks for a pointer to the text inside the module.
    LPCWSTR text = nullptr;
    int length = LoadStringW(module, nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (length > 0 && text != nullptr) {
      *ppText = text;
      return length;
    }
  }
  return 0;
}

int AFXAPI AfxLoadString(UINT nID, LPWSTR lpszBuf, UINT nMaxBuf) {
  if (lpszBuf == nullptr || nMaxBuf == 0) return 0;
  LPCWSTR text = nullptr;
  int length = AfxLoadString(nID, &text);
  if (text == nullptr) {
    lpszBuf[0] = 0;
    return 0;
  }
  // Keeps room for the terminator: with nMaxBuf 4 and a text of 10 characters, length becomes 3
  // and the null goes to index 3.
  if (static_cast<UINT>(length) >= nMaxBuf) length = static_cast<int>(nMaxBuf) - 1;
  for (int i = 0; i < length; ++i) lpszBuf[i] = text[i];
  lpszBuf[length] = 0;
  return length;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
  if (state.bInitialized) return TRUE;
  state.hModule = hModule;
  state.hResource = hModule;
  state.bInitialized = TRUE;
  return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL /*bAll*/) {
  if (!state.bInitialized) return;
  // The objects are collected first and deleted after the shared guard is gone, because each
  // destructor takes the same lock exclusively and erases from the list being walked. They are
  // freed with delete, so they must have been made with new.
  std::vector<CDynLinkLibrary*> leaving;
  {
    pf::SharedGuard guard(g_libraryLock);
    for (CDynLinkLibrary* library : Libraries()) {
      if (library->m_hModule == state.hModule) leaving.push_back(library);
    }
  }
  for (CDynLinkLibrary* library : leaving) delete library;
  state.bInitialized = FALSE;
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
  pf::ExclusiveGuard guard(g_libraryLock);
  Libraries().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  pf::ExclusiveGuard guard(g_libraryLock);
  std::vector<CDynLinkLibrary*>& libraries = Libraries();
  for (auto it = libraries.begin(); it != libraries.end(); ++it) {
    if (*it == this) {
      libraries.erase(it);
      break;
    }
  }
}
