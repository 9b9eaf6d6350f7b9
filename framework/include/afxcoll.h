// The pointer and string collections: CPtrArray, CPtrList, CStringArray,
// CStringList, CMapPtrToPtr.
#pragma once
#include <afx.h>
#include <panelframe/array.h>
#include <panelframe/list.h>
#include <panelframe/map.h>

class CPtrArray : public CArray<void*, void*> {};
class CPtrList : public CList<void*, void*> {};
class CStringArray : public CArray<CString, LPCWSTR> {};
class CStringList : public CList<CString, LPCWSTR> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
