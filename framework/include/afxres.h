// For resource scripts (and the code that shares their IDs): the Win32
// resource definitions, IDC_STATIC and the standard command IDs. A script
// that includes afxres.rc gets the standard strings as well.
#pragma once
#ifdef RC_INVOKED
#include <winresrc.h>
// The framework is a DLL: scripts that leave out the resources of a static
// build (#if !defined(_AFXDLL)) see it.
#ifndef _AFXDLL
#define _AFXDLL
#endif
#else
#include <panelframe/config.h>
#endif
#include <panelframe/command_ids.h>
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
