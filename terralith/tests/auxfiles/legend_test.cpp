// The legend file: entries read at Open, style blocks read on demand from the
// open file.
#include <gtest/gtest.h>

#include <string.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "fixture.h"
#include "platform/fault_injection.h"
#include "terralith/legend.h"
#include "terralith/results.h"

namespace tp = terralith::platform;
using MapGis::LIN_INFOstruct;
using MapGis::MAPGIS_LegendItem;
using MapGis::MapGis_Legend;
using MapGis::PNT_INFOstruct;
using MapGis::REG_INFOstruct;
using terralith::testing::Bytes;
using terralith::testing::TempFile;

// Legend files are generated with a byte pattern that depends on the file offset, opened through
// the fixture, and the records returned by GetLegendInfo() are compared with the bytes at the
// offsets they should come from. Entries are held in memory after Open(), while a style block is
// read from the still open file at each call, so closing, moving and read faults affect the two
// differently. Output records are filled with a sentinel first, which shows what a call did not
// write. The kind of an entry is also the result of the call, so 0 means a line entry and not a
// failure.
static_assert(!std::is_copy_constructible_v<MapGis_Legend> && !std::is_copy_assignable_v<MapGis_Legend>,
              "a legend owns its file and entries");
static_assert(std::is_nothrow_move_constructible_v<MapGis_Legend> &&
                  std::is_nothrow_move_assignable_v<MapGis_Legend>,
              "a legend moves");

namespace {

struct Entry {
  // 0 is a line with a 67-byte block, 1 a point with 94 bytes and 2 a polygon with 63. Other
  // values have no style block.
  int8_t kind;
  // Counted from the end of the entries, which is 16 + 333 * count, not from the start of the
  // file.
  int32_t styleOffset;
};

// Bytes that differ from entry to entry and from offset to offset, so that a
// block read from the wrong place shows.
uint8_t Pattern(size_t offset) { return static_cast<uint8_t>(offset * 7 + 1); }

// A legend file: head, 333-byte entries, then `styleBytes` bytes of style area.
Bytes Legend(const std::vector<Entry>& entries, size_t styleBytes, const char* signature = "WMAP`D2>") {
  Bytes b;
  // The entry count lands at offset 12, where some tests overwrite it to make the file lie. The
  // entries follow at 16.
  b.PutRaw(signature, 8).Put<uint32_t>(0xA1B2C3D4).Put<int32_t>(static_cast<int32_t>(entries.size()));
  for (const Entry& e : entries) {
    size_t start = b.size();
    // An entry is 256 pattern bytes, the kind at 256, the style offset at 257 and 72 more pattern
    // bytes from 261, 333 in all. The pattern repeats only every 256 bytes, so neighbouring
    // entries, 333 apart, differ.
    for (int i = 0; i < 256; ++i) b.Put<uint8_t>(Pattern(start + i));
    b.Put<int8_t>(e.kind).Put<int32_t>(e.styleOffset);
    for (int i = 0; i < 72; ++i) b.Put<uint8_t>(Pattern(start + 261 + i));
  }
  size_t start = b.size();
  for (size_t i = 0; i < styleBytes; ++i) b.Put<uint8_t>(Pattern(start + i));
  return b;
}

// The caller's records, filled with a sentinel so that untouched bytes show.
struct Outputs {
  Outputs() {
    memset(&item, 0xEE, sizeof item);
    memset(&point, 0xEE, sizeof point);
    memset(&line, 0xEE, sizeof line);
    memset(&polygon, 0xEE, sizeof polygon);
  }
  MAPGIS_LegendItem item;
  PNT_INFOstruct point;
  LIN_INFOstruct line;
  REG_INFOstruct polygon;
};

bool Untouched(const void* p, size_t n) {
  const uint8_t* bytes = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i) {
    // Neighbouring pattern bytes differ by 7 modulo 256, so a copied block cannot consist of 0xEE
    // alone and pass as untouched.
    if (bytes[i] != 0xEE) return false;
  }
  return true;
}

bool AllUntouched(const Outputs& o) {
  return Untouched(&o.item, sizeof o.item) && Untouched(&o.point, sizeof o.point) &&
         Untouched(&o.line, sizeof o.line) && Untouched(&o.polygon, sizeof o.polygon);
}

class LegendFile : public ::testing::Test {
 protected:
  void TearDown() override { tp::ClearFaults(); }

