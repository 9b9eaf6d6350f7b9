// Leaks geometries on purpose: the test that runs this program passes only
// when LeakSanitizer reports the leak, so that a test environment in which
// leaks would go unseen fails instead of passing quietly.
#include "terralith/geometry.h"

// Each geometry is dropped when the next one replaces it; a register may still
// hold the last one at exit, but nothing points at the others any more.
MapGis::Geometry* volatile latest = nullptr;

int main() {
  for (int i = 0; i < 16; ++i) latest = MapGis::CreateGeometry();
  return 0;
}
