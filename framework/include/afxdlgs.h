// Common dialogs: CColorDialog, CFileDialog, CFolderPickerDialog.
#pragma once
#include <afxwin.h>
#include <panelframe/color_dialog.h>
#include <panelframe/file_dialog.h>
