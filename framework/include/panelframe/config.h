// Common ground of every framework header: the wide Win32 headers, the export
// macro of the framework DLL and the small MFC macros (afx_msg, ASSERT, ...).
#pragma once

// The framework is a wide build: CString holds UTF-16 text and every Win32 call
// resolves to its W form. These must be set before <windows.h> is first seen.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601  // Windows 7: mouse tracking, slim locks, current structures
#endif
#ifndef WINVER
#define WINVER _WIN32_WINNT
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
// The framework is always a DLL (panelframe.dll), as the MFC DLL is for
// code that tests _AFXDLL.
#ifndef _AFXDLL
#define _AFXDLL
#endif

#include <windows.h>
#include <commctrl.h>
#include <tchar.h>
#include <cstddef>

// Macros of <winuser.h> with the names of framework members.
#undef GetNextWindow

// <windowsx.h> is left out on purpose: its macros (SubclassWindow,
// GetNextWindow, CopyRgn...) have the names of framework members.

// Classes and functions of the framework DLL (panelframe.dll).
#ifdef PANELFRAME_BUILDING
#define PANELFRAME_API __declspec(dllexport)
#else
#define PANELFRAME_API __declspec(dllimport)
#endif

#define AFXAPI __stdcall
#define AFX_CDECL __cdecl
#define AFX_NOVTABLE
// Marks message handlers in class declarations; it has no effect on the code.
#define afx_msg

// Checks of the debugging MFC; release builds of MFC compile them away, and so
// does this framework (the expression is not evaluated).
#define ASSERT(f) ((void)sizeof(!(f)))
#define ASSERT_VALID(p) ((void)sizeof(p))
#define ASSERT_KINDOF(class_name, object) ((void)sizeof(object))
#define VERIFY(f) ((void)(f))
#define UNUSED_ALWAYS(x) ((void)(x))
// "#define new DEBUG_NEW" in debug builds: the plain new operator here.
#define DEBUG_NEW new

// A position in a list or map: an opaque pointer to the element's node.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)
