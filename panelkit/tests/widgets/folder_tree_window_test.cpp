// CFolderTreeCtrl as a real window under Wine, over a folder tree that the
// test makes in the temporary folder: lazy listing with placeholders, marks
// set by clicks on the state icon and by Space, carried down and up, what
// the parent hears of them, what the screen shows of them, expansion and
// collapse (which keeps the marks), the selected paths, and the drives.
#include <afxcmn.h>
#include <afxwin.h>
#include <panelkit/folder_tree_ctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"

using namespace panelkit::testing;
using Strings = std::vector<std::wstring>;

namespace {

constexpr UINT kTreeId = 3001;

void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring child = path + L"\\" + name;
      SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        DeleteFileW(child.c_str());
      }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  RemoveDirectoryW(path.c_str());
}

// The folders of the tests, below a fresh folder in the temporary folder:
//   Alpha\One\Deep, Alpha\Two    nested folders
//   Beta\.secret                 a folder that holds only a hidden folder
//   Files\a.txt                  a folder that holds only a file
//   Shy\.shy.txt                 a folder that holds only a hidden file
//   Empty                        nothing at all
class FolderFixture {
 public:
  FolderFixture() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    m_root = std::wstring(temp) + L"pk_folder_tree_" + std::to_wstring(GetCurrentProcessId());
    RemoveTree(m_root);
    for (const wchar_t* folder : {L"", L"\\Alpha", L"\\Alpha\\One", L"\\Alpha\\One\\Deep", L"\\Alpha\\Two",
                                  L"\\Beta", L"\\Beta\\.secret", L"\\Files", L"\\Shy", L"\\Empty"}) {
      CreateDirectoryW((m_root + folder).c_str(), nullptr);
    }
    SetFileAttributesW((m_root + L"\\Beta\\.secret").c_str(), FILE_ATTRIBUTE_HIDDEN);
    WriteFile(L"\\Files\\a.txt", 0);
    WriteFile(L"\\Shy\\.shy.txt", FILE_ATTRIBUTE_HIDDEN);
  }
  ~FolderFixture() { RemoveTree(m_root); }
  FolderFixture(const FolderFixture&) = delete;
  FolderFixture& operator=(const FolderFixture&) = delete;

  const std::wstring& Root() const { return m_root; }

 private:
  void WriteFile(const wchar_t* name, DWORD attributes) {
    HANDLE file = CreateFileW((m_root + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, "x", 1, &written, nullptr);
    CloseHandle(file);
    if (attributes != 0) SetFileAttributesW((m_root + name).c_str(), attributes);
  }

  std::wstring m_root;
};

class FolderTreeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                  TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                              CRect(10, 10, 390, 290), &host(), kTreeId));
    // The host's images: 0 and 1 for folders, state images 1 to 3 for the marks.
    m_images.Create(16, 16, ILC_COLOR32, 2, 0);
    m_marks.Create(16, 16, ILC_COLOR32, 4, 0);
    HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    for (int i = 0; i < 2; ++i) m_images.Add(icon);
    for (int i = 0; i < 4; ++i) m_marks.Add(icon);
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    m_tree.SetImageList(&m_marks, TVSIL_STATE);
  }
  void TearDown() override {
    m_tree.DestroyWindow();
    WindowTest::TearDown();
  }

  HTREEITEM Root() { return m_tree.GetRootItem(); }
  // The child of parent with the text, or NULL.
  HTREEITEM Child(HTREEITEM parent, const wchar_t* text) {
    for (HTREEITEM item = m_tree.GetChildItem(parent); item != nullptr;
         item = m_tree.GetNextSiblingItem(item)) {
      if (m_tree.GetItemText(item) == text) return item;
    }
    return nullptr;
  }
  Strings ChildTexts(HTREEITEM parent) {
    Strings texts;
    for (HTREEITEM item = m_tree.GetChildItem(parent); item != nullptr;
         item = m_tree.GetNextSiblingItem(item)) {
      texts.push_back(m_tree.GetItemText(item).GetString());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  unsigned Mark(HTREEITEM item) { return m_tree.GetItemState(item, TVIS_STATEIMAGEMASK) >> 12; }
  // Whether the item has only the placeholder child: empty text, no mark.
  bool HasOnlyPlaceholder(HTREEITEM item) {
    HTREEITEM child = m_tree.GetChildItem(item);
    return child != nullptr && m_tree.GetNextSiblingItem(child) == nullptr &&
           m_tree.GetItemText(child).IsEmpty() && Mark(child) == 0;
  }
  // Expands or collapses as a user does, from the keyboard on the selected
  // item. (Selecting an item inside a collapsed folder would expand that
  // folder, which reads it afresh: expand from the top down.)
  void ExpandByUser(HTREEITEM item) {
    m_tree.SetFocus();
    m_tree.SelectItem(item);
    PressKey(VK_RIGHT, m_tree.GetSafeHwnd());
  }
  void CollapseByUser(HTREEITEM item) {
    m_tree.SetFocus();
    m_tree.SelectItem(item);
    PressKey(VK_LEFT, m_tree.GetSafeHwnd());
  }
  // The test's folders in the tree, the top-level folder expanded.
  HTREEITEM ShowFolders(BOOL showFiles = FALSE) {
    if (!m_tree.DisplayTree(m_folders.Root().c_str(), showFiles)) return nullptr;
    ExpandByUser(Root());
    return Root();
  }
  // A click whose release is queued before the press is handled: the tree
  // follows the mouse after a press until the release comes. (Posted, so
  // that two clicks in a row are never taken for a double-click.)
  void PressAndRelease(CPoint point) {
    const HWND tree = m_tree.GetSafeHwnd();
    CPoint screen = point;
    ::ClientToScreen(tree, &screen);
    ::SetCursorPos(screen.x, screen.y);
    ::PostMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ::PostMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    PumpMessages();
  }
  // Clicks the item's state icon, found by hit testing along its row.
  bool ClickMark(HTREEITEM item) {
    m_tree.EnsureVisible(item);
    CRect text;
    if (!m_tree.GetItemRect(item, text, TRUE)) return false;
    for (int x = 0; x < text.left; ++x) {
      UINT flags = 0;
      const CPoint point(x, text.CenterPoint().y);
      if (m_tree.HitTest(point, &flags) == item && (flags & TVHT_ONITEMSTATEICON)) {
        PressAndRelease(point);
        return true;
      }
    }
    return false;
  }
  Strings SelectedPaths() {
    Strings paths;
    CStringList* list = m_tree.GetSelectPath();
    if (list == nullptr) return paths;
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;)
      paths.push_back(list->GetNext(pos).GetString());
    return paths;
  }

  FolderFixture m_folders;
  CFolderTreeCtrl m_tree;
  CImageList m_images;
  CImageList m_marks;
};

}  // namespace

TEST_F(FolderTreeTest, FolderIsListedOneLevelWithPlaceholdersWhereThereIsMore) {
  ASSERT_TRUE(m_tree.DisplayTree((m_folders.Root() + L"\\").c_str(), FALSE));
  HTREEITEM root = Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(m_tree.GetNextSiblingItem(root), nullptr);
  EXPECT_EQ(std::wstring(m_tree.GetItemText(root).GetString()), m_folders.Root());
  EXPECT_EQ(Mark(root), 1u);
  int image = -1, selected = -1;
  m_tree.GetItemImage(root, image, selected);
  EXPECT_EQ(image, 0);
  EXPECT_EQ(selected, 1);
  // Folders only, each unchecked; files are never listed.
  EXPECT_EQ(ChildTexts(root), (Strings{L"Alpha", L"Beta", L"Empty", L"Files", L"Shy"}));
  for (HTREEITEM child = m_tree.GetChildItem(root); child != nullptr;
       child = m_tree.GetNextSiblingItem(child)) {
    EXPECT_EQ(Mark(child), 1u);
  }
  EXPECT_TRUE(HasOnlyPlaceholder(Child(root, L"Alpha")));
  EXPECT_TRUE(HasOnlyPlaceholder(Child(root, L"Beta")));  // a hidden folder counts
  EXPECT_EQ(m_tree.GetChildItem(Child(root, L"Files")), nullptr);
  EXPECT_EQ(m_tree.GetChildItem(Child(root, L"Shy")), nullptr);
  EXPECT_EQ(m_tree.GetChildItem(Child(root, L"Empty")), nullptr);
  EXPECT_EQ(m_tree.GetSelectPath(), nullptr);
}

