// Extensions: CBitmapButton, and the common dialogs (afxdlgs.h).
#pragma once
#include <afxwin.h>
#include <afxdlgs.h>
#include <panelframe/bitmap_button.h>
