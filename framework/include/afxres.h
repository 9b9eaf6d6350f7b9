// For resource scripts: the Win32 resource definitions and IDC_STATIC.
#pragma once
#include <winresrc.h>
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