TEST_F(FolderTreeTest, ShownFilesGiveAnExpandButtonThatShowsNoChildren) {
  ASSERT_NE(ShowFolders(TRUE), nullptr);
  HTREEITEM files = Child(Root(), L"Files");
  EXPECT_TRUE(HasOnlyPlaceholder(files));
  EXPECT_EQ(m_tree.GetChildItem(Child(Root(), L"Shy")), nullptr);  // a hidden file does not count
  ExpandByUser(files);
  EXPECT_EQ(m_tree.GetChildItem(files), nullptr);
}

TEST_F(FolderTreeTest, ExpandingReadsTheLevelAndCollapsingKeepsTheMarksSetBelow) {
  ASSERT_NE(ShowFolders(), nullptr);
  HTREEITEM alpha = Child(Root(), L"Alpha");
  ExpandByUser(alpha);
  EXPECT_TRUE(m_tree.GetItemState(alpha, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_EQ(ChildTexts(alpha), (Strings{L"One", L"Two"}));
  EXPECT_TRUE(HasOnlyPlaceholder(Child(alpha, L"One")));
  EXPECT_EQ(m_tree.GetChildItem(Child(alpha, L"Two")), nullptr);

  // A mark set below stays through the collapse: in the paths meanwhile, on
  // the folder when it is read again.
  ASSERT_TRUE(ClickMark(Child(alpha, L"Two")));
  EXPECT_EQ(Mark(alpha), 2u);
  const Strings two{m_folders.Root() + L"\\Alpha\\Two"};
  EXPECT_EQ(SelectedPaths(), two);
  CollapseByUser(alpha);
  EXPECT_TRUE(HasOnlyPlaceholder(alpha));
  EXPECT_EQ(Mark(alpha), 2u);
  EXPECT_EQ(Mark(Root()), 2u);
  EXPECT_EQ(SelectedPaths(), two) << "the user's selection is not gone with the collapse";
  ExpandByUser(alpha);
  EXPECT_EQ(Mark(Child(alpha, L"Two")), 3u);
  EXPECT_EQ(Mark(Child(alpha, L"One")), 1u);
  EXPECT_EQ(SelectedPaths(), two);

  // Collapsed twice over, the root too: still the same.
  CollapseByUser(alpha);
  CollapseByUser(Root());
  EXPECT_EQ(SelectedPaths(), two);
  ExpandByUser(Root());
  ExpandByUser(Child(Root(), L"Alpha"));
  EXPECT_EQ(Mark(Child(Child(Root(), L"Alpha"), L"Two")), 3u);
  EXPECT_EQ(SelectedPaths(), two);

  // A collapsed folder's mark set by the user replaces what was remembered below it.
  alpha = Child(Root(), L"Alpha");
  CollapseByUser(alpha);
  ASSERT_TRUE(ClickMark(alpha));
  EXPECT_EQ(Mark(alpha), 3u);
  ASSERT_TRUE(ClickMark(alpha));
  EXPECT_EQ(m_tree.GetSelectPath(), nullptr);
  ExpandByUser(alpha);
  EXPECT_EQ(Mark(Child(alpha, L"Two")), 1u);
}

TEST_F(FolderTreeTest, ClickOnAMarkCarriesItDownAndUp) {
  HTREEITEM root = ShowFolders();
  ASSERT_NE(root, nullptr);
  HTREEITEM alpha = Child(root, L"Alpha");
  ExpandByUser(alpha);
  HTREEITEM one = Child(alpha, L"One");
  ExpandByUser(one);
  HTREEITEM deep = Child(one, L"Deep");
  HTREEITEM two = Child(alpha, L"Two");
  m_tree.SelectItem(root);

  ASSERT_TRUE(ClickMark(one));
  EXPECT_EQ(Mark(one), 3u);
  EXPECT_EQ(Mark(deep), 3u);
  EXPECT_EQ(Mark(alpha), 2u);
  EXPECT_EQ(Mark(root), 2u);
  // The click on the mark is the control's: the selection stays where it was.
  EXPECT_EQ(m_tree.GetSelectedItem(), root);
  EXPECT_EQ(SelectedPaths(), (Strings{m_folders.Root() + L"\\Alpha\\One"}));

  // Its sibling checked too: Alpha follows; the root stays partly checked.
  ASSERT_TRUE(ClickMark(two));
  EXPECT_EQ(Mark(alpha), 3u);
  EXPECT_EQ(Mark(root), 2u);
  EXPECT_EQ(SelectedPaths(), (Strings{m_folders.Root() + L"\\Alpha"}));

  // Unchecking the deepest folder: every ancestor partly checked.
  ASSERT_TRUE(ClickMark(deep));
  EXPECT_EQ(Mark(deep), 1u);
  EXPECT_EQ(Mark(one), 1u);  // its only child
  EXPECT_EQ(Mark(alpha), 2u);
  EXPECT_EQ(SelectedPaths(), (Strings{m_folders.Root() + L"\\Alpha\\Two"}));

  // A partly checked folder clicked becomes checked with its whole subtree.
  ASSERT_TRUE(ClickMark(alpha));
  EXPECT_EQ(Mark(alpha), 3u);
  EXPECT_EQ(Mark(one), 3u);
  EXPECT_EQ(Mark(deep), 3u);
}

TEST_F(FolderTreeTest, CheckedRootYieldsItsPathWithABackslash) {
  ASSERT_NE(ShowFolders(), nullptr);
  ASSERT_TRUE(ClickMark(Root()));
  for (HTREEITEM child = m_tree.GetChildItem(Root()); child != nullptr;
       child = m_tree.GetNextSiblingItem(child)) {
    EXPECT_EQ(Mark(child), 3u);
  }
  EXPECT_EQ(Mark(m_tree.GetChildItem(Child(Root(), L"Alpha"))), 0u);  // the placeholder takes no mark
  EXPECT_EQ(SelectedPaths(), (Strings{m_folders.Root() + L"\\"}));
  ASSERT_TRUE(ClickMark(Root()));
  EXPECT_EQ(m_tree.GetSelectPath(), nullptr);
}

TEST_F(FolderTreeTest, ExpandingACheckedFolderShowsItsChildrenChecked) {
  ASSERT_NE(ShowFolders(), nullptr);
  HTREEITEM alpha = Child(Root(), L"Alpha");
  ASSERT_TRUE(ClickMark(alpha));
  ExpandByUser(alpha);
  EXPECT_EQ(Mark(Child(alpha, L"One")), 3u);
  EXPECT_EQ(Mark(Child(alpha, L"Two")), 3u);
  EXPECT_EQ(Mark(alpha), 3u);

  // Partly checked: the children read afresh take the marks they had.
  HTREEITEM one = Child(alpha, L"One");
  ExpandByUser(one);
  ASSERT_TRUE(ClickMark(Child(one, L"Deep")));  // unchecks Deep, One follows, Alpha partly
  EXPECT_EQ(Mark(alpha), 2u);
  CollapseByUser(alpha);
  ExpandByUser(alpha);
  EXPECT_EQ(Mark(Child(alpha, L"One")), 1u);
  EXPECT_EQ(Mark(Child(alpha, L"Two")), 3u);
}

TEST_F(FolderTreeTest, SpaceTogglesTheSelectedMark) {
  ASSERT_NE(ShowFolders(), nullptr);
  HTREEITEM beta = Child(Root(), L"Beta");
  m_tree.SetFocus();
  m_tree.SelectItem(beta);
  PressKey(VK_SPACE, m_tree.GetSafeHwnd());
  EXPECT_EQ(Mark(beta), 3u);
  EXPECT_EQ(Mark(Root()), 2u);
  PressKey(VK_SPACE, m_tree.GetSafeHwnd());
  EXPECT_EQ(Mark(beta), 1u);
  EXPECT_EQ(Mark(Root()), 1u);
}

TEST_F(FolderTreeTest, SetItemStateCarriesAStateImage) {
  ASSERT_NE(ShowFolders(), nullptr);
  HTREEITEM alpha = Child(Root(), L"Alpha");
  ExpandByUser(alpha);
  // Up only: the children keep their marks.
  EXPECT_TRUE(m_tree.SetItemState(alpha, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK, FALSE));
  EXPECT_EQ(Mark(Child(alpha, L"One")), 1u);
  EXPECT_EQ(Mark(Root()), 2u);
  // Down and up.
  EXPECT_TRUE(m_tree.SetItemState(alpha, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK));
  EXPECT_EQ(Mark(Root()), 1u);
  EXPECT_TRUE(m_tree.SetItemState(alpha, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK));
  EXPECT_EQ(Mark(Child(alpha, L"One")), 3u);
  // A state without an image moves no mark.
  EXPECT_TRUE(m_tree.SetItemState(alpha, TVIS_BOLD, TVIS_BOLD));
  EXPECT_EQ(Mark(Root()), 2u);
}

TEST_F(FolderTreeTest, WithoutAPathOnlyFixedDrivesAppear) {
  ASSERT_TRUE(m_tree.DisplayTree(nullptr, FALSE));
  Strings drives;
  for (HTREEITEM item = Root(); item != nullptr; item = m_tree.GetNextSiblingItem(item)) {
    const std::wstring text = m_tree.GetItemText(item).GetString();
    drives.push_back(text);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[1], L':');
    EXPECT_EQ(GetDriveTypeW((text + L"\\").c_str()), static_cast<UINT>(DRIVE_FIXED)) << text;
    EXPECT_EQ(Mark(item), 1u);
  }
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), L"C:");
  EXPECT_TRUE(HasOnlyPlaceholder(Root()));
  EXPECT_STREQ(m_tree.GetErrorText(), L"");
  ASSERT_TRUE(ClickMark(Root()));
  EXPECT_EQ(SelectedPaths(), (Strings{L"C:\\"}));
  // An empty path also shows the drives.
  ASSERT_TRUE(m_tree.DisplayTree(L"", FALSE));
  EXPECT_EQ(std::wstring(m_tree.GetItemText(Root()).GetString()), L"C:");
  EXPECT_EQ(m_tree.GetSelectPath(), nullptr);
}

