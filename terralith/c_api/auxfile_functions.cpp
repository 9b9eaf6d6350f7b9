// Colour libraries, legends and projects behind C handles, and the
// conversions of colours, angles, units and font codes.
#include <new>

#include "c_api/c_api_support.h"
#include "terralith/angles.h"
#include "terralith/colorlib.h"
#include "terralith/colormodels.h"
#include "terralith/fonts.h"
#include "terralith/legend.h"
#include "terralith/project.h"
#include "terralith/results.h"
#include "terralith/units.h"

using terralith::c_api::Cpp;
using terralith::c_api::HandleKind;
using terralith::c_api::kBadHandle;
using terralith::c_api::ObjectOf;

namespace {

// Opaque C handles stand in front of the C++ colour library, legend and project objects. A load or
// open function goes through MakeAndLoad, which creates one of these wrappers, fills it from the
// file and hands out a handle. Later calls pass that handle to Library, Legend or Project, and a
// null answer from these becomes kBadHandle. The conversions of colours, angles, units and font
// codes take no handle.
struct ColorLibObject {
  MapGis::MapGis_ColorLib library;
};
struct LegendObject {
  MapGis::MapGis_Legend legend;
};
struct ProjectObject {
  MapGis::MapGis_Prj project;
};

// Makes the object and loads the file with `load`: its count, with a handle
// of the object handed out, or its failure code, with nothing.
template <typename Object, typename Handle, typename Load>
int32_t MakeAndLoad(HandleKind kind, Handle** out, Load load) {
  // With std::nothrow, a failed allocation reaches HandOut as a null pointer instead of an
  // exception that would cross the C boundary.
  return terralith::c_api::HandOut(kind, new (std::nothrow) Object, out, load, terralith::c_api::IsCount);
}

// The object type and the HandleKind must be the pair used when the handle was made. A const
// handle still yields a mutable object, so constness has to be kept by the calling function.
MapGis::MapGis_ColorLib* Library(const terralith_colorlib* c, const char* function) {
  ColorLibObject* object = ObjectOf<ColorLibObject>(c, HandleKind::kColorLib, function);
  return object != nullptr ? &object->library : nullptr;
}
MapGis::MapGis_Legend* Legend(const terralith_legend* l, const char* function) {
  LegendObject* object = ObjectOf<LegendObject>(l, HandleKind::kLegend, function);
  return object != nullptr ? &object->legend : nullptr;
}
MapGis::MapGis_Prj* Project(const terralith_project* p, const char* function) {
  ProjectObject* object = ObjectOf<ProjectObject>(p, HandleKind::kProject, function);
  return object != nullptr ? &object->project : nullptr;
}

// A GB2312 name of a font or font style into the host's buffer.
int CopyFontText(int code, const char* name, char* buffer, int capacity, const char* function) {
  // A null buffer asks for no text, so the code comes back before the capacity matters.
  if (buffer == nullptr) return code;
  // 936 is the Windows code page for simplified Chinese, which covers GB2312, so the name is read
  // the same way whatever the thread's code page.
  const int32_t copied = terralith::c_api::CopyStoredText(name, buffer, capacity, 936, function);
  return copied == MapGis::kSuccess ? code : copied;
}

}  // namespace

