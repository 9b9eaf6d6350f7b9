#pragma once

// The newest Windows version the headers know; to build for an older one,
// set _WIN32_WINNT before this include.
#include <SDKDDKVer.h>
