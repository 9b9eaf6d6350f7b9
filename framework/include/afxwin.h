// Windows, device contexts, GDI objects, controls, dialogs, frames and views,
// the application and message maps.
#pragma once
// Headers of an application test this to see that afxwin.h came first.
#ifndef __AFXWIN_H__
#define __AFXWIN_H__
#endif
#include <afx.h>
#include <afxcoll.h>
#include <panelframe/types.h>
#include <panelframe/gdi.h>
#include <panelframe/menu.h>
#include <panelframe/dc.h>
#include <panelframe/msgmap.h>
#include <panelframe/module.h>
#include <panelframe/wnd.h>
#include <panelframe/controls.h>
#include <panelframe/list_box.h>
#include <panelframe/dialog.h>
#include <panelframe/frame_view.h>
#include <panelframe/app.h>
#include <afxres.h>
