// MapGis_Reader is a thin façade over the engine under the plain reader's
// policy: every operation passes through to it. The state is made on first
// use (memory permitting), so a reader whose state was moved away is simply
// a new reader again.
#include <new>
#include <utility>

#include "platform/utf8_path.h"
#include "reader/reader_engine.h"
#include "terralith/reader.h"
#include "terralith/results.h"

using terralith::reader::PlainReader;

namespace MapGis {
namespace {

// The answers of a reader whose state could not be made: no memory for it,
// and so no file, no table and nothing to read.
constexpr MapGisLong kNoState = kOutOfMemory;
// Matches what a live reader answers for a feature call that does not fit its file, so a caller
// handles both the same way.
constexpr MapGisLong kNoFile = kOutOfRange;
constexpr int kNoFieldTable = kNoTable;

}  // namespace

// A failed allocation leaves the pointer null instead of throwing; the first operation that needs
// the state tries again.
MapGis_Reader::MapGis_Reader() : state_(new (std::nothrow) PlainReader) {}

MapGis_Reader::~MapGis_Reader() { delete state_; }

// Takes the state without allocating, which is what lets it be noexcept; the source is left null
// and both objects can still be destroyed.
MapGis_Reader::MapGis_Reader(MapGis_Reader&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}

MapGis_Reader& MapGis_Reader::operator=(MapGis_Reader&& other) noexcept {
  // Without this test, moving a reader onto itself would delete the state and then store the dead
  // pointer again.
  if (this != &other) {
    // The old state, with any file it holds, goes first; after the exchange exactly one reader
    // owns the new one.
    delete state_;
    state_ = std::exchange(other.state_, nullptr);
  }
  return *this;
}

// Every operation but Close gets its state here. Null means that this allocation failed, not that
// the reader is unusable: the next call tries once more, so callers must test each result.
PlainReader* MapGis_Reader::State() {
  if (state_ == nullptr) state_ = new (std::nothrow) PlainReader;
  return state_;
}

// The state closes its current file before it opens the new path, so a failed Open does not leave
// the earlier file readable.
MapGisLong MapGis_Reader::Open(const wchar_t* path) {
  PlainReader* s = State();
  return s != nullptr ? s->Open(path) : kNoState;
}

MapGisLong MapGis_Reader::Open(const char* utf8Path) {
  // The converted path belongs to a temporary that lives until the end of this full expression, so
  // the pointer holds for the whole nested call but must not be kept beyond it.
  return Open(terralith::platform::WidePath(utf8Path).get());
}

void MapGis_Reader::Close() {
  // Does not go through State(), since there is no point in allocating a reader only to close it.
  // An existing state is emptied but kept for the next Open.
  if (state_ != nullptr) state_->Close();
}

// The count written is the record count less one, as record 0 is no feature: 11 records give 10,
// and 0 records give 0. The return value is a separate counter from the head. Without a state the
// outputs are not written.
int MapGis_Reader::GetInfo(int* count, int* shapeType, int* ticCount) {
  PlainReader* s = State();
  return s != nullptr ? s->GetInfo(count, shapeType, ticCount) : 0;
}

void MapGis_Reader::GetExtentInfo(double* xMin, double* yMin, double* xMax, double* yMax) {
  if (PlainReader* s = State()) s->GetExtentInfo(xMin, yMin, xMax, yMax);
}

char MapGis_Reader::GetProjection(MAP_PARAstruct* param) {
  PlainReader* s = State();
  return s != nullptr ? s->GetProjection(param) : 0;
}

MapGisLong MapGis_Reader::GetTicInfo(int index, MAPGIS_Tic_Info* tic) {
  PlainReader* s = State();
  return s != nullptr ? s->GetTicInfo(index, tic) : kNoFile;
}

MapGisLong MapGis_Reader::GetPolyLab(int index, MAPGIS_RegExt* label) {
  PlainReader* s = State();
  return s != nullptr ? s->GetPolyLab(index, label) : kNoFile;
}

MapGisLong MapGis_Reader::ReadPointInfo(int index, MAPGIS_PntInfo* rec, Geometry* geom) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadPointInfo(index, rec, geom) : kNoFile;
}

MapGisLong MapGis_Reader::ReadArcInfo(int index, MAPGIS_LineInfo* rec, Geometry* geom) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadArcInfo(index, rec, geom) : kNoFile;
}

MapGisLong MapGis_Reader::ReadPolygonInfo(int index, MAPGIS_RegInfo* rec, Geometry* geom) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadPolygonInfo(index, rec, geom) : kNoFile;
}

