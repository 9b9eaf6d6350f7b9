// CFolderTreeCtrl: the tree-view and file-system calls around the plain
// mark propagation and path collection (folder_tree_marks.h) and the path
// arithmetic (folder_tree_paths.h).
#include <panelkit/folder_tree_ctrl.h>

#include <string>
#include <vector>

#include "folder_tree_marks.h"
#include "folder_tree_memory.h"
#include "folder_tree_paths.h"

namespace {

std::wstring ToStd(const CString& text) { return std::wstring(text.GetString(), text.GetLength()); }

// FolderItem is an opaque const pointer holding the tree item's handle; the const is cast away
// only to hand that handle back to the control.
HTREEITEM ItemOf(panelkit::FolderItem item) { return static_cast<HTREEITEM>(const_cast<void*>(item)); }

}  // namespace

// The tree control as the abstract tree of the mark algorithms: items are
// tree items, marks their state images.
class CFolderTreeCtrl::Marks : public panelkit::FolderTree {
 public:
  explicit Marks(CFolderTreeCtrl& tree) : m_tree(tree) {}

  panelkit::FolderItem FirstTopLevel() const override { return m_tree.GetRootItem(); }
  panelkit::FolderItem Parent(panelkit::FolderItem item) const override {
    return m_tree.GetParentItem(ItemOf(item));
  }
  panelkit::FolderItem FirstChild(panelkit::FolderItem item) const override {
    return m_tree.GetChildItem(ItemOf(item));
  }
  panelkit::FolderItem NextSibling(panelkit::FolderItem item) const override {
    return m_tree.GetNextSiblingItem(ItemOf(item));
  }
  panelkit::FolderItem PreviousSibling(panelkit::FolderItem item) const override {
    return m_tree.GetPrevSiblingItem(ItemOf(item));
  }
  // The state image index sits in bits 12 to 15 of the item state, so a state of 0x2000 reads as
  // mark 2 and an item without a state image as 0.
  unsigned Mark(panelkit::FolderItem item) const override {
    return m_tree.GetItemState(ItemOf(item), TVIS_STATEIMAGEMASK) >> 12;
  }
  void SetMark(panelkit::FolderItem item, unsigned mark) override {
    // The base class call is deliberate: CFolderTreeCtrl::SetItemState passes marks on to other
    // items through this very method and would re-enter the propagation.
    m_tree.CTreeCtrl::SetItemState(ItemOf(item), INDEXTOSTATEIMAGEMASK(mark), TVIS_STATEIMAGEMASK);
  }
  std::wstring Text(panelkit::FolderItem item) const override {
    return ToStd(m_tree.GetItemText(ItemOf(item)));
  }

  // The marks of the folders that collapses took out of the tree.
  panelkit::FolderMarkMemory memory;

 private:
  CFolderTreeCtrl& m_tree;
};

IMPLEMENT_DYNAMIC(CFolderTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CFolderTreeCtrl, CTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
// The parent hears these too.
ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDED, &CFolderTreeCtrl::OnItemexpanded)
ON_NOTIFY_REFLECT_EX(NM_CLICK, &CFolderTreeCtrl::OnClick)
END_MESSAGE_MAP()

CFolderTreeCtrl::CFolderTreeCtrl() : m_bFiles(FALSE), m_uFlags(0), m_pMarks(new Marks(*this)) {}

CFolderTreeCtrl::~CFolderTreeCtrl() {}

// ---- building ----

BOOL CFolderTreeCtrl::DisplayTree(LPCTSTR strRoot, BOOL bFiles) {
  DeleteAllItems();
  m_pMarks->memory.Clear();
  m_bFiles = bFiles;
  if (strRoot != NULL && strRoot[0] != L'\0') {
    m_strRoot = panelkit::WithTrailingBackslash(strRoot).c_str();
    HTREEITEM hRoot = AddItem(TVI_ROOT, m_strRoot);
    DisplayPath(hRoot, m_strRoot);
    return TRUE;
  }
  if (!DisplayDrives()) return FALSE;
  m_strRoot.Empty();
  return TRUE;
}

