// PANELKIT_API marks the classes and functions that panelkit.dll exports.
#pragma once

#if defined(PANELKIT_BUILDING) && defined(_WIN32)
#define PANELKIT_API __declspec(dllexport)
#elif defined(PANELKIT_STATIC)
#define PANELKIT_API
#elif defined(_WIN32)
#define PANELKIT_API __declspec(dllimport)
#else
#define PANELKIT_API __attribute__((visibility("default")))
#endif