// A parent with the ON_NOTIFY handlers a host writes for its folder tree,
// each clearing the result as wizard-written handlers do.
class ListeningHost : public HostWindow {
 public:
  std::vector<UINT> heard;  // the codes its handlers ran for
  std::vector<std::pair<HTREEITEM, UINT>> marks;

 protected:
  void OnClick(NMHDR* pNMHDR, LRESULT* pResult) { Heard(pNMHDR, pResult); }
  void OnExpanded(NMHDR* pNMHDR, LRESULT* pResult) { Heard(pNMHDR, pResult); }
  void OnMarkChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    const NMFOLDERTREEMARK* pMark = reinterpret_cast<NMFOLDERTREEMARK*>(pNMHDR);
    marks.emplace_back(pMark->hItem, pMark->nMark);
    Heard(pNMHDR, pResult);
  }
  DECLARE_MESSAGE_MAP()

 private:
  void Heard(NMHDR* pNMHDR, LRESULT* pResult) {
    heard.push_back(pNMHDR->code);
    *pResult = 0;
  }
};
BEGIN_MESSAGE_MAP(ListeningHost, HostWindow)
  ON_NOTIFY(NM_CLICK, kTreeId, &ListeningHost::OnClick)
  ON_NOTIFY(TVN_ITEMEXPANDED, kTreeId, &ListeningHost::OnExpanded)
  ON_NOTIFY(FOLDERTREE_MARKCHANGED, kTreeId, &ListeningHost::OnMarkChanged)
