// CShellManager, the visual managers and ControlBarCleanUp.
#include <afxcontrolbars.h>

IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)
IMPLEMENT_DYNCREATE(CMFCVisualManagerWindows, CMFCVisualManager)

namespace {

CShellManager* g_shellManager = nullptr;
CMFCVisualManager* g_visualManager = nullptr;

}  // namespace

CShellManager::CShellManager() { g_shellManager = this; }

CShellManager::~CShellManager() {
  if (g_shellManager == this) g_shellManager = nullptr;
}

CShellManager* PASCAL CShellManager::GetManager() { return g_shellManager; }

BOOL CShellManager::ItemFromPath(LPCWSTR lpszPath, LPITEMIDLIST& pidl) {
  pidl = nullptr;
  if (lpszPath == nullptr) return FALSE;
  PIDLIST_ABSOLUTE item = nullptr;
  if (FAILED(::SHParseDisplayName(lpszPath, nullptr, &item, 0, nullptr))) return FALSE;
  pidl = item;
  return TRUE;
}

void CShellManager::FreeItem(LPITEMIDLIST pidl) { ::CoTaskMemFree(pidl); }

CMFCVisualManager::CMFCVisualManager() = default;

CMFCVisualManager::~CMFCVisualManager() {
  if (g_visualManager == this) g_visualManager = nullptr;
}

void PASCAL CMFCVisualManager::SetDefaultManager(CRuntimeClass* pRTI) {
  CObject* made = nullptr;
  if (pRTI != nullptr && pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager))) made = pRTI->CreateObject();
  DestroyInstance();
  g_visualManager = static_cast<CMFCVisualManager*>(made);
}

CMFCVisualManager* PASCAL CMFCVisualManager::GetInstance() {
  if (g_visualManager == nullptr) g_visualManager = new CMFCVisualManager;
  return g_visualManager;
}

void PASCAL CMFCVisualManager::DestroyInstance() {
  CMFCVisualManager* manager = g_visualManager;
  g_visualManager = nullptr;
  delete manager;
}

CMFCVisualManagerWindows::CMFCVisualManagerWindows() = default;

void AFXAPI ControlBarCleanUp() { CMFCVisualManager::DestroyInstance(); }
