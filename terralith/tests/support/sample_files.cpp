/*
 * Produces the sample files as byte vectors by three routes. Written runs a MapGis_Writer on a
 * temporary file, fills it through FillSample and reads the bytes back; BuiltSamples assembles
 * vector files from VectorFileImage and AttributeTableImage; AuxiliarySamples lays out bytes at
 * fixed offsets. Values come from loop counters and constants, never from chance. The attribute
 * rows are matched by hand to the features beside them, so adding a feature to a sample means
 * adding a row as well.
 */
#include "sample_files.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_table_image.h"
#include "fixture.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "vector_file_image.h"

namespace terralith::testing {
namespace {

// A geometry of the given parts, arrays from the C allocator as the library
// expects of a host.
MapGis::Geometry* MakeGeometry(const std::vector<std::vector<XY>>& parts, int32_t shape) {
  MapGis::Geometry* g = MapGis::CreateGeometry();
  size_t n = 0;
  for (const auto& part : parts) n += part.size();
  g->shapeType = shape;
  g->pointCount = static_cast<int32_t>(n);
  g->partCount = static_cast<int32_t>(parts.size());
  // One element more than needed is requested, so that even a geometry without points or parts
  // asks calloc for a non-zero size.
  g->x = static_cast<double*>(calloc(n + 1, sizeof(double)));
  g->y = static_cast<double*>(calloc(n + 1, sizeof(double)));
  g->partStart = static_cast<int32_t*>(calloc(parts.size() + 1, sizeof(int32_t)));
  g->partType = static_cast<int32_t*>(calloc(parts.size() + 1, sizeof(int32_t)));
  size_t at = 0;
  for (size_t k = 0; k < parts.size(); ++k) {
    // Index of the part's first point: parts of 5, 4 and 4 points start at 0, 5 and 9.
    g->partStart[k] = static_cast<int32_t>(at);
    // In a polygon the first part is the outer ring and each later part a hole, so the order of
    // the parts matters. Other shapes get kPartRing throughout.
    g->partType[k] = shape != MapGis::kShapePolygon ? MapGis::kPartRing
                     : k == 0                       ? MapGis::kPartOuterRing
                                                    : MapGis::kPartInnerRing;
    for (const XY& p : parts[k]) {
      g->x[at] = p.x;
      g->y[at] = p.y;
      ++at;
    }
  }
  return g;
}

template <typename Record>
Record Live() {
  Record r{};
  r.status = 1;
  return r;
}

// One field of every type, with a value of each in every record.
void EveryFieldType(MapGis::MapGis_Writer& w, int records) {
  // The order here fixes the field indexes used in the writes below: NAME is 0, BLOB 10 and SEEN
  // 11. A field inserted in the middle shifts the indexes of those after it.
  const struct {
    const wchar_t* name;
    int type;
    int width;
  } fields[] = {{L"NAME", MapGis::kFieldString, 16}, {L"CODE", MapGis::kFieldByte, 1},
                {L"RANK", MapGis::kFieldShort, 2},   {L"ID", MapGis::kFieldLong, 4},
                {L"RATIO", MapGis::kFieldFloat, 4},  {L"AREA", MapGis::kFieldDouble, 8},
                {L"BUILT", MapGis::kFieldDate, 4},   {L"OPENS", MapGis::kFieldTime, 10},
                {L"OPEN", MapGis::kFieldBool, 4},    {L"REMARK", MapGis::kFieldText, 24},
                {L"BLOB", MapGis::kFieldBinary, 6},  {L"SEEN", MapGis::kFieldTimestamp, 16}};
  for (const auto& f : fields) w.AddFieldInfo(f.name, f.type, f.width, 0, 0);
  // The writes pass this buffer without a length, so it is kept larger than the widest field it
  // goes to: 32 bytes against 16 for SEEN.
  const char raw[32] = "\x07\xE6\x0C\x19 raw bytes";
  for (int r = 0; r < records; ++r) {
    w.WriteStringAttribute(r, 0, r % 2 == 0 ? "  river  " : "\xB3\xC7\xCA\xD0");  // GB2312 text
    // The values need the full width of their types: 200 does not fit a signed byte, 70000 does
    // not fit 16 bits and 1e300 does not fit a float.
    w.WriteByteAttribute(r, 1, static_cast<unsigned char>(200 + r));
    w.WriteShortAttribute(r, 2, static_cast<short>(-300 * r));
    w.WriteLongAttribute(r, 3, 70000 + r);
    w.WriteFloatAttribute(r, 4, 0.25f * static_cast<float>(r));
    w.WriteDoubleAttribute(r, 5, 1e300 / (r + 1));
    w.WriteDateAttribute(r, 6, raw);
    w.WriteTimeAttribute(r, 7, raw);
    w.WriteBoolAttribute(r, 8, r % 2 == 1);
    w.WriteTextAttribute(r, 9, "a longer remark text");
    w.WriteBinareyAttribute(r, 10, raw);
    w.WriteBinareyAttribute(r, 11, raw);
  }
}

void Lines(MapGis::MapGis_Writer& w) {
  MapGis::MAP_PARAstruct projection{};
  projection.projectionType = 5;
  projection.scaleFactor = 0.5;
  w.WriteProjection(&projection);
  // One geometry serves three arcs: part 0 with three points, part 1 with two, and index 9, beyond
  // the last part, with all five. Hence the three attribute records at the end.
  MapGis::Geometry* g = MakeGeometry({{{0, 0}, {1, 1}, {2, 0}}, {{5, 5}, {6, 7}}}, MapGis::kShapeLine);
  w.AddArcInfo(Live<MapGis::MAPGIS_LineInfo>(), g, 0);
  w.AddArcInfo(Live<MapGis::MAPGIS_LineInfo>(), g, 1);
  w.AddArcInfo(Live<MapGis::MAPGIS_LineInfo>(), g, 9);  // every point
  MapGis::DestroyGeometry(g);
  EveryFieldType(w, 3);
}

void Points(MapGis::MapGis_Writer& w) {
  // An empty note and a null one are separate cases; the null one goes with the deleted point.
  const char* notes[] = {"city", "", nullptr, "\xB1\xB1\xBE\xA9 capital"};
  for (int i = 0; i < 4; ++i) {
    MapGis::MAPGIS_PntInfo p = Live<MapGis::MAPGIS_PntInfo>();
    if (i == 2) p.status = 0;  // a deleted point
    p.x = i * 10.5;
    p.y = -i * 3.25;
    w.AddPointInfo(p, nullptr, notes[i]);
  }
  // Four records, because the deleted point keeps its row.
  EveryFieldType(w, 4);
}

void Polygons(MapGis::MapGis_Writer& w) {
  MapGis::Geometry* holes = MakeGeometry({{{0, 0}, {0, 9}, {9, 9}, {9, 0}, {0, 0}},
                                          {{1, 1}, {2, 1}, {1, 2}, {1, 1}},
                                          {{5, 5}, {6, 5}, {6, 6}, {5, 5}}},
                                         MapGis::kShapePolygon);
  MapGis::Geometry* plain = MakeGeometry({{{20, 0}, {24, 0}, {22, 3}, {20, 0}}}, MapGis::kShapePolygon);
  w.AddPolygonInfo(Live<MapGis::MAPGIS_RegInfo>(), holes);
  w.AddPolygonInfo(Live<MapGis::MAPGIS_RegInfo>(), plain);
  w.AddPolyArcInfo(Live<MapGis::MAPGIS_LineInfo>(), plain, 0);
  MapGis::DestroyGeometry(holes);
  MapGis::DestroyGeometry(plain);
  // The rows count the two polygons; the arc added above gets none.
  EveryFieldType(w, 2);
}

// FillSample needs a writer that Create has set up, and Flush and Close come before Read so that
// the finished bytes are read. With filled false the same calls run without features or fields.
// The temporary file is removed only after Read has produced the result.
std::vector<uint8_t> Written(int kind, bool filled) {
  TempFile tmp("sample.w");
  MapGis::MapGis_Writer w;
  w.Create(tmp.path(), kind);
  if (filled) FillSample(w, kind);
  w.Flush();
  w.Close();
  return tmp.Read();
}

// Byte values count up from seed and wrap past 255, so blocks with different seeds differ from the
// first byte on.
std::vector<uint8_t> StyleBlock(uint8_t seed) {
  std::vector<uint8_t> block(94);
  for (size_t b = 0; b < block.size(); ++b) block[b] = static_cast<uint8_t>(seed + b);
  return block;
}

// Each 24-byte record starts 16 higher than the one before it: record 2 holds 32 to 55.
Bytes Topology(int records) {
  Bytes topology;
  for (int n = 0; n < records; ++n) {
    for (int b = 0; b < 24; ++b) topology.Put(static_cast<uint8_t>(n * 16 + b));
  }
  return topology;
}

// A cell's value tells its place: record 2, field 1 holds 21. With more than ten fields values
// would repeat across records. Here r counts feature records from 0, leaving out the table's own
// all-zero record.
AttributeTableImage LongTable(const std::string& prefix, int fields, int records) {
  AttributeTableImage table;
  for (int f = 0; f < fields; ++f) table.AddField(prefix + std::to_string(f), MapGis::kFieldLong, 4);
  for (int r = 0; r < records; ++r) {
    table.AddRecord();
    for (int f = 0; f < fields; ++f) table.Set<int32_t>(r, f, 10 * r + f);
  }
  return table;
}

}  // namespace

void FillSample(MapGis::MapGis_Writer& writer, int kind) {
  switch (kind) {
    case MapGis::kLineFile:
      Lines(writer);
      break;
    case MapGis::kPointFile:
      Points(writer);
      break;
    case MapGis::kPolygonFile:
      Polygons(writer);
      break;
    default:
      // No features limit the row count here, so five is a free choice. A kind not listed above
      // also ends up in this branch.
      EveryFieldType(writer, 5);
      break;
  }
}

std::vector<SampleFile> WrittenSamples() {
  return {{"lines.wl", Written(MapGis::kLineFile, true)},
          {"points.wt", Written(MapGis::kPointFile, true)},
          {"polygons.wp", Written(MapGis::kPolygonFile, true)},
          {"table.wb", Written(MapGis::kTableFile, true)},
          {"empty-line.wl", Written(MapGis::kLineFile, false)},
          {"empty-point.wt", Written(MapGis::kPointFile, false)},
          {"empty-polygon.wp", Written(MapGis::kPolygonFile, false)},
          {"empty-table.wb", Written(MapGis::kTableFile, false)}};
}

std::vector<SampleFile> BuiltSamples() {
  VectorFileImage network(MapGis::kNetworkFile);
  for (int k = 0; k < 4; ++k) network.AddLine({{k * 10.0, 1}, {k * 10.0 + 1, 2}, {k * 10.0 + 2, 3}});
  for (int n = 0; n < 3; ++n) network.AddNode(n * 5.0, -n * 2.0, StyleBlock(static_cast<uint8_t>(0x10 * n)));
  // Five topology records go with four lines, one more for record 0. The ARC and NODE tables are
  // given just the four lines and three nodes, since the table image adds its own record 0.
  network.section(3) = Topology(5);
  network.section(2) = LongTable("ARC", 2, 4).Build();
  network.section(5) = LongTable("NODE", 3, 3).Build();

  VectorFileImage polygons(MapGis::kPolygonFile);
  polygons.AddLine({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  polygons.AddLine({{1, 1}, {2, 1}, {2, 2}, {1, 1}});
  // AddLine gives this arc record number 3, the number that the second polygon's arc list refers
  // to.
  MapGis::MAPGIS_LineInfo deleted = LiveLine();
  deleted.status = 0;
  polygons.AddLine({{7, 7}, {8, 8}}, deleted);
  polygons.AddPolygon({11, 1, 0, -2});
  polygons.AddPolygon({9, 0, 3, 1, 0});  // a deleted arc and stray separators
  polygons.section(3) = Topology(4);
  polygons.section(2) = LongTable("ARC", 2, 3).Build();
  polygons.section(9) = LongTable("REG", 4, 2).Build();
  MapGis::MAPGIS_Tic_Info tic{};
  for (size_t b = 0; b < sizeof tic.bytes; ++b) tic.bytes[b] = static_cast<uint8_t>(b * 7);
  polygons.AddControlPoints({tic, tic});

  VectorFileImage points(MapGis::kPointFile);
  points.AddPoint(1, 2, "note");
  points.AddPoint(3, 4);
  AttributeTableImage table;
  table.AddField("  TWO WORDS", MapGis::kFieldString, 12);
  table.AddField("", MapGis::kFieldDouble, 8);
  table.AddRecord();
  table.AddRecord();
  // Each record sets only one of its two fields; the other stays zero.
  table.SetText(0, 0, "  padded  ");
  table.Set<double>(1, 1, -2.5);
  points.section(2) = table.Build();

  return {{"network.wn", network.Build().data()},
          {"polygons-arc-table.wp", polygons.Build().data()},
          {"points-odd-fields.wt", points.Build().data()}};
}

std::vector<SampleFile> AuxiliarySamples() {
  Bytes colours;
  colours.PutText("PCOLOR 3").Put<int16_t>(3).Put<int16_t>(2);
  colours.Put<uint32_t>(0x000000FF).Put<uint32_t>(0x0064C800);
  // The 20 bytes so far are padded to 156, where three entries of 4 + 28 = 32 bytes follow at 156,
  // 188 and 220; the file ends at 252.
  colours.PadTo(156);
  for (int c = 0; c < 3; ++c) {
    colours.Put<uint32_t>(0x10203040u * static_cast<uint32_t>(c));
    for (int w = 0; w < 28; ++w) colours.Put<uint8_t>(w < 2 ? static_cast<uint8_t>(255 - 100 * c) : 0);
  }

  Bytes legend;
  legend.PutText("WMAP`D2>").Put<uint32_t>(0xA1B2C3D4).Put<int32_t>(3);
  const int8_t kinds[] = {1, 0, 2};
  // Offsets within the style bytes written after the entries: blocks of 94, 67 and 63 bytes start
  // at 0, 94 and 94 + 67 = 161. Changing a block's size means changing the offsets after it and
  // the loop bound below.
  const int32_t styles[] = {0, 94, 161};
  // An entry takes 256 + 1 + 4 + 72 = 333 bytes. After the 16-byte head the three of them end at
  // 1015, where the style bytes begin.
  for (int e = 0; e < 3; ++e) legend.PutZeros(256).Put<int8_t>(kinds[e]).Put<int32_t>(styles[e]).PutZeros(72);
  for (int b = 0; b < 94 + 67 + 63; ++b) legend.Put<uint8_t>(static_cast<uint8_t>(b));

  Bytes project;
  project.PutText("WMAP`D2:").Put<int32_t>(9);
  project.PadTo(1113);
  project.Set<int16_t>(12, 3).Set<double>(14, 100.5).Set<double>(22, 200.25);
  // The value 1113 at offset 750 equals the position of the first item below, so the two have to
  // change together.
  project.Set<int32_t>(750, 1113).Set<uint8_t>(816, 3).Set<double>(868, 2.5);
  const uint8_t itemKinds[] = {0, 2, 11};
  const char* names[] = {"rivers.wl", "  land use.wp", ""};
  for (int i = 0; i < 3; ++i) {
    const size_t at = 1113 + 400 * static_cast<size_t>(i);
    // Items are 400 bytes apart, at 1113, 1513 and 1913. Padding first gives the last one its full
    // length too, so the file ends at 2313.
    project.PadTo(at + 400);
    // The length includes the terminating zero, so the empty third name still writes one byte.
    project.Set<uint8_t>(at, itemKinds[i]).SetRaw(at + 2, names[i], strlen(names[i]) + 1);
    project.Set<double>(at + 324, i * 1.5).Set<double>(at + 332, -i * 2.0);
  }
  return {{"colours.lib", colours.data()}, {"legend.lgd", legend.data()}, {"project.mpj", project.data()}};
}

}  // namespace terralith::testing
