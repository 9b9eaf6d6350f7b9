// The settings dialog's page tree over a tree in memory: where each page is
// nested (by parent window, by parent caption in any letter case, at the top
// when the parent is unknown), the pre-order walk, the lookups and the
// expansion of every branch.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings_page_tree.h"

namespace panelkit {
namespace {

// A tree in memory that answers as a tree control does; item texts are the
// captions that the item data point at.
class MemoryTree : public SettingsTreeView {
 public:
  struct Node {
    const void* data = nullptr;
    Node* parent = nullptr;
    std::vector<Node*> children;
    bool expanded = false;
  };

  TreeItem Root() const override { return &root_; }
  TreeItem InsertLast(TreeItem parent, const void* data) override {
    if (refuseInsertions) return nullptr;
    nodes_.push_back(std::make_unique<Node>());
    Node* node = nodes_.back().get();
    node->data = data;
    Node* above = NodeOf(parent);
    node->parent = above == &root_ ? nullptr : above;
    above->children.push_back(node);
    return node;
  }
  TreeItem FirstChild(TreeItem item) const override {
    const Node* node = NodeOf(item);
    return node->children.empty() ? nullptr : node->children.front();
  }
  TreeItem NextSibling(TreeItem item) const override {
    const Node* node = NodeOf(item);
    const std::vector<Node*>& row = node->parent != nullptr ? node->parent->children : root_.children;
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
      if (row[i] == node) return row[i + 1];
    }
    return nullptr;
  }
  TreeItem Parent(TreeItem item) const override { return NodeOf(item)->parent; }
  std::wstring Text(TreeItem item) const override {
    return *static_cast<const std::wstring*>(NodeOf(item)->data);
  }
  void Expand(TreeItem item) override { NodeOf(item)->expanded = true; }
  void EnsureSelectionVisible() override { ++ensureVisibleCalls; }

  // The tree as text: "caption(child child)" for each top-level item.
  std::wstring Outline() const { return Outline(root_.children); }
  const Node* NodeAt(TreeItem item) const { return static_cast<const Node*>(item); }

  bool refuseInsertions = false;
  int ensureVisibleCalls = 0;

 private:
  static Node* NodeOf(TreeItem item) { return const_cast<Node*>(static_cast<const Node*>(item)); }
  std::wstring Outline(const std::vector<Node*>& row) const {
    std::wstring text;
    for (const Node* node : row) {
      if (!text.empty()) text += L' ';
      text += *static_cast<const std::wstring*>(node->data);
      if (!node->children.empty()) text += L"(" + Outline(node->children) + L")";
    }
    return text;
  }

  mutable Node root_;
  std::vector<std::unique_ptr<Node>> nodes_;
};

// Registered pages: a caption each, and a window object standing for the page.
class PageTreeTest : public ::testing::Test {
 protected:
  // A page with a window, nested under parentPage (a caption of an earlier page) or by parentCaption.
  void Add(const std::wstring& caption, const std::wstring& parentPage = L"",
           const std::wstring& parentCaption = L"", bool withWindow = true) {
    captions_.push_back(std::make_unique<std::wstring>(caption));
    windows_.push_back(std::make_unique<int>(0));
    PageLink link;
    link.data = captions_.back().get();
    link.page = withWindow ? windows_.back().get() : nullptr;
    link.parentPage = parentPage.empty() ? nullptr : Window(parentPage);
    link.parentCaption = parentCaption;
    links_.push_back(link);
  }
  const void* Window(const std::wstring& caption) const {
    for (std::size_t i = 0; i < captions_.size(); ++i) {
      if (*captions_[i] == caption) return windows_[i].get();
    }
    return nullptr;
  }
  std::wstring TextOf(TreeItem item) const { return item == tree_.Root() ? L"<root>" : tree_.Text(item); }

