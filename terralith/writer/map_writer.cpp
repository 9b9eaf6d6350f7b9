// MapGis_Writer: the host's view of the writer. It guards the lifecycle
// (nothing is taken before a successful Create) and hands each call to the
// collections or to the file assembly.
#include <stdint.h>
#include <string.h>

#include <new>
#include <type_traits>
#include <utility>

#include "platform/last_error.h"
#include "platform/utf8_path.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer/file_assembly.h"
#include "writer/replacement.h"
#include "writer/writer_state.h"

using terralith::writer::WriterState;

namespace {

// Features, fields, values and Flush are taken only after a successful Create.
bool Collecting(const WriterState* state) { return state != nullptr && state->collecting(); }

// A feature is taken only by a file that stores its kind: points by a point
// file, lines by a line file and arcs by a polygon file too (its rings are
// arcs), polygons by a polygon file. Anything else would vanish at Flush.
bool Stores(const WriterState* state, MapGis::FileKind feature) {
  if (!Collecting(state)) return false;
  uint16_t kind = state->kind();
  if (feature == MapGis::kLineFile) return kind == MapGis::kLineFile || kind == MapGis::kPolygonFile;
  return kind == feature;
}

// A step's writes that follow one another in the file (coordinate blocks,
// index entries) reach it with few system calls; every one of them is still
// a write of its own to the file seam. Held writes are written before the
// step returns, so that its result covers them.
MapGisLong RunStep(WriterState* state, MapGisLong (*step)(WriterState&)) {
  if (!Collecting(state)) return MapGis::kOutOfRange;
  state->file.BeginWriteBatch();
  MapGisLong result = step(*state);
  bool written = state->file.EndWriteBatch();
  if (result == MapGis::kSuccess && !written) result = MapGis::kOutOfRange;
  return result;
}

}  // namespace

