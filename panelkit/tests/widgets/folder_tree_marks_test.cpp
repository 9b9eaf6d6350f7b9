// The folder tree's marks and selected paths over a small tree in memory:
// marks carried down and up, partial marks, placeholders, the collected
// paths, and the marks a collapse takes, remembered by path and given back.
#include "folder_tree_marks.h"
#include "folder_tree_memory.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

using namespace panelkit;
using Paths = std::vector<std::wstring>;

namespace {

// A tree built from paths, every folder unchecked; Placeholder() adds an
// empty child without a mark, as a folder that was not read yet has.
class MemoryTree : public FolderTree {
 public:
  struct Node {
    std::wstring text;
    unsigned mark = kUnchecked;
    Node* parent = nullptr;
    std::vector<Node*> children;
  };

  // Adds the folder (its parents first when missing): L"C:" or L"C:\\Data\\Maps".
  Node* Add(const std::wstring& path) {
    auto found = byPath_.find(path);
    if (found != byPath_.end()) return found->second;
    const std::size_t cut = path.rfind(L'\\');
    Node* parent = cut == std::wstring::npos ? nullptr : Add(path.substr(0, cut));
    Node* node = NewFolder(parent, cut == std::wstring::npos ? path : path.substr(cut + 1));
    byPath_[path] = node;
    return node;
  }
  Node* Placeholder(const std::wstring& path) {
    Node* node = NewFolder(Add(path), L"");
    node->mark = kNoMark;
    return node;
  }
  // An unchecked folder under parent (at the top level for nullptr).
  Node* NewFolder(Node* parent, const std::wstring& text) {
    nodes_.push_back(Node{text, kUnchecked, parent, {}});
    Node* added = &nodes_.back();
    (parent != nullptr ? parent->children : roots_).push_back(added);
    return added;
  }
  Node* operator[](const std::wstring& path) { return Add(path); }

  // A collapse: the folder's children leave the tree, a placeholder takes their place.
  void Collapse(const std::wstring& path) {
    Node* folder = Add(path);
    for (Node* child : folder->children) Unlink(child, path + L"\\" + child->text);
    folder->children.clear();
    Placeholder(path);
  }
  // An expansion: the folders found on disk come in unchecked, in this order.
  void List(const std::wstring& path, const std::vector<std::wstring>& names) {
    Node* folder = Add(path);
    for (Node* child : folder->children) Unlink(child, path + L"\\" + child->text);
    folder->children.clear();
    for (const std::wstring& name : names) Add(path + L"\\" + name);
  }
  unsigned MarkOf(const std::wstring& path) { return Add(path)->mark; }
  // The marks of the paths, in order, as digits: "3312".
  std::string Marks(const std::vector<std::wstring>& paths) {
    std::string marks;
    for (const std::wstring& path : paths) marks += static_cast<char>('0' + MarkOf(path));
    return marks;
  }

  FolderItem FirstTopLevel() const override { return roots_.empty() ? nullptr : roots_.front(); }
  FolderItem Parent(FolderItem item) const override { return node(item)->parent; }
  FolderItem FirstChild(FolderItem item) const override {
    const Node* n = node(item);
    return n->children.empty() ? nullptr : n->children.front();
  }
  FolderItem NextSibling(FolderItem item) const override { return Sibling(item, +1); }
  FolderItem PreviousSibling(FolderItem item) const override { return Sibling(item, -1); }
  unsigned Mark(FolderItem item) const override { return node(item)->mark; }
  void SetMark(FolderItem item, unsigned mark) override { const_cast<Node*>(node(item))->mark = mark; }
  std::wstring Text(FolderItem item) const override { return node(item)->text; }

