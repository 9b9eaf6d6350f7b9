// The marks of the folders that a collapse took out of the folder tree, kept
// by full path: a folder expanded again shows the marks the user set below
// it, and while it is collapsed the selected paths still count them, so that
// the marks the user sees and the paths the host gets always agree. Plain
// bookkeeping over the abstract tree of folder_tree_marks.h.
//
//   collapse of item:  memory.Remember(tree, item), then its children go
//   expansion of item: its level is read afresh, then memory.Restore(tree, item)
//   a mark carried down from item: memory.ForgetBelow(GetFullPath(tree, item))
//   the paths:         CalcuSelectPath(tree, &memory)
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "folder_tree_marks.h"

namespace panelkit {

class FolderMarkMemory {
 public:
  // Before the children of item go: below a partly checked folder, the marks
  // of the loaded folders under it, down through the partly checked ones.
  // (Below a checked or unchecked folder every mark is the folder's own,
  // which an expansion gives back by itself.)
  void Remember(const FolderTree& tree, FolderItem item);
  // After the children of item were read afresh: each child that has a
  // remembered mark gets it back (and the memory lets it go); then a partly
  // checked item takes the mark its children agree on, if they do (none
  // marked: unchecked), so that a folder gone from the disk meanwhile leaves
  // no partly checked parent with nothing checked below.
  void Restore(FolderTree& tree, FolderItem item);
  // A mark set on the folder at path and carried down: what lay below it
  // has that mark now.
  void ForgetBelow(const std::wstring& path);
  void Clear() { marks_.clear(); }
  bool Empty() const { return marks_.empty(); }

  // The selected paths below the collapsed folder at path, as
  // CalcuSelectSubPath would find them were it loaded: every remembered
  // checked folder whose remembered parents up to path are partly checked.
  void AddSelectedBelow(const std::wstring& path, std::vector<std::wstring>& paths) const;

 private:
  void RememberBelow(const FolderTree& tree, FolderItem item, const std::wstring& path);

  // Full path and mark, each folder after its parent, siblings in tree order.
  using Entry = std::pair<std::wstring, unsigned>;
  std::vector<Entry> marks_;
};

}  // namespace panelkit
