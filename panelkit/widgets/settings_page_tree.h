// The settings dialog's page bookkeeping, apart from its windows: the tree of
// registered pages (who is nested under whom), the pre-order walk over it,
// the lookups by caption and by page window, and the expansion of every
// branch.
//
// The logic works on a tree through SettingsTreeView, which the dialog
// implements over its tree control and the tests over a tree in memory. Pages
// and their windows are opaque here: a page is known by its data pointer (what
// the tree item carries) and by the identity of its window object.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace panelkit {

// A tree item handle as the tree gives them; nullptr is "no item".
using TreeItem = const void*;

class SettingsTreeView {
 public:
  // The invisible root that top-level items hang under.
  virtual TreeItem Root() const = 0;
  // Appends an item under parent carrying data, with its text asked for
  // later; nullptr when the tree refused it.
  virtual TreeItem InsertLast(TreeItem parent, const void* data) = 0;
  // The first child (of Root(): the first top-level item), nullptr without one.
  virtual TreeItem FirstChild(TreeItem item) const = 0;
  virtual TreeItem NextSibling(TreeItem item) const = 0;
  // nullptr for a top-level item.
  virtual TreeItem Parent(TreeItem item) const = 0;
  virtual std::wstring Text(TreeItem item) const = 0;
  virtual void Expand(TreeItem item) = 0;
  virtual void EnsureSelectionVisible() = 0;

 protected:
  ~SettingsTreeView() = default;
};

// One registered page as the tree needs it.
struct PageLink {
  const void* data = nullptr;        // what the page's tree item carries
  const void* page = nullptr;        // the page's window object; nullptr without one
  const void* parentPage = nullptr;  // the window object of the page to nest under, or nullptr
  std::wstring parentCaption;        // else the caption of the page to nest under, or empty
};

// Captions are matched without regard to letter case.
bool SameCaption(const std::wstring& a, const std::wstring& b);

class SettingsPageTree {
 public:
  explicit SettingsPageTree(SettingsTreeView& view) : view_(view) {}

  // Inserts the pages in order, each under the item of its parent page (by
  // window, else by caption) or at the top level when that is not in the tree
  // yet, and maps each page window to its item. Forgets an earlier build.
  void Build(const std::vector<PageLink>& pages);

  // The first item in pre-order whose text is the caption (any letter case);
  // Root() when there is none, the caption is empty or the tree is empty.
  TreeItem FindItem(const std::wstring& caption) const;
  // The item of a page window; Root() when the window has none.
  TreeItem FindItem(const void* page) const;
  // The pre-order successor: the first child, else the next sibling, else the
  // next sibling of the nearest ancestor that has one; nullptr at the end.
  TreeItem Next(TreeItem item) const;
  // Expands every item that has children, then scrolls the selection into view.
  void ExpandAll();
  // The same for one item and the items below it.
  void ExpandBranch(TreeItem item);

 private:

  SettingsTreeView& view_;
  std::unordered_map<const void*, TreeItem> items_;
};

}  // namespace panelkit
