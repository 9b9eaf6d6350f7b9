// CPictureEx: a static control that shows a picture loaded from a file, a
// resource or a global memory block. A GIF with two or more graphic blocks
// is split into one small GIF per frame and played in a loop by a worker
// thread, with each frame's delay and disposal; any other picture (a GIF with
// one graphic block, or whatever the system picture decoder reads: BMP, JPEG,
// ICO, ...) is rendered once. Everything is drawn into an off-screen bitmap
// of the picture's size, which the paint handler copies to the window.
//
//   CPictureEx picture;                  // a child window created or subclassed
//   if (picture.Load(L"C:\\Data\\spinner.gif")) picture.Draw();
//   ...
//   picture.Stop();                      // or UnLoad(), or destroy the window
//
// Threads: the worker draws into the off-screen bitmap while the window's
// thread paints from it; each drawing step of either side holds the
// control's lock on that bitmap. Stop wakes the worker from its frame delay
// and waits up to 5000 ms for it. A worker that has not ended by then keeps
// its handle and its exit signal: nothing it uses is freed before it ends
// (UnLoad, a new Load and the destructor wait for it), and Draw starts no
// second worker while it lives.
#pragma once

#include <afxwin.h>
#include <panelkit/export.h>

#include <memory>
#include <vector>

struct IPicture;

class PANELKIT_API CPictureEx : public CStatic {
  DECLARE_DYNAMIC(CPictureEx)

 public:
  // One frame of an animation.
  struct AnimationFrame {
    IPicture* m_pPicture;  // the decoded frame, released by UnLoad
    SIZE m_frameSize;      // from the image descriptor
    SIZE m_frameOffset;
    UINT m_nDelay;     // hundredths of a second; all ones without a control extension
    UINT m_nDisposal;  // 2 = back to the background colour, 3 = back to what was under it
  };

  CPictureEx();
  virtual ~CPictureEx();

  // The loads replace whatever was loaded; FALSE leaves the control empty.
  // From a global memory block of dwSize bytes (the caller keeps and frees it).
  BOOL Load(HGLOBAL hGlobal, DWORD dwSize);
  BOOL Load(LPCTSTR szFileName);
  // From a resource of the current resource module.
  BOOL Load(LPCTSTR szResourceName, LPCTSTR szResourceType);

  // Shows the loaded picture: TRUE once a still picture is drawn; an
  // animation starts playing and the result is FALSE.
  BOOL Draw();
  // Ends the animation; the current frame is kept, so Draw resumes there.
  void Stop();
  // Stops and frees everything loaded.
  void UnLoad();

  BOOL IsGIF() const;
  BOOL IsPlaying() const;
  BOOL IsAnimatedGIF() const;
  // The frames of an animation; 0 for any other picture.
  int GetFrameCount() const;
  SIZE GetSize() const;
  COLORREF GetBkColor() const;
  // Only once loaded: the colour that frames dispose to; fills the whole picture with it.
  void SetBkColor(COLORREF clr);
  // The part of the picture that the window shows; empty (the default) shows it from its top left.
  void SetPaintRect(const RECT* lpRect);
  BOOL GetPaintRect(RECT* lpRect);

 protected:
  // The block kinds of the GIF walk.
  enum GIFBlockTypes {
    GIF_UNKNOWN,
    GIF_APP_EXT,
    GIF_COMMENT_EXT,
    GIF_CONTROL_EXT,
    GIF_PLAINTEXT_EXT,
    GIF_IMAGE,
    GIF_TRAILER
  };

  // The GIF walk over the data of the load in progress.
  GIFBlockTypes GetNextBlock() const;
  int GetNextBlockLen() const;
  int GetSubBlocksLen(UINT nStartingOffset) const;
  BOOL SkipNextBlock();
  BOOL SkipNextGraphicBlock();
  // The next frame as a one-image GIF in a new fixed global block (the
  // caller frees it), or NULL. Size and offset keep their values for a plain-text block.
  HGLOBAL GetNextGraphicBlock(UINT* pBlockLen, UINT* pDelay, SIZE* pBlockSize, SIZE* pBlockOffset,
                              UINT* pDisposal);
  void ResetDataPointer();
  // Sizes the window and makes the off-screen bitmap, filled with the menu colour.
  BOOL PrepareDC(int nWidth, int nHeight);
  void ThreadAnimation();
  static UINT WINAPI _ThreadAnimation(LPVOID pParam);

  afx_msg void OnPaint();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  class Surface;
  friend class Surface;

  // A still picture from a stream over the block; FALSE when the decoder rejects it.
  BOOL LoadStill(HGLOBAL hGlobal, DWORD dwSize);
  BOOL LoadAnimation();
  // Renders the whole picture into the off-screen bitmap (the caller holds its lock).
  BOOL RenderPicture(IPicture* pPicture, int x, int y, int cx, int cy);
  // Waits for a worker that outlived Stop's wait; TRUE once there is none.
  BOOL WaitForThreadEnd(DWORD dwMilliseconds);
  void FreeSavedArea();

  CRect m_PaintRect;
  SIZE m_PictureSize;
  UINT m_nDataSize;
  BOOL m_bIsGIF;
  BOOL m_bIsInitialized;

  HDC m_hMemDC;
  HDC m_hDispMemDC;  // the area under a frame that disposes by restoring it
  HBITMAP m_hDispMemBM;
  HBITMAP m_hDispOldBM;
  HBITMAP m_hBitmap;
  HBITMAP m_hOldBitmap;

  HANDLE m_hThread;
  HANDLE m_hExitEvent;
  IPicture* m_pPicture;
  std::vector<AnimationFrame> m_arrFrames;
  // The background colour, the lock on the off-screen bitmap, the frame
  // stepping and its shared flags, and the GIF walk over the data of the
  // load in progress (which points into it only while Load runs).
  std::unique_ptr<Surface> m_pSurface;
};
