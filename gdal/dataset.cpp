#include "dataset.h"

#include <string.h>

#include "cpl_conv.h"
#include "cpl_string.h"
#include "cpl_vsi.h"
#include "projection.h"
#include "last_reason.h"
#include "project_layers.h"
#include "read_layer.h"
#include "set_aside.h"
#include "terralith/codepage.h"
#include "terralith/format.h"
#include "terralith/project.h"
#include "terralith/results.h"
#include "vsi_file_access.h"

namespace mapgis_ogr {
namespace {

// What the first bytes of a file say it is.
MapGis::FileIdentity IdentityOfHead(const GByte* head, int length) {
  return MapGis::Identify(head, length > 0 ? static_cast<size_t>(length) : 0);
}

// The kind of a file whose head carries a matching signature, or -1.
int KindOfHead(const GByte* head, int length) {
  const MapGis::FileIdentity identity = IdentityOfHead(head, length);
  return identity.sort == MapGis::FileSort::kVector ? identity.kind : -1;
}

// True when a section the file's directory lists reaches past the file's
// end: the file was cut short.
bool SectionsPastEnd(const char* path) {
  VSIStatBufL stat;
  VSILFILE* f = VSIFOpenL(path, "rb");
  if (f == nullptr || VSIStatL(path, &stat) != 0) {
    if (f != nullptr) VSIFCloseL(f);
    return false;
  }
  const auto size = static_cast<int64_t>(stat.st_size);
  MapGis::MAPGIS_HEAD head;
  bool past = false;
  if (VSIFReadL(&head, 1, sizeof head, f) == sizeof head && head.directoryCount > 0 &&
      head.directoryCount <= 1024 && head.directoryOffset >= 0 && head.directoryOffset <= 1024) {
    std::vector<MapGis::MAPGIS_Part> entries(static_cast<size_t>(head.directoryCount));
    if (VSIFSeekL(f, head.directoryOffset, SEEK_SET) == 0 &&
        VSIFReadL(entries.data(), sizeof entries[0], entries.size(), f) == entries.size()) {
      for (const MapGis::MAPGIS_Part& e : entries) {
        past = past || (e.sectionLength > 0 && e.sectionOffset >= 0 &&
                        static_cast<int64_t>(e.sectionOffset) + e.sectionLength > size);
      }
    }
  }
  VSIFCloseL(f);
  return past;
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
  const MapGis::FileSort sort = IdentityOfHead(info->pabyHeader, info->nHeaderBytes).sort;
  return sort == MapGis::FileSort::kVector || sort == MapGis::FileSort::kProject;
}

GDALDataset* Dataset::Open(GDALOpenInfo* info) {
  if (!Identify(info)) return nullptr;
  RemoveSetAside();
  auto dataset = std::make_unique<Dataset>();
  if (!EncodingOption(info->papszOpenOptions, &dataset->encoding_)) return nullptr;
  if (!EllipsoidCodesOption(info->papszOpenOptions, &dataset->ellipsoids_)) return nullptr;
  OpenSettings settings;
  settings.read.encoding = dataset->encoding_;
  const char* coordinates = CSLFetchNameValueDef(info->papszOpenOptions, "COORDINATES", "GROUND");
  settings.stored = EQUAL(coordinates, "STORED");
  if (!settings.stored && !EQUAL(coordinates, "GROUND")) {
    CPLError(CE_Failure, CPLE_IllegalArg, "COORDINATES=%s: GROUND or STORED", coordinates);
    return nullptr;
  }
  const char* damaged = CSLFetchNameValueDef(info->papszOpenOptions, "DAMAGED_TABLE", "FAIL");
  settings.ignoreDamage = EQUAL(damaged, "IGNORE");
  if (!settings.ignoreDamage && !EQUAL(damaged, "FAIL")) {
    CPLError(CE_Failure, CPLE_IllegalArg, "DAMAGED_TABLE=%s: FAIL or IGNORE", damaged);
    return nullptr;
  }

  if (!HeldLimitOption(info->papszOpenOptions, &settings.heldLimit)) return nullptr;

  const MapGis::FileIdentity identity = IdentityOfHead(info->pabyHeader, info->nHeaderBytes);
  const bool project = identity.sort == MapGis::FileSort::kProject;
  const bool ok = project ? dataset->AddProject(info->pszFilename, settings)
                          : dataset->AddFile(info->pszFilename, identity.kind, CPLGetBasename(info->pszFilename),
                                             settings);
  if (!ok) return nullptr;
  // Opening for update is declined quietly, as read-only drivers do: the
  // dataset opens, and only replacing a single file's layer is offered
  // (ogr2ogr -overwrite).
  dataset->update_ = info->eAccess == GA_Update && !project && dataset->layers_.size() == 1;
  dataset->SetDescription(info->pszFilename);
  return dataset.release();
}

bool Dataset::AddProject(const char* path, const OpenSettings& settings) {
  MapGis::MapGis_Prj project;
  MapGis::SetThreadCodePage(encoding_.codePage);
  MapGis::ClearLastError();
  MapGisLong items;
  {
    MapGis::FileAccessScope access(VsiFileAccess());  // any of GDAL's file systems
    items = project.LoadProject(path);
  }
  if (items < 0) {
    CPLError(CE_Failure, CPLE_OpenFailed, "%s: %s%s", path, MapGis::ResultText(items), LastReason());
    return false;
  }
  const std::string folder = CPLGetPath(path);
  for (int i = 0; i < items; ++i) {
    wchar_t name[129] = {0};
    project.GetItemInfo(i, name, nullptr, nullptr);
    const std::string item = WideToUtf8(name);
    const std::string file = ProjectLayerPath(folder, item);
    GByte head[20] = {0};
    VSILFILE* f = VSIFOpenL(file.c_str(), "rb");
    const int length = f != nullptr ? static_cast<int>(VSIFReadL(head, 1, sizeof head, f)) : 0;
    if (f != nullptr) VSIFCloseL(f);
    const int kind = KindOfHead(head, length);
    if (kind < 0) {
      // The other layers are still worth having.
      CPLError(CE_Warning, CPLE_OpenFailed, "%s: layer %s is left out: %s", path, item.c_str(),
               f == nullptr ? "no such file beside the project" : "not a MapGIS vector file");
      continue;
    }
    if (!AddFile(file.c_str(), kind, CPLGetBasename(file.c_str()), settings)) return false;
  }
  return true;
}

bool Dataset::AddFile(const char* path, int kind, const std::string& stem, const OpenSettings& settings) {
  ReadOptions options = settings.read;
  const bool stored = settings.stored;
  std::vector<std::pair<LayerRole, std::string>> roles;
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
  if (SectionsPastEnd(path)) {
    CPLError(CE_Warning, CPLE_AppDefined,
             "%s: the file is damaged: it ends before the sections its directory lists (it was cut short); "
             "not every feature its head counts may be readable",
             path);
  }
  MapCrs crs;
  CPLStringList blockMetadata;
  bool first = true;
  for (const auto& role : roles) {
    MapGisLong rc = MapGis::kSuccess;
    std::unique_ptr<FeatureSource> reader = OpenFeatureSource(path, role.first, settings.heldLimit, &rc);
    if (reader == nullptr) {
      CPLError(CE_Failure, CPLE_OpenFailed, "%s: %s%s", path, MapGis::ResultText(rc), LastReason());
      if (crs.srs != nullptr) crs.srs->Release();
      return false;
    }
    // A table that is there but cannot be read would lose every value
    // without a word; a file without one is fine.
    if (reader->CheckTable() == MapGis::kOutOfRange) {
      if (!settings.ignoreDamage) {
        CPLError(CE_Failure, CPLE_FileIO,
                 "%s: the attribute table of layer %s is damaged (cut short, or its sizes reach beyond the "
                 "file); open it with DAMAGED_TABLE=IGNORE to read its geometry without attributes",
                 path, role.second.c_str());
        if (crs.srs != nullptr) crs.srs->Release();
        return false;
      }
      CPLError(CE_Warning, CPLE_AppDefined,
               "%s: the attribute table of layer %s is damaged; its features are read without attributes",
               path, role.second.c_str());
    }
    if (first) {
      first = false;
      MapGis::MAP_PARAstruct block;
      reader->GetProjection(&block);
      crs = ReadCrs(block, ellipsoids_);
      blockMetadata.Assign(BlockMetadata(block), TRUE);
      if (crs.registeredEpsg != 0) blockMetadata.SetNameValue("EPSG", CPLSPrintf("%d", crs.registeredEpsg));
      if (crs.state == MapCrs::State::kUnknown) {
        CPLError(CE_Warning, CPLE_AppDefined,
                 "%s: its projection block holds %s, which this driver does not know; it is read without a "
                 "spatial reference, in the coordinates as stored",
                 path, crs.unknown.c_str());
      }
      options.srs = crs.srs;
      // Stored coordinates are in the system's units only where no scale applies.
      options.scale = stored ? CoordinateScale() : crs.scale;
      if (stored && crs.scale.factor != 1.0) options.srs = nullptr;
    }
    layers_.push_back(std::make_unique<ReadLayer>(std::move(reader), role.first, role.second, options));
    layers_.back()->SetMetadata(blockMetadata.List(), "MAPGIS");
  }
  if (crs.srs != nullptr) crs.srs->Release();  // each layer holds its own reference
  return true;
}

OGRLayer* Dataset::GetLayerByName(const char* name) {
  // A single file's one layer answers to any name when writing into the
  // file, as a single-layer Shapefile's does: ogr2ogr -overwrite looks for
  // the source layer's name.
  if (update_ && layers_.size() == 1) return layers_[0].get();
  return GDALDataset::GetLayerByName(name);
}

OGRErr Dataset::DeleteLayer(int index) {
  if (!update_ || index < 0 || index >= GetLayerCount()) {
    CPLError(CE_Failure, CPLE_NotSupported, "%s: layers of MapGIS files are not deleted one by one",
             GetDescription());
    return OGRERR_FAILURE;
  }
  // The file itself stays until the layer that replaces it is written.
  layers_.erase(layers_.begin() + index);
  return OGRERR_NONE;
}

CPLErr Dataset::Delete(const char* name) {
  VSIStatBufL stat;
  if (VSIStatL(name, &stat) != 0 || VSI_ISDIR(stat.st_mode)) {
    CPLError(CE_Failure, CPLE_FileIO, "%s is not a MapGIS file that can be deleted", name);
    return CE_Failure;
  }
  return SetAside(name) ? CE_None : CE_Failure;
}

GDALDataset* Dataset::Create(const char* name, int, int, int bands, GDALDataType, char** options) {
  // GDAL deleted the file at the target just now: it stays until the new one is complete.
  TakeBack(name);
  RemoveSetAside();
  if (bands != 0) {
    CPLError(CE_Failure, CPLE_NotSupported, "MapGIS files hold vectors, not rasters");
    return nullptr;
  }
  auto dataset = std::make_unique<Dataset>();
  if (!EncodingOption(options, &dataset->encoding_)) return nullptr;
  if (!EllipsoidCodesOption(options, &dataset->ellipsoids_)) return nullptr;
  dataset->writing_ = true;
  dataset->scale_ = CSLFetchNameValueDef(options, "SCALE", "1000");
  dataset->scaleGiven_ = CSLFetchNameValue(options, "SCALE") != nullptr;
  dataset->fileKind_ = KindOfExtension(name);
  if (EQUAL(CPLGetExtension(name), "wn") || EQUAL(CPLGetExtension(name), "mpj")) {
    CPLError(CE_Failure, CPLE_NotSupported, "%s: %s files are read, not written", name,
             EQUAL(CPLGetExtension(name), "wn") ? "network" : "project");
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
  out->scaleGiven = CSLFetchNameValue(options, "SCALE") != nullptr || scaleGiven_;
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
  // A system that says it is undefined (as GeoPackage marks layers without
  // one) or local is no system: nothing to warn of.
  if (srs == nullptr || IsUndefined(*srs)) return true;
  out->srsGiven = true;
  std::string why;
  if (!WriteCrs(*srs, scale, ellipsoids_, &block, &out->scale, &why)) {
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
  if (EQUAL(capability, ODsCCreateLayer)) return writing_ || update_;
  if (EQUAL(capability, ODsCDeleteLayer)) return update_;
  return FALSE;
}

OGRLayer* Dataset::ICreateLayer(const char* name, OGRSpatialReference* srs, OGRwkbGeometryType type,
                                char** options) {
  if (update_ && layers_.empty()) {
    // Its layer deleted (ogr2ogr -overwrite): the file is written anew.
    writing_ = true;
    update_ = false;
    fileKind_ = KindOfExtension(GetDescription());
    if (fileKind_ == WriteKind::kUndecided) {
      CPLError(CE_Failure, CPLE_NotSupported,
               "%s: the file's name has no extension of a kind the driver writes (.WT, .WL, .WP, .WB)",
               GetDescription());
      return nullptr;
    }
  }
  if (update_) {
    CPLError(CE_Failure, CPLE_NotSupported,
             "%s holds one layer, %s: layer %s cannot be added to it (-append is not supported); write the "
             "file anew, for example with ogr2ogr -overwrite",
             GetDescription(), layers_[0]->GetName(), name);
    return nullptr;
  }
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
