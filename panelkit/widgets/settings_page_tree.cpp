// The settings dialog's page tree (see settings_page_tree.h).
#include "settings_page_tree.h"

#include <cwctype>

namespace panelkit {

// Builds the page tree from an ordered list and then searches, walks and expands it, all through
// SettingsTreeView. Build must run first, as it fills the map that the lookup by window uses; the
// lookup by caption walks the tree itself.
bool SameCaption(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(static_cast<std::wint_t>(a[i])) != std::towlower(static_cast<std::wint_t>(b[i])))
      return false;
  }
  return true;
}

void SettingsPageTree::Build(const std::vector<PageLink>& pages) {
  items_.clear();
  for (const PageLink& link : pages) {
    // A parent must already be in the tree; one that is not puts the page at the top.
    const TreeItem parent =
        link.parentPage != nullptr ? FindItem(link.parentPage) : FindItem(link.parentCaption);
    const TreeItem item = view_.InsertLast(parent, link.data);
    // A page without a window object gets no entry, so others can nest under it only by caption.
    if (item != nullptr && link.page != nullptr) items_[link.page] = item;
  }
}

TreeItem SettingsPageTree::FindItem(const std::wstring& caption) const {
  // Without this, an empty caption could match a page that has no caption.
  if (caption.empty()) return view_.Root();
  for (TreeItem item = view_.FirstChild(view_.Root()); item != nullptr; item = Next(item)) {
    if (SameCaption(view_.Text(item), caption)) return item;
  }
  return view_.Root();
}

TreeItem SettingsPageTree::FindItem(const void* page) const {
  const auto found = items_.find(page);
  return found != items_.end() ? found->second : view_.Root();
}

TreeItem SettingsPageTree::Next(TreeItem item) const {
  if (item == nullptr) return nullptr;
  if (TreeItem child = view_.FirstChild(item)) return child;
  // Climbs from the item itself: with A holding B and C, followed by D, Next(C) finds no sibling
  // of C, moves to A and returns D.
  for (TreeItem at = item; at != nullptr; at = view_.Parent(at)) {
    if (TreeItem sibling = view_.NextSibling(at)) return sibling;
  }
  return nullptr;
}

void SettingsPageTree::ExpandAll() {
  for (TreeItem item = view_.FirstChild(view_.Root()); item != nullptr; item = view_.NextSibling(item))
    ExpandBranch(item);
}

void SettingsPageTree::ExpandBranch(TreeItem item) {
  if (TreeItem child = view_.FirstChild(item)) {
    view_.Expand(item);
    for (; child != nullptr; child = view_.NextSibling(child)) ExpandBranch(child);
  }
  view_.EnsureSelectionVisible();
}

}  // namespace panelkit
