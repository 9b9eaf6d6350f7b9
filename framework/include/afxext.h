// Extensions: CBitmapButton.
#pragma once
#include <afxwin.h>
#include <panelframe/bitmap_button.h>
