// CTreeCtrl: the tree-view common control.
#pragma once
#include <panelframe/image_list.h>
#include <panelframe/wnd.h>

// Drives a tree-view window by turning calls into TVM_ messages sent to its handle, with items
// named by HTREEITEM. Constructing the object makes no window, so one must be created or attached
// before the other calls have anything to talk to. The navigation helpers all funnel into
// GetNextItem with a TVGN_ code, and SelectItem goes through Select in the same way. The items
// live in the control, and no copy of them is kept here, so a handle is useless once its item is
// deleted.
class PANELFRAME_API CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)

 public:
  CTreeCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // ---- items ----
  HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
  HTREEITEM InsertItem(UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                       UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
  // With both defaults the item becomes the last one at the top level.
  HTREEITEM InsertItem(LPCWSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCWSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  // TVI_ROOT deletes every item.
  BOOL DeleteItem(HTREEITEM hItem);
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

  // ---- navigation ----
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
  // Gives only the first top-level item; GetNextSiblingItem reaches the others, and GetChildItem
  // goes down a level.
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
  BOOL ItemHasChildren(HTREEITEM hItem) const;

  // ---- item properties ----
  BOOL GetItem(TVITEM* pItem) const;
  BOOL SetItem(TVITEM* pItem);
  BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
               UINT nStateMask, LPARAM lParam);
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCWSTR lpszItem);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
  // The check box of a TVS_CHECKBOXES tree (state image 2 = checked).
  BOOL GetCheck(HTREEITEM hItem) const;
  // The state image index is kept in bits 12 to 15 of the item state, so checked is 2 << 12 =
  // 0x2000 and unchecked is 1 << 12 = 0x1000.
  BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);

  // ---- actions ----
  BOOL Expand(HTREEITEM hItem, UINT nCode) {
    // TVE_COLLAPSERESET, combined with TVE_COLLAPSE, also deletes the child items, so handles to
    // them must be dropped.
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)));
  }
  BOOL Select(HTREEITEM hItem, UINT nCode) {
    // nCode decides the effect: TVGN_CARET selects, TVGN_DROPHILITE marks a drop target and
    // TVGN_FIRSTVISIBLE scrolls the item to the top.
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
  }
  // A NULL item clears the selection.
  BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
  BOOL EnsureVisible(HTREEITEM hItem) {
    // Zero does not mean failure: the control also answers zero when it had to expand a parent or
    // had no need to scroll.
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem)));
  }
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = NULL) const;
  HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const;

  // ---- image lists ----
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CImageList* GetImageList(int nImageListType) const;
};
