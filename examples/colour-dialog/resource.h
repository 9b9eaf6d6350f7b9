// Resource IDs of the colour dialog sample.
#pragma once

#define IDM_ABOUTBOX 0x0010
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_COLOURDIALOG_DIALOG 102
#define IDR_MAINFRAME 128

#define IDC_FILL_COLOUR 1000
// The three radio buttons stay consecutive in this order, because the self check finds the
// selected one as IDC_THIN + m_nLineWidth.
#define IDC_THIN 1001
#define IDC_MEDIUM 1002
#define IDC_THICK 1003
#define IDC_OPACITY 1004
#define IDC_OPACITY_BAR 1005
#define IDC_PREVIEW 1006
#define IDC_WEBSITE 1007