 private:
  static const Node* node(FolderItem item) { return static_cast<const Node*>(item); }
  void Unlink(Node* node, const std::wstring& path) {
    byPath_.erase(path);
    for (Node* child : node->children) Unlink(child, path + L"\\" + child->text);
  }
  FolderItem Sibling(FolderItem item, int step) const {
    const Node* n = node(item);
    const std::vector<Node*>& level = n->parent != nullptr ? n->parent->children : roots_;
    for (std::size_t i = 0; i < level.size(); ++i) {
      if (level[i] != n) continue;
      const long next = static_cast<long>(i) + step;
      return next < 0 || next >= static_cast<long>(level.size()) ? nullptr
                                                                 : level[static_cast<std::size_t>(next)];
    }
    return nullptr;
  }

  std::deque<Node> nodes_;
  std::vector<Node*> roots_;
  std::map<std::wstring, Node*> byPath_;
};

// C: with Data (Maps, Roads (Old)) and Temp; D: with Work.
class FolderMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* path : {L"C:\\Data\\Maps", L"C:\\Data\\Roads\\Old", L"C:\\Temp", L"D:\\Work"})
      tree.Add(path);
  }
  void Toggle(const std::wstring& path) {
    SetMarkAndPropagate(tree, tree[path], ToggledMark(tree.MarkOf(path)));
  }

  MemoryTree tree;
  const std::vector<std::wstring> all = {
      L"C:",       L"C:\\Data", L"C:\\Data\\Maps", L"C:\\Data\\Roads", L"C:\\Data\\Roads\\Old",
      L"C:\\Temp", L"D:",       L"D:\\Work"};
};

}  // namespace

TEST(FolderMarkToggle, CheckedBecomesUncheckedAndEverythingElseChecked) {
  EXPECT_EQ(ToggledMark(kChecked), kUnchecked);
  EXPECT_EQ(ToggledMark(kUnchecked), kChecked);
  EXPECT_EQ(ToggledMark(kPartlyChecked), kChecked);
}

TEST_F(FolderMarks, CheckingCarriesTheMarkDownAndPartlyUp) {
  Toggle(L"C:\\Data");
  //                      C: Data Maps Roads Old Temp D: Work
  EXPECT_EQ(tree.Marks(all), "23333111");
  EXPECT_EQ(CalcuSelectPath(tree), (Paths{L"C:\\Data"}));
}

TEST_F(FolderMarks, ParentTakesTheMarkWhenAllSiblingsAgree) {
  Toggle(L"C:\\Data\\Maps");
  EXPECT_EQ(tree.Marks(all), "22311111");
  Toggle(L"C:\\Data\\Roads");  // Data's children now all checked, C: still has Temp unchecked
  EXPECT_EQ(tree.Marks(all), "23333111");
  Toggle(L"C:\\Temp");  // everything on C: checked: C: itself
  EXPECT_EQ(tree.Marks(all), "33333311");
  EXPECT_EQ(CalcuSelectPath(tree), (Paths{L"C:\\"}));
  // Unchecking one leaf makes every ancestor partly checked again.
  Toggle(L"C:\\Data\\Roads\\Old");
  EXPECT_EQ(tree.Marks(all), "22311311");  // Roads follows its only child
  EXPECT_EQ(CalcuSelectPath(tree), (Paths{L"C:\\Data\\Maps", L"C:\\Temp"}));
  // And checking it again restores the whole drive.
  Toggle(L"C:\\Data\\Roads\\Old");
  EXPECT_EQ(tree.Marks(all), "33333311");
}

TEST_F(FolderMarks, PartlyCheckedFolderBecomesCheckedWithItsWholeSubtree) {
  Toggle(L"C:\\Data\\Roads\\Old");
  EXPECT_EQ(tree.MarkOf(L"C:\\Data"), kPartlyChecked);
  Toggle(L"C:\\Data");
  EXPECT_EQ(tree.Marks(all), "23333111");
  Toggle(L"C:\\Data");
  EXPECT_EQ(tree.Marks(all), "11111111");
  EXPECT_TRUE(CalcuSelectPath(tree).empty());
}

