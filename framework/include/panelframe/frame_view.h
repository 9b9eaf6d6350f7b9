// Frame windows and views, as far as hosting a view in a window goes:
// CFrameWnd, CView and the CCreateContext passed at a view's creation.
#pragma once
#include <panelframe/wnd.h>

class CDocument;
class CDocTemplate;
class CView;
struct CPrintInfo;

// What a view is created with; every member may be NULL.
class CCreateContext {
 public:
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

// A top-level (or child) frame; deletes itself when its window is gone.
class PANELFRAME_API CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

 public:
  CFrameWnd();
  static const CRect rectDefault;

  virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCWSTR lpszMenuName = NULL,
                      DWORD dwExStyle = 0, CCreateContext* pContext = NULL);

  // TRUE while the frame is in Shift+F1 context-help mode.
  BOOL m_bHelpMode;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;
};

// A window that draws itself through OnDraw; deletes itself when its window
// is gone. (Documents are not part of this framework: GetDocument is NULL.)
class PANELFRAME_API CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  CDocument* GetDocument() const { return m_pDocument; }
  // Called once after creation (also through WM_INITIALUPDATE); the default
  // calls OnUpdate.
  virtual void OnInitialUpdate();

 protected:
  CView();
  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
  // The default repaints the whole view.
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  // A border becomes a client edge, as views are drawn.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;

  afx_msg void OnPaint();
  afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

  CDocument* m_pDocument;

  DECLARE_MESSAGE_MAP()
};

// Sent to a view to run its initial update.
#ifndef WM_INITIALUPDATE
#define WM_INITIALUPDATE 0x0364
#endif
