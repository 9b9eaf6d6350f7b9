// The three readers behind one C handle: each function checks the handle,
// then passes through to the operation of the reader chosen at open; one the
// chosen reader does not have answers "the call does not fit" (-9983).
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

#include "c_api/c_api_support.h"
#include "platform/codepage.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "terralith/reader.h"
#include "terralith/results.h"

using MapGis::MapGis_FastReader;
using MapGis::MapGis_MemReader;
using MapGis::MapGis_Reader;
using terralith::c_api::Cpp;
using terralith::c_api::HandleKind;
using terralith::c_api::kBadHandle;
using terralith::c_api::NullOrLiveGeometry;

namespace {

// Holds exactly one of three readers inline, so one handle kind serves them all. Open builds the
// alternative the host chose, opens the path on it and registers the object only on success; every
// later call goes through the handle table to this object, and all but the close and kind calls
// then dispatch with std::visit. The order of the alternatives is part of the C interface:
// terralith_reader_kind returns the variant's index, and Open picks alternatives 1 and 2 by
// number.
struct ReaderObject {
  std::variant<MapGis_Reader, MapGis_FastReader, MapGis_MemReader> reader;
};

}  // namespace

namespace {

// True when R is one of the listed readers. Inside the visitors decltype(reader) is a reference
// such as MapGis_FastReader&, which equals no listed type until decay_t strips it.
template <typename R, typename... Readers>
constexpr bool kIsOneOf = (std::is_same_v<std::decay_t<R>, Readers> || ...);

// Runs f on the reader behind a live handle; `failed` (recorded) for any
// other handle.
template <typename Result, typename F>
Result Visit(const terralith_reader* handle, const char* function, Result failed, F&& f) {
  // ObjectOf casts the table's void* back, so the type named here must be the one Open registered
  // under kReader. The table's lock is held for the lookup only: the host must not close the
  // reader on another thread while f runs.
  ReaderObject* r = terralith::c_api::ObjectOf<ReaderObject>(handle, HandleKind::kReader, function);
  if (r == nullptr) return failed;
  // Each reader may return its own type; the cast brings them all to Result, which is deduced from
  // `failed`. The type of that argument therefore decides what the C function gives back.
  return static_cast<Result>(std::visit(std::forward<F>(f), r->reader));
}

// Returned without recording a last error, unlike a refused handle, which gives -9997 and a
// record.
constexpr int32_t kDoesNotFit = MapGis::kOutOfRange;

// Path is char or wchar_t, and overload resolution on the reader's own Open picks the matching
// form.
template <typename Path>
int32_t Open(const Path* path, int readerKind, terralith_reader** out) {
  ReaderObject* r = nullptr;
  switch (readerKind) {
    case TERRALITH_PLAIN_READER: r = new (std::nothrow) ReaderObject{}; break;
    case TERRALITH_FAST_READER:
      // in_place_index builds the chosen reader directly inside the new object, with no reader
      // moved or copied. r is still null here, but decltype only names the member's type and never
      // evaluates r.
      r = new (std::nothrow) ReaderObject{decltype(r->reader)(std::in_place_index<1>)};
      break;
    case TERRALITH_MEM_READER:
      r = new (std::nothrow) ReaderObject{decltype(r->reader)(std::in_place_index<2>)};
      break;
    default:
      // This path returns before HandOut, which otherwise clears *out, so it must be cleared here
      // to leave the host no stale handle.
      if (out != nullptr) *out = nullptr;
      terralith::c_api::RecordCallerError("terralith_reader_open", "unknown reader kind (0, 1 or 2)");
      return MapGis::kBadSignature;
  }
  auto open = [&](ReaderObject& opened) {
    return std::visit([&](auto& reader) { return static_cast<int32_t>(reader.Open(path)); }, opened.reader);
  };
  // A failed allocation arrives as a null r, which HandOut turns into -9999 without running
  // `open`. HandOut also owns r from here on: it deletes it when the open gives anything but
  // 99999, so nothing may use r after this call.
  return terralith::c_api::HandOut(HandleKind::kReader, r, out, open, terralith::c_api::IsSuccess);
}

}  // namespace

