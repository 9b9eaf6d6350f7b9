// CPictureEx's animation: the worker thread, the drawing steps it takes on
// the off-screen bitmap (each under the bitmap's lock, which the paint
// handler also takes), and Stop.
#include <olectl.h>
#include <process.h>

#include "picture_ex_surface.h"

// Plays an animation on a worker thread that draws into the control's off-screen bitmap and asks
// the window to repaint. Draw starts the worker, which enters player.Run; the player is handed the
// Surface, whose methods read the frames and do the drawing. Steps that touch the bitmap hold the
// critical section that OnPaint also takes, while the frame list needs no lock because it does not
// change while a worker lives. Stop requests the end through a flag and an event, and
// WaitForThreadEnd confirms it and clears both for the next start.
CPictureEx::Surface::Surface(CPictureEx& picture) : m_picture(picture) {
  ::InitializeCriticalSection(&m_section);
}

CPictureEx::Surface::~Surface() { ::DeleteCriticalSection(&m_section); }

std::size_t CPictureEx::Surface::FrameCount() const { return m_picture.m_arrFrames.size(); }

// Copies the values out, so the player never holds a reference into the frame list. The index must
// be below FrameCount; it is not checked here.
panelkit::AnimationFrameTiming CPictureEx::Surface::Frame(std::size_t index) const {
  const AnimationFrame& frame = m_picture.m_arrFrames[index];
  panelkit::AnimationFrameTiming timing;
  timing.rect = {frame.m_frameOffset.cx, frame.m_frameOffset.cy, frame.m_frameSize.cx, frame.m_frameSize.cy};
  timing.delay = frame.m_nDelay;
  timing.disposal = frame.m_nDisposal;
  timing.hasPicture = frame.m_pPicture != NULL;
  return timing;
}

bool CPictureEx::Surface::RenderFrame(std::size_t index) {
  const AnimationFrame& frame = m_picture.m_arrFrames[index];
  Lock lock(*this);
  return m_picture.RenderPicture(frame.m_pPicture, frame.m_frameOffset.cx, frame.m_frameOffset.cy,
                                 frame.m_frameSize.cx, frame.m_frameSize.cy) != FALSE;
}

void CPictureEx::Surface::Fill(const RECT& rect) {
  // Each fill reads the colour afresh, so a SetBkColor during playback shows from the next fill
  // on.
  HBRUSH hBrush = ::CreateSolidBrush(background.load());
  if (hBrush == NULL) return;
  ::FillRect(m_picture.m_hMemDC, &rect, hBrush);
  ::DeleteObject(hBrush);
}

void CPictureEx::Surface::FillBackground(const panelkit::FrameRect& r) {
  Lock lock(*this);
  // FillRect leaves out the right and bottom edges, so left 10 and width 20 give right 30 and fill
  // columns 10 to 29.
  Fill(CRect(r.left, r.top, r.left + r.width, r.top + r.height));
}

void CPictureEx::Surface::FillWholeBackground() {
  Lock lock(*this);
  Fill(CRect(0, 0, m_picture.m_PictureSize.cx, m_picture.m_PictureSize.cy));
}

void CPictureEx::Surface::SaveArea(const panelkit::FrameRect& r) {
  Lock lock(*this);
  // Only one area is kept at a time; an earlier copy that was not restored is dropped here.
  m_picture.FreeSavedArea();
  HDC hDC = ::CreateCompatibleDC(m_picture.m_hMemDC);
  // Made from m_hMemDC, which has the colour bitmap selected; from the new hDC, with its one-bit
  // default bitmap, the copy would be monochrome.
  HBITMAP hBitmap = ::CreateCompatibleBitmap(m_picture.m_hMemDC, r.width, r.height);
  if (hDC == NULL || hBitmap == NULL) {
    if (hDC != NULL) ::DeleteDC(hDC);
    if (hBitmap != NULL) ::DeleteObject(hBitmap);
    // Nothing was stored in the members, so HasSavedArea stays false and no half-made copy can be
    // restored.
    return;
  }
  m_picture.m_hDispMemDC = hDC;
  m_picture.m_hDispMemBM = hBitmap;
  m_picture.m_hDispOldBM = static_cast<HBITMAP>(::SelectObject(hDC, hBitmap));
  ::BitBlt(hDC, 0, 0, r.width, r.height, m_picture.m_hMemDC, r.left, r.top, SRCCOPY);
}

bool CPictureEx::Surface::HasSavedArea() const { return m_picture.m_hDispMemDC != NULL; }

