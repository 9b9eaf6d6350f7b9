#include "field_reading.h"

#include <string.h>

#include <algorithm>

#include "terralith/codepage.h"
#include "terralith/format.h"
#include "terralith/records.h"

namespace mapgis_ogr {
namespace {

void SetType(OGRFieldDefn& field, int type, int width, int extraWord, int extraByte) {
  switch (type) {
    case MapGis::kFieldString:
    case MapGis::kFieldText:
      field.SetType(OFTString);
      // The display length the map keeps in the extra word, but never less
      // than the stored bytes (every character takes at least one), so that
      // formats that keep widths cut no value.
      field.SetWidth(std::max({extraWord <= 32767 ? extraWord : 0, width, 0}));
      break;
    case MapGis::kFieldByte:
    case MapGis::kFieldLong:
    case MapGis::kFieldShort:
      field.SetType(OFTInteger);
      if (type == MapGis::kFieldShort) field.SetSubType(OFSTInt16);
      // The display width, but room for the digits of every value of the
      // type whatever it says, so that formats that keep widths cut none.
      if (extraWord > 0 && extraWord <= 20) {
        const int digits = type == MapGis::kFieldByte ? 3 : type == MapGis::kFieldShort ? 6 : 10;
        field.SetWidth(std::max(extraWord, digits));
      }
      break;
    case MapGis::kFieldFloat:
    case MapGis::kFieldDouble:
      field.SetType(OFTReal);
      if (type == MapGis::kFieldFloat) field.SetSubType(OFSTFloat32);
      // Maps keep the display width in the extra word and the decimals in
      // the extra byte; kept when they make sense.
      if (extraWord > 0 && extraWord <= 64 && extraByte >= 0 && extraByte < extraWord) {
        field.SetWidth(extraWord);
        field.SetPrecision(extraByte);
      } else if (extraByte > 0 && extraByte <= 30) {
        field.SetPrecision(extraByte);  // decimals without a usable width
      }
      break;
    case MapGis::kFieldBool:
      field.SetType(OFTInteger);
      field.SetSubType(OFSTBoolean);
      break;
    case MapGis::kFieldDate: field.SetType(OFTDate); break;
    case MapGis::kFieldTime: field.SetType(OFTTime); break;
    default: field.SetType(OFTBinary); break;
  }
}

// Values that hold no date or time leave the field unset.
void FillDate(OGRFeature* feature, int i, const MapGis::DATE_STRUstruct& stored) {
  MapGis::CalendarDate date;
  if (MapGis::DecodeDate(stored, &date)) feature->SetField(i, date.year, date.month, date.day);
}

void FillTime(OGRFeature* feature, int i, const MapGis::TIME_STRUstruct& stored) {
  MapGis::ClockTime time;
  if (!MapGis::DecodeTime(stored, &time)) return;
  feature->SetField(i, 0, 0, 0, time.hour, time.minute, static_cast<float>(time.second), 0);
}

}  // namespace

void FieldReader::Describe(FeatureSource& reader, const Encoding& encoding,
                           OGRFeatureDefn* defn) {
  text_ = Utf8Recoder(encoding);
  firstField_ = defn->GetFieldCount();
  fields_.clear();
  // Field names come to the driver as wide text from the file's code page.
  MapGis::SetThreadCodePage(encoding.codePage);
  MapGisLong count = reader.FieldCount();
  MapGisLong records = reader.RecordCount();
  if (count <= 0 || records < 0) return;
  records_ = records;
  for (int f = 0; f < count; ++f) {
    wchar_t name[64] = {0};
    int width = 0, extraWord = 0, extraByte = 0;
    int type = reader.FieldInfo(f, name, &width, &extraWord, &extraByte);
    std::string utf8 = WideToUtf8(name);
    // Two fields of one name would make the second unreachable by name.
    std::string unique = utf8;
    for (int k = 1; defn->GetFieldIndex(unique.c_str()) >= 0; ++k) unique = utf8 + "_" + std::to_string(k);
    OGRFieldDefn field(unique.c_str(), OFTString);
    SetType(field, type, width, extraWord, extraByte);
    defn->AddFieldDefn(&field);
    fields_.push_back({type, width, false});
  }
}

void FieldReader::FollowIgnored(const OGRFeatureDefn* defn) {
  for (size_t k = 0; k < fields_.size(); ++k)
    fields_[k].ignored = defn->GetFieldDefn(firstField_ + static_cast<int>(k))->IsIgnored();
}

void FieldReader::Fill(FeatureSource& reader, int record, OGRFeature* feature) {
  if (record < 0 || record >= records_) return;
  for (size_t k = 0; k < fields_.size(); ++k) {
    const int f = static_cast<int>(k);
    const int i = firstField_ + f;
    if (fields_[k].ignored) continue;
    switch (fields_[k].type) {
      case MapGis::kFieldString:
      case MapGis::kFieldText: feature->SetField(i, text_.Convert(reader.ReadString(record, f))); break;
      case MapGis::kFieldByte: feature->SetField(i, reader.ReadByte(record, f)); break;
      case MapGis::kFieldShort: feature->SetField(i, reader.ReadShort(record, f)); break;
      case MapGis::kFieldLong:
        feature->SetField(i, static_cast<int>(reader.ReadLong(record, f)));
        break;
      case MapGis::kFieldFloat:
        feature->SetField(i, static_cast<double>(reader.ReadFloat(record, f)));
        break;
      case MapGis::kFieldDouble: feature->SetField(i, reader.ReadDouble(record, f)); break;
      case MapGis::kFieldBool: feature->SetField(i, reader.ReadBool(record, f) ? 1 : 0); break;
      case MapGis::kFieldDate: FillDate(feature, i, reader.ReadDate(record, f)); break;
      case MapGis::kFieldTime: FillTime(feature, i, reader.ReadTime(record, f)); break;
      default: {
        const void* bytes = reader.ReadBinary(record, f);
        if (bytes != nullptr && fields_[k].width > 0) {
          feature->SetField(i, fields_[k].width, static_cast<const GByte*>(bytes));
        }
        break;
      }
    }
  }
}

}  // namespace mapgis_ogr
