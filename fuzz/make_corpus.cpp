// Writes the seed corpora of the fuzz targets: make-fuzz-corpus <folder>
// <samples folder> fills <folder>/vector-file, aux-files, writer and gif-blocks.
//
// vector-file: the sample files of the tests (files the writer makes, of
// every kind, with multi-part lines, holes, notes and every field type; a
// network file, control points, reversed and deleted arcs, built byte by
// byte) and the bundled samples. aux-files: the tests' colour library, legend
// and project file. writer: call scripts in the fuzz-writer target's encoding.
// gif-blocks: animations, a still image and plain-text frames made in code.
// Every seed is small, so that the replay of the test suite stays quick.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gif_writer.h"
#include "sample_files.h"
#include "terralith/terralith.h"

namespace fs = std::filesystem;
using terralith::testing::SampleFile;

namespace {

void Save(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SaveAll(const fs::path& folder, const std::vector<SampleFile>& files) {
  for (const SampleFile& f : files) Save(folder, f.name, f.bytes);
}

void Samples(const fs::path& samples, const fs::path& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(samples, error)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Save(folder, "sample-" + entry.path().filename().string(), bytes);
  }
}

/* ---- Writer call scripts ---- */

// The encoding of fuzz-writer's Choices: Between(lo, hi) takes a 16-bit
// value, counted from lo.
class Script {
 public:
  Script& Between(int lo, int value) { return Raw<uint16_t>(static_cast<uint16_t>(value - lo)); }
  template <typename T>
  Script& Raw(const T& value) {
    bytes_.insert(bytes_.end(), reinterpret_cast<const uint8_t*>(&value),
                  reinterpret_cast<const uint8_t*>(&value) + sizeof value);
    return *this;
  }
  // A geometry of `points` points on a square, in `parts` even parts.
  Script& Geometry(int points, int parts, int shape) {
    Between(0, points).Between(0, parts).Between(0, shape);
    for (int i = 0; i < points; ++i)
      Raw<uint8_t>(255).Between(-8, i % 4 < 2 ? 0 : 3).Between(-8, i % 4 % 3 ? 3 : 0);
    for (int k = 0; k < parts; ++k) Raw<uint8_t>(255).Between(0, k == 0 ? 2 : 3);
    return *this;
  }
  // The record and field indexes, then the call.
  Script& Call(int call, int record = 0, int field = 0) {
    return Between(-1, record).Between(-1, field).Between(0, call);
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// A record in use, every other byte zero.
template <typename Record>
Record Live() {
  Record r{};
  r.status = 1;
  return r;
}

void WriterScripts(const fs::path& folder) {
  const struct {
    const char* name;
    int kind;  // index into fuzz-writer's kinds: line, point, polygon, table
  } files[] = {{"lines", 0}, {"points", 1}, {"polygons", 2}, {"table", 3}};
  for (const auto& f : files) {
    Script s;
    s.Between(0, f.kind);
    // Two fields, a string of 12 and a long.
    s.Call(4)
        .Between(0, 4)
        .Raw<uint16_t>(static_cast<uint16_t>('N'))
        .Raw<uint16_t>('A')
        .Raw<uint16_t>('M')
        .Raw<uint16_t>('E')
        .Raw<uint8_t>(0)
        .Between(0, 0)
        .Raw<uint8_t>(255)
        .Between(-1, 12)
        .Raw<uint8_t>(1)
        .Raw<int16_t>(0)
        .Raw<int8_t>(0);
    s.Call(4)
        .Between(0, 0)
        .Raw<uint8_t>(0)
        .Between(0, 3)
        .Raw<uint8_t>(255)
        .Between(-1, 4)
        .Raw<uint8_t>(0)
        .Raw<int16_t>(0)
        .Raw<int8_t>(0);
    for (int feature = 0; feature < 3; ++feature) {
      switch (f.kind) {
        case 0:
          s.Call(1).Geometry(5, 2, 3).Raw(Live<MapGis::MAPGIS_LineInfo>()).Between(-1, feature % 2);
          break;
        case 1:
          s.Call(0).Geometry(1, 0, 1).Between(0, 4).Raw<uint32_t>(0x65746F6E).Raw<uint8_t>(1);
          s.Raw(Live<MapGis::MAPGIS_PntInfo>());
          break;
        case 2:
          s.Call(3).Geometry(8, 2, 5).Raw(Live<MapGis::MAPGIS_RegInfo>());
          break;
        default:
          break;
      }
      s.Call(5, feature, 0).Between(0, 5).Raw<uint32_t>(0x61746164).Raw<uint8_t>('!').Raw<uint8_t>(1);
      s.Call(12, feature, 1).Raw<int32_t>(feature * 1000);
    }
    s.Call(17);  // a Flush in the middle
    s.Call(14, 1, 1).Raw<double>(2.5);
    Save(folder, std::string(f.name) + ".script", s.bytes());
  }
}

}  // namespace

/* ---- GIF images for the block walk ---- */

void GifImages(const fs::path& folder) {
  using panelkit::testing::GifWriter;
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  GifWriter animation(8, 6, palette);
  animation.LoopExtension(0).Comment("three frames").ControlExtension(10, 1).FilledImage(0, 0, 8, 6, 1);
  animation.ControlExtension(20, 2, 0).Image(2, 1, 2, 2, {1, 2, 3, 0}, {0xFFFFFF, 0x808080});
  animation.ControlExtension(30, 3).FilledImage(1, 1, 4, 3, 2).Trailer();
  Save(folder, "animation.gif", animation.Bytes());

  GifWriter still(4, 4, palette, "87a");
  still.FilledImage(0, 0, 4, 4, 3).Trailer();
  Save(folder, "still.gif", still.Bytes());

  GifWriter text(8, 8, {});
  text.ControlExtension(5, 0).PlainText("hi").ControlExtension(6, 0).FilledImage(3, 2, 4, 5, 1).Trailer();
  Save(folder, "plain-text-no-palette.gif", text.Bytes());
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: make-fuzz-corpus <corpus folder> <samples folder>\n");
    return 2;
  }
  const fs::path corpus = argv[1];
  SaveAll(corpus / "vector-file", terralith::testing::WrittenSamples());
  SaveAll(corpus / "vector-file", terralith::testing::BuiltSamples());
  Samples(argv[2], corpus / "vector-file");
  SaveAll(corpus / "aux-files", terralith::testing::AuxiliarySamples());
  WriterScripts(corpus / "writer");
  GifImages(corpus / "gif-blocks");
  printf("make-fuzz-corpus: seeds written to %s\n", corpus.string().c_str());
  return 0;
}
