// The folder tree's check marks and selected paths over the abstract tree.
#include "folder_tree_marks.h"

#include "folder_tree_memory.h"

namespace panelkit {

unsigned ToggledMark(unsigned mark) { return mark == kChecked ? kUnchecked : kChecked; }

void TravelChild(FolderTree& tree, FolderItem item, unsigned mark) {
  for (FolderItem child = tree.FirstChild(item); child != nullptr; child = tree.NextSibling(child)) {
    // A placeholder child keeps kNoMark; with a mark it would start to count in SiblingsAgree.
    if (tree.Mark(child) != kNoMark) tree.SetMark(child, mark);
    TravelChild(tree, child, mark);
  }
}

namespace {

// Whether every marked sibling of item (before and after it) has the mark.
bool SiblingsAgree(const FolderTree& tree, FolderItem item, unsigned mark) {
  for (FolderItem sibling = tree.NextSibling(item); sibling != nullptr; sibling = tree.NextSibling(sibling)) {
    const unsigned other = tree.Mark(sibling);
    // Compared by value, so a partly checked sibling disagrees with both kChecked and kUnchecked.
    if (other != kNoMark && other != mark) return false;
  }
  for (FolderItem sibling = tree.PreviousSibling(item); sibling != nullptr;
       sibling = tree.PreviousSibling(sibling)) {
    const unsigned other = tree.Mark(sibling);
    if (other != kNoMark && other != mark) return false;
  }
  return true;
}

}  // namespace

// Climbs one level at a time and looks only at siblings, since an ancestor's own mark sums up what
// lies below it. With Maps and Docs in Data on C:, checking Maps while Docs is checked also checks
// Data, and C: follows if Data's marked siblings are checked; with Docs unchecked, both Data and
// C: become partly checked.
void TravelSiblingAndParent(FolderTree& tree, FolderItem item, unsigned mark) {
  FolderItem current = item;
  for (FolderItem parent = tree.Parent(current); parent != nullptr; parent = tree.Parent(current)) {
    if (!SiblingsAgree(tree, current, mark)) {
      // A mixed level makes the levels above it mixed too, so no further siblings need comparing.
      for (FolderItem ancestor = parent; ancestor != nullptr; ancestor = tree.Parent(ancestor)) {
        if (tree.Mark(ancestor) != kNoMark) tree.SetMark(ancestor, kPartlyChecked);
      }
      return;
    }
    if (tree.Mark(parent) != kNoMark) tree.SetMark(parent, mark);
    current = parent;
  }
}

void SetMarkAndPropagate(FolderTree& tree, FolderItem item, unsigned mark, bool propagateDown) {
  tree.SetMark(item, mark);
  // Without this step the descendants keep their old marks, while the ancestors still follow the
  // item.
  if (propagateDown) TravelChild(tree, item, mark);
  TravelSiblingAndParent(tree, item, mark);
}

void CalcuSelectSubPath(const FolderTree& tree, FolderItem item, const std::wstring& path,
                        std::vector<std::wstring>& paths, const FolderMarkMemory* memory) {
  bool loaded = false;  // a marked child: the level is in the tree, not in the memory
  for (FolderItem child = tree.FirstChild(item); child != nullptr; child = tree.NextSibling(child)) {
    const unsigned mark = tree.Mark(child);
    if (mark != kNoMark) loaded = true;
    if (mark == kPartlyChecked) {
      CalcuSelectSubPath(tree, child, path + L"\\" + tree.Text(child), paths, memory);
    } else if (mark == kChecked) {
      paths.push_back(path + L"\\" + tree.Text(child));
    }
  }
  if (!loaded && memory != nullptr) memory->AddSelectedBelow(path, paths);
}

std::vector<std::wstring> CalcuSelectPath(const FolderTree& tree, const FolderMarkMemory* memory) {
  std::vector<std::wstring> paths;
  for (FolderItem item = tree.FirstTopLevel(); item != nullptr; item = tree.NextSibling(item)) {
    const unsigned mark = tree.Mark(item);
    if (mark == kPartlyChecked) {
      CalcuSelectSubPath(tree, item, tree.Text(item), paths, memory);
    } else if (mark == kChecked) {
      paths.push_back(tree.Text(item) + L"\\");
    }
  }
  return paths;
}

std::wstring GetFullPath(const FolderTree& tree, FolderItem item) {
  std::vector<FolderItem> chain;
  // Collected from the item upwards, so the loop below reads it backwards; a null item leaves the
  // chain and the result empty.
  for (FolderItem at = item; at != nullptr; at = tree.Parent(at)) chain.push_back(at);
  std::wstring path;
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) path += tree.Text(*at) + L"\\";
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

}  // namespace panelkit