BOOL CFolderTreeCtrl::DisplayDrives() {
  DeleteAllItems();
  wchar_t szDrives[4096];
  const DWORD nLength = ::GetLogicalDriveStringsW(4096, szDrives);
  if (nLength == 0) {
    m_strError = L"Error Getting Logical DriveStrings!";
    return FALSE;
  }
  // When the buffer is too small the call returns the size it needs, which exceeds 4096; the cap
  // keeps FixedDrives inside szDrives.
  const std::vector<std::wstring> drives = panelkit::FixedDrives(
      szDrives, nLength < 4096 ? nLength : 4096,
      [](const std::wstring& drive) { return static_cast<unsigned>(::GetDriveTypeW(drive.c_str())); });
  for (const std::wstring& drive : drives) {
    HTREEITEM hDrive = AddItem(TVI_ROOT, drive.c_str());
    // Drives are not read here: the placeholder only gives the item its expand button, and
    // OnItemexpanded replaces it with the real folders.
    if (FindSubDir(drive.c_str())) AddPlaceholder(hDrive);
  }
  return TRUE;
}

// A top-level item shows its whole path, a nested one only what GetSubPath leaves of it.
// GetFullPath can reach the tree only through these texts, so changing them changes the paths that
// are read and returned.
HTREEITEM CFolderTreeCtrl::AddItem(HTREEITEM hParent, LPCTSTR strPath) {
  const std::wstring path = panelkit::CutTrailingBackslash(strPath);
  const std::wstring text = hParent == TVI_ROOT || hParent == NULL ? path : panelkit::GetSubPath(path);
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, text.c_str(), 0, 1,
                    INDEXTOSTATEIMAGEMASK(panelkit::kUnchecked), TVIS_STATEIMAGEMASK, 0, hParent, TVI_LAST);
}

// Inserted without a state image, so its mark reads as 0, unlike the items from AddItem, which
// start unchecked.
HTREEITEM CFolderTreeCtrl::AddPlaceholder(HTREEITEM hParent) { return InsertItem(L"", hParent, TVI_LAST); }

BOOL CFolderTreeCtrl::FindSubDir(LPCTSTR strPath) {
  CFileFind finder;
  BOOL bMore = finder.FindFile(panelkit::FolderSearchPattern(strPath).c_str());
  while (bMore) {
    // FindNextFile loads the entry that the queries below describe and returns zero on the last
    // one, so that entry must still be examined before the loop ends.
    bMore = finder.FindNextFile();
    if (panelkit::CountsAsContent(finder.IsDirectory() != FALSE, finder.IsDots() != FALSE,
                                  finder.IsHidden() != FALSE, m_bFiles != FALSE)) {
      return TRUE;
    }
  }
  return FALSE;
}

void CFolderTreeCtrl::DisplayPath(HTREEITEM hParent, LPCTSTR strPath) {
  CWaitCursor wait;
  SetRedraw(FALSE);
  CFileFind finder;
  BOOL bMore = finder.FindFile(panelkit::FolderSearchPattern(strPath).c_str());
  while (bMore) {
    bMore = finder.FindNextFile();
    if (!finder.IsDirectory() || finder.IsDots()) continue;
    const CString strChild = finder.GetFilePath();
    HTREEITEM hChild = AddItem(hParent, strChild);
    if (FindSubDir(strChild)) AddPlaceholder(hChild);
  }
  // The marks a collapse took come back; freshly read children of a checked folder are checked.
  m_pMarks->memory.Restore(*m_pMarks, hParent);
  if (m_pMarks->Mark(hParent) == panelkit::kChecked) {
    SetItemState(hParent, INDEXTOSTATEIMAGEMASK(panelkit::kChecked), TVIS_STATEIMAGEMASK);
  }
  SetRedraw(TRUE);
}

CString CFolderTreeCtrl::GetFullPath(HTREEITEM hItem) {
  return panelkit::GetFullPath(*m_pMarks, hItem).c_str();
}

// ---- expansion ----

void CFolderTreeCtrl::DeleteChildren(HTREEITEM hItem) {
  HTREEITEM hChild = GetChildItem(hItem);
  while (hChild != NULL) {
    // Fetched before the deletion, because hChild is no longer a valid handle afterwards.
    HTREEITEM hNext = GetNextSiblingItem(hChild);
    DeleteItem(hChild);
    hChild = hNext;
  }
}

void CFolderTreeCtrl::ExpandItem(HTREEITEM hItem, UINT nCode) {
  if (nCode != TVE_EXPAND) return;
  // Removes the placeholder and any children read earlier; DisplayPath only appends, so they would
  // otherwise stay beside the new items.
  DeleteChildren(hItem);
  DisplayPath(hItem, GetFullPath(hItem));
}