TEST_F(FolderMarks, PlaceholdersNeitherTakeNorBlockAMark) {
  MemoryTree::Node* placeholder = tree.Placeholder(L"C:\\Temp");
  tree.Placeholder(L"D:\\Work");
  Toggle(L"C:");
  EXPECT_EQ(placeholder->mark, kNoMark);
  EXPECT_EQ(tree.Marks(all), "33333311");
  // Work, with a placeholder below it, is D:'s only child: D: follows it.
  Toggle(L"D:\\Work");
  EXPECT_EQ(tree.MarkOf(L"D:"), kChecked);
  EXPECT_EQ(CalcuSelectPath(tree), (Paths{L"C:\\", L"D:\\"}));
}

TEST_F(FolderMarks, TopLevelItemsDoNotInfluenceEachOther) {
  Toggle(L"D:");
  EXPECT_EQ(tree.Marks(all), "11111133");
  EXPECT_EQ(CalcuSelectPath(tree), (Paths{L"D:\\"}));
}

TEST_F(FolderMarks, ItemsWithoutAMarkStayOutOfTheWalkUp) {
  // A parent without a mark is passed, not marked, and the walk goes on above it.
  tree[L"C:\\Data"]->mark = kNoMark;
  Toggle(L"C:\\Data\\Maps");
  EXPECT_EQ(tree.MarkOf(L"C:\\Data"), kNoMark);
  EXPECT_EQ(tree.MarkOf(L"C:"), kPartlyChecked);
}

TEST(FolderPaths, SelectedPathsOfAFolderRootAndFullPaths) {
  MemoryTree tree;
  // One top-level item for a folder: its whole path as text.
  MemoryTree::Node* root = tree.NewFolder(nullptr, L"D:\\Data");
  MemoryTree::Node* maps = tree.NewFolder(root, L"Maps");
  MemoryTree::Node* roads = tree.NewFolder(root, L"Roads");
  EXPECT_EQ(GetFullPath(tree, maps), L"D:\\Data\\Maps");
  EXPECT_EQ(GetFullPath(tree, root), L"D:\\Data");
  SetMarkAndPropagate(tree, maps, kChecked);
  EXPECT_EQ(CalcuSelectPath(tree), (Paths{L"D:\\Data\\Maps"}));
  SetMarkAndPropagate(tree, roads, kChecked);
  EXPECT_EQ(CalcuSelectPath(tree), (Paths{L"D:\\Data\\"}));
}

TEST(FolderPaths, FullPathOfADriveHasNoBackslash) {
  MemoryTree tree;
  EXPECT_EQ(GetFullPath(tree, tree[L"C:"]), L"C:");
  EXPECT_EQ(GetFullPath(tree, tree[L"C:\\Data\\Maps"]), L"C:\\Data\\Maps");
}

// A collapse and a second expansion as the control runs them.
class FolderMemory : public FolderMarks {
 protected:
  void CollapseFolder(const std::wstring& path) {
    memory.Remember(tree, tree[path]);
    tree.Collapse(path);
  }
  void ExpandFolder(const std::wstring& path, const std::vector<std::wstring>& names) {
    tree.List(path, names);
    memory.Restore(tree, tree[path]);
  }
  Paths Selected() { return CalcuSelectPath(tree, &memory); }

  FolderMarkMemory memory;
};

TEST_F(FolderMemory, ACollapseKeepsTheMarksBelowForThePathsAndTheNextExpansion) {
  Toggle(L"C:\\Data\\Maps");
  CollapseFolder(L"C:\\Data");
  EXPECT_EQ(tree.MarkOf(L"C:\\Data"), kPartlyChecked);
  EXPECT_EQ(Selected(), (Paths{L"C:\\Data\\Maps"}));
  EXPECT_EQ(CalcuSelectPath(tree), Paths{}) << "what the tree alone still shows";
  ExpandFolder(L"C:\\Data", {L"Maps", L"Roads"});
  EXPECT_EQ(tree.Marks({L"C:", L"C:\\Data", L"C:\\Data\\Maps", L"C:\\Data\\Roads"}), "2231");
  EXPECT_EQ(Selected(), (Paths{L"C:\\Data\\Maps"}));
  EXPECT_TRUE(memory.Empty()) << "what is in the tree again is not kept twice";
}