extern "C" {

int32_t terralith_reader_open(const char* utf8Path, int readerKind, terralith_reader** reader) {
  return Open(utf8Path, readerKind, reader);
}
int32_t terralith_reader_open_w(const wchar_t* path, int readerKind, terralith_reader** reader) {
  return Open(path, readerKind, reader);
}
int32_t terralith_reader_close(terralith_reader* r) {
  // The handle leaves the table before the object is deleted, and its slot's generation moves on.
  // A second close of the same handle thus gives -9997 instead of a double delete, while a null
  // handle gives 99999.
  return terralith::c_api::Release<ReaderObject>(r, HandleKind::kReader, __func__);
}
int terralith_reader_kind(const terralith_reader* r) {
  ReaderObject* reader = terralith::c_api::ObjectOf<ReaderObject>(r, HandleKind::kReader, __func__);
  // The index is 0, 1 or 2, so the negative refusal code cannot be mistaken for a reader kind.
  return reader != nullptr ? static_cast<int>(reader->reader.index()) : kBadHandle;
}

int32_t terralith_reader_get_info(terralith_reader* r, int* count, int* shapeType, int* ticCount) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    // The lambda is generic, so for other readers this branch is discarded uninstantiated and they
    // need no GetInfo. In a plain `if` each reader would have to have the method for the code to
    // compile. The same pattern guards the calls below.
    if constexpr (kIsOneOf<decltype(reader), MapGis_Reader>)
      return reader.GetInfo(count, shapeType, ticCount);
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_shape_type(terralith_reader* r) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_FastReader, MapGis_MemReader>)
      return reader.GetShapeType();
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_point_count(terralith_reader* r, int* count) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    // The two readers name the same count differently, hence one branch for each; the plain reader
    // gives its count through terralith_reader_get_info instead.
    if constexpr (kIsOneOf<decltype(reader), MapGis_FastReader>) return reader.GetPointCount(count);
    if constexpr (kIsOneOf<decltype(reader), MapGis_MemReader>) return reader.GetPntCount(count);
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_arc_count(terralith_reader* r, int* count) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_FastReader, MapGis_MemReader>)
      return reader.GetArcCount(count);
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_polygon_count(terralith_reader* r, int* count) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_FastReader>) return reader.GetPolygonCount(count);
    if constexpr (kIsOneOf<decltype(reader), MapGis_MemReader>) return reader.GetRegCount(count);
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_net_point_count(terralith_reader* r, int* count) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_MemReader>) return reader.GetNetPntCount(count);
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_tic_count(terralith_reader* r) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_Reader>) {
      int ticCount = 0;
      // Only the tic count is asked for, and GetInfo's result is dropped: if it leaves ticCount
      // unwritten, the answer is 0 rather than an error code.
      reader.GetInfo(nullptr, nullptr, &ticCount);
      return ticCount;
    } else {
      // This must stay in the else: after a bare `if constexpr` it would be compiled for
      // MapGis_Reader as well.
      return reader.GetTicCount();
    }
  });
}
int32_t terralith_reader_get_extent(terralith_reader* r, double* xMin, double* yMin, double* xMax,
                                    double* yMax) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    reader.GetExtentInfo(xMin, yMin, xMax, yMax);
    // The extent call reports nothing back here, so 99999 says only that the handle was live.
    return MapGis::kSuccess;
  });
}
int terralith_reader_get_projection(terralith_reader* r, terralith_map_para* projection) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int {
    char type = 0;
    if constexpr (kIsOneOf<decltype(reader), MapGis_FastReader>) {
      type = reader.GetProjectionInfo(Cpp(projection));
    } else {
      type = reader.GetProjection(Cpp(projection));
    }
    // Where char is signed, a type byte of 200 would read as -56; going through unsigned char
    // returns 200, so every live handle gives 0 to 255 and stays apart from -9997.
    return static_cast<unsigned char>(type);
  });
}
int32_t terralith_reader_get_tic(terralith_reader* r, int index, terralith_tic_info* tic) {
  return Visit(r, __func__, kBadHandle,
               [&](auto& reader) -> int32_t { return reader.GetTicInfo(index, Cpp(tic)); });
}
int32_t terralith_reader_get_label(terralith_reader* r, int index, terralith_reg_ext* label) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_Reader>) return reader.GetPolyLab(index, Cpp(label));
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_topology(terralith_reader* r, int record, terralith_topology* topology) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_FastReader, MapGis_MemReader>) {
      return reader.GetTopoInfo(record, Cpp(topology));
    }
    return kDoesNotFit;
  });
}

