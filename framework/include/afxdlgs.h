// Common dialogs: CColorDialog.
#pragma once
#include <afxwin.h>
#include <panelframe/color_dialog.h>