MapGisLong MapGis_Reader::GetNoteInfo(int index, char* text) {
  PlainReader* s = State();
  return s != nullptr ? s->GetNoteInfo(index, text) : kNoFile;
}

// Loads the attribute table head when it is not loaded yet. GetFieldInfo and GetFieldIndex do not
// load it, so a count, ReadFieldInfo or CheckAttributeTable has to come before them.
MapGisLong MapGis_Reader::GetFieldCount() {
  PlainReader* s = State();
  return s != nullptr ? s->GetFieldCount() : 0;
}

MapGisLong MapGis_Reader::GetRecordCount() {
  PlainReader* s = State();
  return s != nullptr ? s->GetRecordCount() : -1;
}

// Each value read below records its result, so ask right after a read whose zero or null could be
// either data or a failure. Before the first read it is success.
MapGisLong MapGis_Reader::GetLastValueResult() {
  PlainReader* s = State();
  return s != nullptr ? s->LastValueResult() : kNoState;
}

MapGisLong MapGis_Reader::CheckAttributeTable() {
  PlainReader* s = State();
  return s != nullptr ? s->CheckAttributeTable() : kNoState;
}

int MapGis_Reader::GetFieldInfo(int field, wchar_t* name, int* width, int* extraWord, int* extraByte) {
  PlainReader* s = State();
  return s != nullptr ? s->GetFieldInfo(field, name, width, extraWord, extraByte) : kNoFieldTable;
}

MapGisLong MapGis_Reader::GetFieldIndex(const wchar_t* name) {
  PlainReader* s = State();
  return s != nullptr ? s->GetFieldIndex(name) : -1;
}

const char* MapGis_Reader::ReadStringAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadText(record, field) : nullptr;
}

const char* MapGis_Reader::ReadTextAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadText(record, field) : nullptr;
}

// The typed reads share one record buffer and go to the file only when the record changes. Reading
// 3 fields of 2 records takes 2 file reads record by record, but 6 field by field.
unsigned char MapGis_Reader::ReadByteAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<uint8_t>(record, field) : 0;
}

short MapGis_Reader::ReadShortAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<int16_t>(record, field) : 0;
}

MapGisLong MapGis_Reader::ReadLongAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<int32_t>(record, field) : 0;
}

float MapGis_Reader::ReadFloatAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<float>(record, field) : 0.0f;
}

double MapGis_Reader::ReadDoubleAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<double>(record, field) : 0.0;
}

DATE_STRUstruct MapGis_Reader::ReadDateAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<DATE_STRUstruct>(record, field) : DATE_STRUstruct{};
}

TIME_STRUstruct MapGis_Reader::ReadTimeAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<TIME_STRUstruct>(record, field) : TIME_STRUstruct{};
}

TIMESTAMPstruct MapGis_Reader::ReadTimeStampAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadValue<TIMESTAMPstruct>(record, field) : TIMESTAMPstruct{};
}

// Stored as one byte, of which any nonzero value counts as true; the null test must come first, as
// it guards the read.
bool MapGis_Reader::ReadBoolAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr && s->ReadValue<uint8_t>(record, field) != 0;
}

void* MapGis_Reader::ReadBinareyAttribute(int record, int field) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadBinary(record, field) : nullptr;
}

MapGisLong MapGis_Reader::ReadHeadInfo() {
  PlainReader* s = State();
  return s != nullptr ? s->ReadHeadInfo() : kNoState;
}

MapGisLong MapGis_Reader::ReadGeomInfo() {
  PlainReader* s = State();
  return s != nullptr ? s->ReadGeomInfo() : kNoState;
}

MapGisLong MapGis_Reader::ReadPolyArc(int arc, MapGisLong* count, double* buffer, int capacity) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadPolyArc(arc, count, buffer, capacity) : kNoState;
}

MapGisLong MapGis_Reader::ReadPolyTopo(MAPGIS_RegInfo polygon, MapGisLong* first, MapGisLong* arcs) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadPolyTopo(polygon, first, arcs) : kNoState;
}

MapGisLong MapGis_Reader::ReadFieldInfo() {
  PlainReader* s = State();
  return s != nullptr ? s->ReadFieldInfo() : kNoState;
}

// Reads the current record from the file again even though it is already buffered. With no record
// current it fails as out of range, and a failed read leaves none current.
MapGisLong MapGis_Reader::ReadCurrentRecord() {
  PlainReader* s = State();
  return s != nullptr ? s->ReadCurrentRecord() : kNoState;
}

void* MapGis_Reader::ReadAttribute(int record, int field, int typeCode) {
  PlainReader* s = State();
  return s != nullptr ? s->ReadAttribute(record, field, typeCode) : nullptr;
}

}  // namespace MapGis
