// CObject and run-time class information.
#include <afx.h>

#include <cstdlib>

// Supplies the root class record, malloc-based allocation and the run-time type test. IsKindOf
// starts at the record GetRuntimeClass returns, and IsDerivedFrom climbs the base-class links from
// there.
const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

CRuntimeClass* PASCAL CObject::GetThisClass() { return const_cast<CRuntimeClass*>(&classCObject); }

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

CObject::~CObject() = default;

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

void* CObject::operator new(size_t nSize) {
  // malloc may return null for size 0, which the next line would take for exhausted memory.
  void* p = malloc(nSize == 0 ? 1 : nSize);
  if (p == nullptr) abort();  // no exceptions cross the DLL boundary
  return p;
}

void CObject::operator delete(void* p) { free(p); }

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  if (pBaseClass == nullptr) return FALSE;
  for (const CRuntimeClass* c = this; c != nullptr;
       c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr) {
    // Records are compared by address, so a class needs exactly one record. A class counts as
    // derived from itself.
    if (c == pBaseClass) return TRUE;
  }
  return FALSE;
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject) {
  return pObject != nullptr && pObject->IsKindOf(pClass) ? pObject : nullptr;
}
