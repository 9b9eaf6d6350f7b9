// CImageList over the common-controls image list.
#include <afxcmn.h>

#include "handle_map.h"

namespace {
// Wraps image list handles with the same ownership scheme as the GDI objects. Both Create methods
// hand their new list to Attach, which records it in this map, and DeleteImageList, also run by
// the destructor, detaches the list and then destroys it.
pf::HandleMap<CImageList, HIMAGELIST, &pf::ThreadState::tempImageLists> g_imageLists;
}

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::CImageList() : m_hImageList(nullptr) {}

CImageList::~CImageList() { DeleteImageList(); }

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) {
  return g_imageLists.FromHandle(hImageList, [](HIMAGELIST handle) {
    CImageList* wrapper = new CImageList;
    // Set directly, since Attach would enter the wrapper as the permanent owner.
    wrapper->m_hImageList = handle;
    return wrapper;
  });
}

HIMAGELIST CImageList::GetSafeHandle() const { return this == nullptr ? nullptr : m_hImageList; }

BOOL CImageList::Attach(HIMAGELIST hImageList) {
  // A failed Create arrives as null and leaves the current list in place; otherwise the old list
  // is destroyed before the new one is stored.
  if (hImageList == nullptr) return FALSE;
  if (m_hImageList != nullptr) DeleteImageList();
  m_hImageList = hImageList;
  g_imageLists.SetPermanent(hImageList, this);
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST handle = m_hImageList;
  if (handle != nullptr) g_imageLists.RemovePermanent(handle, this);
  m_hImageList = nullptr;
  return handle;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == nullptr) return FALSE;
  return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
  return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
  LPCWSTR name = MAKEINTRESOURCEW(nBitmapID);
  // The number of images follows from the bitmap's width: 64 pixels with cx = 16 give four.
  return Attach(ImageList_LoadImageW(AfxFindResourceHandle(name, RT_BITMAP), name, cx, nGrow, crMask,
                                     IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
  return ImageList_Add(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                       static_cast<HBITMAP>(pbmMask->GetSafeHandle()));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
  // Pixels of colour crMask become transparent. The images are copied, so the caller keeps the
  // bitmap; the result is the index of the first new image, or -1.
  return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()), crMask);
}
