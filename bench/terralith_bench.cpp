// terralith-bench: the comparison behind docs/benchmarks.md, on Google
// Benchmark. For every dataset that make-datasets wrote into the data folder
// (TERRALITH_BENCH_DATA, by default build/bench-data), it times
//
//   raw_read/D        the file's bytes read with plain 1 MiB positioned reads
//   MapGis_Reader/D, MapGis_FastReader/D, MapGis_MemReader/D
//                     a full read: every feature and every value of every field
//   gdal_shp/D, gdal_gpkg/D
//                     GDAL/OGR reading the same features and fields from the
//                     Shapefile and the GeoPackage that make-datasets wrote
//   raw_write/D       as many bytes as the MapGIS file holds, plain 1 MiB writes
//   MapGis_Writer/D   the Add... calls, the attribute writes and Flush of the
//                     same features, made in memory beforehand
//
// and two floors, the least that any reader or writer with this interface
// and this file layout must do, so that a target missed can be told apart
// from time the library itself spends:
//
//   geometry_floor/D  for every feature, the arrays a reader hands out (x, y,
//                     z, m, part starts and types from the C allocator,
//                     zero-filled, the coordinates copied in, released by the
//                     host) and one copy per attribute value; no file is read
//   held_write/D      the file's bytes gathered in memory first (fresh memory,
//                     written once), then written with plain 1 MiB writes
//
// Each benchmark reports its features and the process's peak resident memory
// (meaningful when one benchmark runs per process, as bench/compare.py runs them).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gdal.h>
#include <ogr_api.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dataset.h"
#include "full_read.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kChunk = 1 << 20;

double PeakMiB() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

void Report(benchmark::State& state, int features, uint64_t bytes) {
  state.counters["features"] = features;
  state.counters["file_MiB"] = bytes / 1048576.0;
  state.counters["peak_MiB"] = PeakMiB();
}

struct Dataset {
  bench::Kind kind;
  std::string stem;  // e.g. polygons-200000
  fs::path mapgis;
  uint64_t bytes;
};

void RawRead(benchmark::State& state, const Dataset& d) {
  std::vector<char> buffer(kChunk);
  for (auto _ : state) {
    int fd = open(d.mapgis.c_str(), O_RDONLY);
    uint64_t total = 0;
    ssize_t n;
    while ((n = pread(fd, buffer.data(), kChunk, static_cast<off_t>(total))) > 0) total += n;
    close(fd);
    benchmark::DoNotOptimize(total);
  }
  Report(state, 0, d.bytes);
}

void ReadMapGis(benchmark::State& state, const Dataset& d, bench::ReaderKind reader) {
  std::wstring path = d.mapgis.wstring();
  int features = 0;
  for (auto _ : state) {
    double sum = bench::FullRead(reader, d.kind, path, &features);
    if (sum < 0) state.SkipWithError("the file could not be read");
    benchmark::DoNotOptimize(sum);
  }
  Report(state, features, d.bytes);
}

double ReadOgrGeometry(OGRGeometryH g, std::vector<double>& x, std::vector<double>& y) {
  int parts = OGR_G_GetGeometryCount(g);
  if (parts > 0) {
    double sum = 0;
    for (int p = 0; p < parts; ++p) sum += ReadOgrGeometry(OGR_G_GetGeometryRef(g, p), x, y);
    return sum;
  }
  int n = OGR_G_GetPointCount(g);
  if (static_cast<size_t>(n) > x.size()) {
    x.resize(static_cast<size_t>(n));
    y.resize(static_cast<size_t>(n));
  }
  OGR_G_GetPoints(g, x.data(), sizeof(double), y.data(), sizeof(double), nullptr, 0);
  return n + (n > 0 ? x[0] : 0);
}

