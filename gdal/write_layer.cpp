/*
 * Writes one OGR layer to one MapGIS file. ICreateFeature hands shapes to the writer as they come
 * but keeps the attribute values in memory, one byte string per stored record. Finish then
 * declares the columns, whose widths and types depend on all the values, writes the records and
 * flushes. The kind of file may stay undecided until a geometry or the fallback settles it, and
 * the writer opens with the first feature to be stored or, failing that, in Finish. Shapes and
 * records are matched by number, so both must grow in step.
 */
#include "write_layer.h"

#include <string.h>

#include <algorithm>

#include "cpl_string.h"
#include "last_reason.h"
#include "terralith/codepage.h"
#include "terralith/format.h"
#include "terralith/records.h"
#include "terralith/results.h"
#include "vsi_file_access.h"

namespace mapgis_ogr {
namespace {

constexpr const char* kNoteField = "NOTE_TEXT";
constexpr int kMaxWidth = 32767;  // a field's width is a signed 16-bit value
// The metadata domain whose PROJECTION_BLOCK and SCALE items TakeCarried uses when the writer
// opens.
constexpr const char* kCarriedDomain = "MAPGIS";

bool IsAscii(const std::string& text) {
  // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and pass
  // for ASCII.
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

// What a value that is not set or null becomes.
const char* EmptyWords(OGRFieldType type, OGRFieldSubType subType) {
  switch (type) {
    case OFTInteger: return subType == OFSTBoolean ? "false" : "0";
    case OFTInteger64:
    case OFTReal: return "0";
    case OFTBinary: return "zero bytes";
    default: return "empty texts";
  }
}

// Lays a value down as a 4-byte length followed by its bytes. An int32_t takes 8 bytes this way,
// and an unset value just the 4 bytes of a zero length.
void AppendValue(std::string& record, const void* bytes, size_t n) {
  uint32_t length = static_cast<uint32_t>(n);
  record.append(reinterpret_cast<const char*>(&length), sizeof length);
  record.append(static_cast<const char*>(bytes), n);
}

// Callers name T themselves, because its size becomes the length of the value and has to suit the
// column type that WriteValues declares. The exception is int64_t, which WriteValues converts.
template <typename T>
void AppendNumber(std::string& record, T value) {
  AppendValue(record, &value, sizeof value);
}

// The values of a record made by AppendValue, one after another.
class ValueCursor {
 public:
  // Keeps a reference, so the record must outlive the cursor. Next may be called once per appended
  // value and no more, as it reads the next length without testing for the end.
  explicit ValueCursor(const std::string& record) : record_(record) {}
  std::string Next() {
    uint32_t length;
    // Lengths lie at any offset: after a first text of 5 bytes the next one starts at byte 9.
    // Copying it out avoids an unaligned read.
    memcpy(&length, record_.data() + at_, sizeof length);
    at_ += sizeof length;
    std::string value = record_.substr(at_, length);
    at_ += length;
    return value;
  }

 private:
  const std::string& record_;
  size_t at_ = 0;
};

// The arc style the writer gives polygon arcs, for lines too: visible, with
// the default pen.
MapGis::MAPGIS_LineInfo LineRecord() {
  MapGis::MAPGIS_LineInfo line;
  memset(&line, 0, sizeof line);
  line.status = 1;
  line.style22 = 1;
  line.style24[1] = 1;
  line.style26 = 1;
  line.style30 = 0.1f;
  line.style35[0] = line.style35[1] = 1.0f;
  line.style43 = 1;
  return line;
}

}  // namespace

// Flattening drops the Z and M variants, so a 3D point counts as a point. Types that do not settle
// the kind, such as wkbUnknown or a geometry collection, give kUndecided.
WriteKind KindForGeometryType(OGRwkbGeometryType t) {
  if (t == wkbNone) return WriteKind::kTable;
  switch (wkbFlatten(t)) {
    case wkbPoint:
    case wkbMultiPoint: return WriteKind::kPoint;
    case wkbLineString:
    case wkbMultiLineString:
    case wkbCircularString:
    case wkbCompoundCurve:
    case wkbMultiCurve: return WriteKind::kLine;
    case wkbPolygon:
    case wkbMultiPolygon:
    case wkbCurvePolygon:
    case wkbMultiSurface:
    case wkbTriangle:
    case wkbTIN:
    case wkbPolyhedralSurface: return WriteKind::kPolygon;
    default: return WriteKind::kUndecided;
  }
}

const char* ExtensionOf(WriteKind kind) {
  switch (kind) {
    case WriteKind::kLine: return ".WL";
    case WriteKind::kPoint: return ".WT";
    case WriteKind::kPolygon: return ".WP";
    default: return ".WB";
  }
}

WriteLayer::WriteLayer(const std::string& name, const std::string& path, WriteKind kind, WriteKind fallback,
                       const WriteOptions& options)
    : path_(path),
      kind_(kind),
      fallback_(fallback),
      options_(options),
      defn_(new OGRFeatureDefn(name.c_str())),
      namer_(options.encoding),
      warnings_(name) {
  SetDescription(defn_->GetName());
  // A new definition starts with a count of zero. This reference is the layer's own and is given
  // back in the destructor; features may hold others.
  defn_->Reference();
  options_.srs = nullptr;  // the caller's; the definition keeps its own copy
  switch (kind) {
    case WriteKind::kPoint: defn_->SetGeomType(wkbPoint); break;
    case WriteKind::kLine: defn_->SetGeomType(wkbLineString); break;
    case WriteKind::kPolygon: defn_->SetGeomType(wkbMultiPolygon); break;
    case WriteKind::kTable: defn_->SetGeomType(wkbNone); break;
    case WriteKind::kUndecided: defn_->SetGeomType(wkbUnknown); break;
  }
  // Setting wkbNone above took away the geometry field of a table, hence the test of the count.
  if (options.srs != nullptr && defn_->GetGeomFieldCount() > 0) {
    OGRSpatialReference* copy = options.srs->Clone();
    defn_->GetGeomFieldDefn(0)->SetSpatialRef(copy);
    // SetSpatialRef took a reference of its own, so the one that came with the clone is given up
    // here.
    copy->Release();
  }
}

WriteLayer::~WriteLayer() {
  // Writes a layer that nobody finished. After an earlier Finish this call returns at once.
  Finish();
  defn_->Release();
}

// Settles the kind when it is known beforehand. An undecided layer is settled later, by
// ICreateFeature or Finish. No file is opened here in either case.
bool WriteLayer::Start() { return kind_ == WriteKind::kUndecided || Create(kind_); }

bool WriteLayer::Create(WriteKind kind) {
  kind_ = kind;
  // A note field waiting for a point file is an ordinary field of any other
  // kind; the columns then follow the declaration order again.
  if (kind != WriteKind::kPoint) {
    // Naming comes first, then numbering. Fields A, NOTE_TEXT and B of an undecided layer have the
    // columns 0, none and 1; once it turns out to hold lines they become 0, 1 and 2.
    for (Field& f : fields_) {
      if (f.column < 0) Name(f);
    }
    int column = 0;
    for (Field& f : fields_) f.column = column++;
  }
  // The flag is cleared right after, so the extension is added to the path once.
  if (extensionFollowsKind_) path_ += ExtensionOf(kind);
  extensionFollowsKind_ = false;
  return true;
}

// Opens the writer at the first need; further calls find it open. A failure sets failed_, after
// which the layer takes no more features and Finish reports failure.
bool WriteLayer::OpenWriter() {
  if (writer_ != nullptr) return true;
  if (failed_) return false;
  // Must come before the projection is written and before the first shape is stored, since it can
  // change both the projection block and the scale applied to coordinates.
  TakeCarried();
  writer_ = std::make_unique<MapGis::MapGis_Writer>();
  writer_->SetAtomicReplace(true);  // a failed or interrupted write keeps the file that was there
  MapGis::ClearLastError();
  MapGisLong rc;
  {
    MapGis::FileAccessScope access(VsiFileAccess());  // any of GDAL's file systems
    rc = writer_->Create(path_.c_str(), static_cast<int>(kind_));
  }
  if (rc != MapGis::kSuccess) {
    CPLError(CE_Failure, CPLE_OpenFailed, "%s cannot be created: %s%s", path_.c_str(), MapGis::ResultText(rc),
             LastReason());
    writer_.reset();
    failed_ = true;
    return false;
  }
  writer_->WriteProjection(&options_.projection);
  // Readers that take polygons from the arc topology find them there too.
  if (kind_ == WriteKind::kPolygon) writer_->SetArcTopology(true);
  return true;
}

void WriteLayer::TakeCarried() {
  const bool fromSrs = defn_->GetGeomFieldCount() > 0 && defn_->GetGeomFieldDefn(0)->GetSpatialRef() != nullptr;
  if (!fromSrs) {
    // A layer without any spatial reference keeps its source file's block
    // whole (codes the tables lack included), its coordinates as they come;
    // one whose reference the tables lack has been said to get none.
    if (options_.srsGiven) return;
    const char* hex = carried_.FetchNameValue("PROJECTION_BLOCK");
    int bytes = 0;
    GByte* block = hex != nullptr ? CPLHexToBinary(hex, &bytes) : nullptr;
    // A block of any other size leaves the projection as it was. The test also covers a missing
    // item, where bytes is 0 and block is null.
    if (bytes == static_cast<int>(sizeof options_.projection)) memcpy(&options_.projection, block, bytes);
    CPLFree(block);
    return;
  }
  // A projected map keeps its source's scale, unless the user gave one.
  const char* scaleText = carried_.FetchNameValue("SCALE");
  // Projection type 0 counts as not projected, and a carried scale is then ignored.
  const bool projected = MapGis::ReadProjectionParameters(options_.projection).type != 0;
  if (options_.scaleGiven || scaleText == nullptr || !projected) return;
  const double scale = CPLAtof(scaleText);
  // Phrased so that NaN is refused too, as both comparisons are false for it. Text that is no
  // number parses as 0 and is refused as well.
  if (!(scale >= 1.0 && scale <= 1e9)) return;
  // The block and the coordinate scaling have to change together, or the stored positions would
  // not match the scale the file states. A scale of 50000 gives the factor 50, the metres on the
  // ground under one millimetre of map.
  options_.projection.scaleFactor = scale;
  options_.scale.factor = scale / 1000.0;
}

// Keeps a copy of the carried items for TakeCarried while the writer is not yet open; later the
// projection is already written and a change could have no effect. The base class gets the
// metadata in either case.
CPLErr WriteLayer::SetMetadata(char** metadata, const char* domain) {
  if (domain != nullptr && EQUAL(domain, kCarriedDomain) && writer_ == nullptr) {
    carried_ = CPLStringList(CSLDuplicate(metadata), TRUE);
  }
  return OGRLayer::SetMetadata(metadata, domain);
}

CPLErr WriteLayer::SetMetadataItem(const char* name, const char* value, const char* domain) {
  if (domain != nullptr && EQUAL(domain, kCarriedDomain) && writer_ == nullptr) {
    // A null value takes the item out of the carried list.
    carried_.SetNameValue(name, value);
  }
  return OGRLayer::SetMetadataItem(name, value, domain);
}

// Gives a field its stored name and the next free column. The field may be a local that is not yet
// in fields_ (from CreateField) or an element of it (from Create), so the count leaves it out by
// address.
void WriteLayer::Name(Field& f) {
  FieldNamer::Changes changes;
  f.storedName = namer_.Name(f.name, &changes);
  f.column = 0;
  for (const Field& other : fields_) {
    if (&other != &f && other.column >= 0) ++f.column;
  }
  if (changes.spaces) {
    warnings_.Warn("name-spaces",
                   "spaces in field names replaced by '_' (readers stop a name at its first space)");
  }
  if (changes.cut) warnings_.Warn("name-cut", "field names longer than 20 bytes cut to fit");
  if (changes.renamed)
    warnings_.Warn("name-clash", "field names that clash once cut or in any case given a suffix");
}

OGRErr WriteLayer::CreateField(OGRFieldDefn* field, int /*approxOK*/) {
  // Counts stored records, so fields may still be added after features that were skipped.
  if (!records_.empty()) {
    CPLError(CE_Failure, CPLE_NotSupported,
             "%s: a MapGIS table takes all its fields before the first feature; %s comes too late",
             defn_->GetName(), field->GetNameRef());
    return OGRERR_FAILURE;
  }
  Field f;
  f.type = field->GetType();
  f.subType = field->GetSubType();
  f.ogrWidth = field->GetWidth();
  f.ogrPrecision = field->GetPrecision();
  // A point file keeps each point's note text apart from its attributes.
  bool isNote = EQUAL(field->GetNameRef(), kNoteField) &&
                (kind_ == WriteKind::kPoint || kind_ == WriteKind::kUndecided);
  f.name = field->GetNameRef();
  // Name is what assigns a column, so a note field goes without one for now. Create makes up for
  // that when the file turns out not to hold points.
  if (!isNote) Name(f);
  switch (f.type) {
    case OFTInteger:
    case OFTInteger64:
    case OFTReal:
    case OFTString:
    case OFTDate:
    case OFTTime:
    case OFTBinary: break;
    case OFTDateTime:
      warnings_.Warn("datetime", "date-time fields stored as text (MapGIS dates carry no time)");
      break;
    default: warnings_.Warn("lists", "list fields stored as text"); break;
  }
  // This list and the OGR definition grow in step: entry k here describes OGR field k, which
  // EncodeValues relies on.
  fields_.push_back(f);
  OGRFieldDefn copy(field);
  defn_->AddFieldDefn(&copy);
  return OGRERR_NONE;
}

// Turns the attributes into one byte string, a value per field in declaration order, and hands a
// set note text back through note. On the way it gathers in each Field what Finish needs: the
// longest value, whether the integers fit 32 bits, and the counts of empty values and lost
// characters.
std::string WriteLayer::EncodeValues(OGRFeature* feature, std::string* note) {
  std::string record;
  for (size_t k = 0; k < fields_.size(); ++k) {
    Field& f = fields_[k];
    const int i = static_cast<int>(k);
    const bool set = feature->IsFieldSetAndNotNull(i);
    if (f.column < 0) {
      if (set) *note = Stored(feature->GetFieldAsString(i), f);
      AppendValue(record, "", 0);  // keeps field k at place k
      continue;
    }
    if (!set) {
      // MapGIS has no null: zero or empty. Zero dates and times read back
      // as unset, so only other types lose anything.
      if (f.type != OFTDate && f.type != OFTTime) ++f.empty;
      // A text that is set but empty gives the same zero length, and WriteValues treats both
      // alike; the unset one alone is counted as a loss.
      AppendValue(record, "", 0);
      continue;
    }
    switch (f.type) {
      case OFTInteger:
        if (f.subType == OFSTBoolean) {
          AppendNumber<uint8_t>(record, feature->GetFieldAsInteger(i) != 0 ? 1 : 0);
        } else if (f.subType == OFSTInt16) {
          AppendNumber<int16_t>(record, static_cast<int16_t>(feature->GetFieldAsInteger(i)));
        } else {
          AppendNumber<int32_t>(record, feature->GetFieldAsInteger(i));
        }
        break;
      case OFTInteger64: {
        GIntBig v = feature->GetFieldAsInteger64(i);
        // The value is kept in 8 bytes either way. A single one out of range, such as 3000000000,
        // makes WriteValues declare the whole column as double.
        if (v < INT32_MIN || v > INT32_MAX) f.fitsLong = false;
        AppendNumber<int64_t>(record, v);
        break;
      }
      case OFTReal:
        if (f.subType == OFSTFloat32) {
          AppendNumber<float>(record, static_cast<float>(feature->GetFieldAsDouble(i)));
        } else {
          AppendNumber<double>(record, feature->GetFieldAsDouble(i));
        }
        break;
      case OFTDate:
      case OFTTime: {
        int year, month, day, hour, minute, tz;
        float second;
        // One call serves both types: a date keeps the first three parts, a time the next three,
        // and the time zone is dropped.
        feature->GetFieldAsDateTime(i, &year, &month, &day, &hour, &minute, &second, &tz);
        if (f.type == OFTDate) {
          const MapGis::DATE_STRUstruct stored = MapGis::EncodeDate({year, month, day});
          AppendValue(record, stored.bytes, sizeof stored.bytes);
        } else {
          const MapGis::TIME_STRUstruct stored = MapGis::EncodeTime({hour, minute, second});
          AppendValue(record, stored.bytes, sizeof stored.bytes);
        }
        break;
      }
      case OFTBinary: {
        int n = 0;
        const GByte* bytes = feature->GetFieldAsBinary(i, &n);
        size_t length = std::min<size_t>(n, kMaxWidth);
        if (static_cast<size_t>(n) > length) warnings_.Warn("binary-cut", "binary values cut to 32767 bytes");
        // Measured after the cut, so a column width taken from it cannot exceed 32767.
        f.longest = std::max(f.longest, length);
        AppendValue(record, bytes, length);
        break;
      }
      default: {
        // Converted before it is measured, because widths count stored bytes: two common Chinese
        // characters take 6 bytes in UTF-8 but 4 in code page 936.
        std::string text = Stored(feature->GetFieldAsString(i), f);
        if (text.size() > static_cast<size_t>(kMaxWidth)) {
          warnings_.Warn("text-cut", "texts cut to 32767 bytes");
          text.resize(kMaxWidth);
        }
        f.longest = std::max(f.longest, text.size());
        AppendValue(record, text.data(), text.size());
        break;
      }
    }
  }
  return record;
}

std::string WriteLayer::Stored(const std::string& utf8, Field& f) {
  std::string stored = FromUtf8(utf8, options_.encoding);
  // Plain ASCII is the same in every code page; other text is lost where
  // its way back differs.
  if (IsAscii(utf8) || ToUtf8(stored.c_str(), options_.encoding) == utf8) return stored;
  // Question marks beyond those of the source text count the characters replaced: 4 marks stored
  // where the source had 1 make 3 losses. When the text changed without gaining a mark, it counts
  // as one loss.
  const long marks = std::count(stored.begin(), stored.end(), '?') - std::count(utf8.begin(), utf8.end(), '?');
  f.lostCharacters += marks > 0 ? static_cast<int>(marks) : 1;
  return stored;
}

void WriteLayer::WarnLosses() {
  for (const Field& f : fields_) {
    // A field without a column is the note of a point file. It can show lost characters but no
    // empty values, as EncodeValues leaves it before counting those.
    const std::string name = f.column < 0 ? "the note texts" : "field " + f.name;
    if (f.empty > 0) {
      warnings_.Warn(("empty:" + f.name).c_str(),
                     CPLSPrintf("%s: %d empty (null or unset) values stored as %s, since MapGIS files have "
                                "no null",
                                name.c_str(), f.empty, EmptyWords(f.type, f.subType)));
    }
    if (f.lostCharacters > 0) {
      warnings_.Warn(("lost:" + f.name).c_str(),
                     CPLSPrintf("%s: %d characters that code page %u lacks stored as '?'; ENCODING=GB18030 "
                                "keeps every character",
                                name.c_str(), f.lostCharacters, options_.encoding.codePage));
    }
  }
}

// Returns the number of points stored, or -1 when the writer refuses one. A multipoint of three
// becomes three points with the same note, and ICreateFeature repeats the attribute record as
// often.
int WriteLayer::StorePoints(const OGRGeometry* geometry, const std::string& note) {
  MapGis::MAPGIS_PntInfo point;
  memset(&point, 0, sizeof point);
  point.status = 1;
  std::vector<const OGRPoint*> points;
  if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbPoint && !geometry->IsEmpty()) {
    points.push_back(geometry->toPoint());
  } else if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbMultiPoint) {
    for (const OGRPoint* p : *geometry->toMultiPoint()) {
      if (!p->IsEmpty()) points.push_back(p);
    }
    if (points.size() > 1) warnings_.Warn("multipoint", "multipoints stored as one point feature per point");
  }
  if (points.empty()) {
    warnings_.Warn("null-point", "features without a point stored at (0, 0)");
    // The coordinates are still zero from the memset. The point is stored all the same, so that
    // the attribute record of this feature has a shape with its number.
    MapGisLong rc = writer_->AddPointInfo(point, nullptr, note.c_str());
    if (rc == MapGis::kPartlyStored) warnings_.Warn("note-cut", "note texts cut to 32767 bytes");
    return rc == MapGis::kSuccess || rc == MapGis::kPartlyStored ? 1 : -1;
  }
  for (const OGRPoint* p : points) {
    point.x = options_.scale.ToStored(p->getX());
    point.y = options_.scale.ToStored(p->getY());
    MapGisLong rc = writer_->AddPointInfo(point, nullptr, note.c_str());
    if (rc == MapGis::kPartlyStored)
      warnings_.Warn("note-cut", "note texts cut to 32767 bytes");
    else if (rc != MapGis::kSuccess)
      return -1;
  }
  return static_cast<int>(points.size());
}

