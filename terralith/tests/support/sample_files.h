#ifndef TERRALITH_TESTS_SUPPORT_SAMPLE_FILES_H
#define TERRALITH_TESTS_SUPPORT_SAMPLE_FILES_H

// Small files of every kind the library reads, for the fault sweeps and the
// fuzz seed corpora: vector files the writer makes (every kind, multi-part
// lines, holes, notes, a field of every type), vector files only readers see
// (a network file, a polygon file with its arcs' table, control points and a
// deleted arc, odd field names), and a colour library, a legend and a project
// file.

#include <stdint.h>

#include <string>
#include <vector>

#include "terralith/writer.h"

namespace terralith::testing {

struct SampleFile {
  std::string name;  // a file name, with an extension that tells the kind
  std::vector<uint8_t> bytes;
};

// Adds the sample features and attributes of the kind (0 line, 1 point,
// 2 polygon, 7 table) to a writer after its Create.
void FillSample(MapGis::MapGis_Writer& writer, int kind);

// What FillSample writes, flushed, for each kind; and the empty file of each.
std::vector<SampleFile> WrittenSamples();
// Files the writer cannot make, built byte by byte.
std::vector<SampleFile> BuiltSamples();
// A colour library ("colours.lib"), a legend ("legend.lgd") and a project
// file ("project.mpj") of three entries each.
std::vector<SampleFile> AuxiliarySamples();

}  // namespace terralith::testing

#endif
