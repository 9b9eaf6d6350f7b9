// CFolderTreeCtrl: a tree control of folders with a three-state check mark
// on each: the fixed drives, or one folder and what lies below it. Folders
// are read one level at a time as they are expanded (a folder not yet read
// shows an expand button through one empty placeholder child); collapsing a
// folder forgets what was read below it, but not the marks the user set
// there: they come back when it is expanded again, and GetSelectPath counts
// them meanwhile.
//
// Checking or unchecking a folder (a click on its mark, or Space) carries
// the mark down to every loaded folder below it and up: a parent whose
// children all agree takes their mark, else every ancestor is partly checked.
// The parent then gets FOLDERTREE_MARKCHANGED. GetSelectPath lists the
// highest fully checked folders.
//
// The tree's own notifications that the control handles (NM_CLICK,
// TVN_ITEMEXPANDED) reach the parent's ON_NOTIFY handlers as well.
//
//   m_tree.SetImageList(&folders, TVSIL_NORMAL);  // 0 folder, 1 open folder
//   m_tree.SetImageList(&marks, TVSIL_STATE);     // 1 unchecked, 2 partly, 3 checked
//   m_tree.DisplayTree(L"D:\\Data", FALSE);       // or NULL: every fixed drive
//   CStringList* paths = m_tree.GetSelectPath();  // NULL when nothing is checked
//
// The image lists come from the host.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>
#include <panelkit/export.h>

#include <memory>

// WM_NOTIFY code sent to the parent after the user changed a folder's mark
// (a click on it, or Space), once the mark has been carried down and up:
//   ON_NOTIFY(FOLDERTREE_MARKCHANGED, IDC_FOLDERS, &CMyDlg::OnMarkChanged)
//   void CMyDlg::OnMarkChanged(NMHDR* pNMHDR, LRESULT*) {
//     const NMFOLDERTREEMARK* p = reinterpret_cast<NMFOLDERTREEMARK*>(pNMHDR);
//     ... p->hItem, p->nMark ...
//   }
// Marks set by the program (SetItemState) send nothing.
constexpr UINT FOLDERTREE_MARKCHANGED = WM_USER + 1201;

struct NMFOLDERTREEMARK {
  NMHDR hdr;        // the tree's window and ID; code FOLDERTREE_MARKCHANGED
  HTREEITEM hItem;  // the folder the user marked
  UINT nMark;       // its new mark: 1 unchecked, 3 checked (state image index)
};

class PANELKIT_API CFolderTreeCtrl : public CTreeCtrl {
  DECLARE_DYNAMIC(CFolderTreeCtrl)

 public:
  CFolderTreeCtrl();
  virtual ~CFolderTreeCtrl();

  // Rebuilds the tree: one top-level item for the folder and its subfolders
  // below it; with NULL or "" one top-level item per fixed drive. With
  // bFiles a folder that holds a visible file also gets an expand button.
  // FALSE only when the drive list cannot be read (see GetErrorText).
  BOOL DisplayTree(LPCTSTR strRoot, BOOL bFiles = FALSE);
  // The checked paths, recomputed: a checked top-level item as its path with
  // a backslash (C:\), a checked folder below as its path without one. Owned
  // by the control and valid until the next call; NULL when nothing is checked.
  CStringList* GetSelectPath();
  // Why the last DisplayTree failed: "Error Getting Logical DriveStrings!".
  LPCTSTR GetErrorText() const { return m_strError; }

  // Sets the item's state under the mask; a state image that comes with it
  // (nState of 4096 or more) is carried up to the ancestors and, with
  // bSearch, down to the loaded descendants.
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask, BOOL bSearch = TRUE);
  using CTreeCtrl::GetItemState;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  // Reflected; FALSE, so that the parent hears them too.
  afx_msg BOOL OnItemexpanded(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  class Marks;

  BOOL DisplayDrives();
  // Lists the folders in strPath as children of hParent, each with a
  // placeholder child when it has content.
  void DisplayPath(HTREEITEM hParent, LPCTSTR strPath);
  HTREEITEM AddItem(HTREEITEM hParent, LPCTSTR strPath);
  HTREEITEM AddPlaceholder(HTREEITEM hParent);
  BOOL FindSubDir(LPCTSTR strPath);
  CString GetFullPath(HTREEITEM hItem);
  void ExpandItem(HTREEITEM hItem, UINT nCode);
  void DeleteChildren(HTREEITEM hItem);
  // A click or Space on the item's mark.
  void ToggleMark(HTREEITEM hItem);
  void NotifyMarkChanged(HTREEITEM hItem, UINT nMark);
  void TravelChild(HTREEITEM hItem, int nState);
  void TravelSiblingAndParent(HTREEITEM hItem, int nState);
  void CalcuSelectPath();

  BOOL m_bFiles;
  CString m_strError;
  CString m_strRoot;
  UINT m_uFlags;
  CStringList m_listSelectPath;
  std::unique_ptr<Marks> m_pMarks;
};
