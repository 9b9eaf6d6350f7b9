// Resource IDs of the settings dialog test's pages.
#pragma once
#define IDD_TEST_PAGE 200
#define IDC_TEST_PAGE_EDIT 300
