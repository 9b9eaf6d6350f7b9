// Common controls: CTreeCtrl, CToolTipCtrl, CImageList.
#pragma once
#include <afxwin.h>
#include <panelframe/image_list.h>
#include <panelframe/tree_ctrl.h>
#include <panelframe/tooltip_ctrl.h>
