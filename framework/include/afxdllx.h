// What an extension library's DllMain uses: AFX_EXTENSION_MODULE,
// AfxInitExtensionModule, CDynLinkLibrary (see panelframe/module.h).
#pragma once
#include <afxwin.h>
