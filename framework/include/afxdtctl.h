// Date and time controls: CDateTimeCtrl.
#pragma once
#include <afxwin.h>
#include <panelframe/date_time_ctrl.h>
