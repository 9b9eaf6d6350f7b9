// MapGis_MemReader: a façade over the reader engine under the in-memory reader's
// policy. The operations it shares with the buffered reader pass through as
// written in held_reader_shell.inc; its own follow.
#include "terralith/mem_reader.h"

#define TL_HELD_READER MapGis_MemReader
#define TL_HELD_POLICY kMemReaderPolicy
#include "reader/held_reader_shell.inc"
#undef TL_HELD_READER
#undef TL_HELD_POLICY

namespace MapGis {

int MapGis_MemReader::GetArcCount(int* count) {
  HeldReader* s = State();
  return s != nullptr ? s->CountArcs(count) : 0;
}

// Points, lines or arcs alike: the count does not look at the file's kind.
int MapGis_MemReader::GetPntCount(int* count) { return GetArcCount(count); }

int MapGis_MemReader::GetRegCount(int* count) {
  HeldReader* s = State();
  return s != nullptr ? s->CountPolygons(count) : 0;
}

int MapGis_MemReader::GetNetPntCount(int* count) {
  HeldReader* s = State();
  return s != nullptr ? s->CountNodes(count) : 0;
}

char MapGis_MemReader::GetProjection(MAP_PARAstruct* param) {
  HeldReader* s = State();
  return s != nullptr ? s->GetProjection(param) : 0;
}

MapGisLong MapGis_MemReader::ReadNetPointInfo(int index, MAPGIS_PntInfo* rec, Geometry* geom) {
  HeldReader* s = State();
  return s != nullptr ? s->ReadNetPointInfo(index, rec, geom) : kNoFile;
}

void MapGis_MemReader::ReadAsPolyArc() {
  if (HeldReader* s = State()) s->ReadAsPolyArc();
}

MapGisLong MapGis_MemReader::ReadFieldInfo() {
  HeldReader* s = State();
  return s != nullptr ? s->ReadFieldInfo() : kNoState;
}

}  // namespace MapGis
