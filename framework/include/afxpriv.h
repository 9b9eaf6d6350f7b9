// Framework messages: WM_INITIALUPDATE.
#pragma once
#include <afxwin.h>
