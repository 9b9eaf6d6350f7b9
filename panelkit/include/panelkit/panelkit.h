// Panelkit: every control. A host includes the framework headers it uses
// (<afxwin.h> ...) and this header, and links Panelkit::panelkit.
#pragma once
#include <panelkit/export.h>
#include <panelkit/gdi_colour.h>
#include <panelkit/colour_picker.h>
#include <panelkit/layout_picker.h>
#include <panelkit/colour_scheme.h>
#include <panelkit/hover_button.h>
#include <panelkit/hyperlink.h>
#include <panelkit/file_version_info.h>
#include <panelkit/prefs_static.h>
#include <panelkit/settings_dialog.h>
#include <panelkit/picture_ex.h>
#include <panelkit/folder_tree_ctrl.h>
