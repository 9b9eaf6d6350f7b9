// Resource IDs of panelkit.dll.
#pragma once

// The settings dialog (CSettingsDialog) and its controls.
#define IDD_SETTINGS_DIALOG 129
#define IDC_SETTINGS_APPLY 4
#define IDC_SETTINGS_FRAME 1004
#define IDC_SETTINGS_CAPTION 1009
#define IDC_SETTINGS_TREE 1010
#define IDC_SETTINGS_HELP 1011

// The colour-scheme combo box's bitmap: 43 schemes of 256 pixels, one a row.
#define IDB_COLOUR_SCHEMES 234
