// panelkit.dll's own module and the resources in it. The controls load their
// templates and bitmaps from here, not through the resource chain, where a
// host resource of the same ID (a wizard numbers its dialogs from 129) would
// be found first.
#pragma once

#include <windows.h>

namespace panelkit {

// panelkit.dll itself.
HINSTANCE PanelkitModule();

// Dialog template nId of panelkit.dll, valid while the library is loaded;
// NULL when there is none.
LPCDLGTEMPLATE PanelkitDialogTemplate(UINT nId);

}  // namespace panelkit
