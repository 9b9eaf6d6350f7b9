// Reading an extended dialog template (DLGTEMPLATEEX and its items) back out
// of a module's resources, as the dialog manager reads it.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace panelkit::testing {

struct TemplateItem {
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // in dialog units
  int id = 0;
  std::wstring className;  // a predefined class by its name ("Button", "Static", ...)
  std::wstring text;
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0;
  int cx = 0;
  int cy = 0;
  std::wstring caption;
  int pointSize = 0;
  std::wstring typeface;
  std::vector<TemplateItem> items;
};

// The template of that ID and language in the module; false when it is
// missing or not an extended template.
bool ReadDialogTemplate(HMODULE module, int id, LANGID language, DialogTemplate* result);

}  // namespace panelkit::testing
