#include "dataset.h"

#include <string.h>

#include "cpl_conv.h"
#include "cpl_string.h"
#include "cpl_vsi.h"
#include "projection.h"
#include "last_reason.h"
#include "read_layer.h"
#include "terralith/format.h"
#include "terralith/results.h"

namespace mapgis_ogr {
namespace {

// The kind of a file whose head carries a matching signature, or -1.
int KindOfHead(const GByte* head, int length) {
  const MapGis::FileIdentity identity = MapGis::Identify(head, length > 0 ? static_cast<size_t>(length) : 0);
  return identity.sort == MapGis::FileSort::kVector ? identity.kind : -1;
}

WriteKind KindOfExtension(const char* path) {
  const char* ext = CPLGetExtension(path);
  if (EQUAL(ext, "wt")) return WriteKind::kPoint;
  if (EQUAL(ext, "wl")) return WriteKind::kLine;
  if (EQUAL(ext, "wp")) return WriteKind::kPolygon;
  if (EQUAL(ext, "wb")) return WriteKind::kTable;
  return WriteKind::kUndecided;
}

const char* KindWords(WriteKind kind) {
  switch (kind) {
    case WriteKind::kPoint: return "points";
    case WriteKind::kLine: return "lines";
    case WriteKind::kPolygon: return "polygons";
    case WriteKind::kTable: return "no geometry";
    default: return "geometries of any kind";
  }
}

bool EncodingOption(char** options, Encoding* encoding) {
  const char* name = CSLFetchNameValueDef(options, "ENCODING", "CP936");
  // Some bindings pass the option through even when their user gave none.
  if (*name == 0 || EQUAL(name, "None")) name = "CP936";
  if (ParseEncoding(name, encoding)) return true;
  CPLError(CE_Failure, CPLE_IllegalArg, "ENCODING=%s is not an encoding this driver knows", name);
  return false;
}

// HELD_LIMIT_MB: the largest file, in MiB, that a layer reads with a reader
// holding the file in memory; a larger one is read through small windows.
bool HeldLimitOption(char** options, GIntBig* bytes) {
  const char* text = CSLFetchNameValueDef(options, "HELD_LIMIT_MB", "64");
  char* end = nullptr;
  const double mib = CPLStrtod(text, &end);
  if (end == text || *end != 0 || !(mib >= 0.0 && mib <= 1e9)) {
    CPLError(CE_Failure, CPLE_IllegalArg, "HELD_LIMIT_MB=%s: a size in MiB, 0 or more", text);
    return false;
  }
  *bytes = static_cast<GIntBig>(mib * 1048576.0);
  return true;
}

}  // namespace

int Dataset::Identify(GDALOpenInfo* info) {
  // Any of GDAL's file systems: the readers reach them through its virtual file functions.
  if (info->fpL == nullptr) return FALSE;
  return KindOfHead(info->pabyHeader, info->nHeaderBytes) >= 0;
}

GDALDataset* Dataset::Open(GDALOpenInfo* info) {
  if (!Identify(info)) return nullptr;
  if (info->eAccess == GA_Update) {
    CPLError(CE_Failure, CPLE_NotSupported,
             "%s: MapGIS files open read-only here; write a new file with ogr2ogr -f MapGIS",
             info->pszFilename);
    return nullptr;
  }
  auto dataset = std::make_unique<Dataset>();
  if (!EncodingOption(info->papszOpenOptions, &dataset->encoding_)) return nullptr;
  ReadOptions options;
  options.encoding = dataset->encoding_;
  const char* coordinates = CSLFetchNameValueDef(info->papszOpenOptions, "COORDINATES", "GROUND");
  const bool stored = EQUAL(coordinates, "STORED");
  if (!stored && !EQUAL(coordinates, "GROUND")) {
    CPLError(CE_Failure, CPLE_IllegalArg, "COORDINATES=%s: GROUND or STORED", coordinates);
    return nullptr;
  }

  GIntBig heldLimit = 0;
  if (!HeldLimitOption(info->papszOpenOptions, &heldLimit)) return nullptr;

  const int kind = KindOfHead(info->pabyHeader, info->nHeaderBytes);
  std::vector<std::pair<LayerRole, std::string>> roles;
  const std::string stem = CPLGetBasename(info->pszFilename);
  switch (kind) {
    case 0: roles.push_back({LayerRole::kLines, stem}); break;
    case 1: roles.push_back({LayerRole::kPoints, stem}); break;
    case 2: roles.push_back({LayerRole::kPolygons, stem}); break;
    case 4:
      roles.push_back({LayerRole::kArcs, stem + "_arcs"});
      roles.push_back({LayerRole::kNodes, stem + "_nodes"});
      break;
    default: roles.push_back({LayerRole::kTable, stem}); break;
  }
  MapCrs crs;
  for (const auto& role : roles) {
    MapGisLong rc = MapGis::kSuccess;
    std::unique_ptr<FeatureSource> reader = OpenFeatureSource(info->pszFilename, role.first, heldLimit, &rc);
    if (reader == nullptr) {
      CPLError(CE_Failure, CPLE_OpenFailed, "%s: %s%s", info->pszFilename, MapGis::ResultText(rc), LastReason());
      if (crs.srs != nullptr) crs.srs->Release();
      return nullptr;
    }
    if (dataset->layers_.empty()) {
      MapGis::MAP_PARAstruct block;
      reader->GetProjection(&block);
      crs = ReadCrs(block);
      if (crs.state == MapCrs::State::kUnknown) {
        CPLError(CE_Warning, CPLE_AppDefined,
                 "%s: its projection block holds %s, which this driver does not know; it is read without a "
                 "spatial reference, in the coordinates as stored",
                 info->pszFilename, crs.unknown.c_str());
      }
      options.srs = crs.srs;
      // Stored coordinates are in the system's units only where no scale applies.
      options.scale = stored ? CoordinateScale() : crs.scale;
      if (stored && crs.scale.factor != 1.0) options.srs = nullptr;
    }
    dataset->layers_.push_back(
        std::make_unique<ReadLayer>(std::move(reader), role.first, role.second, options));
  }
  if (crs.srs != nullptr) crs.srs->Release();  // each layer holds its own reference
  dataset->SetDescription(info->pszFilename);
  return dataset.release();
}

GDALDataset* Dataset::Create(const char* name, int, int, int bands, GDALDataType, char** options) {
  if (bands != 0) {
    CPLError(CE_Failure, CPLE_NotSupported, "MapGIS files hold vectors, not rasters");
    return nullptr;
  }
  auto dataset = std::make_unique<Dataset>();
  if (!EncodingOption(options, &dataset->encoding_)) return nullptr;
  dataset->writing_ = true;
  dataset->scale_ = CSLFetchNameValueDef(options, "SCALE", "1000");
  dataset->fileKind_ = KindOfExtension(name);
  if (EQUAL(CPLGetExtension(name), "wn")) {
    CPLError(CE_Failure, CPLE_NotSupported, "%s: network files are read, not written", name);
    return nullptr;
  }
  // A name without a MapGIS extension is a folder that takes one file per layer.
  dataset->folder_ = dataset->fileKind_ == WriteKind::kUndecided;
  if (dataset->folder_) {
    VSIStatBufL stat;
    if (VSIStatL(name, &stat) == 0) {
      if (!VSI_ISDIR(stat.st_mode)) {
        CPLError(CE_Failure, CPLE_OpenFailed,
                 "%s is neither a MapGIS file name (.WT, .WL, .WP, .WB) nor a folder", name);
        return nullptr;
      }
    } else if (VSIMkdir(name, 0755) != 0) {
      CPLError(CE_Failure, CPLE_OpenFailed, "the folder %s cannot be created", name);
      return nullptr;
    }
  }
  dataset->SetDescription(name);
  return dataset.release();
}

bool Dataset::ProjectionFor(const std::string& layer, const OGRSpatialReference* srs, char** options,
                            WriteOptions* out) const {
  // A layer's own SCALE, else the dataset's (one for every layer of a folder).
  const char* scaleText = CSLFetchNameValueDef(options, "SCALE", scale_.c_str());
  char* end = nullptr;
  const double scale = CPLStrtod(scaleText, &end);
  if (end == scaleText || *end != 0 || !(scale >= 1.0 && scale <= 1e9)) {
    CPLError(CE_Failure, CPLE_IllegalArg, "SCALE=%s: the map's scale denominator, a number from 1 on",
             scaleText);
    return false;
  }
  // What the writer puts into a new file's block, and keeps for a map
  // without a system of the tables.
  MapGis::MAP_PARAstruct block;
  memset(&block, 0, sizeof block);
  block.factor141 = block.factor153 = block.factor161 = 1.0;
  out->projection = block;
  if (srs == nullptr) return true;
  std::string why;
  if (!WriteCrs(*srs, scale, &block, &out->scale, &why)) {
    CPLError(CE_Warning, CPLE_AppDefined, "%s: its spatial reference is written as no projection, since %s",
             layer.c_str(), why.c_str());
    out->scale = CoordinateScale();
    return true;
  }
  out->projection = block;
  out->srs = srs;
  return true;
}

OGRLayer* Dataset::GetLayer(int index) {
  if (index < 0 || index >= GetLayerCount()) return nullptr;
  return layers_[static_cast<size_t>(index)].get();
}

int Dataset::TestCapability(const char* capability) {
  // A single file refuses a second layer in ICreateLayer, which says why.
  if (EQUAL(capability, ODsCCreateLayer)) return writing_;
  return FALSE;
}

OGRLayer* Dataset::ICreateLayer(const char* name, OGRSpatialReference* srs, OGRwkbGeometryType type,
                                char** options) {
  if (!writing_) {
    CPLError(CE_Failure, CPLE_NotSupported, "%s was opened for reading", GetDescription());
    return nullptr;
  }
  if (!folder_ && !layers_.empty()) {
    CPLError(CE_Failure, CPLE_NotSupported,
             "%s: a MapGIS file holds one layer; give a folder to write layer %s beside it", GetDescription(),
             name);
    return nullptr;
  }
  WriteKind kind = KindForGeometryType(type);
  std::string path = GetDescription();
  std::string layerName = name;
  // A layer that says nothing of its geometry takes the kind of its first
  // one; a file's own extension decides for it.
  WriteKind fallback = WriteKind::kUndecided;
  if (folder_) {
    // The layer's name comes from the source: only its plain characters
    // make the file name, so that it stays a file inside the folder.
    std::string file = CPLLaunderForFilename(name, nullptr);
    for (char& c : file) {
      if (c == '/' || c == '\\' || c == ':') c = '_';
    }
    while (!file.empty() && file[0] == '.') file.erase(0, 1);
    if (file.empty()) file = "layer";
    path = CPLFormFilename(GetDescription(), file.c_str(), nullptr);
    if (kind != WriteKind::kUndecided) path += ExtensionOf(kind);
  } else {
    layerName = CPLGetBasename(path.c_str());
    if (kind != WriteKind::kUndecided && kind != fileKind_) {
      CPLError(CE_Failure, CPLE_NotSupported, "%s holds %s; layer %s has %s", path.c_str(),
               KindWords(fileKind_), name, KindWords(kind));
      return nullptr;
    }
    kind = fileKind_;
  }
  // A folder layer of undecided kind gets its extension once the kind is known.
  WriteOptions writeOptions;
  writeOptions.encoding = encoding_;
  if (!ProjectionFor(layerName, srs, options, &writeOptions)) return nullptr;
  auto layer = std::make_unique<WriteLayer>(layerName, path, kind, fallback, writeOptions);
  if (folder_ && kind == WriteKind::kUndecided) layer->ExtensionFollowsKind();
  if (!layer->Start()) return nullptr;
  layers_.push_back(std::move(layer));
  return layers_.back().get();
}

}  // namespace mapgis_ogr