int32_t terralith_reader_read_point(terralith_reader* r, int index, terralith_pnt_info* record,
                                    terralith_geometry* geometry) {
  // The geometry is checked before the reader, so nothing is read when it is refused. Both
  // refusals give -9997; the last error tells which argument was meant. A null geometry passes and
  // reaches the reader as null.
  if (!NullOrLiveGeometry(geometry, __func__)) return kBadHandle;
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    return reader.ReadPointInfo(index, Cpp(record), Cpp(geometry));
  });
}
int32_t terralith_reader_read_arc(terralith_reader* r, int index, terralith_line_info* record,
                                  terralith_geometry* geometry) {
  if (!NullOrLiveGeometry(geometry, __func__)) return kBadHandle;
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    return reader.ReadArcInfo(index, Cpp(record), Cpp(geometry));
  });
}
int32_t terralith_reader_read_polygon(terralith_reader* r, int index, terralith_reg_info* record,
                                      terralith_geometry* geometry) {
  if (!NullOrLiveGeometry(geometry, __func__)) return kBadHandle;
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    return reader.ReadPolygonInfo(index, Cpp(record), Cpp(geometry));
  });
}
int32_t terralith_reader_read_net_point(terralith_reader* r, int index, terralith_pnt_info* record,
                                        terralith_geometry* geometry) {
  // Coming first, this check gives -9997 for a stray geometry even on a reader that would
  // otherwise answer -9983.
  if (!NullOrLiveGeometry(geometry, __func__)) return kBadHandle;
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_MemReader>) {
      return reader.ReadNetPointInfo(index, Cpp(record), Cpp(geometry));
    }
    return kDoesNotFit;
  });
}
int32_t terralith_reader_get_note(terralith_reader* r, int index, char* text, int capacity) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if (text == nullptr || capacity < 1) {
      // The name is spelled out because __func__ inside a lambda names its call operator, not the
      // C function.
      terralith::c_api::RecordCallerError("terralith_reader_get_note",
                                          "no buffer, or a capacity below 1 byte");
      return MapGis::kOutOfRange;
    }
    // The readers write up to 260 bytes; they land here, not in the host's buffer.
    char note[260] = {0};
    const int32_t result = reader.GetNoteInfo(index, note);
    // Forces an end within the array, since CopyStoredText runs strlen over it; at most 259 bytes
    // of text remain.
    note[sizeof note - 1] = 0;
    const int32_t copied = terralith::c_api::CopyStoredText(
        note, text, capacity, terralith::platform::ThreadCodePage(), "terralith_reader_get_note");
    // The reader's own failure wins over truncation. With a single-byte text "abcde" and capacity
    // 4, the host gets "abc" and a zero byte, and a successful read is reported as
    // TERRALITH_TRUNCATED.
    return result == MapGis::kSuccess && copied != MapGis::kSuccess ? copied : result;
  });
}
int32_t terralith_reader_read_as_poly_arc(terralith_reader* r) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_MemReader>) {
      reader.ReadAsPolyArc();
      return MapGis::kSuccess;
    }
    return kDoesNotFit;
  });
}
int32_t terralith_reader_set_attribute_type(terralith_reader* r, int tableKind) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    if constexpr (kIsOneOf<decltype(reader), MapGis_FastReader>) {
      reader.SetAttributeType(tableKind);
      return MapGis::kSuccess;
    }
    return kDoesNotFit;
  });
}

int32_t terralith_reader_get_field_count(terralith_reader* r) {
  return Visit(r, __func__, kBadHandle, [](auto& reader) -> int32_t { return reader.GetFieldCount(); });
}
int32_t terralith_reader_get_record_count(terralith_reader* r) {
  return Visit(r, __func__, kBadHandle, [](auto& reader) -> int32_t { return reader.GetRecordCount(); });
}
int32_t terralith_reader_check_attribute_table(terralith_reader* r) {
  return Visit(r, __func__, kBadHandle, [](auto& reader) -> int32_t { return reader.CheckAttributeTable(); });
}
int terralith_reader_get_field_info(terralith_reader* r, int field, char* name, int capacity, int* width,
                                    int* extraWord, int* extraByte) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) {
    wchar_t wide[64] = {0};
    // With a null name the reader is not asked for it, and Utf8Name then writes nothing; the other
    // outputs are still passed on.
    int type = reader.GetFieldInfo(field, name != nullptr ? wide : nullptr, width, extraWord, extraByte);
    // A name that does not fit comes out empty, not cut: four ASCII letters need a capacity of 5.
    // The field type is returned either way.
    terralith::c_api::Utf8Name(wide, name, capacity);
    return type;
  });
}
int32_t terralith_reader_get_field_index(terralith_reader* r, const char* name) {
  // Answered before the handle is looked at, so a null name gives -1 and records nothing, even
  // with a released handle.
  if (name == nullptr) return -1;
  std::wstring wide = terralith::c_api::WideName(name);
  return Visit(r, __func__, kBadHandle,
               [&](auto& reader) -> int32_t { return reader.GetFieldIndex(wide.c_str()); });
}