END_MESSAGE_MAP()

TEST_F(FolderTreeTest, TheParentHearsTheTreesNotificationsAndEveryMarkTheUserSets) {
  ListeningHost listener;
  m_tree.DestroyWindow();
  ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                            CRect(10, 10, 390, 290), &listener, kTreeId));
  m_tree.SetImageList(&m_marks, TVSIL_STATE);
  HTREEITEM root = ShowFolders();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(listener.heard, (std::vector<UINT>{TVN_ITEMEXPANDED}))
      << "the expansion, which the tree also took";
  EXPECT_EQ(ChildTexts(root), (Strings{L"Alpha", L"Beta", L"Empty", L"Files", L"Shy"}));

  // A click on a mark: the mark (after its propagation), then the click.
  listener.heard.clear();
  HTREEITEM beta = Child(root, L"Beta");
  m_tree.SelectItem(root);
  ASSERT_TRUE(ClickMark(beta));
  EXPECT_EQ(listener.heard, (std::vector<UINT>{FOLDERTREE_MARKCHANGED, NM_CLICK}));
  EXPECT_EQ(listener.marks, (std::vector<std::pair<HTREEITEM, UINT>>{{beta, 3u}}));
  EXPECT_EQ(Mark(root), 2u);
  EXPECT_EQ(m_tree.GetSelectedItem(), root)
      << "the mark's click moves no selection, whatever the parent answers";

  // Space on the selected folder.
  listener.heard.clear();
  m_tree.SetFocus();
  m_tree.SelectItem(beta);
  PressKey(VK_SPACE, m_tree.GetSafeHwnd());
  EXPECT_EQ(listener.heard, (std::vector<UINT>{FOLDERTREE_MARKCHANGED}));
  EXPECT_EQ(listener.marks.back(), (std::pair<HTREEITEM, UINT>{beta, 1u}));
  // Marks set by the program are not the user's: nothing is sent.
  listener.heard.clear();
  m_tree.SetItemState(beta, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK);
  EXPECT_TRUE(listener.heard.empty());
  m_tree.DestroyWindow();
}

