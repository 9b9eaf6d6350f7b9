#include "conversion.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "cpl_conv.h"
#include "cpl_error.h"
#include "cpl_string.h"
#include "gdal_utils.h"
#include "ogr_api.h"
#include "progress_meter.h"
#include "staging.h"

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

// Features of the dataset's layers from index `first` on.
long long FeaturesIn(GDALDatasetH dataset, int first) {
  long long n = 0;
  for (int i = first; i < GDALDatasetGetLayerCount(dataset); ++i) {
    n += OGR_L_GetFeatureCount(GDALDatasetGetLayer(dataset, i), TRUE);
  }
  return n;
}

// The features a written destination holds, read back; -1 when its format
// cannot be read, -2 (with GDAL's words in *why) when what was written does
// not read. A folder of MapGIS files is read file by file.
long long FeaturesWritten(const std::string& path, const std::string& format, std::string* why) {
  GDALDriverH driver = GDALGetDriverByName(format.c_str());
  if (driver == nullptr || GDALGetMetadataItem(driver, GDAL_DCAP_OPEN, nullptr) == nullptr) return -1;
  const char* only[] = {format.c_str(), nullptr};
  CPLPushErrorHandler(CPLQuietErrorHandler);
  CPLErrorReset();
  GDALDatasetH dataset = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, only, nullptr, nullptr);
  *why = CPLGetLastErrorMsg();
  CPLPopErrorHandler();
  if (dataset != nullptr) {
    long long n = FeaturesIn(dataset, 0);
    GDALClose(dataset);
    return n;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return -2;
  long long n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
    GDALDatasetH file = GDALOpenEx(entry.path().c_str(), GDAL_OF_VECTOR, only, nullptr, nullptr);
    if (file == nullptr) continue;
    n += FeaturesIn(file, 0);
    GDALClose(file);
  }
  return n;
}

// The features the source gives under the filter, and those of them whose
// geometry its MapGIS layers left empty.
void CountSource(GDALDatasetH source, const std::string& where, Outcome* outcome) {
  for (int i = 0; i < GDALDatasetGetLayerCount(source); ++i) {
    OGRLayerH layer = GDALDatasetGetLayer(source, i);
    if (!where.empty()) OGR_L_SetAttributeFilter(layer, where.c_str());
    outcome->read += OGR_L_GetFeatureCount(layer, TRUE);
    if (!where.empty()) OGR_L_SetAttributeFilter(layer, nullptr);
    const char* emptied = GDALGetMetadataItem(layer, "EMPTIED_FEATURES", "MAPGIS");
    if (emptied != nullptr) outcome->emptied += atoll(emptied);
  }
}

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
  Arguments openOptions;  // the user's first, so that they win
  for (const std::string& o : c.openOptions) openOptions.Add(o.c_str());
  if (c.sourceIsMapGis) openOptions.Add(encodingOption.c_str());
  const char* mapgisOnly[] = {"MapGIS", nullptr};
  GDALDatasetH source = GDALOpenEx(c.source.c_str(), GDAL_OF_VECTOR | GDAL_OF_VERBOSE_ERROR,
                                   c.sourceIsMapGis ? mapgisOnly : nullptr, openOptions.get(), nullptr);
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
  for (const std::string& a : c.translation) args.Add(a.c_str());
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

  GDALDatasetH target = into != nullptr ? *into : nullptr;
  std::unique_ptr<Staging> staging;
  if (into == nullptr) staging = std::make_unique<Staging>(c.destination);
  const std::string written = staging != nullptr ? staging->path() : c.destination;
  const int layersBefore = target != nullptr ? GDALDatasetGetLayerCount(target) : 0;
  std::string unreadable;  // why what was written does not read back
  int usageError = FALSE;
  GDALDatasetH made = options == nullptr ? nullptr
                                         : GDALVectorTranslate(target != nullptr ? nullptr : written.c_str(),
                                                               target, 1, &source, options, &usageError);
  GDALVectorTranslateOptionsFree(options);
  CountSource(source, c.where, &outcome);
  if (made != nullptr && keepOpen && into != nullptr) {
    *into = made;  // the same dataset when appending
    outcome.written = FeaturesIn(made, layersBefore);
  } else if (made != nullptr && made != target) {
    GDALClose(made);  // writes what a MapGIS destination collected; failures are reported
    if (reports.firstFailure.empty()) outcome.written = FeaturesWritten(written, c.format, &unreadable);
  }
  GDALClose(source);

  outcome.ok = made != nullptr && reports.firstFailure.empty();
  if (!outcome.ok) {
    outcome.reason = !reports.firstFailure.empty() ? reports.firstFailure : "GDAL could not write it";
  } else if (outcome.written == -2) {
    outcome.ok = false;
    outcome.reason = "what was written is incomplete: reading it back gives \"" + unreadable + "\"";
  } else if (FeaturesLost(outcome) > 0) {
    std::string lost = std::to_string(outcome.written) + " of " + std::to_string(outcome.read) +
                       " features written";
    if (c.lenient) {
      std::string line = "terralith: " + c.label + ": warning: " + lost;
      meter->Say(line.c_str());
    } else {
      outcome.ok = false;
      outcome.reason = lost + " (--lenient accepts that)";
    }
  }
  if (!outcome.ok && made != nullptr && into != nullptr && *into != nullptr) {
    // The layers this conversion appended, whole or in part.
    for (int i = GDALDatasetGetLayerCount(*into) - 1; i >= layersBefore; --i) GDALDatasetDeleteLayer(*into, i);
  }
  if (outcome.ok && staging != nullptr && !staging->Publish(&outcome.reason)) outcome.ok = false;
  if (!outcome.ok && staging != nullptr) outcome.reason = staging->InDestinationTerms(outcome.reason);
  CPLPopErrorHandler();
  meter->Done(slot);
  return outcome;
}

}  // namespace terralith_cli
