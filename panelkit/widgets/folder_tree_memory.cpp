// The marks of collapsed folders, by path.
#include "folder_tree_memory.h"

#include <algorithm>

namespace panelkit {

namespace {

bool IsBelow(const std::wstring& path, const std::wstring& folder) {
  return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == L'\\';
}

bool IsChildOf(const std::wstring& path, const std::wstring& folder) {
  return IsBelow(path, folder) && path.find(L'\\', folder.size() + 1) == std::wstring::npos;
}

}  // namespace

void FolderMarkMemory::Remember(const FolderTree& tree, FolderItem item) {
  const std::wstring path = GetFullPath(tree, item);
  if (tree.Mark(item) != kPartlyChecked) {
    ForgetBelow(path);
    return;
  }
  RememberBelow(tree, item, path);
}

void FolderMarkMemory::RememberBelow(const FolderTree& tree, FolderItem item, const std::wstring& path) {
  for (FolderItem child = tree.FirstChild(item); child != nullptr; child = tree.NextSibling(child)) {
    const unsigned mark = tree.Mark(child);
    if (mark == kNoMark) continue;  // a placeholder
    const std::wstring childPath = path + L"\\" + tree.Text(child);
    marks_.emplace_back(childPath, mark);
    // Below a checked or unchecked folder every mark is its own.
    if (mark == kPartlyChecked) RememberBelow(tree, child, childPath);
  }
}

void FolderMarkMemory::Restore(FolderTree& tree, FolderItem item) {
  const std::wstring path = GetFullPath(tree, item);
  unsigned agreed = kNoMark;
  bool disagree = false;
  for (FolderItem child = tree.FirstChild(item); child != nullptr; child = tree.NextSibling(child)) {
    unsigned mark = tree.Mark(child);
    if (mark == kNoMark) continue;
    const std::wstring childPath = path + L"\\" + tree.Text(child);
    const auto remembered = [&](const Entry& m) { return m.first == childPath; };
    auto found = std::find_if(marks_.begin(), marks_.end(), remembered);
    if (found != marks_.end()) {
      mark = found->second;
      tree.SetMark(child, mark);
      marks_.erase(found);
    }
    if (agreed == kNoMark) agreed = mark;
    if (mark != agreed) disagree = true;
  }
  if (tree.Mark(item) != kPartlyChecked || disagree) return;
  SetMarkAndPropagate(tree, item, agreed == kNoMark ? kUnchecked : agreed, false);
}

void FolderMarkMemory::ForgetBelow(const std::wstring& path) {
  marks_.erase(
      std::remove_if(marks_.begin(), marks_.end(), [&](const Entry& m) { return IsBelow(m.first, path); }),
      marks_.end());
}

void FolderMarkMemory::AddSelectedBelow(const std::wstring& path, std::vector<std::wstring>& paths) const {
  for (const auto& m : marks_) {
    if (!IsChildOf(m.first, path)) continue;
    if (m.second == kChecked) {
      paths.push_back(m.first);
    } else if (m.second == kPartlyChecked) {
      AddSelectedBelow(m.first, paths);
    }
  }
}

}  // namespace panelkit
