/*
 * Reads the system metrics for the button arithmetic and finds the module this code runs from.
 */
#include "picker_window_support.h"

namespace panelkit {

EdgeMetrics PickerEdgeMetrics() {
  EdgeMetrics m;
  m.cxEdge = ::GetSystemMetrics(SM_CXEDGE);
  m.cyEdge = ::GetSystemMetrics(SM_CYEDGE);
  m.cxHThumb = ::GetSystemMetrics(SM_CXHTHUMB);
  m.cyVThumb = ::GetSystemMetrics(SM_CYVTHUMB);
  return m;
}

HINSTANCE PanelkitModule() {
  // Looked up by this function's own address, without adding a reference the caller would have to
  // free.
  HMODULE module = NULL;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&PanelkitModule), &module);
  return module;
}

}  // namespace panelkit
