// The Windows version macros under the name an application's targetver.h
// includes; the MinGW-w64 headers spell it in lower case.
#pragma once
#include <sdkddkver.h>
