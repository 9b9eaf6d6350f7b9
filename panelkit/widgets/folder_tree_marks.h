// The folder tree's three-state check marks and the selected paths, over an
// abstract tree: the marks of an item carried down to its loaded
// descendants and up to its ancestors, and the highest fully checked folders
// collected as paths. No window call, so that it also runs natively; the
// tree control answers the questions of FolderTree for its items.
//
// Marks are state image indices: 0 none (a placeholder child), 1 unchecked,
// 2 partly checked, 3 checked.
#pragma once

#include <string>
#include <vector>

namespace panelkit {

constexpr unsigned kNoMark = 0;
constexpr unsigned kUnchecked = 1;
constexpr unsigned kPartlyChecked = 2;
constexpr unsigned kChecked = 3;

class FolderMarkMemory;

// An item of the tree; nullptr is none.
using FolderItem = const void*;

// What the algorithms ask of the tree.
class FolderTree {
 public:
  virtual FolderItem FirstTopLevel() const = 0;
  virtual FolderItem Parent(FolderItem item) const = 0;
  virtual FolderItem FirstChild(FolderItem item) const = 0;
  virtual FolderItem NextSibling(FolderItem item) const = 0;
  virtual FolderItem PreviousSibling(FolderItem item) const = 0;
  virtual unsigned Mark(FolderItem item) const = 0;
  virtual void SetMark(FolderItem item, unsigned mark) = 0;
  virtual std::wstring Text(FolderItem item) const = 0;

 protected:
  ~FolderTree() = default;
};

// A click or Space on a mark: checked becomes unchecked, anything else
// (unchecked, partly checked) becomes checked.
unsigned ToggledMark(unsigned mark);

// Gives every descendant that has a mark the mark, in sibling order.
void TravelChild(FolderTree& tree, FolderItem item, unsigned mark);
// Carries the item's new mark up: while all marked siblings agree with it,
// the parent takes it too; at the first level where one disagrees, every
// ancestor above becomes partly checked.
void TravelSiblingAndParent(FolderTree& tree, FolderItem item, unsigned mark);
// Sets the mark and carries it down (when asked) and up.
void SetMarkAndPropagate(FolderTree& tree, FolderItem item, unsigned mark, bool propagateDown = true);

// The selected paths: every checked top-level item as its text and a
// backslash (C:\ for a drive), every highest checked item below a partly
// checked one as the full path without a trailing backslash. Unchecked items
// and whatever lies below a checked item add nothing. With a memory, a
// partly checked folder whose children a collapse took adds the paths
// remembered below it (folder_tree_memory.h).
std::vector<std::wstring> CalcuSelectPath(const FolderTree& tree, const FolderMarkMemory* memory = nullptr);
void CalcuSelectSubPath(const FolderTree& tree, FolderItem item, const std::wstring& path,
                        std::vector<std::wstring>& paths, const FolderMarkMemory* memory = nullptr);

// The texts from the top-level item down to the item, joined by backslashes,
// without a trailing one (C: for a drive, C:\Data\Maps below it).
std::wstring GetFullPath(const FolderTree& tree, FolderItem item);

}  // namespace panelkit
