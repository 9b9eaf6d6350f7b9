#include "conversion.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "cpl_conv.h"
#include "cpl_error.h"
#include "cpl_string.h"
#include "gdal_utils.h"
#include "ogr_api.h"
#include "progress_meter.h"

namespace terralith_cli {
namespace {

// What GDAL reported while one conversion ran on this thread (GDAL keeps
// error handlers per thread, so conversions in parallel keep theirs apart).
struct Reports {
  const Conversion* conversion;
  ProgressMeter* meter;
  std::string firstFailure;
};

void CPL_STDCALL Collect(CPLErr level, CPLErrorNum, const char* message) {
  auto* reports = static_cast<Reports*>(CPLGetErrorHandlerUserData());
  if (level == CE_Failure || level == CE_Fatal) {
    if (reports->firstFailure.empty()) reports->firstFailure = message;
  } else if (level == CE_Warning) {
    std::string line = "terralith: " + reports->conversion->label + ": warning: " + message;
    reports->meter->Say(line.c_str());
  }
}

class Arguments {
 public:
  void Add(const char* a) { list_ = CSLAddString(list_, a); }
  void Add(const char* a, const std::string& b) {
    Add(a);
    Add(b.c_str());
  }
  char** get() { return list_; }
  ~Arguments() { CSLDestroy(list_); }

 private:
  char** list_ = nullptr;
};

// The field types of the source's layers that are among `types`.
std::vector<std::string> TypesPresent(GDALDatasetH source, const std::vector<std::string>& types) {
  std::vector<std::string> present;
  for (int l = 0; l < GDALDatasetGetLayerCount(source); ++l) {
    OGRFeatureDefnH defn = OGR_L_GetLayerDefn(GDALDatasetGetLayer(source, l));
    for (int f = 0; f < OGR_FD_GetFieldCount(defn); ++f) {
      std::string name = OGR_GetFieldTypeName(OGR_Fld_GetType(OGR_FD_GetFieldDefn(defn, f)));
      if (std::find(types.begin(), types.end(), name) != types.end() &&
          std::find(present.begin(), present.end(), name) == present.end())
        present.push_back(name);
    }
  }
  return present;
}

}  // namespace

std::vector<std::string> TypesLackedBy(GDALDriverH driver) {
  std::vector<std::string> lacked;
  const char* declared = GDALGetMetadataItem(driver, GDAL_DMD_CREATIONFIELDDATATYPES, nullptr);
  if (declared == nullptr) return lacked;
  char** known = CSLTokenizeString(declared);
  if (CSLFindString(known, "String") >= 0) {
    for (OGRFieldType t : {OFTInteger, OFTInteger64, OFTReal, OFTDate, OFTTime, OFTDateTime, OFTBinary,
                           OFTIntegerList, OFTInteger64List, OFTRealList, OFTStringList}) {
      const char* name = OGR_GetFieldTypeName(t);
      if (CSLFindString(known, name) < 0) lacked.push_back(name);
    }
  }
  CSLDestroy(known);
  return lacked;
}

Outcome Convert(const Conversion& c, ProgressMeter* meter, int slot, GDALDatasetH* into, bool keepOpen) {
  Outcome outcome;
  Reports reports{&c, meter, std::string()};
  CPLPushErrorHandlerEx(Collect, &reports);

  // The MapGIS side's code page: an open option of the source, or a
  // creation option of a MapGIS destination.
  std::string encodingOption = "ENCODING=" + c.encoding;
  const char* openOptions[] = {encodingOption.c_str(), nullptr};
  const char* mapgisOnly[] = {"MapGIS", nullptr};
  GDALDatasetH source =
      c.sourceIsMapGis
          ? GDALOpenEx(c.source.c_str(), GDAL_OF_VECTOR | GDAL_OF_VERBOSE_ERROR, mapgisOnly, openOptions,
                       nullptr)
          : GDALOpenEx(c.source.c_str(), GDAL_OF_VECTOR | GDAL_OF_VERBOSE_ERROR, nullptr, nullptr, nullptr);
  if (source == nullptr) {
    CPLPopErrorHandler();
    outcome.reason =
        reports.firstFailure.empty() ? "GDAL cannot open it as a vector dataset" : reports.firstFailure;
    return outcome;
  }

  Arguments args;
  args.Add("-f", c.format);
  if (EQUAL(c.format.c_str(), "MapGIS")) args.Add("-dsco", encodingOption);
  // Shapefiles default to a Latin code page, which holds no Chinese names.
  if (EQUAL(c.format.c_str(), "ESRI Shapefile")) args.Add("-lco", "ENCODING=UTF-8");
  // Fields of a type the format lacks would not be created at all.
  outcome.typesMapped = TypesPresent(source, c.typesAsStrings);
  if (!outcome.typesMapped.empty()) {
    std::string mapping;
    for (const std::string& type : outcome.typesMapped) mapping += (mapping.empty() ? "" : ",") + type + "=String";
    args.Add("-mapFieldType", mapping);
  }
  GDALVectorTranslateOptions* options = GDALVectorTranslateOptionsNew(args.get(), nullptr);
  ProgressMeter::Slot progressSlot{meter, slot};
  GDALVectorTranslateOptionsSetProgress(options, ProgressMeter::Report, &progressSlot);

  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(c.destination).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);

  int usageError = FALSE;
  GDALDatasetH target = into != nullptr ? *into : nullptr;
  GDALDatasetH made = GDALVectorTranslate(target != nullptr ? nullptr : c.destination.c_str(), target, 1,
                                          &source, options, &usageError);
  GDALVectorTranslateOptionsFree(options);
  if (made != nullptr && keepOpen && into != nullptr) {
    *into = made;  // the same dataset when appending
  } else if (made != nullptr && made != target) {
    GDALClose(made);  // writes what a MapGIS destination collected
  }
  GDALClose(source);
  CPLPopErrorHandler();

  outcome.ok = made != nullptr && reports.firstFailure.empty();
  if (!outcome.ok) {
    outcome.reason = !reports.firstFailure.empty() ? reports.firstFailure : "GDAL could not write it";
  }
  meter->Done(slot);
  return outcome;
}

}  // namespace terralith_cli