int WriteLayer::StoreLines(const OGRGeometry* geometry) {
  std::vector<const OGRLineString*> lines;
  // Owns the linearised copy until the function returns, as the pointers in lines may lead into
  // it.
  std::unique_ptr<OGRGeometry> linear;
  if (geometry != nullptr && geometry->hasCurveGeometry()) {
    warnings_.Warn("curves", "curves stored as the lines that approximate them");
    linear.reset(geometry->getLinearGeometry());
    geometry = linear.get();
  }
  if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbLineString) {
    lines.push_back(geometry->toLineString());
  } else if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbMultiLineString) {
    for (const OGRLineString* l : *geometry->toMultiLineString()) lines.push_back(l);
    if (lines.size() > 1) warnings_.Warn("multiline", "multi-part lines stored as one line feature per part");
  }
  // Declared at this level because lines may hold its address until the loop below is done.
  OGRLineString empty;
  if (lines.empty()) {
    if (geometry == nullptr)
      warnings_.Warn("null-line", "features without geometry stored as lines without points");
    lines.push_back(&empty);
  }
  for (const OGRLineString* line : lines) {
    shape_.Clear();
    shape_.AddPart(*line, MapGis::kPartRing, options_.scale);
    if (writer_->AddArcInfo(LineRecord(), shape_.Get(), 0) != MapGis::kSuccess) return -1;
  }
  return static_cast<int>(lines.size());
}