const char* terralith_reader_read_string(terralith_reader* r, int record, int field) {
  // A refused handle gives the literal passed as `failed`, not a null pointer. For a live one the
  // reader's own pointer is handed out with no copy made here.
  return Visit(r, __func__, "", [&](auto& reader) { return reader.ReadStringAttribute(record, field); });
}
const char* terralith_reader_read_text(terralith_reader* r, int record, int field) {
  return Visit(r, __func__, "", [&](auto& reader) { return reader.ReadTextAttribute(record, field); });
}
const void* terralith_reader_read_binary(terralith_reader* r, int record, int field) {
  // The cast makes Result const void*; a bare nullptr would be deduced as nullptr_t, to which the
  // reader's pointer cannot be converted.
  return Visit(r, __func__, static_cast<const void*>(nullptr),
               [&](auto& reader) -> const void* { return reader.ReadBinareyAttribute(record, field); });
}
unsigned char terralith_reader_read_byte(terralith_reader* r, int record, int field) {
  // Zero for a refused handle can also be a stored value. terralith_reader_last_value_result tells
  // them apart, since it gives -9997 for such a handle.
  return Visit(r, __func__, static_cast<unsigned char>(0),
               [&](auto& reader) { return reader.ReadByteAttribute(record, field); });
}
short terralith_reader_read_short(terralith_reader* r, int record, int field) {
  return Visit(r, __func__, static_cast<short>(0),
               [&](auto& reader) { return reader.ReadShortAttribute(record, field); });
}
int32_t terralith_reader_read_long(terralith_reader* r, int record, int field) {
  return Visit(r, __func__, 0,
               [&](auto& reader) -> int32_t { return reader.ReadLongAttribute(record, field); });
}
float terralith_reader_read_float(terralith_reader* r, int record, int field) {
  return Visit(r, __func__, 0.0f, [&](auto& reader) { return reader.ReadFloatAttribute(record, field); });
}
double terralith_reader_read_double(terralith_reader* r, int record, int field) {
  return Visit(r, __func__, 0.0, [&](auto& reader) { return reader.ReadDoubleAttribute(record, field); });
}
int terralith_reader_read_bool(terralith_reader* r, int record, int field) {
  return Visit(r, __func__, 0,
               [&](auto& reader) -> int { return reader.ReadBoolAttribute(record, field) ? 1 : 0; });
}
int32_t terralith_reader_read_date(terralith_reader* r, int record, int field, terralith_date* value) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    MapGis::DATE_STRUstruct date = reader.ReadDateAttribute(record, field);
    // The value is stored before the result is known, so the host should test the returned code
    // before using it. A null value still runs the read and returns its code.
    if (value != nullptr) *Cpp(value) = date;
    // Must follow the read, whose outcome it fetches; the date itself has no room for an error
    // code.
    return reader.GetLastValueResult();
  });
}
int32_t terralith_reader_read_time(terralith_reader* r, int record, int field, terralith_time* value) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    MapGis::TIME_STRUstruct time = reader.ReadTimeAttribute(record, field);
    if (value != nullptr) *Cpp(value) = time;
    return reader.GetLastValueResult();
  });
}
int32_t terralith_reader_read_timestamp(terralith_reader* r, int record, int field,
                                        terralith_timestamp* value) {
  return Visit(r, __func__, kBadHandle, [&](auto& reader) -> int32_t {
    MapGis::TIMESTAMPstruct stamp = reader.ReadTimeStampAttribute(record, field);
    if (value != nullptr) *Cpp(value) = stamp;
    return reader.GetLastValueResult();
  });
}
int32_t terralith_reader_last_value_result(terralith_reader* r) {
  // Meant to be asked right after a value read on the same handle, as the date, time and timestamp
  // functions do for themselves.
  return Visit(r, __func__, kBadHandle, [](auto& reader) -> int32_t { return reader.GetLastValueResult(); });
}

}  // extern "C"