void CPictureEx::Surface::RestoreSavedArea(const panelkit::FrameRect& r) {
  Lock lock(*this);
  if (m_picture.m_hDispMemDC == NULL) return;
  ::BitBlt(m_picture.m_hMemDC, r.left, r.top, r.width, r.height, m_picture.m_hDispMemDC, 0, 0, SRCCOPY);
  // A saved area serves one restore; after it HasSavedArea is false until the next SaveArea.
  m_picture.FreeSavedArea();
}

void CPictureEx::Surface::Invalidate() {
  // Queues a paint for the window's thread; returns at once.
  HWND hWnd = window.load();
  // FALSE asks for no background erase, since the paint covers the area itself and an erase
  // between frames would flicker.
  if (hWnd != NULL) ::InvalidateRect(hWnd, NULL, FALSE);
}

// A frame's delay that Stop can cut short. The event is manual-reset, so one set before this wait
// begins still ends it at once.
void CPictureEx::Surface::WaitForExit(uint32_t milliseconds) {
  ::WaitForSingleObject(m_picture.m_hExitEvent, milliseconds);
}

// m_hDispMemDC stands for all three handles: they are set together and cleared together. The old
// bitmap is selected back first, so that the saved one can be deleted.
void CPictureEx::FreeSavedArea() {
  if (m_hDispMemDC == NULL) return;
  ::SelectObject(m_hDispMemDC, m_hDispOldBM);
  ::DeleteDC(m_hDispMemDC);
  ::DeleteObject(m_hDispMemBM);
  m_hDispMemDC = NULL;
  m_hDispMemBM = NULL;
  m_hDispOldBM = NULL;
}

void CPictureEx::ThreadAnimation() { m_pSurface->player.Run(*m_pSurface); }

UINT WINAPI CPictureEx::_ThreadAnimation(LPVOID pParam) {
  if (pParam == NULL) return 0;
  static_cast<CPictureEx*>(pParam)->ThreadAnimation();
  return 0;
}

// A still picture is rendered here on the calling thread, and the result tells whether that
// worked. An animation is only started here and drawn by the worker.
BOOL CPictureEx::Draw() {
  if (!m_bIsInitialized) return FALSE;
  if (IsAnimatedGIF()) {
    // One worker per control: while one lives (also one still ending after
    // a Stop that timed out), no other starts.
    if (m_hThread != NULL && !WaitForThreadEnd(0)) return FALSE;
    UINT nThreadId = 0;
    m_pSurface->player.ClearExit();
    m_pSurface->window.store(m_hWnd);
    // Created suspended so that the handle is stored and the playing flag set before the worker
    // runs its first step; this store can then not overwrite a later change by the worker.
    m_hThread = reinterpret_cast<HANDLE>(
        ::_beginthreadex(NULL, 0, &CPictureEx::_ThreadAnimation, this, CREATE_SUSPENDED, &nThreadId));
    if (m_hThread != NULL) {
      m_pSurface->player.SetPlaying(true);
      ::ResumeThread(m_hThread);
    }
    return FALSE;
  }
  if (m_pPicture == NULL) return FALSE;
  BOOL bDone;
  {
    // The lock ends with this block, so it is not held while the repaint is requested.
    Surface::Lock lock(*m_pSurface);
    bDone = RenderPicture(m_pPicture, 0, 0, m_PictureSize.cx, m_PictureSize.cy);
  }
  if (bDone && m_hWnd != NULL) ::InvalidateRect(m_hWnd, NULL, FALSE);
  return bDone;
}

// TRUE means that no worker exists any more; a wait of 0 just asks. The exit event and flag are
// reset only after the thread has ended, since clearing them earlier would take the stop request
// away from a worker that has not seen it yet.
BOOL CPictureEx::WaitForThreadEnd(DWORD dwMilliseconds) {
  if (m_hThread == NULL) return TRUE;
  if (::WaitForSingleObject(m_hThread, dwMilliseconds) != WAIT_OBJECT_0) return FALSE;
  ::CloseHandle(m_hThread);
  m_hThread = NULL;
  ::ResetEvent(m_hExitEvent);
  m_pSurface->player.ClearExit();
  return TRUE;
}

void CPictureEx::Stop() {
  m_pSurface->player.SetPlaying(false);
  // The flag goes up before the event, so a worker woken by the event finds the request already
  // made.
  m_pSurface->player.RequestExit();
  ::SetEvent(m_hExitEvent);
  // With no worker to take the request, event and flag go back at once; a signal left standing
  // would cut short every delay of the next animation.
  if (m_hThread == NULL) {
    ::ResetEvent(m_hExitEvent);
    m_pSurface->player.ClearExit();
    return;
  }
  // A worker still drawing after 5000 ms keeps the exit flag and the signal,
  // and so ends at its next step; its handle stays, and nothing it uses is
  // freed until WaitForThreadEnd has seen it end.
  WaitForThreadEnd(5000);
}