  MemoryTree tree_;
  SettingsPageTree pages_{tree_};
  std::vector<PageLink> links_;
  std::vector<std::unique_ptr<std::wstring>> captions_;
  std::vector<std::unique_ptr<int>> windows_;
};

TEST_F(PageTreeTest, ParentByWindowOrByCaptionInAnyLetterCase) {
  Add(L"General");
  Add(L"Colours", L"General");
  Add(L"Fonts", L"", L"gENERAL");
  Add(L"Advanced");
  Add(L"Network", L"", L"ADVANCED");
  Add(L"Proxy", L"Network");
  pages_.Build(links_);
  EXPECT_EQ(tree_.Outline(), L"General(Colours Fonts) Advanced(Network(Proxy))");
}

TEST_F(PageTreeTest, UnknownOrLaterParentsPutThePageAtTheTop) {
  Add(L"A");
  Add(L"B", L"", L"No such page");
  // A parent registered after its child is not in the tree yet when the child goes in.
  Add(L"C", L"", L"D");
  Add(L"D");
  // A parent window that never got an item: a page registered without a window.
  Add(L"E", L"", L"", /*withWindow=*/false);
  links_.push_back({nullptr, nullptr, windows_.back().get(), L""});
  captions_.push_back(std::make_unique<std::wstring>(L"F"));
  links_.back().data = captions_.back().get();
  pages_.Build(links_);
  EXPECT_EQ(tree_.Outline(), L"A B C D E F");
}

TEST_F(PageTreeTest, PreOrderSuccessorWalksChildrenThenSiblingsThenAncestorsSiblings) {
  Add(L"A");
  Add(L"A1", L"A");
  Add(L"A1a", L"A1");
  Add(L"A1b", L"A1");
  Add(L"A2", L"A");
  Add(L"B");
  Add(L"B1", L"B");
  pages_.Build(links_);
  std::vector<std::wstring> order;
  for (TreeItem item = tree_.FirstChild(tree_.Root()); item != nullptr; item = pages_.Next(item))
    order.push_back(tree_.Text(item));
  EXPECT_EQ(order, (std::vector<std::wstring>{L"A", L"A1", L"A1a", L"A1b", L"A2", L"B", L"B1"}));
  EXPECT_EQ(pages_.Next(nullptr), nullptr);
}

TEST_F(PageTreeTest, FindsItemsByCaptionAndByWindow) {
  Add(L"A");
  Add(L"B", L"A");
  Add(L"b");  // the same caption in other letters: the first in pre-order wins
  pages_.Build(links_);
  const TreeItem a = tree_.FirstChild(tree_.Root());
  const TreeItem nestedB = tree_.FirstChild(a);
  EXPECT_EQ(pages_.FindItem(std::wstring(L"B")), nestedB);
  EXPECT_EQ(pages_.FindItem(std::wstring(L"a")), a);
  EXPECT_EQ(TextOf(pages_.FindItem(std::wstring(L"missing"))), L"<root>");
  EXPECT_EQ(TextOf(pages_.FindItem(std::wstring(L""))), L"<root>");
  EXPECT_EQ(pages_.FindItem(Window(L"B")), nestedB);
  EXPECT_EQ(TextOf(pages_.FindItem(Window(L"b"))), L"b");
  int stranger = 0;
  EXPECT_EQ(TextOf(pages_.FindItem(static_cast<const void*>(&stranger))), L"<root>");
}

TEST_F(PageTreeTest, EmptyTreeFindsOnlyTheRoot) {
  pages_.Build(links_);
  EXPECT_EQ(TextOf(pages_.FindItem(std::wstring(L"A"))), L"<root>");
  pages_.ExpandAll();
  EXPECT_EQ(tree_.ensureVisibleCalls, 0);
}

TEST_F(PageTreeTest, RefusedInsertionsMapNoWindow) {
  Add(L"A");
  tree_.refuseInsertions = true;
  pages_.Build(links_);
  EXPECT_EQ(TextOf(pages_.FindItem(Window(L"A"))), L"<root>");
}

TEST_F(PageTreeTest, RebuildForgetsTheItemsOfTheEarlierTree) {
  Add(L"A");
  pages_.Build(links_);
  tree_.refuseInsertions = true;
  pages_.Build(links_);
  EXPECT_EQ(TextOf(pages_.FindItem(Window(L"A"))), L"<root>");
}

TEST_F(PageTreeTest, ExpandsEveryItemWithChildrenAndOnlyThose) {
  Add(L"A");
  Add(L"A1", L"A");
  Add(L"A1a", L"A1");
  Add(L"A2", L"A");
  Add(L"B");
  pages_.Build(links_);
  pages_.ExpandAll();
  const auto expanded = [&](const std::wstring& caption) {
    return tree_.NodeAt(pages_.FindItem(Window(caption)))->expanded;
  };
  EXPECT_TRUE(expanded(L"A"));
  EXPECT_TRUE(expanded(L"A1"));
  EXPECT_FALSE(expanded(L"A1a"));
  EXPECT_FALSE(expanded(L"A2"));
  EXPECT_FALSE(expanded(L"B"));
  EXPECT_GT(tree_.ensureVisibleCalls, 0);
}

}  // namespace
}  // namespace panelkit
