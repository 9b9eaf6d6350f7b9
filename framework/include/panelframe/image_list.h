// CImageList: a common-controls image list (for tree items and their states).
#pragma once
#include <panelframe/gdi.h>

class PANELFRAME_API CImageList : public CObject {
  DECLARE_DYNCREATE(CImageList)

 public:
  CImageList();
  ~CImageList() override;

  static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const;
  BOOL Attach(HIMAGELIST hImageList);
  HIMAGELIST Detach();
  BOOL DeleteImageList();

  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // Images cut from a bitmap resource of the application or an extension library.
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  int Add(CBitmap* pbmImage, CBitmap* pbmMask);
  int Add(CBitmap* pbmImage, COLORREF crMask);
  int Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
  BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
  COLORREF SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }

  HIMAGELIST m_hImageList;
};
