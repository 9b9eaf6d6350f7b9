/*
 * Turns a convert request into a plan of conversions and runs it. RunConvert checks the encoding,
 * source and format, then fills the plan in one of three ways: file by file for a folder, layer by
 * layer for a project, or as a single entry. It adds the request's options to the entries before
 * RunAll starts. RunAll either spreads the plan over threads or, for a project going into one
 * multi-layer file, appends the layers in turn to a dataset it keeps open. An entry's index in the
 * plan is also its progress slot and its place in the outcomes, from which the messages, totals
 * and exit status come.
 */
#include "convert_command.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "allocator_settings.h"
#include "conversion.h"
#include "gdal_session.h"
#include "cpl_string.h"
#include "gdal.h"
#include "last_reason.h"
#include "mapgis_files.h"
#include "progress_meter.h"
#include "project_layers.h"
#include "staging.h"
#include "terralith/codepage.h"
#include "terralith/project.h"
#include "terralith/results.h"
#include "text.h"

namespace terralith_cli {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which
  // bytes above 127 would be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(tolower(c)); });
  return s;
}

// A null driver gives false, so the result of a lookup by name can be passed in unchecked.
// CREATECOPY counts as well as CREATE, since some drivers write only by copying a whole dataset.
bool Writes(GDALDriverH driver) {
  return driver != nullptr && GDALGetMetadataItem(driver, GDAL_DCAP_VECTOR, nullptr) != nullptr &&
         (GDALGetMetadataItem(driver, GDAL_DCAP_CREATE, nullptr) != nullptr ||
          GDALGetMetadataItem(driver, GDAL_DCAP_CREATECOPY, nullptr) != nullptr);
}

// The driver that writes files with this extension: the one whose main
// extension it is, else the first that lists it.
GDALDriverH DriverForExtension(const std::string& extension) {
  if (extension.empty()) return nullptr;
  GDALDriverH listed = nullptr;
  for (int i = 0; i < GDALGetDriverCount(); ++i) {
    GDALDriverH driver = GDALGetDriver(i);
    if (!Writes(driver)) continue;
    const char* main = GDALGetMetadataItem(driver, GDAL_DMD_EXTENSION, nullptr);
    if (main != nullptr && EQUAL(main, extension.c_str())) return driver;
    const char* all = GDALGetMetadataItem(driver, GDAL_DMD_EXTENSIONS, nullptr);
    // Only the first driver that lists the extension is remembered, and the loop goes on, because
    // a later driver may have it as its main extension and then wins.
    if (listed == nullptr && all != nullptr) {
      char** words = CSLTokenizeString(all);
      if (CSLFindString(words, extension.c_str()) >= 0) listed = driver;
      CSLDestroy(words);
    }
  }
  return listed;
}

// The extension files of this format get: its main one, else the one that
// is its name (geojson), else its first.
std::string ExtensionOf(GDALDriverH driver) {
  const char* main = GDALGetMetadataItem(driver, GDAL_DMD_EXTENSION, nullptr);
  // A driver may declare an empty main extension, which is treated like none.
  if (main != nullptr && *main != 0) return main;
  const char* all = GDALGetMetadataItem(driver, GDAL_DMD_EXTENSIONS, nullptr);
  if (all == nullptr) return "";
  char** words = CSLTokenizeString(all);
  std::string chosen = CSLCount(words) > 0 ? words[0] : "";
  // Driver names are in mixed case while extensions are usually lower case, hence Lower. A driver
  // named GeoJSON that lists "json geojson" gets geojson here, where the first word alone would
  // give json.
  int named = CSLFindString(words, Lower(GDALGetDriverShortName(driver)).c_str());
  if (named >= 0) chosen = words[named];
  CSLDestroy(words);
  return chosen;
}

// The order of the conversions matters: it is the order in which layers are appended to one
// dataset and in which failures are reported.
struct Plan {
  std::vector<Conversion> conversions;
  bool intoOneDataset = false;  // a project into a multi-layer file: one after another
};