// Unlike points and lines, a feature of several parts stays one record here, so the result is 1,
// or -1 on failure. A feature without geometry stores a polygon without rings and still takes its
// number.
int WriteLayer::StorePolygon(const OGRGeometry* geometry) {
  std::unique_ptr<OGRGeometry> linear;
  if (geometry != nullptr &&
      (geometry->hasCurveGeometry() || wkbFlatten(geometry->getGeometryType()) == wkbTriangle ||
       wkbFlatten(geometry->getGeometryType()) == wkbTIN ||
       wkbFlatten(geometry->getGeometryType()) == wkbPolyhedralSurface)) {
    warnings_.Warn("curves", "curved or faceted surfaces stored as the polygons that approximate them");
    // forceToMultiPolygon takes ownership of what it is given, hence the clone. The next line
    // deals with curves that are still there; it builds the new geometry before reset drops the
    // old one.
    linear.reset(OGRGeometryFactory::forceToMultiPolygon(geometry->clone()));
    if (linear != nullptr && linear->hasCurveGeometry()) linear.reset(linear->getLinearGeometry());
    geometry = linear.get();
  }
  // One shape buffer serves all features, so what the previous one left must go first.
  shape_.Clear();
  if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbPolygon) {
    shape_.AddPolygon(*geometry->toPolygon(), options_.scale);
  } else if (geometry != nullptr && wkbFlatten(geometry->getGeometryType()) == wkbMultiPolygon) {
    const OGRMultiPolygon* multi = geometry->toMultiPolygon();
    if (multi->getNumGeometries() > 1) {
      warnings_.Warn("multipolygon",
                     "multipolygons stored as one polygon of several outer rings; readers that take every "
                     "later ring for a hole see them as holes");
    }
    for (const OGRPolygon* polygon : *multi) shape_.AddPolygon(*polygon, options_.scale);
  } else if (geometry == nullptr) {
    warnings_.Warn("null-polygon", "features without geometry stored as polygons without rings");
  }
  MapGis::MAPGIS_RegInfo polygon;
  memset(&polygon, 0, sizeof polygon);
  polygon.status = 1;
  MapGisLong rc = writer_->AddPolygonInfo(polygon, shape_.Get());
  // A further outer ring is stored as a ring of its own, as intended here.
  return rc == MapGis::kSuccess || rc == MapGis::kPartlyStored ? 1 : -1;
}

