// Collection templates: CArray, CList, CMap, CTypedPtrArray, CTypedPtrList.
#pragma once
#include <afx.h>
#include <panelframe/array.h>
#include <panelframe/list.h>
#include <panelframe/map.h>
#include <panelframe/typed_ptr.h>