BOOL CFolderTreeCtrl::OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult) {
  const NMTREEVIEWW* pTreeView = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  HTREEITEM hItem = pTreeView->itemNew.hItem;
  if (pTreeView->itemNew.state & TVIS_EXPANDED) {
    ExpandItem(hItem, TVE_EXPAND);
  } else {
    // Collapsed: what was read below goes, its marks into the memory; the button stays.
    m_pMarks->memory.Remember(*m_pMarks, hItem);
    DeleteChildren(hItem);
    AddPlaceholder(hItem);
  }
  *pResult = 0;
  return FALSE;
}

// ---- marks ----

BOOL CFolderTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask, BOOL bSearch) {
  const BOOL bResult = CTreeCtrl::SetItemState(hItem, nState, nStateMask);
  if (nState >= 4096) {
    const int nMark = static_cast<int>(nState >> 12);
    if (bSearch) {
      m_pMarks->memory.ForgetBelow(panelkit::GetFullPath(*m_pMarks, hItem));
      TravelChild(hItem, nMark);
    }
    TravelSiblingAndParent(hItem, nMark);
  }
  return bResult;
}

void CFolderTreeCtrl::ToggleMark(HTREEITEM hItem) {
  const unsigned nMark = panelkit::ToggledMark(m_pMarks->Mark(hItem));
  SetItemState(hItem, INDEXTOSTATEIMAGEMASK(nMark), TVIS_STATEIMAGEMASK);
  NotifyMarkChanged(hItem, nMark);
}

void CFolderTreeCtrl::NotifyMarkChanged(HTREEITEM hItem, UINT nMark) {
  CWnd* pParent = GetParent();
  if (pParent == NULL) return;
  NMFOLDERTREEMARK notify = {};
  notify.hdr.hwndFrom = m_hWnd;
  notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  notify.hdr.code = FOLDERTREE_MARKCHANGED;
  notify.hItem = hItem;
  notify.nMark = nMark;
  pParent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

void CFolderTreeCtrl::TravelChild(HTREEITEM hItem, int nState) {
  panelkit::TravelChild(*m_pMarks, hItem, static_cast<unsigned>(nState));
}

void CFolderTreeCtrl::TravelSiblingAndParent(HTREEITEM hItem, int nState) {
  panelkit::TravelSiblingAndParent(*m_pMarks, hItem, static_cast<unsigned>(nState));
}

void CFolderTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  HTREEITEM hItem = HitTest(point, &m_uFlags);
  const bool onMark = hItem != NULL && (m_uFlags & TVHT_ONITEMSTATEICON);
  if (onMark) ToggleMark(hItem);
  CTreeCtrl::OnLButtonDown(nFlags, point);
  // The tree's own press highlights the item under the mouse, and some trees
  // (Wine's) leave the item of the previous press drawn so: repaint it all.
  if (onMark && ::IsWindow(m_hWnd)) Invalidate(FALSE);
}

BOOL CFolderTreeCtrl::OnClick(NMHDR*, LRESULT* pResult) {
  // A click on a mark is the control's own: the tree does no more with it.
  *pResult = (m_uFlags & TVHT_ONITEMSTATEICON) ? 1 : 0;
  return FALSE;
}

void CFolderTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar != VK_SPACE) {
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  HTREEITEM hItem = GetSelectedItem();
  // Space never reaches the base class, and an item without a mark, such as a placeholder, is left
  // as it is.
  if (hItem != NULL && m_pMarks->Mark(hItem) != panelkit::kNoMark) ToggleMark(hItem);
}

// ---- selected paths ----

void CFolderTreeCtrl::CalcuSelectPath() {
  m_listSelectPath.RemoveAll();
  for (const std::wstring& path : panelkit::CalcuSelectPath(*m_pMarks, &m_pMarks->memory))
    m_listSelectPath.AddTail(path.c_str());
}

CStringList* CFolderTreeCtrl::GetSelectPath() {
  CalcuSelectPath();
  // The list belongs to the control and is refilled by the next call, so callers must neither
  // delete it nor rely on its old contents. NULL means that no path was collected.
  return m_listSelectPath.IsEmpty() ? NULL : &m_listSelectPath;
}