// Returns how many records the feature makes: 0 when it is skipped, -1 when the writer fails.
// ICreateFeature adds that many attribute records.
int WriteLayer::StoreGeometry(const OGRGeometry* geometry, const std::string& note) {
  // From here on null stands for empty geometries too. Such features count as the file's own kind
  // below, so they are stored and not skipped.
  if (geometry != nullptr && geometry->IsEmpty()) geometry = nullptr;
  if (geometry != nullptr && (geometry->Is3D() || geometry->IsMeasured())) {
    warnings_.Warn("zm", "Z and M values dropped (MapGIS files keep x and y)");
  }
  WriteKind holds = geometry != nullptr ? KindForGeometryType(geometry->getGeometryType()) : kind_;
  // Tested before the kinds are compared: otherwise a feature with a geometry would be skipped in
  // a table file and lose its attributes too.
  if (kind_ == WriteKind::kTable) {
    if (geometry != nullptr) warnings_.Warn("table-geometry", "geometries dropped: a table file keeps none");
    return 1;
  }
  if (holds != kind_) {
    warnings_.Warn("other-kind", CPLSPrintf("features whose geometry a %s file cannot hold skipped",
                                            kind_ == WriteKind::kPoint  ? "point"
                                            : kind_ == WriteKind::kLine ? "line"
                                                                        : "polygon"));
    return 0;
  }
  switch (kind_) {
    case WriteKind::kPoint: return StorePoints(geometry, note);
    case WriteKind::kLine: return StoreLines(geometry);
    case WriteKind::kPolygon: return StorePolygon(geometry);
    default: return 1;
  }
}

