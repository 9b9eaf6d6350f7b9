// Saving a project: the items held are written into the file at its head's
// item offset, and the file loads back with them; a save that cannot place
// every item writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "platform/fault_injection.h"
#include "project_image.h"
#include "terralith/codepage.h"
#include "terralith/project.h"
#include "terralith/results.h"

namespace tp = terralith::platform;
namespace layout = terralith::testing::project;
using MapGis::MapGis_Prj;
using terralith::testing::Bytes;
using terralith::testing::ProjectHead;
using terralith::testing::PutItem;
using terralith::testing::TempFile;

namespace {

// A project with two items at `itemOffset`, other bytes of the file between
// the head and the items, and a tail behind them.
Bytes TwoItemsAt(int32_t itemOffset) {
  Bytes b = ProjectHead(2, itemOffset);
  for (size_t i = b.size(); i < static_cast<size_t>(itemOffset); ++i) b.Put<uint8_t>(static_cast<uint8_t>(i));
  PutItem(b, itemOffset, 0, 1, "wells", 1.0, 2.0);
  PutItem(b, itemOffset, 1, 0, "roads main", 3.0, 4.0);
  b.PutText("tail of the file");
  return b;
}

class ProjectSave : public ::testing::Test {
 protected:
  void SetUp() override { MapGis::SetThreadCodePage(936); }
  void TearDown() override {
    tp::ClearFaults();
    MapGis::SetThreadCodePage(0);
  }

  // Loads the file and changes both items: new names, values and kinds.
  void LoadAndChange(const Bytes& image) {
    file_.Write(image);
    ASSERT_EQ(prj_.LoadProject(file_.path()), 2);
    ASSERT_EQ(prj_.SetItemInfo(0, L"\u6CB3\u6D41", 11.5, -12.5, 5), 2);  // "河流", polygon
    ASSERT_EQ(prj_.SetItemInfo(1, L"towns", 13.0, 14.0, 7), 7);
  }

  void ExpectChangedItems(MapGis_Prj& prj) {
    wchar_t name[128];
    double first = 0, second = 0;
    EXPECT_EQ(prj.GetItemInfo(0, name, &first, &second), 5);
    EXPECT_STREQ(name, L"\u6CB3\u6D41");
    EXPECT_EQ(first, 11.5);
    EXPECT_EQ(second, -12.5);
    EXPECT_EQ(prj.GetItemInfo(1, name, &first, &second), 7);
    EXPECT_STREQ(name, L"towns");
    EXPECT_EQ(first, 13.0);
    EXPECT_EQ(second, 14.0);
  }

