#include "read_layer.h"

#include <algorithm>

#include "last_reason.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/results.h"

namespace mapgis_ogr {
namespace {

// Warnings about single features beyond this many per layer are summed up in one.
constexpr int kMaxFeatureWarnings = 20;

// The field that carries a point's note text.
constexpr const char* kNoteField = "NOTE_TEXT";

// Polygons are declared as multipolygons because one MapGIS polygon can hold several separate
// areas, each with its own holes.
OGRwkbGeometryType GeometryTypeOf(LayerRole role) {
  switch (role) {
    case LayerRole::kPoints:
    case LayerRole::kNodes: return wkbPoint;
    case LayerRole::kLines:
    case LayerRole::kArcs: return wkbLineString;
    case LayerRole::kPolygons: return wkbMultiPolygon;
    case LayerRole::kTable: return wkbNone;
  }
  return wkbNone;
}

}  // namespace

ReadLayer::ReadLayer(std::unique_ptr<FeatureSource> reader, LayerRole role, const std::string& name,
                     const ReadOptions& options)
    : reader_(std::move(reader)),
      role_(role),
      options_(options),
      defn_(new OGRFeatureDefn(name.c_str())),
      geometry_(MapGis::CreateGeometry()),
      text_(options.encoding) {
  SetDescription(defn_->GetName());
  defn_->Reference();
  defn_->SetGeomType(GeometryTypeOf(role));
  if (role != LayerRole::kTable && defn_->GetGeomFieldCount() > 0) {
    defn_->GetGeomFieldDefn(0)->SetSpatialRef(options_.srs);
  }
  if (options_.srs != nullptr) options_.srs->Reference();

  if (role == LayerRole::kPoints) {
    OGRFieldDefn note(kNoteField, OFTString);
    defn_->AddFieldDefn(&note);
    noteField_ = 0;
  }
  fields_.Describe(*reader_, options_.encoding, defn_);

  count_ = reader_->Count();
}

ReadLayer::~ReadLayer() {
  // With 25 warnings counted, 20 were printed as they came up and this line reports the other 5.
  if (warnings_ > kMaxFeatureWarnings) {
    CPLError(CE_Warning, CPLE_AppDefined, "%s: %d more features were broken (not reported one by one)",
             defn_->GetName(), warnings_ - kMaxFeatureWarnings);
  }
  MapGis::DestroyGeometry(geometry_);
  if (options_.srs != nullptr) options_.srs->Release();
  defn_->Release();
}

OGRErr ReadLayer::ICreateFeature(OGRFeature*) {
  CPLError(CE_Failure, CPLE_NotSupported,
           "%s: MapGIS files are not appended to (-append is not supported); write the file anew, for example "
           "with ogr2ogr -overwrite",
           defn_->GetName());
  return OGRERR_FAILURE;
}

OGRErr ReadLayer::CreateField(OGRFieldDefn*, int) { return ICreateFeature(nullptr); }

const char* ReadLayer::GetMetadataItem(const char* name, const char* domain) {
  if (domain != nullptr && EQUAL(domain, "MAPGIS") && name != nullptr && EQUAL(name, "EMPTIED_FEATURES")) {
    emptiedText_ = std::to_string(emptiedCount_);
    return emptiedText_.c_str();
  }
  return OGRLayer::GetMetadataItem(name, domain);
}

void ReadLayer::WarnBroken(int index, const char* what) {
  if (emptied_.empty()) emptied_.resize(static_cast<size_t>(count_));
  if (index >= 0 && index < count_ && !emptied_[index]) {
    emptied_[index] = true;
    ++emptiedCount_;
  }
  if (++warnings_ <= kMaxFeatureWarnings) {
    CPLError(CE_Warning, CPLE_AppDefined, "%s: feature %d: %s; its geometry is left empty", defn_->GetName(),
             index, what);
  }
}

void ReadLayer::AddGeometry(int index, OGRFeature* feature) {
  MapGis::EmptyGeometry(geometry_);
  OGRGeometry* made = nullptr;
  switch (role_) {
    case LayerRole::kPoints: {
      MapGis::MAPGIS_PntInfo point;
      reader_->ReadPoint(index, &point, nullptr);
      made = PointFrom(point.x, point.y, options_.scale).release();
      break;
    }
    case LayerRole::kNodes: {
      // A node's record would cost a read of its style block; its point does not.
      MapGisLong rc = reader_->ReadPoint(index, nullptr, geometry_);
      if (rc == MapGis::kSuccess && geometry_->pointCount == 1) {
        made = PointFrom(geometry_->x[0], geometry_->y[0], options_.scale).release();
      } else {
        WarnBroken(index, MapGis::ResultText(rc));
        made = new OGRPoint();
      }
      break;
    }
    case LayerRole::kLines:
    case LayerRole::kArcs: {
      MapGisLong rc = reader_->ReadArc(index, nullptr, geometry_);
      if (rc == MapGis::kSuccess) {
        made = LineFrom(*geometry_, options_.scale).release();
      } else {
        WarnBroken(index, MapGis::ResultText(rc));
        made = new OGRLineString();
      }
      break;
    }
    case LayerRole::kPolygons: {
      MapGis::MAPGIS_RegInfo record;
      MapGisLong rc = reader_->ReadPolygon(index, &record, geometry_);
      // A polygon stored without rings (as the driver writes a feature
      // without geometry) is empty, not broken.
      if (rc == MapGis::kBadArcList && record.arcListLength <= 1) {
        made = new OGRMultiPolygon();
        break;
      }
      // A deleted arc in the list leaves the rest of the polygon standing.
      if (rc == MapGis::kSuccess || rc == MapGis::kDeleted) {
        int dropped = 0;
        auto polygon = PolygonFrom(*geometry_, options_.scale, &dropped, rings_);
        if (polygon->IsEmpty()) {
          WarnBroken(index, "the polygon has no ring of three or more points");
        } else if (dropped > 0) {
          if (++warnings_ <= kMaxFeatureWarnings) {
            CPLError(CE_Warning, CPLE_AppDefined,
                     "%s: feature %d: %d ring(s) of fewer than three points left out", defn_->GetName(),
                     index, dropped);
          }
        }
        made = polygon.release();
      } else {
        WarnBroken(index, MapGis::ResultText(rc));
        made = new OGRMultiPolygon();
      }
      break;
    }
    case LayerRole::kTable: return;
  }
  made->assignSpatialReference(options_.srs);
  feature->SetGeometryDirectly(made);
}

ReadLayer::Outcome ReadLayer::Read(int index, OGRFeature** out) {
  *out = nullptr;
  if (index < 0 || index >= count_) return Outcome::kFailed;
  // The record alone first: it says whether the feature is there at all,
  // and a file whose records cannot be read ends the layer.
  MapGisLong rc = ReadRecordOnly(index);
  // A polygon whose arc list is empty or broken is still a feature.
  if (role_ == LayerRole::kPolygons && (rc == MapGis::kBadArcList || rc == MapGis::kBadHead))
    rc = MapGis::kSuccess;
  if (rc == MapGis::kDeleted) return Outcome::kDeleted;
  if (rc != MapGis::kSuccess) {
    CPLError(CE_Failure, CPLE_FileIO, "%s: feature %d cannot be read: %s%s", defn_->GetName(), index,
             MapGis::ResultText(rc), LastReason());
    return Outcome::kFailed;
  }

  auto feature = std::make_unique<OGRFeature>(defn_);
  feature->SetFID(index);
  // What the caller asked GDAL to ignore is neither read nor converted.
  if (!defn_->IsGeometryIgnored()) AddGeometry(index, feature.get());
  if (noteField_ >= 0 && !noteIgnored_) {
    char note[260] = {0};
    if (reader_->GetNote(index, note) == MapGis::kSuccess && note[0] != 0) {
      feature->SetField(noteField_, text_.Convert(note));
    }
  }
  fields_.Fill(*reader_, index, feature.get());
  *out = feature.release();
  return Outcome::kFeature;
}

// The position moves on before each read, so deleted and filtered-out features are not visited
// again. A failed read jumps to the end, and further calls return null until the position is
// reset. The caller owns the returned feature.
OGRFeature* ReadLayer::GetNextFeature() {
  while (next_ < count_) {
    OGRFeature* feature = nullptr;
    Outcome outcome = Read(next_++, &feature);
    if (outcome == Outcome::kFailed) {
      next_ = count_;
      return nullptr;
    }
    if (outcome == Outcome::kDeleted) continue;
    // Both filters need the finished feature, so a rejected one has been built in full and is
    // freed below.
    if ((m_poFilterGeom == nullptr || FilterGeometry(feature->GetGeometryRef())) &&
        (m_poAttrQuery == nullptr || m_poAttrQuery->Evaluate(feature))) {
      return feature;
    }
    delete feature;
  }
  return nullptr;
}

// Ignores the filters and leaves the sequential position alone. The range check is done on the
// 64-bit id, before narrowing could turn a huge id into a valid index. Deleted and unreadable
// features give null.
OGRFeature* ReadLayer::GetFeature(GIntBig fid) {
  if (fid < 0 || fid >= count_) return nullptr;
  OGRFeature* feature = nullptr;
  Read(static_cast<int>(fid), &feature);
  return feature;
}

// Null outputs ask the reader for the status alone. Table records have no such status and count as
// in use.
MapGisLong ReadLayer::ReadRecordOnly(int index) {
  switch (role_) {
    case LayerRole::kPoints:
    case LayerRole::kNodes: return reader_->ReadPoint(index, nullptr, nullptr);
    case LayerRole::kLines:
    case LayerRole::kArcs: return reader_->ReadArc(index, nullptr, nullptr);
    case LayerRole::kPolygons: return reader_->ReadPolygon(index, nullptr, nullptr);
    case LayerRole::kTable: break;
  }
  return MapGis::kSuccess;
}

// With five records of which record 1 is deleted, index 1 means record 2, so the base class has to
// step through the features. An index equal to the count is accepted and puts the layer at its
// end.
OGRErr ReadLayer::SetNextByIndex(GIntBig index) {
  // Indexes count features in use: only a file without deleted ones maps
  // them straight to feature indexes.
  if (!Filtered()) GetFeatureCount(TRUE);
  if (Filtered() || deleted_ != 0) return OGRLayer::SetNextByIndex(index);
  if (index < 0 || index > count_) return OGRERR_FAILURE;
  next_ = static_cast<int>(index);
  return OGRERR_NONE;
}

GIntBig ReadLayer::GetFeatureCount(int force) {
  if (Filtered()) return OGRLayer::GetFeatureCount(force);
  if (deleted_ < 0) {
    // The head counts deleted records too; their status bytes are in the
    // record arrays the reader holds, so counting them reads no geometry.
    // A record that cannot be read at all (record arrays the file cannot
    // hold) ends the count: every later one fails alike.
    deleted_ = 0;
    for (int i = 0; i < count_; ++i) {
      MapGisLong rc = ReadRecordOnly(i);
      if (rc == MapGis::kDeleted) ++deleted_;
      if (rc == MapGis::kOutOfRange || rc == MapGis::kOutOfMemory) break;
    }
  }
  return count_ - deleted_;
}

OGRErr ReadLayer::GetExtent(OGREnvelope* extent, int force) {
  if (role_ == LayerRole::kTable) return OGRERR_FAILURE;
  double xMin, yMin, xMax, yMax;
  reader_->GetExtent(&xMin, &yMin, &xMax, &yMax);
  // A file without features keeps the writer's reversed start values.
  if (!(xMin <= xMax && yMin <= yMax)) return force ? OGRLayer::GetExtent(extent, force) : OGRERR_FAILURE;
  double x0 = options_.scale.ToReported(xMin), x1 = options_.scale.ToReported(xMax);
  double y0 = options_.scale.ToReported(yMin), y1 = options_.scale.ToReported(yMax);
  // The bounds are ordered again after scaling, so the envelope stays valid even if the conversion
  // reverses an axis.
  extent->MinX = std::min(x0, x1);
  extent->MaxX = std::max(x0, x1);
  extent->MinY = std::min(y0, y1);
  extent->MaxY = std::max(y0, y1);
  return OGRERR_NONE;
}

OGRErr ReadLayer::SetIgnoredFields(const char** fields) {
  OGRErr err = OGRLayer::SetIgnoredFields(fields);
  // What the definition now marks is looked up once here, not per feature.
  noteIgnored_ = noteField_ >= 0 && defn_->GetFieldDefn(noteField_)->IsIgnored();
  fields_.FollowIgnored(defn_);
  return err;
}

int ReadLayer::TestCapability(const char* capability) {
  if (EQUAL(capability, OLCRandomRead) || EQUAL(capability, OLCStringsAsUTF8) ||
      EQUAL(capability, OLCIgnoreFields))
    return TRUE;
  if (EQUAL(capability, OLCFastFeatureCount) || EQUAL(capability, OLCFastSetNextByIndex)) return !Filtered();
  if (EQUAL(capability, OLCFastGetExtent)) return role_ != LayerRole::kTable;
  return FALSE;
}

}  // namespace mapgis_ogr
