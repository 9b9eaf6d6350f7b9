// The folder tree: the fixed drives with their marks, the first drive
// opened, one of its folders checked (the drive partly checked above it) and
// opened to show its folders checked too. The folder pictures and the three
// marks are drawn here, as a host supplies its own.
#include <panelkit/panelkit.h>

#include "section.h"

namespace {

constexpr int kImageSize = 16;
constexpr COLORREF kMaskColour = RGB(255, 0, 255);

// A strip of 16 x 16 images drawn by draw(dc, index, cell), added to list.
template <class Draw>
void AddDrawnImages(CImageList& list, int count, Draw draw) {
  HDC screen = ::GetDC(NULL);
  HDC dc = ::CreateCompatibleDC(screen);
  CBitmap strip;
  strip.Attach(::CreateCompatibleBitmap(screen, kImageSize * count, kImageSize));
  HGDIOBJ old = ::SelectObject(dc, strip.m_hObject);
  for (int i = 0; i < count; ++i) {
    RECT cell = {i * kImageSize, 0, (i + 1) * kImageSize, kImageSize};
    HBRUSH mask = ::CreateSolidBrush(kMaskColour);
    ::FillRect(dc, &cell, mask);
    ::DeleteObject(mask);
    draw(dc, i, cell);
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::ReleaseDC(NULL, screen);
  list.Add(&strip, kMaskColour);
}

void DrawFolder(HDC dc, int index, RECT cell) {
  HBRUSH body = ::CreateSolidBrush(index == 0 ? RGB(230, 190, 70) : RGB(250, 215, 110));
  HPEN edge = ::CreatePen(PS_SOLID, 1, RGB(150, 110, 20));
  HGDIOBJ oldBrush = ::SelectObject(dc, body);
  HGDIOBJ oldPen = ::SelectObject(dc, edge);
  const int x = cell.left;
  ::Rectangle(dc, x + 1, 3, x + 7, 6);  // the tab
  if (index == 0) {
    ::Rectangle(dc, x + 1, 5, x + 15, 14);
  } else {  // open: the front leans back
    POINT front[] = {{x + 1, 14}, {x + 4, 7}, {x + 15, 7}, {x + 12, 14}};
    ::Rectangle(dc, x + 1, 5, x + 13, 14);
    ::Polygon(dc, front, 4);
  }
  ::SelectObject(dc, oldBrush);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(body);
  ::DeleteObject(edge);
}

// 0 unused, 1 unchecked, 2 partly checked (a greyed mark), 3 checked.
void DrawMark(HDC dc, int index, RECT cell) {
  if (index == 0) return;
  RECT box = {cell.left + 2, 2, cell.left + 15, 15};
  UINT state = DFCS_BUTTONCHECK;
  if (index >= 2) state |= DFCS_CHECKED;
  if (index == 2) state |= DFCS_INACTIVE;
  ::DrawFrameControl(dc, &box, DFC_BUTTON, state);
}

HTREEITEM ChildNamed(CTreeCtrl& tree, HTREEITEM parent, const wchar_t* name) {
  for (HTREEITEM item = tree.GetChildItem(parent); item != NULL; item = tree.GetNextSiblingItem(item)) {
    if (tree.GetItemText(item).CompareNoCase(name) == 0) return item;
  }
  return NULL;
}

class FolderTreeSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Folder tree with check marks"; }
  CSize Size() const override { return CSize(260, 210); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                      TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                  area, parent, firstId);
    m_folders.Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 2, 0);
    AddDrawnImages(m_folders, 2, DrawFolder);
    m_marks.Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 4, 0);
    AddDrawnImages(m_marks, 4, DrawMark);
    m_tree.SetImageList(&m_folders, TVSIL_NORMAL);
    m_tree.SetImageList(&m_marks, TVSIL_STATE);
    m_tree.DisplayTree(NULL, FALSE);

    // The first drive open, its users folder checked and open below it.
    HTREEITEM drive = m_tree.GetRootItem();
    if (drive == NULL) return;
    m_tree.Expand(drive, TVE_EXPAND);
    HTREEITEM users = ChildNamed(m_tree, drive, L"users");
    if (users == NULL) return;
    m_tree.SetItemState(users, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK);
    m_tree.Expand(users, TVE_EXPAND);
    m_tree.SelectItem(users);
  }

 private:
  CFolderTreeCtrl m_tree;
  CImageList m_folders;
  CImageList m_marks;
};

}  // namespace

GALLERY_SECTION(FolderTreeSection, 50)