// Returns false, with the reason already printed, when the project does not load.
bool PlanProject(const ConvertRequest& r, const Conversion& base, GDALDriverH driver, Plan* plan) {
  MapGis::MapGis_Prj project;
  mapgis_ogr::Encoding encoding;
  // The result needs no check: RunConvert has already parsed the same string and refused it if
  // unknown.
  mapgis_ogr::ParseEncoding(r.encoding.c_str(), &encoding);
  MapGis::SetThreadCodePage(encoding.codePage);
  // Cleared before the load so that the reason printed on failure belongs to this load and not to
  // an earlier call.
  MapGis::ClearLastError();
  MapGisLong items = project.LoadProject(r.source.c_str());
  // One value carries both results: a negative number is an error code, anything else the number
  // of layers.
  if (items < 0) {
    fprintf(stderr, "terralith: %s: %s%s\n", r.source.c_str(), MapGis::ResultText(items),
            mapgis_ogr::LastReason());
    return false;
  }
  std::error_code error;
  // An existing folder as destination wins over the format's ability to hold several layers: a
  // project converted to GeoPackage into an existing folder gives one file per layer, while a name
  // that is not a folder gives one file with all of them. A path that cannot be examined counts as
  // not a folder.
  plan->intoOneDataset = base.multiLayerFormat && !fs::is_directory(r.destination, error);
  const fs::path folder = fs::path(r.source).parent_path();
  for (int i = 0; i < items; ++i) {
    wchar_t name[129] = {0};
    project.GetItemInfo(i, name, nullptr, nullptr);
    Conversion c = base;
    c.source = mapgis_ogr::ProjectLayerPath(folder.string(), mapgis_ogr::WideToUtf8(name));
    c.label = c.source;
    c.sourceIsMapGis = true;
    // For one dataset the destination is left alone here; ConvertIntoOneDataset later points it at
    // the staging path.
    if (!plan->intoOneDataset) {
      c.destination =
          (fs::path(r.destination) / fs::path(c.source).stem()).string() + "." + ExtensionOf(driver);
    }
    plan->conversions.push_back(c);
  }
  return true;
}

void PlanFolder(const ConvertRequest& r, const Conversion& base, GDALDriverH driver, Plan* plan) {
  const bool toMapGis = EQUAL(base.format.c_str(), "MapGIS");
  for (const std::string& relative : VectorFilesBelow(r.source)) {
    Conversion c = base;
    c.source = (fs::path(r.source) / relative).string();
    c.label = c.source;
    c.sourceIsMapGis = true;
    fs::path out = fs::path(r.destination) / relative;
    // A file a/roads.wl below the source becomes a/roads.shp below the destination when the
    // driver's extension is shp. Between MapGIS files the name stays as it is, extension included.
    if (!toMapGis) out.replace_extension("." + ExtensionOf(driver));
    c.destination = out.string();
    plan->conversions.push_back(c);
  }
}

// Emptied features are summed over failed conversions too, lost ones only over those that ended
// ok: without lenient a loss makes the conversion fail, so it shows up in failed instead.
struct Totals {
  int failed = 0;
  long long emptied = 0;  // features whose geometry the source could not read
  long long lost = 0;     // features read but not written, in conversions accepted as lenient
};

// One layer after another into one dataset, made beside the destination
// and put in its place once complete; until one of them has made it, each
// next layer tries to make it again.
void ConvertIntoOneDataset(Plan& plan, ProgressMeter* meter, const std::string& destination,
                           std::vector<Outcome>* outcomes) {
  // Convert makes no staging of its own when it is given a dataset to append to, so the one for
  // the whole run lives here.
  Staging staging(destination);
  GDALDatasetH dataset = nullptr;
  for (size_t i = 0; i < plan.conversions.size(); ++i) {
    // Convert uses this path only while dataset is still null; after that it appends to the open
    // dataset.
    plan.conversions[i].destination = staging.path();
    (*outcomes)[i] = Convert(plan.conversions[i], meter, static_cast<int>(i), &dataset, true);
  }
  // One converted layer is enough to publish the dataset. Convert has already removed what a
  // failed layer appended, and that layer keeps its own failed outcome.
  bool any = false;
  for (const Outcome& o : *outcomes) any = any || o.ok;
  std::string reason;
  if (dataset != nullptr) {
    // Many formats write their last data on closing, so a failure can first show there. The reset
    // keeps an error left over from a conversion from being taken for one of closing.
    CPLErrorReset();
    GDALClose(dataset);
    if (CPLGetLastErrorType() == CE_Failure) {
      any = false;
      reason = std::string("the dataset was not completed: ") + CPLGetLastErrorMsg();
    }
  }
  // Publishing has to follow the close, since before it the file may be incomplete.
  if (any && !staging.Publish(&reason)) any = false;
  for (Outcome& o : *outcomes) {
    // A reason is set only when closing or publishing failed, and then no layer has arrived, so
    // all outcomes fail with it. If simply no layer converted, the reason is empty and the
    // outcomes keep their own.
    if (!any && !reason.empty()) {
      o.ok = false;
      o.reason = reason;
    }
    // Messages may name the staging path, which the user never gave, so they are reworded here as
    // Convert does for its own staging.
    if (!o.ok) o.reason = staging.InDestinationTerms(o.reason);
  }
}

