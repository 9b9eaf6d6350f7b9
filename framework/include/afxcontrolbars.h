// What a wizard-made dialog application's InitInstance uses of the control
// bars: CShellManager, CMFCVisualManager and ControlBarCleanUp; and
// CDialogEx, which the application's headers see through this header.
#pragma once
#include <afxwin.h>
#include <afxdialogex.h>
#include <panelframe/visual_manager.h>
