// The project file: loading, the head's extent and projection, and the items
// as the host sees and changes them.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "fixture.h"
#include "platform/fault_injection.h"
#include "project_image.h"
#include "terralith/codepage.h"
#include "terralith/project.h"
#include "terralith/results.h"

namespace tp = terralith::platform;
namespace layout = terralith::testing::project;
using MapGis::MAP_PARAstruct;
using MapGis::MapGis_Prj;
using terralith::testing::Bytes;
using terralith::testing::CarriedByte;
using terralith::testing::ProjectHead;
using terralith::testing::PutItem;
using terralith::testing::TempFile;

// Builds project images in memory, writes them to a temporary file and checks what MapGis_Prj
// reports after loading them. The usual path is ThreeItems or ProjectHead with PutItem for the
// bytes, Load for the file and the call, then the getters, with SetItemInfo between them where a
// change is tested. Tests of the fixture share one file and one project, so a second Load in a
// test replaces what the first left. The code page has to be 936 before names are read, because
// the images hold GBK bytes; SetUp sees to that.
static_assert(!std::is_copy_constructible_v<MapGis_Prj> && !std::is_copy_assignable_v<MapGis_Prj>,
              "a project owns its items");
static_assert(std::is_nothrow_move_constructible_v<MapGis_Prj> && std::is_nothrow_move_assignable_v<MapGis_Prj>,
              "a project moves");

namespace {

const wchar_t kNoName[] = L"\u5B57\u6BB5\u540D\u9519\u8BEF";  // the name of a nameless item

// The items of the usual fixture, behind the head at 1113.
Bytes ThreeItems() {
  // The stored kinds are 1, 0 and 2, which GetItemInfo reports as 1, 3 and 5. The last item has an
  // empty name, so a test can reach the name of a nameless item through index 2.
  Bytes b = ProjectHead(3, 1113);
  // The space matters: the reported name ends there, so Name(0) gives the first two characters
  // without the second word.
  PutItem(b, 1113, 0, 1, "\xBA\xD3\xC1\xF7 \xCB\xAE\xCF\xB5", 1.5, -2.5);  // "河流 水系"
  PutItem(b, 1113, 1, 0, "roads", 10.0, 20.0);
  PutItem(b, 1113, 2, 2, "", 0.0, 0.0);
  return b;
}

class ProjectFile : public ::testing::Test {
 protected:
  void SetUp() override { MapGis::SetThreadCodePage(936); }
  // Runs after a failed assertion too, so neither an injected fault nor the code page is carried
  // into the next test.
  void TearDown() override {
    tp::ClearFaults();
    MapGis::SetThreadCodePage(0);
  }

  // Returns what LoadProject returned: the item count the head states, or a result code when the
  // file is refused.
  MapGisLong Load(const Bytes& image) {
    file_.Write(image);
    return prj_.LoadProject(file_.path());
  }
  // The index must be that of a held item. For another index GetItemInfo leaves the buffer alone,
  // and the filling of '#' has no terminator at which the returned string could end.
  std::wstring Name(int index) {
    wchar_t name[128];
    wmemset(name, L'#', 128);
    prj_.GetItemInfo(index, name, nullptr, nullptr);
    return name;
  }

