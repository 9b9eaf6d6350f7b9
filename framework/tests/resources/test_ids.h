// Resource IDs shared by the framework tests and their resource scripts.
#pragma once
// Plain macros, because the resource compiler reads them too and knows no C++ constants.
#define IDD_APP_DIALOG 100
#define IDD_LIBRARY_DIALOG 200
#define IDC_NAME 1001
#define IDC_ENABLED 1002
#define IDC_APPLY 1003
#define IDC_COUNT 1004
#define IDS_SHARED 300
#define IDS_LIBRARY_ONLY 301
#define IDB_THREE_COLOURS 400
// Values are unique but not listed in order: 101 to 103 continue the dialogs from 100.
#define IDD_WIZARD_DIALOG 101
#define IDD_OPTIONS_DIALOG 102
#define IDC_LABEL 1005
#define IDC_SMALL 1010
#define IDC_MEDIUM 1011
#define IDC_LARGE 1012
#define IDC_WIDTH 1013
#define IDC_SCALE 1014
#define IDC_LEVEL 1015
#define IDC_TITLE 1016
#define IDC_OFFSET 1017
#define IDC_AREA 1018
#define IDD_CHILD_DIALOG 103
