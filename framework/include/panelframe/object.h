// CObject and run-time class information: DECLARE_DYNAMIC, DECLARE_DYNCREATE,
// RUNTIME_CLASS, IsKindOf and dynamic creation.
#pragma once
#include <panelframe/config.h>
#include <new>

class CObject;

// Describes a class: its name, its size, how to create one and its base class.
// The base is reached through a function so that a class in one DLL can name a
// base in another without depending on the order of static initialisation.
struct PANELFRAME_API CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (PASCAL* m_pfnCreateObject)();
  CRuntimeClass* (PASCAL* m_pfnGetBaseClass)();

  // A new object of the class, or NULL when the class is not dynamically creatable.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class PANELFRAME_API CObject {
 public:
  static const CRuntimeClass classCObject;
  static CRuntimeClass* PASCAL GetThisClass();
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject();

  BOOL IsKindOf(const CRuntimeClass* pClass) const;

  // Every CObject is allocated and freed by the framework DLL, so an object may
  // be created in one module and deleted in another.
  static void* operator new(size_t nSize);
  static void* operator new(size_t, void* p) { return p; }
  static void operator delete(void* p);
  static void operator delete(void*, void*) {}

 protected:
  CObject() = default;

 private:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

// The object as a pointer to class_name when it is one, else NULL.
PANELFRAME_API CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())
#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (object))))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

#define DECLARE_DYNAMIC(class_name)                  \
 public:                                             \
  static const CRuntimeClass class##class_name;      \
  static CRuntimeClass* PASCAL GetThisClass();       \
  virtual CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* PASCAL CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                       \
  CRuntimeClass* PASCAL class_name::GetThisClass() {                                               \
    return const_cast<CRuntimeClass*>(&class_name::class##class_name);                            \
  }                                                                                                \
  const CRuntimeClass class_name::class##class_name = {                                           \
      #class_name, sizeof(class class_name), wSchema, pfnNew, &base_class_name::GetThisClass};     \
  CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                  \
  CObject* PASCAL class_name::CreateObject() { return new class_name; }   \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)