  MapGisLong Open(const Bytes& image) {
    // Kept so that At() can supply the expected bytes. Pointers from At() are good only until the
    // next Open().
    image_ = image;
    legend_.Close();  // an open legend shares its file for reading only
    file_.Write(image);
    return legend_.Open(file_.path());
  }
  const uint8_t* At(size_t offset) const { return image_.data().data() + offset; }
  MapGisLong Info(int index, Outputs& o) { return legend_.GetLegendInfo(index, &o.item, &o.point, &o.line, &o.polygon); }

  TempFile file_{"legend.lib"};
  Bytes image_;
  MapGis_Legend legend_;
};

TEST_F(LegendFile, StyleBlocksAreReadAtTheStyleAreaPlusTheirOffset) {
  // Entries at 16 and 349; the style area starts at 16 + 666 = 682.
  ASSERT_EQ(Open(Legend({{1, 0}, {0, 94}}, 94 + 67)), 2);
  EXPECT_EQ(legend_.GetLegendNum(), 2);

  Outputs o;
  ASSERT_EQ(Info(0, o), 1);
  EXPECT_EQ(0, memcmp(&o.item, At(16), sizeof o.item));
  EXPECT_EQ(0, memcmp(&o.point, At(682), sizeof o.point));
  EXPECT_TRUE(Untouched(&o.line, sizeof o.line) && Untouched(&o.polygon, sizeof o.polygon));

  Outputs l;
  ASSERT_EQ(Info(1, l), 0);
  EXPECT_EQ(0, memcmp(&l.item, At(349), sizeof l.item));
  // The line block lies at 682 + 94 = 776 and its 67 bytes end at 843, the end of the file.
  EXPECT_EQ(0, memcmp(&l.line, At(776), sizeof l.line));
  EXPECT_TRUE(Untouched(&l.point, sizeof l.point) && Untouched(&l.polygon, sizeof l.polygon));
}