namespace MapGis {

MapGis_Writer::MapGis_Writer() : state_(nullptr) {}

MapGis_Writer::~MapGis_Writer() {
  Close();
  delete state_;
}

MapGis_Writer::MapGis_Writer(MapGis_Writer&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}

MapGis_Writer& MapGis_Writer::operator=(MapGis_Writer&& other) noexcept {
  if (this != &other) {
    Close();
    delete state_;
    state_ = std::exchange(other.state_, nullptr);
  }
  return *this;
}

MapGisLong MapGis_Writer::Create(const wchar_t* path, int kind) {
  // A file held before is closed as it stands; what was collected for it and
  // not flushed is dropped.
  Close();
  // Everything that can refuse the call is checked, and every collection
  // made, before the target is touched: a Create that fails leaves the file
  // at the path as it was.
  namespace tp = terralith::platform;
  if (path == nullptr || *path == 0) {
    tp::RecordError(ErrorCategory::kCaller, "Create: no path given");
    return kCannotOpen;
  }
  if (!terralith::writer::IsWritableKind(kind)) {
    tp::RecordError(ErrorCategory::kCaller,
                    "Create: kind %d is not one the writer produces (0 line, 1 point, 2 polygon, 7 table)",
                    kind);
    return kBadSignature;
  }
  if (state_ == nullptr) state_ = new (std::nothrow) WriterState();
  if (state_ == nullptr) return kOutOfMemory;
  try {
    state_->path = path;
  } catch (const std::bad_alloc&) {
    Close();
    return kOutOfMemory;
  }
  state_->fixed.Reset(static_cast<uint16_t>(kind));
  state_->table.Reset();
  if (!state_->features.Reset()) {
    Close();
    return kOutOfMemory;
  }
  state_->access = MapGis::CurrentFileAccess();
  MapGisLong opened = kSuccess;
  if (state_->atomicReplace) opened = terralith::writer::CheckTarget(*state_);
  if (opened == kSuccess && state_->replacing) {
    opened = terralith::writer::BeginReplacement(*state_);
  } else if (opened == kSuccess && !state_->file.CreateForWriting(path)) {
    terralith::writer::RecordCannotCreate(*state_);
    opened = kCannotOpen;
  }
  if (opened != kSuccess) {
    Close();
    return opened;
  }
  state_->phase = WriterState::Phase::kCollecting;
  return kSuccess;
}

MapGisLong MapGis_Writer::Create(const char* utf8Path, int kind) {
  const terralith::platform::WidePath wide(utf8Path);
  const MapGisLong result = Create(wide.get(), kind);
  // A path that is not UTF-8 arrives as the empty path.
  if (result == kCannotOpen && utf8Path != nullptr && *utf8Path != 0 && *wide.get() == 0)
    terralith::platform::RecordError(ErrorCategory::kCaller, "Create: the path is not UTF-8");
  return result;
}

void MapGis_Writer::WriteProjection(const MAP_PARAstruct* projection) {
  if (projection == nullptr || !Collecting(state_)) return;
  state_->fixed.projection = *projection;
  // Written at once as well; a failure here is reported by Flush, which
  // writes the projection again.
  state_->file.WriteAt(terralith::writer::kProjectionOffset, &state_->fixed.projection,
                       sizeof state_->fixed.projection);
}

MapGisLong MapGis_Writer::SetArcTopology(bool on) {
  if (!Collecting(state_)) return kOutOfRange;
  state_->arcTopology = on;
  return kSuccess;
}

MapGisLong MapGis_Writer::SetAtomicReplace(bool on) {
  if (Collecting(state_)) {
    terralith::platform::RecordError(ErrorCategory::kCaller,
                                     "SetAtomicReplace: a file is being written; set it before Create");
    return kOutOfRange;
  }
  if (state_ == nullptr && !on) return kSuccess;
  if (state_ == nullptr) state_ = new (std::nothrow) WriterState();
  if (state_ == nullptr) return kOutOfMemory;
  state_->atomicReplace = on;
  return kSuccess;
}

MapGisLong MapGis_Writer::Flush() {
  if (!Collecting(state_)) return kOutOfRange;
  if (state_->replacing) {
    // Every Flush writes a new file of its own: the first one the file that
    // Create made, a later one (or one after a failure) a fresh one.
    if (state_->replacementPath.empty()) {
      const MapGisLong begun = terralith::writer::BeginReplacement(*state_);
      if (begun != kSuccess) return begun;
    }
    const MapGisLong written = WriteWholeFile();
    if (written != kSuccess) {
      terralith::writer::DiscardReplacement(*state_);
      return written;
    }
    return terralith::writer::FinishReplacement(*state_);
  }
  // A later Flush starts from an empty file, so that nothing of the earlier
  // layout survives in the regions that are left zero.
  if (state_->flushed) {
    MapGis::FileAccessScope scope(state_->access);  // the table of the first file
    if (!state_->file.CreateForWriting(state_->path.c_str())) return kCannotOpen;
  }
  state_->flushed = true;
  return WriteWholeFile();
}

MapGisLong MapGis_Writer::WriteWholeFile() {
  MapGisLong result = BuildMapPart();
  if (result != kSuccess) return result;
  // The steps run in this order (a braced list is evaluated left to right),
  // whatever the one before gave; the first failure is reported. The head
  // goes last, and only over a file whose every other byte was written:
  // until then the file starts with zero bytes, which every reader refuses,
  // so a Flush that fails part-way leaves no file that opens as a good one.
  const MapGisLong steps[] = {RunStep(state_, terralith::writer::WriteFixedAreaBehindHead),
                              WriteGeomInfo(),
                              WriteGeometry(),
                              WriteFieldInfo(),
                              WriteRecordAll(),
                              WriteEndInfo()};
  for (MapGisLong step : steps) {
    if (step != kSuccess) return step;
  }
  // Outside a write batch: each of the head's two writes reaches the file
  // before the next is made, so the signature goes out only behind the rest.
  return terralith::writer::WriteHead(*state_);
}

void MapGis_Writer::Close() {
  if (state_ == nullptr) return;
  // A new file that was never put in the target's place goes.
  terralith::writer::DiscardReplacement(*state_);
  const bool atomicReplace = state_->atomicReplace;
  if (!atomicReplace) {
    delete state_;  // closes the file; nothing is written
    state_ = nullptr;
    return;
  }
  // The setting outlives the file: the state is made anew in place, which
  // cannot fail, so that no later Create falls back to truncating.
  static_assert(std::is_nothrow_default_constructible_v<WriterState>,
                "a writer's state is made anew in place, so its construction must not fail");
  state_->~WriterState();
  new (state_) WriterState();
  state_->atomicReplace = true;
}

MapGisLong MapGis_Writer::AddPointInfo(MAPGIS_PntInfo info, Geometry* /*geometry*/, const char* note) {
  if (!Stores(state_, kPointFile)) return kOutOfRange;
  return state_->features.AddPoint(info, note);
}

MapGisLong MapGis_Writer::AddLinePart(const MAPGIS_LineInfo& info, const Geometry* geometry, int part,
                                      bool multiPartNotice) {
  if (!Stores(state_, kLineFile)) return kOutOfRange;
  MapGisLong result = state_->features.AddLinePart(info, geometry, part);
  // A line of several parts takes one call per part; each call says so.
  if (result == kSuccess && multiPartNotice && geometry->partCount >= 2) return kPartlyStored;
  return result;
}

MapGisLong MapGis_Writer::AddArcInfo(MAPGIS_LineInfo info, Geometry* geometry, int part) {
  return AddLinePart(info, geometry, part, true);
}

MapGisLong MapGis_Writer::AddPolyArcInfo(MAPGIS_LineInfo info, Geometry* geometry, int part) {
  return AddLinePart(info, geometry, part, false);
}

MapGisLong MapGis_Writer::AddPolygonInfo(MAPGIS_RegInfo info, Geometry* geometry) {
  if (!Stores(state_, kPolygonFile)) return kOutOfRange;
  return state_->features.AddPolygon(info, geometry);
}

MapGisLong MapGis_Writer::AddFieldInfo(const wchar_t* name, int type, int width, int extraWord,
                                       int extraByte) {
  if (!Collecting(state_)) return kOutOfRange;
  return state_->table.AddField(name, type, width, extraWord, extraByte);
}

bool MapGis_Writer::WriteValue(int record, int field, const void* value, size_t length) {
  if (!Collecting(state_)) return false;
  return state_->table.Write(record, field, value, length);
}

bool MapGis_Writer::WriteAttribute(int record, int field, const void* value) {
  return WriteValue(record, field, value, SIZE_MAX);
}

namespace {

// Texts end at their terminating zero or at the field's width, whichever
// comes first; the rest of the field stays zero.
size_t TextLength(const terralith::writer::WriterState* state, int field, const char* text) {
  if (state == nullptr || text == nullptr) return 0;
  return strnlen(text, state->table.FieldWidth(field));
}

}  // namespace

bool MapGis_Writer::WriteStringAttribute(int record, int field, const char* value) {
  return WriteValue(record, field, value, TextLength(state_, field, value));
}

bool MapGis_Writer::WriteTextAttribute(int record, int field, const char* value) {
  return WriteValue(record, field, value, TextLength(state_, field, value));
}

bool MapGis_Writer::WriteDateAttribute(int record, int field, const char* value) {
  return WriteAttribute(record, field, value);
}

bool MapGis_Writer::WriteTimeAttribute(int record, int field, const char* value) {
  return WriteAttribute(record, field, value);
}

bool MapGis_Writer::WriteBinareyAttribute(int record, int field, const void* value) {
  return WriteAttribute(record, field, value);
}

// Numbers go through a temporary of 4 bytes (8 for a double), little-endian
// as in the file; a field takes at most that many bytes of it.
bool MapGis_Writer::WriteByteAttribute(int record, int field, unsigned char value) {
  const uint32_t temporary = value;
  return WriteValue(record, field, &temporary, sizeof temporary);
}

bool MapGis_Writer::WriteShortAttribute(int record, int field, short value) {
  const int32_t temporary = value;
  return WriteValue(record, field, &temporary, sizeof temporary);
}

bool MapGis_Writer::WriteLongAttribute(int record, int field, MapGisLong value) {
  const int32_t temporary = value;
  return WriteValue(record, field, &temporary, sizeof temporary);
}

bool MapGis_Writer::WriteFloatAttribute(int record, int field, float value) {
  return WriteValue(record, field, &value, sizeof value);
}

bool MapGis_Writer::WriteDoubleAttribute(int record, int field, double value) {
  return WriteValue(record, field, &value, sizeof value);
}

bool MapGis_Writer::WriteBoolAttribute(int record, int field, bool value) {
  const int32_t temporary = value ? 1 : 0;
  return WriteValue(record, field, &temporary, sizeof temporary);
}

MapGisLong MapGis_Writer::GetCurrentRecord() {
  if (!Collecting(state_)) return kOutOfRange;
  return state_->table.SelectCurrentRecord();
}

/* ---- The steps of Flush ---- */

MapGisLong MapGis_Writer::BuildMapPart() { return RunStep(state_, terralith::writer::LayOutFile); }
MapGisLong MapGis_Writer::WriteHeadInfo() { return RunStep(state_, terralith::writer::WriteFixedArea); }
MapGisLong MapGis_Writer::WriteGeomInfo() { return RunStep(state_, terralith::writer::WriteRecordArrays); }
MapGisLong MapGis_Writer::WriteGeometry() { return RunStep(state_, terralith::writer::WriteDataSection); }
MapGisLong MapGis_Writer::WriteFieldInfo() { return RunStep(state_, terralith::writer::WriteTableHead); }
MapGisLong MapGis_Writer::WriteRecordAll() { return RunStep(state_, terralith::writer::WriteTableRecords); }
MapGisLong MapGis_Writer::WriteEndInfo() { return RunStep(state_, terralith::writer::WriteIndexSections); }

}  // namespace MapGis
