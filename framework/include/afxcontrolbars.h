// What a wizard-made dialog application's InitInstance uses of the control
// bars: CShellManager, CMFCVisualManager and ControlBarCleanUp.
#pragma once
#include <afxwin.h>
#include <panelframe/visual_manager.h>
