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
#include "terralith/codepage.h"
#include "terralith/project.h"
#include "terralith/results.h"
#include "text.h"

namespace terralith_cli {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(tolower(c)); });
  return s;
}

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
  if (main != nullptr && *main != 0) return main;
  const char* all = GDALGetMetadataItem(driver, GDAL_DMD_EXTENSIONS, nullptr);
  if (all == nullptr) return "";
  char** words = CSLTokenizeString(all);
  std::string chosen = CSLCount(words) > 0 ? words[0] : "";
  int named = CSLFindString(words, Lower(GDALGetDriverShortName(driver)).c_str());
  if (named >= 0) chosen = words[named];
  CSLDestroy(words);
  return chosen;
}

// A layer file that a project names, beside the project: the name as
// stored (Windows separators turned), else the one file of that name in
// any case, since the maps come from a system that ignores case.
std::string LayerBeside(const fs::path& folder, std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  fs::path exact = folder / name;
  std::error_code error;
  if (fs::exists(exact, error)) return exact.string();
  fs::path wanted = exact.parent_path();
  std::string file = Lower(exact.filename().string());
  for (fs::directory_iterator it(wanted, error), end; it != end && !error; it.increment(error)) {
    if (Lower(it->path().filename().string()) == file) return it->path().string();
  }
  return exact.string();
}

struct Plan {
  std::vector<Conversion> conversions;
  bool intoOneDataset = false;  // a project into a multi-layer file: one after another
};

bool PlanProject(const ConvertRequest& r, const Conversion& base, GDALDriverH driver, Plan* plan) {
  MapGis::MapGis_Prj project;
  mapgis_ogr::Encoding encoding;
  mapgis_ogr::ParseEncoding(r.encoding.c_str(), &encoding);
  MapGis::SetThreadCodePage(encoding.codePage);
  MapGisLong items = project.LoadProject(r.source.c_str());
  if (items < 0) {
    fprintf(stderr, "terralith: %s: %s%s\n", r.source.c_str(), MapGis::ResultText(items),
            mapgis_ogr::LastReason());
    return false;
  }
  std::error_code error;
  plan->intoOneDataset = base.multiLayerFormat && !fs::is_directory(r.destination, error);
  const fs::path folder = fs::path(r.source).parent_path();
  for (int i = 0; i < items; ++i) {
    wchar_t name[129] = {0};
    project.GetItemInfo(i, name, nullptr, nullptr);
    Conversion c = base;
    c.source = LayerBeside(folder, mapgis_ogr::WideToUtf8(name));
    c.label = c.source;
    c.sourceIsMapGis = true;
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
    if (!toMapGis) out.replace_extension("." + ExtensionOf(driver));
    c.destination = out.string();
    plan->conversions.push_back(c);
  }
}

// Runs the conversions on up to `jobs` threads; returns the number that failed.
int RunAll(const Plan& plan, int jobs, bool quiet) {
  const int n = static_cast<int>(plan.conversions.size());
  ProgressMeter meter(n, quiet);
  std::vector<Outcome> outcomes(static_cast<size_t>(n));
  if (plan.intoOneDataset) {
    // One layer after another into one dataset; until one of them has made
    // it, each next layer tries to make it again.
    GDALDatasetH dataset = nullptr;
    for (int i = 0; i < n; ++i) outcomes[i] = Convert(plan.conversions[i], &meter, i, &dataset, true);
    if (dataset != nullptr) GDALClose(dataset);
  } else {
    std::atomic<int> next{0};
    auto work = [&]() {
      for (int i = next++; i < n; i = next++)
        outcomes[i] = Convert(plan.conversions[i], &meter, i, nullptr, false);
    };
    std::vector<std::thread> threads;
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
    fprintf(stderr, "terralith: warning: %s has no field type %s; such fields are written as strings\n",
            plan.conversions[0].format.c_str(), types.c_str());
  }
  int failed = 0;
  for (int i = 0; i < n; ++i) {
    if (outcomes[i].ok) continue;
    ++failed;
    fprintf(stderr, "terralith: %s: not converted: %s\n", plan.conversions[i].label.c_str(),
            outcomes[i].reason.c_str());
  }
  return failed;
}

}  // namespace

int RunConvert(const ConvertRequest& r) {
  mapgis_ogr::Encoding encoding;
  if (!mapgis_ogr::ParseEncoding(r.encoding.c_str(), &encoding)) {
    fprintf(stderr, "terralith: --encoding %s is not an encoding this command knows\n", r.encoding.c_str());
    return 2;
  }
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
    if (!extension.empty()) extension.erase(0, 1);
    driver = DriverForExtension(extension);
    if (driver == nullptr) {
      fprintf(stderr, "terralith: %s: the format cannot be told from the name; give it with -f\n",
              r.destination.c_str());
      return 2;
    }
  }

  Conversion base;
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
    if (!PlanProject(r, base, driver, &plan)) return 1;
  } else {
    base.sourceIsMapGis = SortOf(r.source) == FileSort::kVector || HasVectorExtension(r.source);
    plan.conversions.push_back(base);
  }

  if (r.jobs > 1 && plan.conversions.size() > 1 && !GdalSession::SqliteStatisticsOff()) {
    fprintf(stderr,
            "terralith: warning: SQLite had started before its memory statistics could be turned off; "
            "GeoPackage and SQLite files written at once wait on each other\n");
  }
  KeepFreedMemoryForReuse();
  int failed = RunAll(plan, std::max(1, r.jobs), r.quiet);
  const int n = static_cast<int>(plan.conversions.size());
  if (n > 1) printf("terralith: %d of %d converted into %s\n", n - failed, n, r.destination.c_str());
  return failed == 0 ? 0 : 1;
}

}  // namespace terralith_cli