TEST_F(FolderMemory, NestedCollapsesComeBackLevelByLevel) {
  tree.Add(L"C:\\Data\\Roads\\New");
  Toggle(L"C:\\Data\\Roads\\Old");
  Toggle(L"C:\\Temp");
  CollapseFolder(L"C:\\Data\\Roads");
  CollapseFolder(L"C:\\Data");
  CollapseFolder(L"C:");
  EXPECT_EQ(Selected(), (Paths{L"C:\\Data\\Roads\\Old", L"C:\\Temp"}));
  ExpandFolder(L"C:", {L"Data", L"Temp"});
  EXPECT_EQ(tree.Marks({L"C:", L"C:\\Data", L"C:\\Temp"}), "223");
  ExpandFolder(L"C:\\Data", {L"Maps", L"Roads"});
  EXPECT_EQ(tree.Marks({L"C:\\Data\\Maps", L"C:\\Data\\Roads"}), "12");
  EXPECT_EQ(Selected(), (Paths{L"C:\\Data\\Roads\\Old", L"C:\\Temp"}));
  ExpandFolder(L"C:\\Data\\Roads", {L"Old", L"New"});
  EXPECT_EQ(tree.Marks({L"C:\\Data\\Roads\\Old", L"C:\\Data\\Roads\\New"}), "31");
  EXPECT_TRUE(memory.Empty());
}

TEST_F(FolderMemory, BelowACheckedOrUncheckedFolderNothingIsKept) {
  Toggle(L"C:\\Data");
  CollapseFolder(L"C:\\Data");
  EXPECT_TRUE(memory.Empty());
  EXPECT_EQ(Selected(), (Paths{L"C:\\Data"}));
}

TEST_F(FolderMemory, AMarkSetOnACollapsedFolderReplacesWhatWasKeptBelowIt) {
  Toggle(L"C:\\Data\\Maps");
  CollapseFolder(L"C:\\Data");
  SetMarkAndPropagate(tree, tree[L"C:\\Data"], kUnchecked);
  memory.ForgetBelow(L"C:\\Data");
  EXPECT_TRUE(Selected().empty());
  ExpandFolder(L"C:\\Data", {L"Maps", L"Roads"});
  EXPECT_EQ(tree.Marks({L"C:", L"C:\\Data", L"C:\\Data\\Maps"}), "111");
}

TEST_F(FolderMemory, FoldersGoneFromTheDiskLeaveNoPartlyCheckedParentBehind) {
  Toggle(L"C:\\Data\\Maps");
  CollapseFolder(L"C:\\Data");
  ExpandFolder(L"C:\\Data", {L"Roads"});  // Maps was removed meanwhile
  EXPECT_EQ(tree.Marks({L"C:", L"C:\\Data", L"C:\\Data\\Roads"}), "111");
  EXPECT_TRUE(Selected().empty());

  // A new folder beside a remembered one comes in unchecked; the parent stays partly checked.
  tree.List(L"C:\\Data", {L"Maps", L"Roads"});
  Toggle(L"C:\\Data\\Roads");
  CollapseFolder(L"C:\\Data");
  ExpandFolder(L"C:\\Data", {L"Roads", L"New"});
  EXPECT_EQ(tree.Marks({L"C:\\Data", L"C:\\Data\\Roads", L"C:\\Data\\New"}), "231");
  // An emptied folder: nothing checked below, so not partly checked either.
  CollapseFolder(L"C:\\Data");
  ExpandFolder(L"C:\\Data", {});
  EXPECT_EQ(tree.MarkOf(L"C:\\Data"), kUnchecked);
}
