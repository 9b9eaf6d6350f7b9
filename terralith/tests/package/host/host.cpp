// Opens a missing file and measures a square through the installed library.
#include <terralith/terralith.h>

#include <stdio.h>

int main() {
  MapGis::MapGis_Reader reader;
  if (reader.Open(L"no-such-file.WL") != MapGis::kCannotOpen) return 1;
  MapGis::Geometry* g = MapGis::CreateGeometry();
  if (g == nullptr) return 1;
  double x[] = {0, 1, 1, 0, 0}, y[] = {0, 0, 1, 1, 0};
  g->x = x;
  g->y = y;
  g->pointCount = 5;
  double area = MapGis::GetGeoArea(g);
  g->x = g->y = nullptr;  // the arrays are the host's, not the geometry's
  MapGis::DestroyGeometry(g);
  printf("area %g\n", area);
  return area == 1.0 ? 0 : 1;
}
