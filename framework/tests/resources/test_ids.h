// Resource IDs shared by the framework tests and their resource scripts.
#pragma once
#define IDD_APP_DIALOG 100
#define IDD_LIBRARY_DIALOG 200
#define IDC_NAME 1001
#define IDC_ENABLED 1002
#define IDC_APPLY 1003
#define IDC_COUNT 1004
#define IDS_SHARED 300
#define IDS_LIBRARY_ONLY 301
#define IDB_THREE_COLOURS 400
