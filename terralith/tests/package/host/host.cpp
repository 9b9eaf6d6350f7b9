// Opens a missing file, says why in words, converts a stored text and
// measures a square through the installed library.
#include <terralith/terralith.h>

#include <stdio.h>
#include <string.h>

int main() {
  MapGis::MapGis_Reader reader;
  if (reader.Open(L"no-such-file.WL") != MapGis::kCannotOpen) return 1;
  if (reader.Open("no-such-file.WL") != MapGis::kCannotOpen) return 1;
  printf("no-such-file.WL: %s\n", MapGis::ResultText(MapGis::kCannotOpen));
  if (strcmp(MapGis::ResultText(MapGis::kCannotOpen), "the file cannot be opened or created") != 0) return 1;
  // "北京" stored in GBK, as UTF-8.
  if (MapGis::StoredTextAsUtf8("\xB1\xB1\xBE\xA9", 936) != "\xE5\x8C\x97\xE4\xBA\xAC") return 1;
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
