// Resource IDs of the settings dialog test's pages.
#pragma once
#define IDD_TEST_PAGE 200
#define IDC_TEST_PAGE_EDIT 300
// A page as a dialog wizard writes it: the first dialog after IDR_MAINFRAME
// (128) gets 129, which is the settings dialog's own template ID, and the
// property-page template style (WS_CHILD | WS_DISABLED | WS_CAPTION).
#define IDD_PROPPAGE_GENERAL 129
#define IDC_GENERAL_EDIT 301
