// pch.h: the headers compiled once for the whole application. Keep headers
// that change often out of it.

#ifndef PCH_H
#define PCH_H

#include "framework.h"

// Panelkit's controls, added by hand after the wizard ran.
#include <panelkit/panelkit.h>

#endif //PCH_H
