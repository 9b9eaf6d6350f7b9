// Automation support, which an application wizard includes everywhere. The
// framework has no automation: the header brings the window classes only,
// so that such applications compile.
#pragma once
#include <afxwin.h>
