// Resource IDs of the hyperlink and hover button tests.
#pragma once
#define IDB_THREE_STATES 500
#define IDS_BUTTON_TIP 501
#define IDS_EMPTY_TIP 502