// What the screen shows after clicks on marks is what a full repaint draws:
// every change the clicks made was repainted.
TEST_F(FolderTreeTest, ClicksOnTheMarksOfSiblingsRepaintWhatTheyChange) {
  // Marks that tell the states apart: 1 white, 2 grey, 3 black.
  m_marks.DeleteImageList();
  m_marks.Create(16, 16, ILC_COLOR24, 4, 0);
  for (COLORREF colour : {RGB(255, 0, 255), RGB(255, 255, 255), RGB(128, 128, 128), RGB(0, 0, 0)}) {
    CBitmap bitmap;
    CClientDC screen(nullptr);
    bitmap.CreateCompatibleBitmap(&screen, 16, 16);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 16, 16, colour);
    dc.SelectObject(old);
    m_marks.Add(&bitmap, static_cast<CBitmap*>(nullptr));
  }
  m_tree.SetImageList(&m_marks, TVSIL_STATE);
  HTREEITEM root = ShowFolders();
  ASSERT_NE(root, nullptr);
  m_tree.SelectItem(root);
  PumpMessages();
  for (const wchar_t* sibling : {L"Alpha", L"Beta", L"Empty", L"Alpha"}) {
    SCOPED_TRACE(sibling);
    ASSERT_TRUE(ClickMark(Child(root, sibling)));
    PumpMessages();
    const WindowImage shown = WindowImage::OfClient(m_tree);
    m_tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const WindowImage repainted = WindowImage::OfClient(m_tree);
    int differing = 0;
    for (int y = 0; y < repainted.Height(); ++y)
      for (int x = 0; x < repainted.Width(); ++x) differing += shown.Pixel(x, y) != repainted.Pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels the clicks changed without repainting them";
  }
}

// As a dialog's tree becomes the folder tree (DDX_Control): the notifications
// it sends its dialog still reach the control.
TEST_F(FolderTreeTest, ADialogsTreeBecomesTheFolderTree) {
  HWND window = CreateWindowExW(
      0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, 10, 10, 200, 200,
      host().m_hWnd, reinterpret_cast<HMENU>(UINT_PTR{kTreeId + 1}), nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  m_tree.DestroyWindow();
  ASSERT_TRUE(m_tree.SubclassDlgItem(kTreeId + 1, &host()));
  m_tree.SetImageList(&m_marks, TVSIL_STATE);
  HTREEITEM root = ShowFolders();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ChildTexts(root), (Strings{L"Alpha", L"Beta", L"Empty", L"Files", L"Shy"}));
  ASSERT_TRUE(ClickMark(Child(root, L"Alpha")));
  EXPECT_EQ(SelectedPaths(), (Strings{m_folders.Root() + L"\\Alpha"}));
}
