#ifndef TERRALITH_RECORDS_H
#define TERRALITH_RECORDS_H

/* The records that cross the library's boundary and the structures of a MapGIS
 * vector file. Every record is byte-packed and has the same layout in memory as
 * in the file, so it is read and written as one block of bytes; copying a record
 * copies all of its bytes. Fields that the library itself reads or writes have
 * names; the graphic parameters around them are carried unchanged for the host,
 * which alone gives them a meaning. */

#include <stdint.h>

namespace MapGis {

#pragma pack(push, 1)

/* One point of a point file (93 bytes). */
struct MAPGIS_PntInfo {
  uint8_t status;        // 1 in use, any other value deleted
  int16_t noteLength;    // bytes of the point's note text; 0 or less: no text
  int32_t noteOffset;    // offset of the text within the data section
  double x;
  double y;
  double height;         // carried; 0.0 in a record built from a network node
  uint8_t noteFlag;      // first graphic byte: the writer stores 0 with a note, 1 without
  uint8_t style32;
  int32_t style33;
  float style37[4];
  int32_t style53;
  uint8_t style57[10];
  float style67[2];
  int32_t style75[2];
  int16_t style83;
  int32_t style85[2];
};

/* One line of a line file, or one arc of a polygon or network file (57 bytes). */
struct MAPGIS_LineInfo {
  uint8_t status;        // 1 in use
  uint8_t carried1[9];
  int32_t pointCount;    // number of points
  int32_t dataOffset;    // offset of the coordinates within the data section
  uint8_t style18[4];
  int16_t style22;
  uint8_t style24[2];
  int32_t style26;
  float style30;
  uint8_t style34;
  float style35[2];
  int32_t style43;
  int16_t style47;
  uint8_t style49[8];
};

/* One polygon of a polygon file (40 bytes). */
struct MAPGIS_RegInfo {
  uint8_t status;          // 1 in use
  int32_t arcListLength;   // int32 entries in the arc list, its first entry included
  int32_t arcListOffset;   // offset of the arc list within the data section
  uint8_t style9[31];
};

/* One node of a network file (55 bytes). */
struct MAPGIS_NetPntInfo {
  double x;
  double y;
  uint8_t carried16[8];
  uint8_t status;          // 1 in use
  uint8_t carried25[5];
  int32_t styleOffset;     // offset within the data section of the node's 94-byte style block
  uint8_t carried34[21];
};

/* Arc topology (24 bytes), polygon label (16 bytes) and control point (32 bytes):
 * handed to the host whole, never interpreted. */
struct MAPGIS_Topology { uint8_t bytes[24]; };
struct MAPGIS_RegExt { uint8_t bytes[16]; };
struct MAPGIS_Tic_Info { uint8_t bytes[32]; };

/* Projection parameters of a vector file or a project file (169 bytes). */
struct MAP_PARAstruct {
  uint8_t projectionType;  // 0: no projection
  uint8_t carried1[51];
  double scaleFactor;      // offset 52; read as 1.0 when there is no projection or it is below 0.001
  uint8_t carried60[81];
  double factor141;        // the writer sets these three to 1.0 in a new file
  uint8_t carried149[4];
  double factor153;
  double factor161;
};

/* Date, time and timestamp attribute values: the stored bytes, uninterpreted. */
struct DATE_STRUstruct { uint8_t bytes[4]; };
struct TIME_STRUstruct { uint8_t bytes[10]; };
struct TIMESTAMPstruct { uint8_t bytes[16]; };

/* 32-byte record kept for hosts; no operation uses it. */
struct ATTINFO_HEAD { uint8_t bytes[32]; };

/* ---- Vector file structure ---- */

/* The head at file offset 0 (20 bytes). */
struct MAPGIS_HEAD {
  char magic[8];             // signature of the kind, no terminator
  uint16_t kind;             // 0 line, 1 point, 2 polygon, 4 network, 7 table
  uint16_t reserved;         // must be 0
  int32_t directoryOffset;   // file offset of the section directory, at most 1024
  int32_t directoryCount;    // directory entries, at most 1024
};

/* Element counts at file offset 260 (44 bytes). Record counts include record 0. */
struct MAPGIS_Element {
  int32_t featureCount;
  int32_t featureRecords;
  int32_t nodeCount;
  int32_t nodeRecords;
  int32_t regionCount;
  int32_t regionRecords;
  int32_t unused[5];
};

/* One entry of the section directory (10 bytes). */
struct MAPGIS_Part {
  int32_t sectionOffset;
  int32_t sectionLength;
  int16_t reserved;          // the writer stores -1
};

/* Control point locator at file offset 592 (8 bytes). */
struct MAPGIS_Tic_Stru {
  int16_t ticCount;
  int16_t reserved;
  int32_t ticOffset;         // within the data section
};

/* ---- Attribute table structure ---- */

/* Head of an attribute table (348 bytes). */
struct MAPGIS_FieldHead {
  uint8_t signature[2];      // 0x60 0x44
  uint8_t stamp[4];          // not read; the writer stores 0xDC 0x07 0x05 0x16
  uint8_t zero6[6];
  int32_t recordsOffset;     // offset of record 0 from the start of the table
  uint8_t zero16[304];
  uint16_t signature2;       // 0x4460
  int16_t fieldCount;
  int32_t recordCount;       // record 0 included
  int32_t recordLength;
  uint8_t zero332[16];
};

/* One field description (39 bytes). */
struct MAPGIS_Field {
  char fieldName[20];        // 8-bit text, ended by a zero byte or the end of the 20 bytes
  int8_t fieldType;
  int32_t fieldOffset;       // offset of the value within a record
  int16_t fieldWidth;
  int16_t extraWord;
  int8_t extraByte;
  uint8_t flag30;            // not read; the writer stores 1
  int16_t word31;
  int16_t word33;
  uint8_t zero35[4];
};

#pragma pack(pop)

static_assert(sizeof(MAPGIS_PntInfo) == 93, "point record");
static_assert(sizeof(MAPGIS_LineInfo) == 57, "line record");
static_assert(sizeof(MAPGIS_RegInfo) == 40, "polygon record");
static_assert(sizeof(MAPGIS_NetPntInfo) == 55, "node record");
static_assert(sizeof(MAPGIS_Topology) == 24, "topology record");
static_assert(sizeof(MAPGIS_RegExt) == 16, "label record");
static_assert(sizeof(MAPGIS_Tic_Info) == 32, "control point record");
static_assert(sizeof(MAP_PARAstruct) == 169, "projection record");
static_assert(sizeof(DATE_STRUstruct) == 4 && sizeof(TIME_STRUstruct) == 10 &&
              sizeof(TIMESTAMPstruct) == 16, "date and time records");
static_assert(sizeof(ATTINFO_HEAD) == 32, "attribute info head");
static_assert(sizeof(MAPGIS_HEAD) == 20, "file head");
static_assert(sizeof(MAPGIS_Element) == 44, "element counts");
static_assert(sizeof(MAPGIS_Part) == 10, "directory entry");
static_assert(sizeof(MAPGIS_Tic_Stru) == 8, "control point locator");
static_assert(sizeof(MAPGIS_FieldHead) == 348, "attribute table head");
static_assert(sizeof(MAPGIS_Field) == 39, "field record");

/* File kind codes. */
enum FileKind : uint16_t {
  kLineFile = 0,
  kPointFile = 1,
  kPolygonFile = 2,
  kNetworkFile = 4,
  kTableFile = 7,
};

/* Attribute field type codes. */
enum FieldType : int {
  kFieldString = 0,
  kFieldByte = 1,
  kFieldShort = 2,
  kFieldLong = 3,
  kFieldFloat = 4,
  kFieldDouble = 5,
  kFieldDate = 6,
  kFieldTime = 7,
  kFieldBool = 8,
  kFieldText = 9,
  kFieldBinary = 15,
  kFieldTimestamp = 16,
};

}  // namespace MapGis

#endif
