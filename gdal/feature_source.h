#ifndef TERRALITH_GDAL_FEATURE_SOURCE_H
#define TERRALITH_GDAL_FEATURE_SOURCE_H

// The reader a layer reads its features and attributes through, behind one
// face. Each layer takes the fastest of Terralith's readers that serves it:
// the in-memory reader, which maps what it holds, for points, lines,
// polygons, tables and a network's nodes; the buffered reader for a
// network's arcs, whose attribute table only it can choose; the plain reader
// for files beyond the size the held readers may take.

#include <memory>

#include "cpl_port.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace mapgis_ogr {

enum class LayerRole { kPoints, kLines, kPolygons, kArcs, kNodes, kTable };

class FeatureSource {
 public:
  virtual ~FeatureSource() = default;

  // Features of the layer's role, deleted ones included.
  virtual int Count() = 0;
  virtual MapGisLong ReadPoint(int index, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom) = 0;
  virtual MapGisLong ReadArc(int index, MapGis::MAPGIS_LineInfo* rec, MapGis::Geometry* geom) = 0;
  virtual MapGisLong ReadPolygon(int index, MapGis::MAPGIS_RegInfo* rec, MapGis::Geometry* geom) = 0;
  virtual MapGisLong GetNote(int index, char* text) = 0;
  virtual void GetExtent(double* xMin, double* yMin, double* xMax, double* yMax) = 0;
  virtual char GetProjection(MapGis::MAP_PARAstruct* projection) = 0;

  // The attribute table of the layer's features.
  // Loads it and says how that went: kSuccess, kNoTable (the file has none)
  // or kOutOfRange (it is there but damaged).
  virtual MapGisLong CheckTable() = 0;
  virtual MapGisLong FieldCount() = 0;
  virtual MapGisLong RecordCount() = 0;
  virtual int FieldInfo(int field, wchar_t* name, int* width, int* extraWord, int* extraByte) = 0;
  virtual const char* ReadString(int record, int field) = 0;
  virtual unsigned char ReadByte(int record, int field) = 0;
  virtual short ReadShort(int record, int field) = 0;
  virtual MapGisLong ReadLong(int record, int field) = 0;
  virtual float ReadFloat(int record, int field) = 0;
  virtual double ReadDouble(int record, int field) = 0;
  virtual bool ReadBool(int record, int field) = 0;
  virtual MapGis::DATE_STRUstruct ReadDate(int record, int field) = 0;
  virtual MapGis::TIME_STRUstruct ReadTime(int record, int field) = 0;
  virtual void* ReadBinary(int record, int field) = 0;
};

// Opens the file for a layer of the role; null with *result set when the
// reader cannot open it. A file larger than heldLimit bytes is read by the
// plain reader, which holds its record arrays but reads coordinates, arc
// lists and attribute records through small windows, so that memory does not
// grow with the file (a network's layers keep their held readers, the only
// ones that read networks).
std::unique_ptr<FeatureSource> OpenFeatureSource(const char* path, LayerRole role, GIntBig heldLimit,
                                                 MapGisLong* result);

}  // namespace mapgis_ogr

#endif
