// The writer behind a C handle: each function checks the handle first, and
// then any geometry the writer is to read (it must be the library's).
#include <new>

#include "c_api/c_api_support.h"
#include "terralith/results.h"
#include "terralith/writer.h"

using terralith::c_api::Cpp;
using terralith::c_api::HandleKind;
using terralith::c_api::IsLiveGeometry;
using terralith::c_api::kBadHandle;
using terralith::c_api::Writable;

namespace {

// Wraps a MapGis_Writer in an object that C hosts hold as an opaque handle. Create makes the
// object and hands it out only together with a creation step; after that, every call turns the
// handle back into the writer through Writer(), and terralith_writer_close releases it. Functions
// that add or configure return result codes, while the attribute functions return 1 or 0.
struct WriterObject {
  MapGis::MapGis_Writer writer;
};

// Path is char for UTF-8 names or wchar_t for wide ones; the type alone selects the writer's
// Create overload, so the four entry points below share this body.
template <typename Path>
int32_t Create(const Path* path, int kind, bool atomic, terralith_writer** out) {
  auto create = [&](WriterObject& w) {
    if (atomic) {
      // Must come before the writer's Create, so that the setting is in place when the target is
      // created. If it is refused, its code is returned and Create is not called.
      const int32_t set = w.writer.SetAtomicReplace(true);
      if (set != MapGis::kSuccess) return set;
    }
    return static_cast<int32_t>(w.writer.Create(path, kind));
  };
  using terralith::c_api::HandOut;
  // With nothrow, a failed allocation arrives here as a null pointer instead of an exception that
  // would cross into C.
  return HandOut(HandleKind::kWriter, new (std::nothrow) WriterObject, out, create,
                 terralith::c_api::IsSuccess);
}

// The writer behind a live handle; null (recorded) otherwise.
MapGis::MapGis_Writer* Writer(const terralith_writer* handle, const char* function) {
  // The type and the kind must match those used in Create above, since the handle itself carries
  // no C++ type.
  WriterObject* object = terralith::c_api::ObjectOf<WriterObject>(handle, HandleKind::kWriter, function);
  // Points into the WriterObject, so the result is good only while the handle stays open.
  return object != nullptr ? &object->writer : nullptr;
}

}  // namespace

extern "C" {

int32_t terralith_writer_create(const char* utf8Path, int kind, terralith_writer** writer) {
  return Create(utf8Path, kind, false, writer);
}
int32_t terralith_writer_create_w(const wchar_t* path, int kind, terralith_writer** writer) {
  return Create(path, kind, false, writer);
}
int32_t terralith_writer_create_atomic(const char* utf8Path, int kind, terralith_writer** writer) {
  return Create(utf8Path, kind, true, writer);
}
int32_t terralith_writer_create_atomic_w(const wchar_t* path, int kind, terralith_writer** writer) {
  return Create(path, kind, true, writer);
}
int32_t terralith_writer_close(terralith_writer* w) {
  // Goes to Release directly rather than through Writer(), because the whole WriterObject has to
  // go, not just the writer inside it.
  return terralith::c_api::Release<WriterObject>(w, HandleKind::kWriter, __func__);
}
int32_t terralith_writer_write_projection(terralith_writer* w, const terralith_map_para* projection) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  if (writer == nullptr) return kBadHandle;
  writer->WriteProjection(Cpp(projection));
  // Says only that the handle was live and the call was made; WriteProjection contributes nothing
  // to the result.
  return MapGis::kSuccess;
}
int32_t terralith_writer_set_arc_topology(terralith_writer* w, int on) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  // Any nonzero value switches it on: both 1 and -1 arrive as true.
  return writer != nullptr ? writer->SetArcTopology(on != 0) : kBadHandle;
}
int32_t terralith_writer_flush(terralith_writer* w) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr ? writer->Flush() : kBadHandle;
}

