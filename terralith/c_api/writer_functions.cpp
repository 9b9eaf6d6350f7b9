// The writer behind a C handle.
#include <new>

#include "c_api/c_api_support.h"
#include "terralith/results.h"
#include "terralith/writer.h"

using terralith::c_api::Cpp;
using terralith::c_api::Writable;

// Holds the writer by value, so one allocation makes both handle and writer, and one delete ends
// both.
struct terralith_writer {
  MapGis::MapGis_Writer writer;
};

namespace {

// As with the readers, the type of Path selects the overload of Create. There is one writer class
// for every kind, so kind is not tested here but passed to the writer.
template <typename Path>
int32_t Create(const Path* path, int kind, terralith_writer** out) {
  auto create = [&](terralith_writer& w) { return static_cast<int32_t>(w.writer.Create(path, kind)); };
  using terralith::c_api::HandOut;
  // A failed allocation of the handle gives null instead of an exception, and HandOut receives
  // that null.
  return HandOut(new (std::nothrow) terralith_writer, out, create, terralith::c_api::IsSuccess);
}

}  // namespace

extern "C" {

int32_t terralith_writer_create(const char* utf8Path, int kind, terralith_writer** writer) {
  return Create(utf8Path, kind, writer);
}
int32_t terralith_writer_create_w(const wchar_t* path, int kind, terralith_writer** writer) {
  return Create(path, kind, writer);
}
// Runs the writer's destructor; null is allowed. Nothing is returned, so a host that wants a
// result code has to call terralith_writer_flush beforehand.
void terralith_writer_close(terralith_writer* w) { delete w; }
void terralith_writer_write_projection(terralith_writer* w, const terralith_map_para* projection) {
  w->writer.WriteProjection(Cpp(projection));
}
int32_t terralith_writer_set_arc_topology(terralith_writer* w, int on) {
  // Any nonzero value switches it on, so 2 and -1 count like 1.
  return w->writer.SetArcTopology(on != 0);
}
int32_t terralith_writer_flush(terralith_writer* w) { return w->writer.Flush(); }

int32_t terralith_writer_add_point(terralith_writer* w, const terralith_pnt_info* record, const char* note) {
  // Needed because the record is dereferenced in the next statement. The arc and polygon functions
  // test theirs for the same reason.
  if (record == nullptr) return MapGis::kOutOfRange;
  // The null stands where the arc and polygon calls pass their geometry; this function takes none
  // from the host.
  return w->writer.AddPointInfo(*Cpp(record), nullptr, note);
}
int32_t terralith_writer_add_arc(terralith_writer* w, const terralith_line_info* record,
                                 const terralith_geometry* geometry, int part) {
  if (record == nullptr) return MapGis::kOutOfRange;
  // The C++ method takes the geometry without const, hence Writable. Neither geometry nor part is
  // tested here.
  return w->writer.AddArcInfo(*Cpp(record), Writable(geometry), part);
}
int32_t terralith_writer_add_poly_arc(terralith_writer* w, const terralith_line_info* record,
                                      const terralith_geometry* geometry, int part) {
  if (record == nullptr) return MapGis::kOutOfRange;
  // Differs from terralith_writer_add_arc only in the method called.
  return w->writer.AddPolyArcInfo(*Cpp(record), Writable(geometry), part);
}
int32_t terralith_writer_add_polygon(terralith_writer* w, const terralith_reg_info* record,
                                     const terralith_geometry* geometry) {
  if (record == nullptr) return MapGis::kOutOfRange;
  // No part index, unlike the arc calls: the geometry is handed over without choosing a part.
  return w->writer.AddPolygonInfo(*Cpp(record), Writable(geometry));
}
int32_t terralith_writer_add_field(terralith_writer* w, const char* name, int type, int width, int extraWord,
                                   int extraByte) {
  // A null name becomes an empty one and still reaches AddFieldInfo, unlike
  // terralith_reader_get_field_index, which answers null itself. The local string keeps the
  // characters alive during the call.
  std::wstring wide = terralith::c_api::WideName(name);
  return w->writer.AddFieldInfo(wide.c_str(), type, width, extraWord, extraByte);
}

int terralith_writer_write_string(terralith_writer* w, int record, int field, const char* value) {
  return w->writer.WriteStringAttribute(record, field, value);
}
int terralith_writer_write_text(terralith_writer* w, int record, int field, const char* value) {
  return w->writer.WriteTextAttribute(record, field, value);
}
int terralith_writer_write_date(terralith_writer* w, int record, int field, const terralith_date* value) {
  // The method takes a char pointer, so the structure goes in as its raw bytes. value must point
  // to a whole terralith_date, not to a date written as text.
  return w->writer.WriteDateAttribute(record, field, reinterpret_cast<const char*>(value));
}
int terralith_writer_write_time(terralith_writer* w, int record, int field, const terralith_time* value) {
  // Raw bytes of a terralith_time, as for dates.
  return w->writer.WriteTimeAttribute(record, field, reinterpret_cast<const char*>(value));
}
int terralith_writer_write_binary(terralith_writer* w, int record, int field, const void* value) {
  // No length goes along with the pointer, so this call cannot tell the writer how many bytes the
  // host supplied.
  return w->writer.WriteBinareyAttribute(record, field, value);
}
int terralith_writer_write_byte(terralith_writer* w, int record, int field, unsigned char value) {
  return w->writer.WriteByteAttribute(record, field, value);
}
int terralith_writer_write_short(terralith_writer* w, int record, int field, short value) {
  return w->writer.WriteShortAttribute(record, field, value);
}
int terralith_writer_write_long(terralith_writer* w, int record, int field, int32_t value) {
  return w->writer.WriteLongAttribute(record, field, value);
}
int terralith_writer_write_float(terralith_writer* w, int record, int field, float value) {
  return w->writer.WriteFloatAttribute(record, field, value);
}
int terralith_writer_write_double(terralith_writer* w, int record, int field, double value) {
  return w->writer.WriteDoubleAttribute(record, field, value);
}
int terralith_writer_write_bool(terralith_writer* w, int record, int field, int value) {
  // Compared with 0 rather than narrowed: 256 counts as true, while its low byte alone would be 0.
  return w->writer.WriteBoolAttribute(record, field, value != 0);
}

}  // extern "C"