OGRErr WriteLayer::ICreateFeature(OGRFeature* feature) {
  if (failed_ || finished_) return OGRERR_FAILURE;
  const OGRGeometry* geometry = feature->GetGeometryRef();
  if (kind_ == WriteKind::kUndecided) {
    WriteKind kind = geometry != nullptr && !geometry->IsEmpty()
                         ? KindForGeometryType(geometry->getGeometryType())
                         : WriteKind::kUndecided;
    if (kind == WriteKind::kUndecided) kind = fallback_;
    if (kind == WriteKind::kUndecided) return OGRERR_NONE;  // waits for a geometry that says
    if (!Create(kind)) return OGRERR_FAILURE;
  }
  if (!OpenWriter()) return OGRERR_FAILURE;
  std::string note;
  // Encoded before the geometry is stored, because the note text found here goes into the point
  // record.
  std::string values = EncodeValues(feature, &note);
  int stored = StoreGeometry(geometry, note);
  if (stored < 0) {
    CPLError(CE_Failure, CPLE_OutOfMemory, "%s: out of memory storing feature " CPL_FRMT_GIB,
             defn_->GetName(), feature->GetFID());
    // Some parts of the feature may already be in the writer without attribute records, so the
    // numbering no longer matches. The layer refuses further features, and Finish does not flush.
    failed_ = true;
    return OGRERR_FAILURE;
  }
  // The FID is the number of the feature's first record. With 5 records present, a multipoint of 3
  // gets FID 5 and fills records 5, 6 and 7.
  if (stored > 0) feature->SetFID(static_cast<GIntBig>(records_.size()));
  for (int k = 0; k < stored; ++k) records_.push_back(values);
  return OGRERR_NONE;
}

