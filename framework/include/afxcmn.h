// Common controls: CTreeCtrl, CListCtrl, CProgressCtrl, CSpinButtonCtrl,
// CSliderCtrl, CToolTipCtrl, CImageList.
#pragma once
#include <afxwin.h>
#include <panelframe/image_list.h>
#include <panelframe/tree_ctrl.h>
#include <panelframe/list_ctrl.h>
#include <panelframe/range_ctrls.h>
#include <panelframe/tooltip_ctrl.h>
