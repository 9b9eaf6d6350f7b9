// For resource scripts (and the code that shares their IDs): the Win32
// resource definitions and IDC_STATIC.
#pragma once
#ifdef RC_INVOKED
#include <winresrc.h>
#else
#include <panelframe/config.h>
#endif
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