// Declares the columns first and then fills them, record by record. The type and width chosen for
// a field are kept in it, as the second loop needs them to size and convert the values.
bool WriteLayer::WriteValues() {
  MapGis::SetThreadCodePage(options_.encoding.codePage);
  for (Field& f : fields_) {
    if (f.column < 0) continue;
    int type = MapGis::kFieldString, width = 1, extraWord = 0, extraByte = 0;
    switch (f.type) {
      case OFTInteger:
        if (f.subType == OFSTBoolean) {
          type = MapGis::kFieldBool, width = 1, extraWord = 1;
        } else if (f.subType == OFSTInt16) {
          type = MapGis::kFieldShort, width = 2, extraWord = f.ogrWidth > 0 ? f.ogrWidth : 6;
        } else {
          type = MapGis::kFieldLong, width = 4, extraWord = f.ogrWidth > 0 ? f.ogrWidth : 11;
        }
        break;
      case OFTInteger64:
        if (f.fitsLong) {
          type = MapGis::kFieldLong, width = 4, extraWord = 11;
        } else {
          // A double holds whole numbers exactly up to 2 to the power of 53, about 9.007e15;
          // larger ones may be rounded.
          warnings_.Warn("int64", "64-bit integers beyond 32 bits stored as doubles");
          type = MapGis::kFieldDouble, width = 8, extraWord = 20;
        }
        break;
      case OFTReal:
        type = f.subType == OFSTFloat32 ? MapGis::kFieldFloat : MapGis::kFieldDouble;
        width = type == MapGis::kFieldFloat ? 4 : 8;
        // The display width and decimals go where other readers look for them.
        extraWord = f.ogrWidth > 0 ? f.ogrWidth : 15;
        // A declared width of 10 with 2 decimals goes through as 10 and 2. Without a width the
        // pair is 15 and 6, whatever precision was declared.
        extraByte = f.ogrWidth > 0 ? f.ogrPrecision : 6;
        break;
      case OFTDate: type = MapGis::kFieldDate, width = 4, extraWord = 10; break;
      case OFTTime: type = MapGis::kFieldTime, width = 10, extraWord = 8; break;
      case OFTBinary:
        // One byte at least, even when no value has any bytes.
        type = MapGis::kFieldBinary, width = static_cast<int>(std::max<size_t>(f.longest, 1)),
        extraWord = width;
        break;
      default:
        // A string as wide as its longest value, and no narrower than declared.
        type = MapGis::kFieldString;
        // Declared 20 with a longest text of 33 bytes gives 33; declared 0 with nothing but empty
        // texts gives 1; nothing goes beyond 32767.
        width = static_cast<int>(std::min<size_t>(
            std::max<size_t>({f.longest, 1, static_cast<size_t>(std::max(f.ogrWidth, 0))}), kMaxWidth));
        extraWord = width;
        break;
    }
    // The stored name is in the file's code page and passes through UTF-8 to the wide text that
    // AddFieldInfo takes. Columns are added in the order of fields_, which has to agree with the
    // numbers in f.column used below.
    std::wstring name = Utf8ToWide(ToUtf8(f.storedName.c_str(), options_.encoding));
    if (writer_->AddFieldInfo(name.c_str(), type, width, extraWord, extraByte) <= 0) return false;
    f.storedType = type;
    f.storedWidth = width;
  }
  for (size_t r = 0; r < records_.size(); ++r) {
    const int record = static_cast<int>(r);
    ValueCursor values(records_[r]);
    for (size_t k = 0; k < fields_.size(); ++k) {
      const Field& f = fields_[k];
      // Read before the note field is passed over: the record holds an empty value in its place,
      // and leaving that unread would shift every later field.
      std::string value = values.Next();
      if (f.column < 0) continue;
      if (value.empty()) {
        // Record r must exist even when its values are all missing.
        writer_->WriteBinareyAttribute(record, f.column, std::string(f.storedWidth, '\0').data());
        continue;
      }
      bool ok = true;
      // The one type whose bytes in the record differ from those of its column: 8 bytes of integer
      // here, a long or a double in the file.
      if (f.type == OFTInteger64) {
        int64_t v;
        memcpy(&v, value.data(), sizeof v);
        ok = f.storedType == MapGis::kFieldLong
                 ? writer_->WriteLongAttribute(record, f.column, static_cast<MapGisLong>(v))
                 : writer_->WriteDoubleAttribute(record, f.column, static_cast<double>(v));
      } else {
        // The call gets a pointer without a length, so a short value is filled up with zeros to
        // the column's width: a text of 2 bytes in a column of 5 gets 3 zeros.
        value.resize(std::max<size_t>(value.size(), static_cast<size_t>(f.storedWidth)), '\0');
        ok = writer_->WriteBinareyAttribute(record, f.column, value.data());
      }
      if (!ok) return false;
    }
  }
  return true;
}

