//{{NO_DEPENDENCIES}}
// Resource IDs of WizardDialog, as the resource editor keeps them.
// Used by WizardDialog.rc
//
#define IDM_ABOUTBOX                    0x0010
// Code and resource script must be built from the same numbers: a template is found by its value
// at run time, so renumbering means rebuilding both.
#define IDD_ABOUTBOX                    100
#define IDS_ABOUTBOX                    101
#define IDD_WIZARDDIALOG_DIALOG         102
// String IDs stay far below 0xE001, where the framework's standard strings begin, because a string
// is looked up by number alone.
#define IDS_GREETING                    103
#define IDS_SAVED                       104
#define IDP_CHECK_DONE                  105
// Windows finds a resource by type and number together, so an icon and a menu, say, could both use
// 128.
#define IDR_MAINFRAME                   128
#define IDD_PROPPAGE_GENERAL            129
#define IDD_PROPPAGE_DISPLAY            130
#define IDD_PROPERTIES                  131
#define IDB_REFRESH                     132
#define IDR_ANIMATION                   133
// Control IDs need to be unique only within one dialog; starting at 1000 keeps them clear of IDOK
// (1) and IDCANCEL (2).
#define IDC_CAPTION                     1000
#define IDC_NAME                        1001
#define IDC_FILL                        1002
#define IDC_ANCHOR                      1003
#define IDC_RAMP                        1004
#define IDC_UNITS                       1005
#define IDC_PROJECTION                  1006
#define IDC_LAYERS                      1007
#define IDC_STYLES                      1008
#define IDC_OPACITY                     1009
#define IDC_WIDTH                       1010
#define IDC_WIDTH_SPIN                  1011
#define IDC_PROGRESS                    1012
#define IDC_DATE                        1013
#define IDC_FEATURES                    1014
#define IDC_FOLDERS                     1015
#define IDC_ANIMATION                   1016
#define IDC_WEBSITE                     1017
#define IDC_REFRESH                     1018
#define IDC_SETTINGS                    1019
#define IDC_PROPERTIES                  1020
#define IDC_BROWSE                      1021
#define IDC_FOLDER                      1022
#define IDC_FILE                        1023
#define IDC_VERSION                     1024
#define IDC_TITLE                       1025
#define IDC_SCALE                       1026
#define IDC_USER                        1027
#define IDC_AUTOSAVE                    1028
#define IDC_GRID                        1029

// The IDs the resource editor gives next
//
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        134
// 32771 is 0x8003, below the framework's standard commands, which begin at 0xE100.
#define _APS_NEXT_COMMAND_VALUE         32771
// One past IDC_GRID (1029); raise it after adding a control ID by hand, or the editor may give
// that number again.
#define _APS_NEXT_CONTROL_VALUE         1030
#define _APS_NEXT_SYMED_VALUE           101
#endif
#endif