// A point is added without a geometry handle, so null takes that place in AddPointInfo and only
// the writer handle is checked.
int32_t terralith_writer_add_point(terralith_writer* w, const terralith_pnt_info* record, const char* note) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  if (writer == nullptr) return kBadHandle;
  // Has to precede the dereference below. As the handle is tested first, a dead handle with a null
  // record reports kBadHandle, not kOutOfRange.
  if (record == nullptr) return MapGis::kOutOfRange;
  return writer->AddPointInfo(*Cpp(record), nullptr, note);
}
int32_t terralith_writer_add_arc(terralith_writer* w, const terralith_line_info* record,
                                 const terralith_geometry* geometry, int part) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  // The writer is looked up first, and if that fails the geometry is not examined at all. Either
  // failure gives the same code.
  if (writer == nullptr || !IsLiveGeometry(geometry, __func__)) return kBadHandle;
  if (record == nullptr) return MapGis::kOutOfRange;
  // The part number is passed on as given; no range is tested here.
  return writer->AddArcInfo(*Cpp(record), Writable(geometry), part);
}
int32_t terralith_writer_add_poly_arc(terralith_writer* w, const terralith_line_info* record,
                                      const terralith_geometry* geometry, int part) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  if (writer == nullptr || !IsLiveGeometry(geometry, __func__)) return kBadHandle;
  if (record == nullptr) return MapGis::kOutOfRange;
  // Same checks in the same order as for a plain arc; only the writer method differs.
  return writer->AddPolyArcInfo(*Cpp(record), Writable(geometry), part);
}
int32_t terralith_writer_add_polygon(terralith_writer* w, const terralith_reg_info* record,
                                     const terralith_geometry* geometry) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  if (writer == nullptr || !IsLiveGeometry(geometry, __func__)) return kBadHandle;
  if (record == nullptr) return MapGis::kOutOfRange;
  // Unlike the arc functions, this one passes no part number along with the geometry.
  return writer->AddPolygonInfo(*Cpp(record), Writable(geometry));
}
int32_t terralith_writer_add_field(terralith_writer* w, const char* name, int type, int width, int extraWord,
                                   int extraByte) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  if (writer == nullptr) return kBadHandle;
  // Converted only once the handle has proved live, and kept in a local so that the characters
  // behind c_str() last until AddFieldInfo returns.
  std::wstring wide = terralith::c_api::WideName(name);
  return writer->AddFieldInfo(wide.c_str(), type, width, extraWord, extraByte);
}

// The && makes the result 1 or 0, here and in the functions below, so it must not be compared with
// result codes. A dead handle gives 0 just as a failed write does, but Writer() has recorded the
// former.
int terralith_writer_write_string(terralith_writer* w, int record, int field, const char* value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteStringAttribute(record, field, value);
}
int terralith_writer_write_text(terralith_writer* w, int record, int field, const char* value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteTextAttribute(record, field, value);
}
int terralith_writer_write_date(terralith_writer* w, int record, int field, const terralith_date* value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  // Passes the address of the host's struct, not a text: its bytes are read as they lie, so the
  // layout of terralith_date must stay the one WriteDateAttribute expects.
  return writer != nullptr && writer->WriteDateAttribute(record, field, reinterpret_cast<const char*>(value));
}
int terralith_writer_write_time(terralith_writer* w, int record, int field, const terralith_time* value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteTimeAttribute(record, field, reinterpret_cast<const char*>(value));
}
// No length comes with the value, so the host's buffer must hold at least as many bytes as the
// writer reads for this field.
int terralith_writer_write_binary(terralith_writer* w, int record, int field, const void* value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteBinareyAttribute(record, field, value);
}
int terralith_writer_write_byte(terralith_writer* w, int record, int field, unsigned char value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteByteAttribute(record, field, value);
}
int terralith_writer_write_short(terralith_writer* w, int record, int field, short value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteShortAttribute(record, field, value);
}
// The value is int32_t because a C long has 64 bits on some platforms.
int terralith_writer_write_long(terralith_writer* w, int record, int field, int32_t value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteLongAttribute(record, field, value);
}
int terralith_writer_write_float(terralith_writer* w, int record, int field, float value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteFloatAttribute(record, field, value);
}
int terralith_writer_write_double(terralith_writer* w, int record, int field, double value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  return writer != nullptr && writer->WriteDoubleAttribute(record, field, value);
}
int terralith_writer_write_bool(terralith_writer* w, int record, int field, int value) {
  MapGis::MapGis_Writer* writer = Writer(w, __func__);
  // Compared with zero so that any nonzero int, such as 2 or 256, is written as true.
  return writer != nullptr && writer->WriteBoolAttribute(record, field, value != 0);
}

}  // extern "C"