// Runs the conversions on up to `jobs` threads.
Totals RunAll(Plan& plan, int jobs, bool quiet, const std::string& destination) {
  const int n = static_cast<int>(plan.conversions.size());
  ProgressMeter meter(n, quiet);
  // Sized before any thread starts and not resized afterwards, so threads can write their own
  // elements without a lock.
  std::vector<Outcome> outcomes(static_cast<size_t>(n));
  if (plan.intoOneDataset) {
    ConvertIntoOneDataset(plan, &meter, destination, &outcomes);
  } else {
    std::atomic<int> next{0};
    auto work = [&]() {
      // The atomic increment hands an index to one thread only, and a thread that finishes a small
      // file early simply takes the next.
      for (int i = next++; i < n; i = next++)
        outcomes[i] = Convert(plan.conversions[i], &meter, i, nullptr, false);
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread works too: 8 jobs for 3 files start 2 extra
    // threads, and one job or one file starts none.
    for (int t = 1; t < std::min(jobs, n); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
  }
  meter.Finish();
  // One warning for the whole run, however many files had such fields.
  std::vector<std::string> mapped;
  for (const Outcome& o : outcomes) {
    for (const std::string& type : o.typesMapped) {
      if (std::find(mapped.begin(), mapped.end(), type) == mapped.end()) mapped.push_back(type);
    }
  }
  if (!mapped.empty()) {
    std::string types;
    for (const std::string& type : mapped) types += (types.empty() ? "" : ", ") + type;
    // Entry 0 exists, since a mapped type comes from some outcome, and it speaks for the rest
    // because the planners copy the format from the same base.
    fprintf(stderr, "terralith: warning: %s has no field type %s; such fields are written as strings\n",
            plan.conversions[0].format.c_str(), types.c_str());
  }
  Totals totals;
  // Runs after the joins and by index, so failures appear in plan order whichever thread finished
  // first.
  for (int i = 0; i < n; ++i) {
    totals.emptied += outcomes[i].emptied;
    if (outcomes[i].ok) {
      totals.lost += FeaturesLost(outcomes[i]);
      continue;
    }
    ++totals.failed;
    fprintf(stderr, "terralith: %s: not converted: %s\n", plan.conversions[i].label.c_str(),
            outcomes[i].reason.c_str());
  }
  return totals;
}

}  // namespace

int RunConvert(const ConvertRequest& r) {
  mapgis_ogr::Encoding encoding;
  if (!mapgis_ogr::ParseEncoding(r.encoding.c_str(), &encoding)) {
    fprintf(stderr, "terralith: --encoding %s is not an encoding this command knows\n", r.encoding.c_str());
    return 2;
  }
  // The overloads with an error code report a path that cannot be examined as false instead of
  // throwing.
  std::error_code error;
  const bool sourceIsFolder = fs::is_directory(r.source, error);
  if (!sourceIsFolder && !fs::exists(r.source, error)) {
    fprintf(stderr, "terralith: %s: no such file or folder\n", r.source.c_str());
    return 2;
  }

  GDALDriverH driver = nullptr;
  if (!r.format.empty()) {
    driver = GDALGetDriverByName(r.format.c_str());
    if (!Writes(driver)) {
      fprintf(stderr, "terralith: -f %s: GDAL has no driver of that name that writes vector files\n",
              r.format.c_str());
      return 2;
    }
  } else {
    std::string extension = fs::path(r.destination).extension().string();
    // The path's extension includes its dot, but GDAL lists extensions without one: ".gpkg"
    // becomes "gpkg".
    if (!extension.empty()) extension.erase(0, 1);
    driver = DriverForExtension(extension);
    if (driver == nullptr) {
      fprintf(stderr, "terralith: %s: the format cannot be told from the name; give it with -f\n",
              r.destination.c_str());
      return 2;
    }
  }

  Conversion base;
  // The driver's own spelling is used, since GDAL finds drivers by name in any letter case and the
  // format may also have come from the extension.
  base.format = GDALGetDriverShortName(driver);
  base.encoding = r.encoding;
  base.destination = r.destination;
  base.multiLayerFormat = GDALGetMetadataItem(driver, GDAL_DCAP_MULTIPLE_VECTOR_LAYERS, nullptr) != nullptr;
  base.typesAsStrings = TypesLackedBy(driver);
  base.label = r.source;
  base.source = r.source;

  Plan plan;
  if (sourceIsFolder) {
    PlanFolder(r, base, driver, &plan);
    if (plan.conversions.empty()) {
      fprintf(stderr, "terralith: %s: no MapGIS files in it\n", r.source.c_str());
      return 1;
    }
  } else if (SortOf(r.source) == FileSort::kProject) {
    // With a format of one layer per file, a destination with an extension is taken for a file and
    // refused, unless a folder of that name exists. One without an extension is taken for a
    // folder.
    if (!base.multiLayerFormat && !fs::path(r.destination).extension().empty() &&
        !fs::is_directory(r.destination, error)) {
      fprintf(stderr,
              "terralith: %s: a %s file holds one layer, and a project lists several; give a folder to write "
              "one file per layer into\n",
              r.destination.c_str(), base.format.c_str());
      return 2;
    }
    if (!PlanProject(r, base, driver, &plan)) return 1;
  } else {
    // The extension counts as well as the content, so a damaged file with a MapGIS name is still
    // opened by the MapGIS driver alone and fails in that driver's words.
    base.sourceIsMapGis = SortOf(r.source) == FileSort::kVector || HasVectorExtension(r.source);
    plan.conversions.push_back(base);
  }

  for (Conversion& c : plan.conversions) {
    c.lenient = r.lenient;
    // The filter goes to GDAL below and also to the count of features read. If 40 of 100 features
    // pass it, both read and written are 40; counted without it, the other 60 would look lost.
    c.where = r.where;
    c.openOptions = r.openOptions;
    // Option and value are separate list entries, as on a command line, so values with spaces need
    // no quoting.
    for (const std::string& o : r.datasetOptions) c.translation.insert(c.translation.end(), {"-dsco", o});
    for (const std::string& o : r.layerOptions) c.translation.insert(c.translation.end(), {"-lco", o});
    if (!r.targetSrs.empty()) c.translation.insert(c.translation.end(), {"-t_srs", r.targetSrs});
    if (!r.geometryType.empty()) c.translation.insert(c.translation.end(), {"-nlt", r.geometryType});
    if (!r.where.empty()) c.translation.insert(c.translation.end(), {"-where", r.where});
  }

  if (r.jobs > 1 && plan.conversions.size() > 1 && !GdalSession::SqliteStatisticsOff()) {
    fprintf(stderr,
            "terralith: warning: SQLite had started before its memory statistics could be turned off; "
            "GeoPackage and SQLite files written at once wait on each other\n");
  }
  KeepFreedMemoryForReuse();
  // A job count of zero or less runs on the calling thread alone.
  Totals totals = RunAll(plan, std::max(1, r.jobs), r.quiet, r.destination);
  const int n = static_cast<int>(plan.conversions.size());
  std::string losses;
  if (totals.emptied > 0) losses += ", " + std::to_string(totals.emptied) + " features emptied";
  if (totals.lost > 0) losses += ", " + std::to_string(totals.lost) + " features lost";
  // A single conversion without losses prints no summary.
  if (n > 1 || !losses.empty()) {
    printf("terralith: %d of %d converted into %s%s\n", n - totals.failed, n, r.destination.c_str(),
           losses.c_str());
  }
  if (totals.emptied > 0 && !r.lenient) {
    fprintf(stderr,
            "terralith: %lld features could not be read and were written without geometry "
            "(--lenient accepts that)\n",
            totals.emptied);
  }
  // The conditional applies to the whole condition before it. Without lenient, only emptied
  // features can make losses non-empty here, because lost ones have already failed their
  // conversion.
  return totals.failed > 0 || (!losses.empty() && !r.lenient) ? 1 : 0;
}

}  // namespace terralith_cli