extern "C" {

int32_t terralith_colorlib_load(const char* utf8Path, terralith_colorlib** library) {
  return MakeAndLoad<ColorLibObject>(HandleKind::kColorLib, library,
                                     [&](ColorLibObject& c) { return c.library.LoadColors(utf8Path); });
}
int32_t terralith_colorlib_load_w(const wchar_t* path, terralith_colorlib** library) {
  return MakeAndLoad<ColorLibObject>(HandleKind::kColorLib, library,
                                     [&](ColorLibObject& c) { return c.library.LoadColors(path); });
}
int32_t terralith_colorlib_free(terralith_colorlib* c) {
  return terralith::c_api::Release<ColorLibObject>(c, HandleKind::kColorLib, __func__);
}
int32_t terralith_colorlib_get_color_count(const terralith_colorlib* c) {
  MapGis::MapGis_ColorLib* library = Library(c, __func__);
  return library != nullptr ? library->GetColorNum() : kBadHandle;
}
int32_t terralith_colorlib_get_rgb(const terralith_colorlib* c, int32_t n, terralith_rgb* rgb) {
  MapGis::MapGis_ColorLib* library = Library(c, __func__);
  if (library == nullptr) return kBadHandle;
  // A null rgb turns the call into a mere check of the handle.
  if (rgb != nullptr) *Cpp(rgb) = library->GetRGBColor(n);
  return MapGis::kSuccess;
}

int32_t terralith_legend_open(const char* utf8Path, terralith_legend** legend) {
  // A successful open leaves the file open inside the legend, because terralith_legend_get_info
  // reads style blocks from it on demand; the legend's destructor closes it.
  return MakeAndLoad<LegendObject>(HandleKind::kLegend, legend,
                                   [&](LegendObject& l) { return l.legend.Open(utf8Path); });
}
int32_t terralith_legend_open_w(const wchar_t* path, terralith_legend** legend) {
  return MakeAndLoad<LegendObject>(HandleKind::kLegend, legend,
                                   [&](LegendObject& l) { return l.legend.Open(path); });
}
int32_t terralith_legend_close(terralith_legend* l) {
  return terralith::c_api::Release<LegendObject>(l, HandleKind::kLegend, __func__);
}
int32_t terralith_legend_get_count(const terralith_legend* l) {
  MapGis::MapGis_Legend* legend = Legend(l, __func__);
  return legend != nullptr ? legend->GetLegendNum() : kBadHandle;
}
int32_t terralith_legend_get_info(terralith_legend* l, int index, terralith_legend_item* item,
                                  terralith_pnt_style* point, terralith_lin_style* line,
                                  terralith_reg_style* polygon) {
  MapGis::MapGis_Legend* legend = Legend(l, __func__);
  if (legend == nullptr) return kBadHandle;
  // Returns the entry's kind and fills only the style record of that kind: 0 line, 1 point, 2
  // polygon. For an entry of kind 1 with a null point, no style is read but the item is still
  // filled.
  return legend->GetLegendInfo(index, Cpp(item), Cpp(point), Cpp(line), Cpp(polygon));
}

int32_t terralith_project_load(const char* utf8Path, terralith_project** project) {
  // The items are copied into memory and the file is closed before the load returns, so the handle
  // keeps no path and a save must name its file.
  return MakeAndLoad<ProjectObject>(HandleKind::kProject, project,
                                    [&](ProjectObject& p) { return p.project.LoadProject(utf8Path); });
}
int32_t terralith_project_load_w(const wchar_t* path, terralith_project** project) {
  return MakeAndLoad<ProjectObject>(HandleKind::kProject, project,
                                    [&](ProjectObject& p) { return p.project.LoadProject(path); });
}
int32_t terralith_project_free(terralith_project* p) {
  return terralith::c_api::Release<ProjectObject>(p, HandleKind::kProject, __func__);
}
// The target must already hold a project head, whose item count and offset decide what is written.
// With 5 items loaded, a file that counts 3 receives the first 3, and the project then counts 3
// itself; a file that counts 8 gives kProjectNotSaved.
int32_t terralith_project_save(terralith_project* p, const char* utf8Path) {
  MapGis::MapGis_Prj* project = Project(p, __func__);
  return project != nullptr ? project->SaveProject(utf8Path) : kBadHandle;
}
int32_t terralith_project_save_w(terralith_project* p, const wchar_t* path) {
  MapGis::MapGis_Prj* project = Project(p, __func__);
  return project != nullptr ? project->SaveProject(path) : kBadHandle;
}
int32_t terralith_project_get_extent(const terralith_project* p, double* xMin, double* yMin, double* xMax,
                                     double* yMax) {
  MapGis::MapGis_Prj* project = Project(p, __func__);
  if (project == nullptr) return kBadHandle;
  project->GetExtentInfo(xMin, yMin, xMax, yMax);
  return MapGis::kSuccess;
}
int terralith_project_get_projection(const terralith_project* p, terralith_map_para* projection) {
  MapGis::MapGis_Prj* project = Project(p, __func__);
  if (project == nullptr) return kBadHandle;
  // Where char is signed, a byte of 0xFF would widen to -1; going through unsigned char gives 255
  // and keeps the result within 0 to 255.
  return static_cast<unsigned char>(project->GetProjection(Cpp(projection)));
}
int32_t terralith_project_get_item(const terralith_project* p, int index, char* name, int capacity,
                                   double* value1, double* value2) {
  MapGis::MapGis_Prj* project = Project(p, __func__);
  if (project == nullptr) return kBadHandle;
  // GetItemInfo writes up to 127 units and a zero, which this size must match. The zero fill
  // matters when it returns early, as for a bad index: Utf8Name then reads an empty name.
  wchar_t wide[128] = {0};
  int32_t kind = project->GetItemInfo(index, name != nullptr ? wide : nullptr, value1, value2);
  terralith::c_api::Utf8Name(wide, name, capacity);
  return kind;
}
int32_t terralith_project_set_item(terralith_project* p, int index, const char* name, double value1,
                                   double value2, int code) {
  MapGis::MapGis_Prj* project = Project(p, __func__);
  if (project == nullptr) return kBadHandle;
  // A null name keeps the stored one while the values and the kind still change; an empty string
  // instead clears it.
  if (name == nullptr) return project->SetItemInfo(index, nullptr, value1, value2, code);
  std::wstring wide = terralith::c_api::WideName(name);
  // The result is the stored kind, not the host's code: code 5 stores and returns 2, while
  // terralith_project_get_item reports 5 for it. An unknown code leaves the kind as it was. The
  // change stays in memory until a save.
  return project->SetItemInfo(index, wide.c_str(), value1, value2, code);
}

// Both pointers must be non-null here and in the other colour conversions, since they are
// dereferenced without a test.
void terralith_cmyk_to_rgb(const terralith_cmyk* ink, terralith_rgb* rgb) { *Cpp(rgb) = CMYK2RGB(*Cpp(ink)); }
void terralith_cmyk_to_rgba(const terralith_cmyk* ink, terralith_rgba* rgba) {
  *Cpp(rgba) = CMYK2RGBA(*Cpp(ink));
}
void terralith_rgb_to_cmyk(const terralith_rgb* rgb, terralith_cmyk* ink) { *Cpp(ink) = RGB2CMYK(*Cpp(rgb)); }
void terralith_rgba_to_cmyk(const terralith_rgba* rgba, terralith_cmyk* ink) {
  *Cpp(ink) = RGBA2CMYK(*Cpp(rgba));
}
void terralith_color_to_rgb(const terralith_color* color, const terralith_colorlib_head* head,
                            terralith_rgb* rgb) {
  *Cpp(rgb) = MAPGISCLR2RGB(*Cpp(color), *Cpp(head));
}
double terralith_dms_to_degree(double packed) { return DMS2Degree(packed); }
// A code outside 0 to 16 gives 1.0, not an error; code 10 gives 1000.0.
double terralith_unit_scale(int code) { return QueryUnitScale(code); }
double terralith_arithmetic_to_graphic(double degrees) { return Arithmetic2Graphic(degrees); }
// The library's names fit these buffers; the host's may be smaller.
int terralith_font_name(int code, char* buffer, int capacity) {
  // GetFontName takes no capacity, so this array must hold the longest table entry: 6 bytes and a
  // zero at present.
  char name[16] = {0};
  GetFontName(code, name);
  return CopyFontText(code, name, buffer, capacity, __func__);
}
int terralith_font_style(int code, char* buffer, int capacity) {
  // Shadowed styles have the longest names, 8 bytes and a zero, so 9 of the 16 bytes are used at
  // most.
  char name[16] = {0};
  GetFontStyle(code, name);
  return CopyFontText(code, name, buffer, capacity, __func__);
}

}  // extern "C"
