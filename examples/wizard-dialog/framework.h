// The framework headers every file of the application sees, in the order an
// application wizard writes them.
#pragma once

#ifndef VC_EXTRALEAN
#define VC_EXTRALEAN            // leave the seldom-used parts of the Windows headers out
#endif

#include "targetver.h"

#define _ATL_CSTRING_EXPLICIT_CONSTRUCTORS      // no implicit CString from other types

// Show every warning the framework headers would otherwise silence.
#define _AFX_ALL_WARNINGS

#include <afxwin.h>         // windows, dialogs, the application
#include <afxext.h>         // extensions


#include <afxdisp.h>        // automation



#ifndef _AFX_NO_OLE_SUPPORT
#include <afxdtctl.h>           // date and time pickers
#endif
#ifndef _AFX_NO_AFXCMN_SUPPORT
#include <afxcmn.h>             // common controls
#endif // _AFX_NO_AFXCMN_SUPPORT

#include <afxcontrolbars.h>     // control bars and visual managers


// Version 6 of the common controls, through the linker's manifest option
// where the compiler knows it.
#ifdef _UNICODE
#if defined _M_IX86
#pragma comment(linker,"/manifestdependency:\"type='win32' name='Microsoft.Windows.Common-Controls' version='6.0.0.0' processorArchitecture='x86' publicKeyToken='6595b64144ccf1df' language='*'\"")
#elif defined _M_X64
#pragma comment(linker,"/manifestdependency:\"type='win32' name='Microsoft.Windows.Common-Controls' version='6.0.0.0' processorArchitecture='amd64' publicKeyToken='6595b64144ccf1df' language='*'\"")
#endif
#endif