  TempFile file_{"map.mpj"};
  MapGis_Prj prj_;
};

TEST_F(ProjectFile, LoadsTheHeadAndTheItems) {
  ASSERT_EQ(Load(ThreeItems()), 3);
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  prj_.GetExtentInfo(&xMin, &yMin, &xMax, &yMax);
  EXPECT_EQ(xMin, 100.5);
  EXPECT_EQ(yMin, 200.25);
  EXPECT_EQ(xMax, 300.75);
  EXPECT_EQ(yMax, 400.125);
  double first = 0, second = 0;
  // A null name pointer is allowed, so the values and the kind can be read without a name buffer.
  EXPECT_EQ(prj_.GetItemInfo(0, nullptr, &first, &second), 1);
  EXPECT_EQ(first, 1.5);
  EXPECT_EQ(second, -2.5);
  // The stored kind is 0 and its code is 3; the number returned is never the raw kind byte for
  // this item.
  EXPECT_EQ(prj_.GetItemInfo(1, nullptr, &first, &second), 3);
  EXPECT_EQ(first, 10.0);
  EXPECT_EQ(second, 20.0);
}

TEST_F(ProjectFile, TheExtentFillsOnlyThePointersGiven) {
  ASSERT_EQ(Load(ThreeItems()), 3);
  double yMin = 0, yMax = 0;
  prj_.GetExtentInfo(nullptr, &yMin, nullptr, &yMax);
  EXPECT_EQ(yMin, 200.25);
  EXPECT_EQ(yMax, 400.125);
  // Starting from -7 shows that the call wrote the value, since no extent in the fixture is -7.
  double xMin = -7, xMax = -7;
  prj_.GetExtentInfo(&xMin, nullptr, &xMax, nullptr);
  EXPECT_EQ(xMin, 100.5);
  EXPECT_EQ(xMax, 300.75);
}

TEST_F(ProjectFile, AnEmptyProjectReadsNothingBehindItsHead) {
  // The head ends where its projection does; the item offset points nowhere.
  Bytes b = ProjectHead(0, 99999);
  // 12 bytes of signature and version and 973 bytes of head make 985, the shortest file that
  // loads. With a count of zero the offset 99999 is not held against the file, although it lies
  // far behind its end.
  b.data().resize(12 + 973);
  EXPECT_EQ(Load(b), 0);
  EXPECT_EQ(prj_.SetItemInfo(0, L"x", 1, 2, 1), 0);
  // A negative count comes back as stored, and the project then behaves as one without items. The
  // offset of -1 does not matter either, since nothing is read there.
  Bytes negative = ProjectHead(-5, -1);
  EXPECT_EQ(Load(negative), -5);
  EXPECT_EQ(prj_.GetItemInfo(0, nullptr, nullptr, nullptr), 0);
}

TEST_F(ProjectFile, TheProjectionScaleIsOneWithoutAProjectionOrBelowAThousandth) {
  struct Case {
    uint8_t type;
    double stored, read;
  };
  // The limit itself is kept: 0.001 reads as 0.001, while 0.0005 and -4.0 read as 1. Type 0 gives
  // 1 whatever is stored, so 5.0 is dropped there.
  const Case cases[] = {
      {0, 5.0, 1.0}, {3, 0.0005, 1.0}, {3, 0.001, 0.001}, {3, 2.5, 2.5}, {3, -4.0, 1.0}, {0, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.type) << " " << c.stored);
    Bytes b = ThreeItems();
    b.Set<uint8_t>(layout::kProjection, c.type).Set<double>(layout::kScale, c.stored);
    ASSERT_EQ(Load(b), 3);
    EXPECT_EQ(prj_.GetProjection(nullptr), static_cast<char>(c.type));
    MAP_PARAstruct p;
    // The filling makes a byte that GetProjection fails to write differ from the file's byte in
    // the loop below.
    memset(&p, 0xEE, sizeof p);
    EXPECT_EQ(prj_.GetProjection(&p), static_cast<char>(c.type));
    EXPECT_EQ(p.projectionType, c.type);
    double scale = p.scaleFactor;  // a packed member: copied before it is compared
    EXPECT_EQ(scale, c.read);
    // Every other byte is the file's.
    const uint8_t* got = reinterpret_cast<const uint8_t*>(&p);
    for (size_t i = 1; i < sizeof p; ++i) {
      // Bytes 52 to 59 hold the scale, which may have been replaced by 1 and is checked above. The
      // loop starts at 1 because byte 0, the type, is checked above as well.
      if (i >= 52 && i < 60) continue;
      ASSERT_EQ(got[i], b.data()[layout::kProjection + i]) << i;
    }
  }
}