bool WriteLayer::Finish() {
  if (finished_) return !failed_;
  // Set before any work, so that a second call, such as the destructor's, reports the outcome and
  // does not write again.
  finished_ = true;
  if (failed_) return false;
  // A layer whose kind no geometry settled takes the fallback or, without one, becomes a table, so
  // even a layer without features gives a file.
  if (kind_ == WriteKind::kUndecided &&
      !Create(fallback_ != WriteKind::kUndecided ? fallback_ : WriteKind::kTable)) {
    return false;
  }
  if (!OpenWriter()) return false;
  // The warnings of the end come while the dataset closes; they must not
  // become GDAL's last error, which some bindings (Fiona) take at close
  // for a failure of the whole write.
  const CPLErr lastType = CPLGetLastErrorType();
  const CPLErrorNum lastNumber = CPLGetLastErrorNo();
  const std::string lastMessage = CPLGetLastErrorMsg();
  WarnLosses();
  bool ok = WriteValues();
  // Restored before the flush, so that a failure of the write itself still ends up as GDAL's last
  // error.
  CPLErrorSetState(lastType, lastNumber, lastMessage.c_str());
  MapGis::ClearLastError();
  // When WriteValues fails nothing is flushed, and the failure is reported as a lack of memory.
  MapGisLong rc = ok ? writer_->Flush() : MapGis::kOutOfMemory;
  // The reason is read before Close, which may record failures of its own.
  const std::string reason = rc != MapGis::kSuccess ? LastReason() : "";
  writer_->Close();
  if (rc != MapGis::kSuccess) {
    CPLError(CE_Failure, CPLE_FileIO, "%s was not written: %s%s", path_.c_str(), MapGis::ResultText(rc),
             reason.c_str());
    failed_ = true;
    return false;
  }
  records_.clear();
  return true;
}

int WriteLayer::TestCapability(const char* capability) {
  // Curves come in as they are (GDAL would otherwise turn them into lines
  // unsaid), so that storing their approximation is warned of.
  if (EQUAL(capability, OLCSequentialWrite) || EQUAL(capability, OLCStringsAsUTF8) ||
      EQUAL(capability, OLCCurveGeometries))
    return TRUE;
  // Agrees with the test in CreateField: fields are accepted until a record is stored.
  if (EQUAL(capability, OLCCreateField)) return records_.empty();
  return FALSE;
}

}  // namespace mapgis_ogr
