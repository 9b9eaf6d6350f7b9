// The headers every file of the sample includes, as a wizard-made project
// gathers them.
#pragma once

#include <afxwin.h>       // core and standard components
#include <afxext.h>       // extensions
#include <afxcmn.h>       // common controls
#include <afxdialogex.h>  // CDialogEx

#include <panelkit/panelkit.h>
