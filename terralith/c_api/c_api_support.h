#ifndef TERRALITH_C_API_C_API_SUPPORT_H
#define TERRALITH_C_API_C_API_SUPPORT_H

// What the C functions share: the C records are the C++ records under other
// names (same bytes, checked here), and names cross as UTF-8.

#include <stddef.h>

#include <string>

#include "c_api/handles.h"
#include "terralith/colorlib.h"
#include "terralith/colormodels.h"
#include "terralith/geometry.h"
#include "terralith/legend.h"
#include "terralith/records.h"
#include "terralith/results.h"
#include "terralith/terralith_c.h"

namespace terralith::c_api {

// The C++ record behind each C record.
template <typename C>
struct Record;
#define TL_SAME_RECORD(c, cpp)                                                        \
  template <>                                                                         \
  struct Record<c> {                                                                  \
    using type = cpp;                                                                 \
  };                                                                                  \
  static_assert(sizeof(c) == sizeof(cpp) && alignof(c) == alignof(cpp), #c " layout")
TL_SAME_RECORD(terralith_pnt_info, MapGis::MAPGIS_PntInfo);
TL_SAME_RECORD(terralith_line_info, MapGis::MAPGIS_LineInfo);
TL_SAME_RECORD(terralith_reg_info, MapGis::MAPGIS_RegInfo);
TL_SAME_RECORD(terralith_topology, MapGis::MAPGIS_Topology);
TL_SAME_RECORD(terralith_reg_ext, MapGis::MAPGIS_RegExt);
TL_SAME_RECORD(terralith_tic_info, MapGis::MAPGIS_Tic_Info);
TL_SAME_RECORD(terralith_map_para, MapGis::MAP_PARAstruct);
TL_SAME_RECORD(terralith_date, MapGis::DATE_STRUstruct);
TL_SAME_RECORD(terralith_time, MapGis::TIME_STRUstruct);
TL_SAME_RECORD(terralith_timestamp, MapGis::TIMESTAMPstruct);
TL_SAME_RECORD(terralith_colorlib_head, MapGis::COLORLIB_HEAD);
TL_SAME_RECORD(terralith_color, MapGis::MAPGIS_Color);
TL_SAME_RECORD(terralith_cmyk, MapGis::CMYKQUAD);
TL_SAME_RECORD(terralith_rgb, tagRGBTRIPLE);
TL_SAME_RECORD(terralith_rgba, tagRGBQUAD);
TL_SAME_RECORD(terralith_legend_item, MapGis::MAPGIS_LegendItem);
TL_SAME_RECORD(terralith_pnt_style, MapGis::PNT_INFOstruct);
TL_SAME_RECORD(terralith_lin_style, MapGis::LIN_INFOstruct);
TL_SAME_RECORD(terralith_reg_style, MapGis::REG_INFOstruct);
TL_SAME_RECORD(terralith_geometry, MapGis::Geometry);
#undef TL_SAME_RECORD

// The named fields that the library reads and writes lie where the C++
// records keep them.
#define TL_SAME_FIELD(c, cpp, field) static_assert(offsetof(c, field) == offsetof(cpp, field), #c "." #field)
TL_SAME_FIELD(terralith_pnt_info, MapGis::MAPGIS_PntInfo, noteOffset);
TL_SAME_FIELD(terralith_pnt_info, MapGis::MAPGIS_PntInfo, style85);
TL_SAME_FIELD(terralith_line_info, MapGis::MAPGIS_LineInfo, dataOffset);
TL_SAME_FIELD(terralith_reg_info, MapGis::MAPGIS_RegInfo, arcListOffset);
TL_SAME_FIELD(terralith_map_para, MapGis::MAP_PARAstruct, factor161);
TL_SAME_FIELD(terralith_legend_item, MapGis::MAPGIS_LegendItem, styleOffset);
TL_SAME_FIELD(terralith_geometry, MapGis::Geometry, partStart);
TL_SAME_FIELD(terralith_geometry, MapGis::Geometry, pointCount);
TL_SAME_FIELD(terralith_geometry, MapGis::Geometry, m);
TL_SAME_FIELD(terralith_geometry, MapGis::Geometry, mMax);
#undef TL_SAME_FIELD

// A C record as its C++ record (and back): the same bytes.
template <typename C>
typename Record<C>::type* Cpp(C* record) {
  return reinterpret_cast<typename Record<C>::type*>(record);
}
template <typename C>
const typename Record<C>::type* Cpp(const C* record) {
  return reinterpret_cast<const typename Record<C>::type*>(record);
}

// Geometries that the library reads into or from; the writer takes a
// non-const pointer but changes nothing.
inline MapGis::Geometry* Writable(const terralith_geometry* g) {
  return const_cast<MapGis::Geometry*>(Cpp(g));
}

// Hands out a handle of `object` through *out when `run` on it gives a
// result that `succeeded` accepts; otherwise releases it and hands out null.
// The result is run's, or -9999 when there is no object or no handle for it,
// -9983 when there is no *out.
template <typename Handle, typename Object, typename Run, typename Succeeded>
int32_t HandOut(HandleKind kind, Object* object, Handle** out, Run run, Succeeded succeeded) {
  if (out == nullptr) {
    delete object;
    RecordCallerError("open", "no place for the handle (the last argument is null)");
    return MapGis::kOutOfRange;
  }
  *out = nullptr;
  if (object == nullptr) return MapGis::kOutOfMemory;
  int32_t result = run(*object);
  if (!succeeded(result)) {
    delete object;
    return result;
  }
  const uintptr_t handle = Register(kind, object);
  if (handle == 0) {
    delete object;
    return MapGis::kOutOfMemory;
  }
  *out = AsHandle<Handle>(handle);
  return result;
}

// The object behind a handle of the kind, or null (recorded).
template <typename Object, typename Handle>
Object* ObjectOf(const Handle* handle, HandleKind kind, const char* function) {
  return static_cast<Object*>(Find(Number(handle), kind, function));
}

// Releases the object of a handle: 99999, also for null; -9997 for a handle
// that is not live (nothing is released then).
template <typename Object, typename Handle>
int32_t Release(Handle* handle, HandleKind kind, const char* function) {
  if (handle == nullptr) return MapGis::kSuccess;
  Object* object = static_cast<Object*>(Withdraw(Number(handle), kind, function));
  if (object == nullptr) return kBadHandle;
  delete object;
  return MapGis::kSuccess;
}

// A geometry argument that may be null: true when it is null or live.
inline bool NullOrLiveGeometry(const terralith_geometry* g, const char* function) {
  return g == nullptr || IsLiveGeometry(g, function);
}

// Copies the stored text (8-bit, in the thread's code page) into out
// (capacity bytes, zero-terminated): 99999, or TERRALITH_TRUNCATED when it
// was cut at a character boundary to fit. A null out or a capacity below 1
// gives -9983 (recorded).
int32_t CopyStoredText(const char* text, char* out, int capacity, unsigned codePage, const char* function);

inline bool IsSuccess(int32_t result) { return result == MapGis::kSuccess; }
// Counts come from the files' heads; only the result codes are failures.
inline bool IsCount(int32_t result) { return result < MapGis::kBadHead || result > MapGis::kPartlyStored; }

// UTF-8 names to wide text (bytes that are not UTF-8 become U+FFFD); empty
// when memory runs out.
std::wstring WideName(const char* utf8);
// A wide name as UTF-8 into out (capacity bytes, zero-terminated); an empty
// text when it does not fit. Nothing is written when out is null.
void Utf8Name(const wchar_t* name, char* out, int capacity);

}  // namespace terralith::c_api

#endif
