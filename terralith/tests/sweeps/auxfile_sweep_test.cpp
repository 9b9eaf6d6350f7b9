// Every read, size query, write, short write and allocation of LoadColors,
// a legend's Open and style reads, LoadProject and SaveProject failing in
// turn; a failed SaveProject leaves the old file or one LoadProject refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture.h"
#include "sample_files.h"
#include "sweep.h"
#include "terralith/colorlib.h"
#include "terralith/legend.h"
#include "terralith/project.h"
#include "torn_file_check.h"

namespace terralith::testing {
namespace {

namespace tp = terralith::platform;

const SweepOptions kLoadFaults = {{tp::FaultKind::kRead, tp::FaultKind::kSeek, tp::FaultKind::kAlloc},
                                  {MapGis::kOutOfRange, MapGis::kOutOfMemory, MapGis::kCannotOpen}};
// Saving adds the two write faults and kProjectNotSaved, the result of a save that could not
// restore the file.
const SweepOptions kSaveFaults = {
    {tp::FaultKind::kRead, tp::FaultKind::kSeek, tp::FaultKind::kAlloc, tp::FaultKind::kWrite,
     tp::FaultKind::kShortWrite},
    {MapGis::kOutOfRange, MapGis::kOutOfMemory, MapGis::kCannotOpen, MapGis::kProjectNotSaved}};

// An unknown name marks the test as failed but does not stop it; the caller goes on with empty
// bytes.
std::vector<uint8_t> Sample(const std::string& name) {
  for (SampleFile& f : AuxiliarySamples()) {
    if (f.name == name) return f.bytes;
  }
  ADD_FAILURE() << "no sample " << name;
  return {};
}

// Holds a sample file at a temporary path for as long as the walks use it.
struct SampleAtPath {
  explicit SampleAtPath(const std::string& name) : file("sweep-" + name), bytes(Sample(name)) {
    file.Write(bytes);
  }
  TempFile file;
  std::vector<uint8_t> bytes;
};

// The call owns the library through a shared pointer and holds its own copy of the path, since it
// runs after this function has returned.
Walk ColoursWalk(const std::wstring& path) {
  auto lib = std::make_shared<MapGis::MapGis_ColorLib>();
  Walk walk;
  walk.calls.push_back({"LoadColors", [lib, path] {
                          const MapGisLong n = lib->LoadColors(path.c_str());
                          Digest d;
                          d << lib->GetColorNum();
                          // The sample has three colours, so 0 to 4 also asks for numbers outside
                          // the library. The digest is taken whether or not the load succeeded.
                          for (MapGisLong c = 0; c <= 4; ++c) d.Record(lib->GetRGBColor(c));
                          return CallOutcome{n, d.str()};
                        }});
  return walk;
}

Walk LegendWalk(const std::wstring& path) {
  auto legend = std::make_shared<MapGis::MapGis_Legend>();
  Walk walk;
  auto open = [legend, path] {
    return CallOutcome{legend->Open(path.c_str()), std::to_string(legend->GetLegendNum())};
  };
  walk.calls.push_back({"Open", open});
  // The sample's entries are 0 to 2; -1 and 3 try both sides of the range.
  for (int i = -1; i <= 3; ++i) {
    walk.calls.push_back(
        {"entry " + std::to_string(i), [legend, i] {
           // Zeroed for each call, so that structures GetLegendInfo leaves alone add the same
           // bytes to the digest every time.
           MapGis::MAPGIS_LegendItem item{};
           MapGis::PNT_INFOstruct point{};
           MapGis::LIN_INFOstruct line{};
           MapGis::REG_INFOstruct polygon{};
           const MapGisLong kind = legend->GetLegendInfo(i, &item, &point, &line, &polygon);
           return CallOutcome{kind, Digest().Record(item).Record(point).Record(line).Record(polygon).str()};
         }});
  }
  // Uses the same object again, so state left over from the first Open would show in the result or
  // the entry count.
  walk.calls.push_back({"Close and Open again", [legend, open] {
                          legend->Close();
                          return open();
                        }});
  return walk;
}

// Everything a loaded project answers.
std::string ProjectDigest(const MapGis::MapGis_Prj& prj) {
  Digest d;
  double box[4];
  prj.GetExtentInfo(&box[0], &box[1], &box[2], &box[3]);
  d << box[0] << box[1] << box[2] << box[3];
  MapGis::MAP_PARAstruct projection{};
  d << int(prj.GetProjection(&projection));
  d.Record(projection);
  for (int i = 0; i < 3; ++i) {
    // Zero-filled, so wcslen finds an end even when GetItemInfo stores no name.
    wchar_t name[128] = {};
    double a = 0, b = 0;
    // C++17 evaluates the operands of << from left to right, so GetItemInfo has filled name, a and
    // b before they are read. Of the name only its length enters the digest: L"roads" adds 5.
    d << prj.GetItemInfo(i, name, &a, &b) << std::string(name, name + wcslen(name)).size() << a << b;
  }
  return d.str();
}

Walk LoadProjectWalk(const std::wstring& path) {
  auto prj = std::make_shared<MapGis::MapGis_Prj>();
  Walk walk;
  walk.calls.push_back({"LoadProject", [prj, path] {
                          const MapGisLong n = prj->LoadProject(path.c_str());
                          return CallOutcome{n, ProjectDigest(*prj)};
                        }});
  return walk;
}

// Any negative result counts as a refusal; a project with no items, loading as 0, would not.
bool RefusedByLoadProject(const wchar_t* path) {
  MapGis::MapGis_Prj prj;
  return prj.LoadProject(path) < 0;
}

// A project loaded and changed, saved into a copy of its file.
Walk SaveProjectWalk(const SampleAtPath& original, const TempFile& copy) {
  // The project is shared by prepare and the calls, so the queries see the very object that was
  // saved. original and copy are captured by reference and must outlive the walk.
  auto prj = std::make_shared<MapGis::MapGis_Prj>();
  Walk walk;
  // Restores the copy and reloads the project before changing it, so nothing from an earlier save
  // carries over. The ASSERT leaves only this lambda when it fails.
  walk.prepare = [prj, &original, &copy] {
    copy.Write(original.bytes);
    ASSERT_EQ(prj->LoadProject(original.file.path()), 3);
    prj->SetItemInfo(0, L"roads", 7.5, 8.5, 5);
    // A name outside ASCII, given to the item whose name in the sample is empty.
    prj->SetItemInfo(2, L"\x6CB3\x6D41", -1.0, 1.0, 1);
  };
  walk.calls.push_back({"SaveProject",
                        [prj, &copy] {
                          const MapGisLong n = prj->SaveProject(copy.path());
                          // The file's bytes are part of the outcome, so a save that reports
                          // success but writes something else gives a different digest.
                          const std::vector<uint8_t> bytes = copy.Read();
                          return CallOutcome{n, Digest().Bytes(bytes.data(), bytes.size()).str()};
                        },
                        false,
                        [&original, &copy](const std::string& where) {
                          ExpectOldOrRefused(copy, original.bytes, RefusedByLoadProject, where);
                        }});
  // What the project holds is what it held before the failed save.
  walk.calls.push_back({"queries", [prj] { return CallOutcome{MapGis::kSuccess, ProjectDigest(*prj)}; }});
  // A fresh object reads the copy, so the digest rests on the file alone and not on what prj holds
  // in memory.
  walk.calls.push_back({"LoadProject of the copy", [&copy] {
                          MapGis::MapGis_Prj reloaded;
                          const MapGisLong n = reloaded.LoadProject(copy.path());
                          return CallOutcome{n, ProjectDigest(reloaded)};
                        }});
  return walk;
}

TEST(AuxiliaryFileFaultSweep, LoadsSurviveEveryFailure) {
  // The samples live until the end of the test, and each lambda below builds its walk around a new
  // object. A Sweep result of 0 fails the test too.
  const SampleAtPath colours("colours.lib"), legend("legend.lgd"), project("project.mpj");
  EXPECT_GT(Sweep(
                "LoadColors", [&] { return ColoursWalk(colours.file.path()); }, kLoadFaults),
            0u);
  EXPECT_GT(Sweep(
                "legend", [&] { return LegendWalk(legend.file.path()); }, kLoadFaults),
            0u);
  EXPECT_GT(Sweep(
                "LoadProject", [&] { return LoadProjectWalk(project.file.path()); }, kLoadFaults),
            0u);
}

TEST(AuxiliaryFileFaultSweep, AFailedSaveProjectLeavesTheOldFileOrOneThatLoadProjectRefuses) {
  // Saves go to this second file, which keeps the original intact for prepare to load again.
  const SampleAtPath project("project.mpj");
  const TempFile copy("sweep-copy.mpj");
  EXPECT_GT(Sweep(
                "SaveProject", [&] { return SaveProjectWalk(project, copy); }, kSaveFaults),
            0u);
}

// A save that could not put back what the file held leaves it refused; the
// next successful save makes it a project file again, with the items saved.
TEST(AuxiliaryFileFaultSweep, AFileASaveLeftRefusedIsMendedByTheNextSave) {
  const SampleAtPath project("project.mpj");
  MapGis::MapGis_Prj prj;
  ASSERT_EQ(prj.LoadProject(project.file.path()), 3);
  prj.SetItemInfo(1, L"mended", 1.0, 2.0, 7);
  // The items' write cut short, then the write that would put them back.
  tp::InjectFault(tp::FaultKind::kShortWrite, 2);
  // Both faults are set before the single save below: the first breaks it, the second stops it
  // from restoring the file.
  tp::InjectFault(tp::FaultKind::kWrite, 2);
  EXPECT_EQ(prj.SaveProject(project.file.path()), MapGis::kProjectNotSaved);
  // Clears whatever is still set, so that the load and the second save run without faults.
  tp::ClearFaults();
  EXPECT_TRUE(RefusedByLoadProject(project.file.path()));
  // prj still holds all three items after the failed save, so it can write the file anew without
  // loading it, which would be refused.
  ASSERT_EQ(prj.SaveProject(project.file.path()), 3);
  MapGis::MapGis_Prj reloaded;
  ASSERT_EQ(reloaded.LoadProject(project.file.path()), 3);
  wchar_t name[128] = {};
  // The last value given to SetItemInfo, 7, comes back as the result here, so the reloaded file
  // carries the change and not the sample's old item.
  EXPECT_EQ(reloaded.GetItemInfo(1, name, nullptr, nullptr), 7);
  EXPECT_EQ(std::wstring(name), L"mended");
}

}  // namespace
}  // namespace terralith::testing
