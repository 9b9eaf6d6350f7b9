// The Windows version macros under the name an application's targetver.h
// includes; the MinGW-w64 headers spell it in lower case. The next header
// of the name, not this one again where file names ignore case.
#pragma once
#include_next <sdkddkver.h>