  TempFile file_{"saved.mpj"};
  MapGis_Prj prj_;
};

TEST_F(ProjectSave, ASavedProjectLoadsBackWithItsChanges) {
  for (int32_t itemOffset : {1113, 1500}) {
    SCOPED_TRACE(itemOffset);
    Bytes before = TwoItemsAt(itemOffset);
    LoadAndChange(before);
    EXPECT_EQ(prj_.SaveProject(file_.path()), 2);

    MapGis_Prj again;
    ASSERT_EQ(again.LoadProject(file_.path()), 2);
    ExpectChangedItems(again);
    ExpectChangedItems(prj_);  // the items stay loaded

    // Only the items changed; the head, the bytes before the items and the
    // tail are the file's own.
    std::vector<uint8_t> after = file_.Read();
    ASSERT_EQ(after.size(), before.size());
    size_t itemsStart = static_cast<size_t>(itemOffset);
    for (size_t i = 0; i < after.size(); ++i) {
      if (i >= itemsStart && i < itemsStart + 800) continue;
      ASSERT_EQ(after[i], before.data()[i]) << i;
    }
    // Within the items, the carried bytes too.
    for (size_t i = 2 + 128; i < 324; ++i) ASSERT_EQ(after[itemsStart + i], before.data()[itemsStart + i]) << i;
  }
}

TEST_F(ProjectSave, TheFilesHeadBecomesTheProjects) {
  LoadAndChange(TwoItemsAt(1113));
  // Another file with a head of its own and a single item.
  TempFile other("other.mpj");
  Bytes image = ProjectHead(1, 1113);
  image.Set<double>(layout::kExtent, -55.0);
  PutItem(image, 1113, 0, 7, "table", 0, 0);
  other.Write(image);
  EXPECT_EQ(prj_.SaveProject(other.path()), 1);
  double xMin = 0;
  prj_.GetExtentInfo(&xMin, nullptr, nullptr, nullptr);
  EXPECT_EQ(xMin, -55.0);
  MapGis_Prj again;
  ASSERT_EQ(again.LoadProject(other.path()), 1);
  wchar_t name[128];
  EXPECT_EQ(again.GetItemInfo(0, name, nullptr, nullptr), 5);
  EXPECT_STREQ(name, L"\u6CB3\u6D41");
}

TEST_F(ProjectSave, AFileWithoutItemsIsLeftAsItIs) {
  LoadAndChange(TwoItemsAt(1113));
  TempFile other("empty.mpj");
  Bytes image = ProjectHead(0, 1113);
  other.Write(image);
  EXPECT_EQ(prj_.SaveProject(other.path()), 0);
  EXPECT_EQ(other.Read(), image.data());
}

TEST_F(ProjectSave, ItemsThatCannotAllBePlacedAreNotWritten) {
  Bytes threeItems = ProjectHead(3, 1113);
  for (int i = 0; i < 3; ++i) PutItem(threeItems, 1113, i, 1, "x", 0, 0);
  Bytes intoTheHead = TwoItemsAt(1113);
  intoTheHead.Set<int32_t>(layout::kItemOffset, 1000);
  Bytes negative = TwoItemsAt(1113);
  negative.Set<int32_t>(layout::kItemOffset, -1);
  Bytes beyondTheEnd = TwoItemsAt(1113);
  beyondTheEnd.Set<int32_t>(layout::kItemOffset, static_cast<int32_t>(beyondTheEnd.size() + 1));

  struct Case {
    const char* what;
    const Bytes* image;
  };
  const Case cases[] = {
      {"more items counted than are held", &threeItems},
      {"items that would overwrite the head", &intoTheHead},
      {"a negative item offset", &negative},
      {"an item offset beyond the end", &beyondTheEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadAndChange(TwoItemsAt(1113));
    TempFile target("target.mpj");
    target.Write(*c.image);
    EXPECT_EQ(prj_.SaveProject(target.path()), MapGis::kProjectNotSaved);
    EXPECT_EQ(target.Read(), c.image->data());
    ExpectChangedItems(prj_);  // and the project is as it was
    double xMin = 0;
    prj_.GetExtentInfo(&xMin, nullptr, nullptr, nullptr);
    EXPECT_EQ(xMin, 100.5);
  }

  // Nothing loaded: nothing to write.
  MapGis_Prj empty;
  file_.Write(TwoItemsAt(1113));
  EXPECT_EQ(empty.SaveProject(file_.path()), MapGis::kProjectNotSaved);
  EXPECT_EQ(file_.Read(), TwoItemsAt(1113).data());
}

TEST_F(ProjectSave, ItemsAppendedRightAtTheEndOfTheFile) {
  // A file whose head places the items at its very end: the save extends it.
  LoadAndChange(TwoItemsAt(1113));
  TempFile other("bare.mpj");
  Bytes image = ProjectHead(2, 1113);
  other.Write(image);
  EXPECT_EQ(prj_.SaveProject(other.path()), 2);
  EXPECT_EQ(other.Read().size(), 1113u + 800u);
  MapGis_Prj again;
  ASSERT_EQ(again.LoadProject(other.path()), 2);
  ExpectChangedItems(again);
}

TEST_F(ProjectSave, FailedReadsAndWritesLeaveTheFileAsItWas) {
  struct Case {
    const char* what;
    tp::FaultKind kind;
    unsigned nth;
    MapGisLong result;
  };
  const Case cases[] = {
      {"reading the head", tp::FaultKind::kRead, 1, MapGis::kOutOfRange},
      {"writing the items", tp::FaultKind::kWrite, 1, MapGis::kProjectNotSaved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes before = TwoItemsAt(1113);
    LoadAndChange(before);
    tp::InjectFault(c.kind, c.nth);
    EXPECT_EQ(prj_.SaveProject(file_.path()), c.result);
    tp::ClearFaults();
    EXPECT_EQ(file_.Read(), before.data());
    ExpectChangedItems(prj_);
  }
  EXPECT_EQ(prj_.SaveProject(L"/no/such/folder/map.mpj"), MapGis::kCannotOpen);
  EXPECT_EQ(prj_.SaveProject(static_cast<const wchar_t*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(prj_.SaveProject(static_cast<const char*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(prj_.SaveProject("not UTF-8 \xFF"), MapGis::kCannotOpen);
}

}  // namespace
