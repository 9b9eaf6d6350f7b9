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

// Each handle holds its C++ object by value, so deleting the handle runs that object's destructor,
// and the object lives exactly as long as the handle.
struct terralith_colorlib {
  MapGis::MapGis_ColorLib library;
};
struct terralith_legend {
  MapGis::MapGis_Legend legend;
};
struct terralith_project {
  MapGis::MapGis_Prj project;
};

namespace {

// Makes the object and loads the file with `load`: its count, with the
// object handed out, or its failure code, with nothing.
template <typename Object, typename Load>
int32_t MakeAndLoad(Object** out, Load load) {
  // A failed allocation arrives as null, which HandOut reports as kOutOfMemory, and a null out
  // frees the object before load runs. IsCount treats only kBadHead to kPartlyStored as failures,
  // so a file with no entries still yields a handle.
  return terralith::c_api::HandOut(new (std::nothrow) Object, out, load, terralith::c_api::IsCount);
}

}  // namespace

extern "C" {

int32_t terralith_colorlib_load(const char* utf8Path, terralith_colorlib** library) {
  return MakeAndLoad(library, [&](terralith_colorlib& c) { return c.library.LoadColors(utf8Path); });
}
int32_t terralith_colorlib_load_w(const wchar_t* path, terralith_colorlib** library) {
  return MakeAndLoad(library, [&](terralith_colorlib& c) { return c.library.LoadColors(path); });
}
void terralith_colorlib_free(terralith_colorlib* c) { delete c; }
int32_t terralith_colorlib_get_color_count(const terralith_colorlib* c) { return c->library.GetColorNum(); }
void terralith_colorlib_get_rgb(const terralith_colorlib* c, int32_t n, terralith_rgb* rgb) {
  if (rgb != nullptr) *Cpp(rgb) = c->library.GetRGBColor(n);
}

int32_t terralith_legend_open(const char* utf8Path, terralith_legend** legend) {
  return MakeAndLoad(legend, [&](terralith_legend& l) { return l.legend.Open(utf8Path); });
}
int32_t terralith_legend_open_w(const wchar_t* path, terralith_legend** legend) {
  return MakeAndLoad(legend, [&](terralith_legend& l) { return l.legend.Open(path); });
}
// Deleting the handle also closes the legend file, which stays open after a successful open
// because style blocks are read on request.
void terralith_legend_close(terralith_legend* l) { delete l; }
int32_t terralith_legend_get_count(const terralith_legend* l) { return l->legend.GetLegendNum(); }
// Returns the entry's kind and fills only the matching style record: kind 0 line, 1 point, 2
// polygon. The other records may be null, and a failed style read leaves item unwritten too.
int32_t terralith_legend_get_info(terralith_legend* l, int index, terralith_legend_item* item,
                                  terralith_pnt_style* point, terralith_lin_style* line,
                                  terralith_reg_style* polygon) {
  return l->legend.GetLegendInfo(index, Cpp(item), Cpp(point), Cpp(line), Cpp(polygon));
}

int32_t terralith_project_load(const char* utf8Path, terralith_project** project) {
  return MakeAndLoad(project, [&](terralith_project& p) { return p.project.LoadProject(utf8Path); });
}
int32_t terralith_project_load_w(const wchar_t* path, terralith_project** project) {
  return MakeAndLoad(project, [&](terralith_project& p) { return p.project.LoadProject(path); });
}
void terralith_project_free(terralith_project* p) { delete p; }
// The file must already exist, and its own head decides how many items are written and where. With
// 5 items loaded and a head that says 3, the first 3 are written, 3 is returned and the project
// then counts 3 items; a head that says 6 gives kProjectNotSaved.
int32_t terralith_project_save(terralith_project* p, const char* utf8Path) {
  return p->project.SaveProject(utf8Path);
}
int32_t terralith_project_save_w(terralith_project* p, const wchar_t* path) {
  return p->project.SaveProject(path);
}
void terralith_project_get_extent(const terralith_project* p, double* xMin, double* yMin, double* xMax,
                                  double* yMax) {
  p->project.GetExtentInfo(xMin, yMin, xMax, yMax);
}
int terralith_project_get_projection(const terralith_project* p, terralith_map_para* projection) {
  // Plain char may be signed, so without the cast a byte of 200 would reach the caller as -56.
  return static_cast<unsigned char>(p->project.GetProjection(Cpp(projection)));
}
int32_t terralith_project_get_item(const terralith_project* p, int index, char* name, int capacity,
                                   double* value1, double* value2) {
  // Zeroed because GetItemInfo returns 0 for a bad index without touching the buffer; the caller's
  // name then becomes an empty text.
  wchar_t wide[128] = {0};
  int32_t kind = p->project.GetItemInfo(index, name != nullptr ? wide : nullptr, value1, value2);
  terralith::c_api::Utf8Name(wide, name, capacity);
  return kind;
}
int32_t terralith_project_set_item(terralith_project* p, int index, const char* name, double value1,
                                   double value2, int code) {
  // A null name keeps the stored one while the values and kind are still set. The result is the
  // stored kind, not the code: code 5 stores and returns 2.
  if (name == nullptr) return p->project.SetItemInfo(index, nullptr, value1, value2, code);
  std::wstring wide = terralith::c_api::WideName(name);
  return p->project.SetItemInfo(index, wide.c_str(), value1, value2, code);
}

// The colour conversions dereference their pointers directly, so none may be null.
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
// Codes outside 0 to 16 give 1.0, as code 2 does, so the result cannot reveal an unknown code.
double terralith_unit_scale(int code) { return QueryUnitScale(code); }
double terralith_arithmetic_to_graphic(double degrees) { return Arithmetic2Graphic(degrees); }
// The bytes written are GB2312, not UTF-8, and need at most 7 bytes with the zero. Code 40 writes
// the FangSong name yet returns 40.
int terralith_font_name(int code, char* buffer) { return GetFontName(code, buffer); }
// The longest style name takes 9 bytes with its zero; unknown codes write the upright name.
int terralith_font_style(int code, char* buffer) { return GetFontStyle(code, buffer); }

}  // extern "C"
