// The colour dialog sample: the application class.
#pragma once

#include "resource.h"

class CColourDialogApp : public CWinApp {
 public:
  CColourDialogApp();

  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CColourDialogApp theApp;
