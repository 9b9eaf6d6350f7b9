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

}  // namespace panelkit