TEST_F(ProjectFile, KindsAreReportedAsCodes) {
  struct Case {
    uint8_t kind;
    MapGisLong code;
  };
  // Five kinds have a code; the others report 0. That is also the answer for an index outside the
  // items, so 0 alone does not tell the two apart.
  const Case cases[] = {{1, 1}, {0, 3}, {2, 5}, {7, 7}, {11, 9}, {3, 0}, {4, 0}, {5, 0}, {9, 0}, {200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Bytes b = ProjectHead(1, 1113);
    PutItem(b, 1113, 0, c.kind, "layer", 0, 0);
    ASSERT_EQ(Load(b), 1);
    EXPECT_EQ(prj_.GetItemInfo(0, nullptr, nullptr, nullptr), c.code);
  }
}

TEST_F(ProjectFile, CodesAreStoredAsKinds) {
  struct Case {
    int code;
    uint8_t kind;  // stored afterwards, from a stored kind of 1
  };
  // Codes without a kind leave the stored kind as it is, here 1. The row with 11 shows that a kind
  // is not accepted in place of its code: kind 11 is set by code 9.
  const Case cases[] = {{1, 1}, {3, 0}, {5, 2}, {7, 7}, {9, 11}, {4, 1}, {0, 1}, {2, 1}, {11, 1}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Loading afresh puts the kind back to 1, so a code that changes nothing cannot pass on the
    // kind the previous case stored.
    ASSERT_EQ(Load(ThreeItems()), 3);
    // SetItemInfo answers with the stored kind, not the code. Code 3 therefore returns 0, the same
    // number as for an index outside the items.
    EXPECT_EQ(prj_.SetItemInfo(0, nullptr, 0, 0, c.code), c.kind);
    // Turns the kind back into the code GetItemInfo should report, for instance kind 2 into 5 and
    // kind 11 into 9.
    MapGisLong expected = c.kind == 1 ? 1 : c.kind == 0 ? 3 : c.kind == 2 ? 5 : c.kind == 7 ? 7 : 9;
    EXPECT_EQ(prj_.GetItemInfo(0, nullptr, nullptr, nullptr), expected);
  }
  // The kind byte comes back sign-extended.
  Bytes b = ProjectHead(1, 1113);
  PutItem(b, 1113, 0, 200, "layer", 0, 0);
  ASSERT_EQ(Load(b), 1);
  // Code 4 has no kind, so the stored 200 stays; read as a signed byte it is 200 - 256 = -56.
  EXPECT_EQ(prj_.SetItemInfo(0, nullptr, 0, 0, 4), -56);
}

TEST_F(ProjectFile, ItemsAreNamedByTheFirstWordOfTheirName) {
  struct Case {
    const char* stored;
    const wchar_t* reported;
  };
  // Leading spaces are skipped before the word is taken, so "   lakes  " gives "lakes". A name of
  // nothing but spaces counts as no name, like an empty one.
  const Case cases[] = {
      {"\xBA\xD3\xC1\xF7 \xCB\xAE\xCF\xB5", L"\u6CB3\u6D41"},  // "河流 水系": "河流"
      {"roads main", L"roads"},
      {"   lakes  ", L"lakes"},
      {"single", L"single"},
      {"", kNoName},
      {"     ", kNoName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Bytes b = ProjectHead(1, 1113);
    PutItem(b, 1113, 0, 1, c.stored, 0, 0);
    ASSERT_EQ(Load(b), 1);
    EXPECT_EQ(Name(0), c.reported);
  }
}

TEST_F(ProjectFile, ANameFillingTheWholeFieldStaysWithinTheHostsBuffer) {
  // 128 name bytes without a terminator: the host hears 127 characters.
  Bytes b = ProjectHead(1, 1113);
  PutItem(b, 1113, 0, 1, "", 0, 0);
  for (size_t i = 0; i < 128; ++i) b.Set<char>(1113 + layout::kName + i, 'n');
  // If the reader looked for a terminator past the 128 bytes of the field, this letter would turn
  // up in the name.
  b.Set<char>(1113 + layout::kName + 128, 'X');  // the byte behind the field
  ASSERT_EQ(Load(b), 1);
  // One element more than the 128 a host provides. The last one must still be '#' afterwards,
  // which shows that nothing was written behind the host's buffer.
  wchar_t name[129];
  wmemset(name, L'#', 129);
  prj_.GetItemInfo(0, name, nullptr, nullptr);
  // Of the 128 letters stored, 127 come back, since the terminator takes the last place in the
  // buffer.
  EXPECT_EQ(std::wstring(name), std::wstring(127, L'n'));
  EXPECT_EQ(name[128], L'#');
}

TEST_F(ProjectFile, SetItemInfoStoresNamesAndValues) {
  ASSERT_EQ(Load(ThreeItems()), 3);
  // Code 5 is stored as kind 2, which is the value returned; reading the item gives 5 again.
  EXPECT_EQ(prj_.SetItemInfo(1, L"\u9053\u8DEF", 7.25, -8.5, 5), 2);  // "道路", polygon
  double first = 0, second = 0;
  wchar_t name[128];
  EXPECT_EQ(prj_.GetItemInfo(1, name, &first, &second), 5);
  EXPECT_STREQ(name, L"\u9053\u8DEF");
  EXPECT_EQ(first, 7.25);
  EXPECT_EQ(second, -8.5);
  // A null name keeps the stored one.
  EXPECT_EQ(prj_.SetItemInfo(1, nullptr, 1, 2, 5), 2);
  EXPECT_EQ(Name(1), L"\u9053\u8DEF");
  // The other items are untouched.
  EXPECT_EQ(Name(0), L"\u6CB3\u6D41");
  EXPECT_EQ(Name(2), kNoName);
}

TEST_F(ProjectFile, LongNamesAreCutAtACharacterBoundary) {
  ASSERT_EQ(Load(ThreeItems()), 3);
  struct Case {
    const char* what;
    std::wstring name;
    std::wstring kept;
  };
  // Each of these characters takes two bytes: 127 bytes hold 63 of them.
  std::wstring chinese;
  // Two characters take turns so that a cut at a wrong place, which would pair the bytes
  // differently, cannot yield the expected text by chance.
  for (int i = 0; i < 70; ++i) chinese += i % 2 ? L'\u6CB3' : L'\u6D41';
  std::wstring mixed = L"a" + chinese;  // one byte, then pairs: 1 + 2 * 63 = 127
  // The field holds 127 bytes and a terminator. 63 pairs fill 126 of them, and the odd byte stays
  // unused because half a character must not be stored. With a one-byte letter in front, 1 + 126
  // fills the room exactly, so 64 characters are kept.
  const Case cases[] = {
      {"two-byte characters", chinese, chinese.substr(0, 63)},
      {"one byte then two-byte characters", mixed, mixed.substr(0, 64)},
      {"ASCII", std::wstring(300, L'z'), std::wstring(127, L'z')},
      {"exactly 127 bytes", std::wstring(127, L'q'), std::wstring(127, L'q')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prj_.SetItemInfo(0, c.name.c_str(), 0, 0, 1);
    EXPECT_EQ(Name(0), c.kept);
  }
}

TEST_F(ProjectFile, LongNamesKeepCharactersBeyondTheBasicPlaneWhole) {
  // In UTF-8 the last character takes four bytes: 124 + 4 = 128 do not fit,
  // and the cut must not keep half of the character (where wide text is
  // UTF-16, a lone surrogate that would fit in three bytes).
  MapGis::SetThreadCodePage(65001);
  ASSERT_EQ(Load(ThreeItems()), 3);
  std::wstring name = std::wstring(124, L'a') + L"\U0001F600";
  prj_.SetItemInfo(0, name.c_str(), 0, 0, 1);
  EXPECT_EQ(Name(0), std::wstring(124, L'a'));
  // One letter fewer gives 123 + 4 = 127 bytes, exactly the room there is, so the last character
  // must now be kept.
  name = std::wstring(123, L'a') + L"\U0001F600";
  prj_.SetItemInfo(0, name.c_str(), 0, 0, 1);
  EXPECT_EQ(Name(0), name);
}

TEST_F(ProjectFile, IndexesOutsideTheItemsTouchNothing) {
  ASSERT_EQ(Load(ThreeItems()), 3);
  // Three items make 3 the first index behind them. The smallest int is written as a difference
  // because 2147483648 does not fit an int before the minus sign is applied.
  for (int index : {-1, 3, 32767, -2147483647 - 1}) {
    SCOPED_TRACE(index);
    wchar_t name[128];
    wmemset(name, L'#', 128);
    // The values must keep -7: an index outside the items returns 0 and writes to none of the
    // host's variables.
    double first = -7, second = -7;
    EXPECT_EQ(prj_.GetItemInfo(index, name, &first, &second), 0);
    EXPECT_EQ(name[0], L'#');
    EXPECT_EQ(first, -7);
    EXPECT_EQ(second, -7);
    EXPECT_EQ(prj_.SetItemInfo(index, L"other", 1, 2, 3), 0);
  }
  // A write with a bad index must not have landed in a neighbouring item either.
  for (int index : {0, 1, 2}) EXPECT_NE(Name(index), L"other");
}

TEST_F(ProjectFile, NothingLoadedAnswersEmpty) {
  MapGis_Prj empty;
  double xMin = -7;
  // A project that never loaded a file answers with zeros for the extent and type 0 for the
  // projection, and its scale is 1, as for a file without a projection.
  empty.GetExtentInfo(&xMin, nullptr, nullptr, nullptr);
  EXPECT_EQ(xMin, 0.0);
  MAP_PARAstruct p;
  EXPECT_EQ(empty.GetProjection(&p), 0);
  double scale = p.scaleFactor;
  EXPECT_EQ(scale, 1.0);
  EXPECT_EQ(empty.GetItemInfo(0, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(empty.SetItemInfo(0, L"x", 1, 2, 3), 0);
}

TEST_F(ProjectFile, FilesThatAreNoProjectOrLieAreRefused) {
  Bytes legend = ThreeItems();
  // Byte 7 is the last one of the signature; with '>' there it is the signature of a legend.
  legend.Set<char>(7, '>');
  Bytes version8 = ThreeItems();
  version8.Set<int32_t>(8, 8);
  Bytes lying = ThreeItems();
  lying.Set<int16_t>(layout::kCount, 4);  // four items counted, three present
  Bytes huge = ThreeItems();
  huge.Set<int16_t>(layout::kCount, 32767);
  Bytes negativeOffset = ThreeItems();
  negativeOffset.Set<int32_t>(layout::kItemOffset, -400);
  Bytes offsetBeyond = ThreeItems();
  // The largest int32: adding the size of an item to it in 32 bits would overflow, so the check of
  // the range must not be done that way.
  offsetBeyond.Set<int32_t>(layout::kItemOffset, 2147483647);
  Bytes shortHead = ThreeItems();
  // One byte less than the shortest head that loads, 984 instead of 985.
  shortHead.data().resize(12 + 972);
  Bytes noVersion;
  // The signature is right, but two of the version's four bytes are missing. This counts as a
  // short file and not as a wrong signature.
  noVersion.PutText("WMAP`D2:").Put<int16_t>(9);

  struct Case {
    const char* what;
    const Bytes* image;
    MapGisLong result;
  };
  const Case cases[] = {
      {"a legend's signature", &legend, MapGis::kBadSignature},
      {"version 8", &version8, MapGis::kBadSignature},
      {"more items counted than held", &lying, MapGis::kOutOfRange},
      {"a count far beyond the file", &huge, MapGis::kOutOfRange},
      {"a negative item offset", &negativeOffset, MapGis::kOutOfRange},
      {"an item offset beyond the file", &offsetBeyond, MapGis::kOutOfRange},
      {"a head cut short", &shortHead, MapGis::kOutOfRange},
      {"a version cut short", &noVersion, MapGis::kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good project is loaded first, so that anything the failed load leaves behind would show in
    // the checks below.
    ASSERT_EQ(Load(ThreeItems()), 3);
    EXPECT_EQ(Load(*c.image), c.result);
    // Nothing of the earlier project survives a failed load.
    EXPECT_EQ(prj_.SetItemInfo(0, L"x", 1, 2, 3), 0);
    double xMin = -7;
    prj_.GetExtentInfo(&xMin, nullptr, nullptr, nullptr);
    EXPECT_EQ(xMin, 0.0);
    EXPECT_EQ(prj_.GetProjection(nullptr), 0);
  }
  EXPECT_EQ(prj_.LoadProject(L"/no/such/folder/map.mpj"), MapGis::kCannotOpen);
  EXPECT_EQ(prj_.LoadProject(static_cast<const wchar_t*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(prj_.LoadProject(static_cast<const char*>(nullptr)), MapGis::kCannotOpen);
  // The byte 0xFF never occurs in UTF-8, so the narrow path cannot be converted and the load ends
  // as for a file that cannot be opened.
  EXPECT_EQ(prj_.LoadProject("not UTF-8 \xFF"), MapGis::kCannotOpen);
}

TEST_F(ProjectFile, AFileEndingInsideItsLastItemLeavesTheRestZero) {
  Bytes b = ThreeItems();
  // Items are 400 bytes apart, so item 2 starts at 1113 + 2 * 400. A last item that is cut short
  // is accepted, unlike one that is missing altogether, which is refused above.
  b.data().resize(1113 + 800 + layout::kValue1 + 8);  // item 2 ends after its first value
  b.Set<double>(1113 + 800 + layout::kValue1, 42.0);
  ASSERT_EQ(Load(b), 3);
  // Starting at -7 shows that the zero comes from the load and not from the variable.
  double first = 0, second = -7;
  EXPECT_EQ(prj_.GetItemInfo(2, nullptr, &first, &second), 5);
  EXPECT_EQ(first, 42.0);
  EXPECT_EQ(second, 0.0);
}

TEST_F(ProjectFile, ReadAndMemoryFailuresAreReported) {
  file_.Write(ThreeItems());
  struct Case {
    tp::FaultKind kind;
    unsigned nth;
    MapGisLong result;
  };
  // The order of the rows is the order of the reads in LoadProject, since nth picks the read that
  // fails. Another read added between them would shift the rows.
  const Case cases[] = {
      {tp::FaultKind::kRead, 1, MapGis::kOutOfRange},  // signature
      {tp::FaultKind::kRead, 2, MapGis::kOutOfRange},  // version
      {tp::FaultKind::kRead, 3, MapGis::kOutOfRange},  // head
      {tp::FaultKind::kRead, 4, MapGis::kOutOfRange},  // items
      {tp::FaultKind::kAlloc, 1, MapGis::kOutOfMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nth);
    tp::InjectFault(c.kind, c.nth);
    EXPECT_EQ(prj_.LoadProject(file_.path()), c.result);
    tp::ClearFaults();
    EXPECT_EQ(prj_.SetItemInfo(0, nullptr, 0, 0, 1), 0);
    // The same object must load again once the fault is gone; this also gives the next case items
    // that its failed load has to drop.
    ASSERT_EQ(prj_.LoadProject(file_.path()), 3);
  }
}

TEST_F(ProjectFile, MovingHandsTheItemsOver) {
  ASSERT_EQ(Load(ThreeItems()), 3);
  MapGis_Prj moved(std::move(prj_));
  // A moved-from project answers like one that never loaded anything. The same is checked below
  // for the source of a move assignment.
  EXPECT_EQ(prj_.GetItemInfo(1, nullptr, nullptr, nullptr), 0);
  MapGis_Prj assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.GetItemInfo(1, nullptr, nullptr, nullptr), 3);
  EXPECT_EQ(moved.GetItemInfo(1, nullptr, nullptr, nullptr), 0);
}

}  // namespace
