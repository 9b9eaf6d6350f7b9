// The Geometry container: created, emptied and destroyed with the C allocator,
// so that hosts and the library can release each other's arrays.
#include <stdlib.h>

#include <new>

#include "platform/memory.h"
#include "terralith/geometry.h"

namespace MapGis {

// Geometry's constructor and destructor are private, so that hosts obtain and
// release geometries only through the two functions below.
struct GeometryLifetime {
  static Geometry* Create() {
    void* block = terralith::platform::AllocZeroed(1, sizeof(Geometry));
    if (block == nullptr) return nullptr;
    // The constructor sets every member itself: the compiler may treat the
    // storage as undefined when an object's lifetime begins, so the zeroed
    // block alone would not be enough.
    return new (block) Geometry();
  }
  static void Destroy(Geometry* g) {
    g->~Geometry();
    free(g);
  }
};

Geometry* CreateGeometry() { return GeometryLifetime::Create(); }

void EmptyGeometry(Geometry* g) {
  if (g == nullptr) return;
  g->pointCount = 0;
  g->partCount = 0;
  free(g->partStart);
  free(g->partType);
  free(g->x);
  free(g->y);
  free(g->z);
  free(g->m);
  g->partStart = g->partType = nullptr;
  g->x = g->y = g->z = g->m = nullptr;
}

void DestroyGeometry(Geometry* g) {
  if (g == nullptr) return;
  EmptyGeometry(g);
  GeometryLifetime::Destroy(g);
}

}  // namespace MapGis
