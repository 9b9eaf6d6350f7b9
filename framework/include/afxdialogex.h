// CDialogEx, the dialog class of dialog-based applications.
#pragma once
#include <afxwin.h>
#include <panelframe/dialog_ex.h>