double ReadOgrFields(OGRFeatureH f, const std::vector<OGRFieldType>& types) {
  double sum = 0;
  for (size_t k = 0; k < types.size(); ++k) {
    int field = static_cast<int>(k);
    switch (types[k]) {
      case OFTInteger: sum += OGR_F_GetFieldAsInteger(f, field); break;
      case OFTReal: sum += OGR_F_GetFieldAsDouble(f, field); break;
      case OFTDate: {
        int year, month, day, hour, minute, second, tz;
        OGR_F_GetFieldAsDateTime(f, field, &year, &month, &day, &hour, &minute, &second, &tz);
        sum += day;
        break;
      }
      default: sum += OGR_F_GetFieldAsString(f, field)[0]; break;
    }
  }
  return sum;
}

double ReadOgr(const std::string& path, int* features) {
  GDALDatasetH ds = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
  if (ds == nullptr) return -1;
  OGRLayerH layer = GDALDatasetGetLayer(ds, 0);
  OGRFeatureDefnH defn = OGR_L_GetLayerDefn(layer);
  std::vector<OGRFieldType> types;
  for (int k = 0; k < OGR_FD_GetFieldCount(defn); ++k) {
    types.push_back(OGR_Fld_GetType(OGR_FD_GetFieldDefn(defn, k)));
  }
  std::vector<double> x, y;
  double sum = 0;
  int count = 0;
  OGR_L_ResetReading(layer);
  while (OGRFeatureH f = OGR_L_GetNextFeature(layer)) {
    if (OGRGeometryH g = OGR_F_GetGeometryRef(f)) sum += ReadOgrGeometry(g, x, y);
    sum += ReadOgrFields(f, types);
    OGR_F_Destroy(f);
    ++count;
  }
  GDALClose(ds);
  *features = count;
  return sum;
}

void ReadGdal(benchmark::State& state, const Dataset& d, const std::string& extension) {
  fs::path path = d.mapgis;
  path.replace_extension(extension);
  int features = 0;
  for (auto _ : state) {
    double sum = ReadOgr(path.string(), &features);
    if (sum < 0) state.SkipWithError("GDAL could not open the file");
    benchmark::DoNotOptimize(sum);
  }
  Report(state, features, fs::file_size(path));
}

fs::path Scratch(const Dataset& d, const char* what) {
  return d.mapgis.parent_path() / (std::string(what) + "-" + d.stem + ".tmp");
}

void RawWrite(benchmark::State& state, const Dataset& d) {
  std::vector<char> buffer(kChunk, 'x');
  fs::path path = Scratch(d, "raw");
  for (auto _ : state) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (uint64_t done = 0; done < d.bytes; done += kChunk) {
      size_t n = static_cast<size_t>(d.bytes - done < kChunk ? d.bytes - done : kChunk);
      if (pwrite(fd, buffer.data(), n, static_cast<off_t>(done)) != static_cast<ssize_t>(n)) {
        state.SkipWithError("write failed");
      }
    }
    close(fd);
  }
  fs::remove(path);
  Report(state, 0, d.bytes);
}

// What a host's full read costs at the least, whatever reads the file.
void GeometryFloor(benchmark::State& state, const Dataset& d) {
  int count = 0;
  bench::FullRead(bench::ReaderKind::kInMemory, d.kind, d.mapgis.wstring(), &count);
  bench::PreparedFeatures features(d.kind, count);
  unsigned char value[64];
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < features.count(); ++i) {
      const bench::Feature& f = features.feature(i);
      size_t n = f.x.size(), parts = f.partStart.size();
      double* x = static_cast<double*>(calloc(n, sizeof(double)));
      double* y = static_cast<double*>(calloc(n, sizeof(double)));
      double* z = static_cast<double*>(calloc(n, sizeof(double)));
      double* m = static_cast<double*>(calloc(n, sizeof(double)));
      int* starts = parts > 0 ? static_cast<int*>(calloc(parts, sizeof(int))) : nullptr;
      int* types = parts > 0 ? static_cast<int*>(calloc(parts, sizeof(int))) : nullptr;
      for (size_t k = 0; k < n; ++k) {
        x[k] = f.x[k];
        y[k] = f.y[k];
      }
      for (int field = 0; field < bench::kFieldCount; ++field) {
        memcpy(value, &features.values(i), static_cast<size_t>(bench::kFields[field].width));
        benchmark::DoNotOptimize(value);
      }
      sum += x[0] + static_cast<double>(n) + z[0] + m[0];
      free(x);
      free(y);
      free(z);
      free(m);
      free(starts);
      free(types);
    }
    benchmark::DoNotOptimize(sum);
  }
  Report(state, features.count(), d.bytes);
}