TEST_F(LegendFile, EachKindReadsItsOwnBlockSize) {
  // The polygon block ends the file: 63 bytes exactly, no more are needed.
  struct Case {
    int8_t kind;
    size_t size;
  };
  const Case cases[] = {{0, 67}, {1, 94}, {2, 63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    ASSERT_EQ(Open(Legend({{c.kind, 10}}, 10 + c.size)), 1);
    Outputs o;
    ASSERT_EQ(Info(0, o), c.kind);
    // Picks the one record that this kind fills. The block is expected at 16 + 333 + 10 = 359.
    const void* got = c.kind == 0 ? static_cast<void*>(&o.line)
                      : c.kind == 1 ? static_cast<void*>(&o.point)
                                    : static_cast<void*>(&o.polygon);
    EXPECT_EQ(0, memcmp(got, At(16 + 333 + 10), c.size));
  }
}

TEST_F(LegendFile, KindsWithoutAStyleBlockAreCopiedAndReturned) {
  ASSERT_EQ(Open(Legend({{5, 0}, {-3, 0}}, 0)), 2);
  for (int index : {0, 1}) {
    Outputs o;
    // The kind is a signed byte: -3 must come back as -3, not as 253.
    EXPECT_EQ(Info(index, o), index == 0 ? 5 : -3);
    EXPECT_EQ(0, memcmp(&o.item, At(16 + 333 * index), sizeof o.item));
    EXPECT_TRUE(Untouched(&o.point, sizeof o.point) && Untouched(&o.line, sizeof o.line) &&
                Untouched(&o.polygon, sizeof o.polygon));
  }
}

TEST_F(LegendFile, NullPointersSkipWhatTheyWouldReceive) {
  ASSERT_EQ(Open(Legend({{1, 0}}, 94)), 1);
  Outputs o;
  EXPECT_EQ(legend_.GetLegendInfo(0, nullptr, &o.point, nullptr, nullptr), 1);
  EXPECT_EQ(0, memcmp(&o.point, At(349), sizeof o.point));
  Outputs p;
  // A point entry without a point record to fill is no error, and the records of the other kinds
  // stay as they were.
  EXPECT_EQ(legend_.GetLegendInfo(0, &p.item, nullptr, &p.line, &p.polygon), 1);
  EXPECT_EQ(0, memcmp(&p.item, At(16), sizeof p.item));
  EXPECT_TRUE(Untouched(&p.line, sizeof p.line) && Untouched(&p.polygon, sizeof p.polygon));
}

TEST_F(LegendFile, AnEmptyLegendOpens) {
  ASSERT_EQ(Open(Legend({}, 0)), 0);
  EXPECT_EQ(legend_.GetLegendNum(), 0);
  Outputs o;
  EXPECT_EQ(Info(0, o), MapGis::kOutOfRange);
  EXPECT_TRUE(AllUntouched(o));
}

TEST_F(LegendFile, IndexesOutsideTheEntriesAndClosedLegendsReadNothing) {
  Outputs o;
  EXPECT_EQ(Info(0, o), MapGis::kOutOfRange);  // before Open
  ASSERT_EQ(Open(Legend({{1, 0}, {2, 94}}, 94 + 63)), 2);
  for (int index : {-1, 2, 1000, -2147483647 - 1}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(Info(index, o), MapGis::kOutOfRange);
  }
  EXPECT_TRUE(AllUntouched(o));
  legend_.Close();
  // Close() gives up the file but not the count, so GetLegendNum() does not tell whether a legend
  // is open.
  EXPECT_EQ(legend_.GetLegendNum(), 2);  // the entries stay counted
  EXPECT_EQ(Info(0, o), MapGis::kOutOfRange);
  EXPECT_TRUE(AllUntouched(o));
  legend_.Close();  // closing twice does nothing
  MapGis_Legend never;
  never.Close();
}

TEST_F(LegendFile, StyleBlocksOutsideTheFileAreRefused) {
  struct Case {
    const char* what;
    int32_t styleOffset;
    size_t styleBytes;
  };
  const Case cases[] = {
      {"starts beyond the end", 500, 94},
      {"runs past the end", 1, 94},
      {"negative offset back into the entries", -100, 94},
      {"most negative offset", -2147483647 - 1, 94},
      {"largest offset", 2147483647, 94},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opening succeeds whatever the offset, which is checked only when the style block is asked
    // for. With one entry the style area starts at 349 and the file ends at 443, so offset 1 would
    // need bytes up to 444, and -100 would read entry bytes from 249.
    ASSERT_EQ(Open(Legend({{1, c.styleOffset}}, c.styleBytes)), 1);
    Outputs o;
    EXPECT_EQ(Info(0, o), MapGis::kOutOfRange);
    // The item is untouched as well: a refused block means that no part of the entry is handed
    // out.
    EXPECT_TRUE(AllUntouched(o));
  }
}

TEST_F(LegendFile, FilesThatAreNoLegendOrLieAreRefused) {
  Bytes project = Legend({{1, 0}}, 94, "WMAP`D2:");
  Bytes lying = Legend({{1, 0}, {1, 0}}, 0);
  // Both entries present are complete and the third has no byte at all. An entry that is only cut
  // short is accepted, as a later test shows.
  lying.Set<int32_t>(12, 3);  // three entries counted, two present
  Bytes huge = Legend({{1, 0}}, 94);
  // 2147483647 * 333 does not fit 32 bits, so a size check done in 32-bit arithmetic could wrap
  // and accept this file.
  huge.Set<int32_t>(12, 2147483647);
  Bytes shortHead;
  // Twelve of the 16 head bytes: the file ends just before the entry count.
  shortHead.PutText("WMAP`D2>").Put<int32_t>(0);

  struct Case {
    const char* what;
    const Bytes* image;
    MapGisLong result;
  };
  const Case cases[] = {
      {"a project file's signature", &project, MapGis::kBadSignature},
      {"more entries counted than held", &lying, MapGis::kOutOfRange},
      {"a count far beyond the file", &huge, MapGis::kOutOfRange},
      {"a head cut short", &shortHead, MapGis::kOutOfRange},
  };
  Bytes good = Legend({{1, 0}}, 94);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Open(good), 1);
    EXPECT_EQ(Open(*c.image), c.result);
    // The fixture closes the good legend before opening the bad file, and closing keeps the count
    // at 1. The 0 here therefore comes from the failed Open() itself.
    EXPECT_EQ(legend_.GetLegendNum(), 0);
    Outputs o;
    EXPECT_EQ(Info(0, o), MapGis::kOutOfRange);
    EXPECT_TRUE(AllUntouched(o));
  }
  EXPECT_EQ(legend_.Open(L"/no/such/folder/legend.lib"), MapGis::kCannotOpen);
  EXPECT_EQ(legend_.Open(static_cast<const wchar_t*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(legend_.Open(static_cast<const char*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(legend_.Open("not UTF-8 \xFF"), MapGis::kCannotOpen);
}

TEST_F(LegendFile, AFileEndingInsideItsLastEntryLeavesTheRestZero) {
  Bytes b = Legend({{1, 0}, {1, 0}}, 0);
  b.data().resize(16 + 333 + 100);
  ASSERT_EQ(Open(b), 2);
  Outputs o;
  // The second entry: kind and style offset are missing and read as zero, a
  // line entry whose block lies outside the file.
  EXPECT_EQ(legend_.GetLegendInfo(1, &o.item, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(0, memcmp(&o.item, At(349), 100));
  std::vector<uint8_t> zeros(333 - 100, 0);
  EXPECT_EQ(0, memcmp(reinterpret_cast<uint8_t*>(&o.item) + 100, zeros.data(), zeros.size()));
  // With a line record to fill, the block is needed: it would start at 16 + 666 = 682, beyond the
  // 449 bytes of the file. The call above passed null for it and succeeded.
  EXPECT_EQ(Info(1, o), MapGis::kOutOfRange);
}

TEST_F(LegendFile, FailuresAreReportedAndLeaveNothingHeld) {
  Bytes b = Legend({{1, 0}}, 94);
  struct Case {
    const char* what;
    tp::FaultKind kind;
    unsigned nth;
  };
  const Case cases[] = {
      {"head read", tp::FaultKind::kRead, 1},
      {"entries read", tp::FaultKind::kRead, 2},
      {"entries allocation", tp::FaultKind::kAlloc, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tp::InjectFault(c.kind, c.nth);
    EXPECT_EQ(Open(b), c.kind == tp::FaultKind::kAlloc ? MapGis::kOutOfMemory : MapGis::kOutOfRange);
    tp::ClearFaults();
    EXPECT_EQ(legend_.GetLegendNum(), 0);
  }
  ASSERT_EQ(Open(b), 1);
  Outputs o;
  // Set after Open(), so the first read counted is that of the style block. The entry itself is
  // already in memory.
  tp::InjectFault(tp::FaultKind::kRead, 1);  // the style block
  EXPECT_EQ(Info(0, o), MapGis::kOutOfRange);
  EXPECT_TRUE(AllUntouched(o));
  // The fault was not cleared in between, so it fails a single read and the repeated call gets
  // through.
  EXPECT_EQ(Info(0, o), 1);  // the legend stays usable
}

TEST_F(LegendFile, OpeningAgainReplacesTheLegend) {
  ASSERT_EQ(Open(Legend({{1, 0}}, 94)), 1);
  TempFile other("other.lib");
  Bytes second = Legend({{2, 0}, {0, 63}}, 63 + 67);
  other.Write(second);
  // Calls the legend directly and not through the fixture, so the first file is still open when
  // the second replaces it.
  ASSERT_EQ(legend_.Open(other.path()), 2);
  Outputs o;
  ASSERT_EQ(Info(1, o), 0);
  // Compared with second because image_ still holds the first file. The line block follows the
  // 63-byte polygon block.
  EXPECT_EQ(0, memcmp(&o.line, second.data().data() + 16 + 666 + 63, sizeof o.line));
}

TEST_F(LegendFile, MovingHandsTheFileAndEntriesOver) {
  ASSERT_EQ(Open(Legend({{1, 0}}, 94)), 1);
  MapGis_Legend moved(std::move(legend_));
  Outputs o;
  EXPECT_EQ(legend_.GetLegendInfo(0, &o.item, &o.point, &o.line, &o.polygon), MapGis::kOutOfRange);
  // Moving empties the source completely, unlike Close(), which keeps the count.
  EXPECT_EQ(legend_.GetLegendNum(), 0);
  MapGis_Legend assigned;
  assigned = std::move(moved);
  // Reading a style block here proves that the open file, and not only the entries, came through
  // both moves.
  ASSERT_EQ(assigned.GetLegendInfo(0, &o.item, &o.point, &o.line, &o.polygon), 1);
  EXPECT_EQ(0, memcmp(&o.point, At(349), sizeof o.point));
}

}  // namespace
