// MapGis_FastReader: a façade over the reader engine under the buffered reader's
// policy. The operations it shares with the in-memory reader pass through as
// written in held_reader_shell.inc; its own follow.
#include "terralith/fast_reader.h"

#define TL_HELD_READER MapGis_FastReader
#define TL_HELD_POLICY kFastReaderPolicy
#include "reader/held_reader_shell.inc"
#undef TL_HELD_READER
#undef TL_HELD_POLICY

namespace MapGis {

int MapGis_FastReader::GetArcCount(int* count) {
  HeldReader* s = State();
  return s != nullptr ? s->CountArcs(count) : -1;
}

int MapGis_FastReader::GetPointCount(int* count) {
  HeldReader* s = State();
  return s != nullptr ? s->CountPoints(count) : -1;
}

int MapGis_FastReader::GetPolygonCount(int* count) {
  HeldReader* s = State();
  return s != nullptr ? s->CountPolygons(count) : -1;
}

char MapGis_FastReader::GetProjectionInfo(MAP_PARAstruct* param) {
  HeldReader* s = State();
  return s != nullptr ? s->GetProjection(param) : 0;
}

void MapGis_FastReader::SetAttributeType(int tableKind) {
  if (HeldReader* s = State()) s->SetAttributeType(tableKind);
}

MapGisLong MapGis_FastReader::ReadFieldInfo(int tableKind) {
  HeldReader* s = State();
  return s != nullptr ? s->ReadFieldInfo(tableKind) : kNoState;
}

void MapGis_FastReader::ClearGeomBuffer() {
  if (state_ != nullptr) state_->ClearGeomBuffer();
}

void MapGis_FastReader::ClearAttrBuffer() {
  if (state_ != nullptr) state_->ClearAttrBuffer();
}

}  // namespace MapGis