// What writing costs at the least when the whole file is gathered in memory
// before it is written.
void HeldWrite(benchmark::State& state, const Dataset& d) {
  fs::path path = Scratch(d, "held");
  for (auto _ : state) {
    std::vector<char> file(d.bytes);  // fresh memory, zero-filled: written once
    benchmark::DoNotOptimize(file.data());
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (uint64_t done = 0; done < d.bytes; done += kChunk) {
      size_t n = static_cast<size_t>(d.bytes - done < kChunk ? d.bytes - done : kChunk);
      if (pwrite(fd, file.data() + done, n, static_cast<off_t>(done)) != static_cast<ssize_t>(n)) {
        state.SkipWithError("write failed");
      }
    }
    close(fd);
  }
  fs::remove(path);
  Report(state, 0, d.bytes);
}

void WriteMapGis(benchmark::State& state, const Dataset& d) {
  bench::PreparedFeatures features(d.kind, 0);
  {
    // The count is the feature count of the file read, so that the same file is written.
    int count = 0;
    bench::FullRead(bench::ReaderKind::kInMemory, d.kind, d.mapgis.wstring(), &count);
    features = bench::PreparedFeatures(d.kind, count);
  }
  fs::path path = Scratch(d, "writer");
  for (auto _ : state) {
    if (bench::WriteMapGis(features, path.wstring()) != MapGis::kSuccess) state.SkipWithError("Flush failed");
  }
  uint64_t bytes = fs::file_size(path);
  fs::remove(path);
  Report(state, features.count(), bytes);
}

std::vector<Dataset> FindDatasets(const fs::path& dir) {
  std::vector<Dataset> found;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    std::string stem = e.path().stem().string();
    std::string kindName = stem.substr(0, stem.find('-'));
    bench::Kind kind;
    if (!bench::KindFromName(kindName, &kind)) continue;
    if (e.path().extension() != std::string(".") + bench::MapGisExtension(kind)) continue;
    found.push_back({kind, stem, e.path(), fs::file_size(e.path())});
  }
  std::sort(found.begin(), found.end(), [](const Dataset& a, const Dataset& b) { return a.stem < b.stem; });
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const char* dir = getenv("TERRALITH_BENCH_DATA");
  static std::vector<Dataset> datasets = FindDatasets(dir != nullptr ? dir : "build/bench-data");
  GDALAllRegister();
  for (const Dataset& d : datasets) {
    const Dataset* p = &d;
    auto add = [&](const std::string& name, auto fn) {
      benchmark::RegisterBenchmark((name + "/" + d.stem).c_str(), fn)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    };
    add("raw_read", [p](benchmark::State& s) { RawRead(s, *p); });
    using bench::ReaderKind;
    for (ReaderKind r : {ReaderKind::kPlain, ReaderKind::kBuffered, ReaderKind::kInMemory}) {
      add(bench::ReaderName(r), [p, r](benchmark::State& s) { ReadMapGis(s, *p, r); });
    }
    fs::path shp = d.mapgis;
    if (fs::exists(shp.replace_extension(".shp"))) {
      add("gdal_shp", [p](benchmark::State& s) { ReadGdal(s, *p, ".shp"); });
    }
    fs::path gpkg = d.mapgis;
    if (fs::exists(gpkg.replace_extension(".gpkg"))) {
      add("gdal_gpkg", [p](benchmark::State& s) { ReadGdal(s, *p, ".gpkg"); });
    }
    add("raw_write", [p](benchmark::State& s) { RawWrite(s, *p); });
    add("held_write", [p](benchmark::State& s) { HeldWrite(s, *p); });
    add("MapGis_Writer", [p](benchmark::State& s) { WriteMapGis(s, *p); });
    add("geometry_floor", [p](benchmark::State& s) { GeometryFloor(s, *p); });
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  GDALDestroyDriverManager();
  OGRCleanupAll();
  return 0;
}
