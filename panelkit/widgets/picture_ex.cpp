// CPictureEx: loading (file, resource, memory), still pictures through the
// system picture decoder, the split of an animated GIF into decoded frames,
// the off-screen bitmap and the paint handler. The worker thread and Stop
// are in picture_ex_thread.cpp.
#include <olectl.h>

#include <cstring>

#include "picture_ex_surface.h"

// Turns a file, a resource or a memory block into an off-screen bitmap from which the paint
// handler copies. The file and resource overloads of Load copy their bytes into a global block and
// pass it to Load(HGLOBAL, DWORD), which chooses between LoadStill, a one-frame GIF decoded whole,
// and LoadAnimation with one picture per frame. These paths end in PrepareDC, which creates the
// bitmap; Draw puts the picture on it afterwards. UnLoad runs before a load and after a failed
// one, and waits for the worker first, so frames and bitmap are replaced with no worker running.
static_assert(static_cast<int>(panelkit::GIF_UNKNOWN) == 0 && static_cast<int>(panelkit::GIF_APP_EXT) == 1 &&
                  static_cast<int>(panelkit::GIF_COMMENT_EXT) == 2 &&
                  static_cast<int>(panelkit::GIF_CONTROL_EXT) == 3 &&
                  static_cast<int>(panelkit::GIF_PLAINTEXT_EXT) == 4 &&
                  static_cast<int>(panelkit::GIF_IMAGE) == 5 && static_cast<int>(panelkit::GIF_TRAILER) == 6,
              "the control's block kinds are the walk's");

namespace {

// HIMETRIC units (0.01 mm) of a picture.
SIZE HimetricSize(IPicture* pPicture) {
  // The zeros stand if a getter fails, so the extent is then empty instead of undefined.
  OLE_XSIZE_HIMETRIC width = 0;
  OLE_YSIZE_HIMETRIC height = 0;
  pPicture->get_Width(&width);
  pPicture->get_Height(&height);
  return SIZE{width, height};
}

// Decodes a stream over hGlobal; fDeleteOnRelease hands the block to the stream.
IPicture* DecodePicture(HGLOBAL hGlobal, DWORD dwSize, BOOL fDeleteOnRelease) {
  // The caller owns the returned picture and must Release it. With fDeleteOnRelease the block is
  // gone when this returns, on failure as well as on success, so the caller must not touch or free
  // it again.
  IStream* pStream = NULL;
  if (FAILED(::CreateStreamOnHGlobal(hGlobal, fDeleteOnRelease, &pStream))) {
    // No stream came into being to take the block over, so the promise to consume it is kept here.
    if (fDeleteOnRelease) ::GlobalFree(hGlobal);
    return NULL;
  }
  IPicture* pPicture = NULL;
  if (FAILED(::OleLoadPicture(pStream, static_cast<LONG>(dwSize), FALSE, IID_IPicture,
                              reinterpret_cast<LPVOID*>(&pPicture)))) {
    pPicture = NULL;
  }
  // The picture has been read by now. This drops the only reference held here, and with
  // fDeleteOnRelease the block goes with the stream.
  pStream->Release();
  return pPicture;
}

}  // namespace

IMPLEMENT_DYNAMIC(CPictureEx, CStatic)

BEGIN_MESSAGE_MAP(CPictureEx, CStatic)
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CPictureEx::CPictureEx()
    : m_PaintRect(0, 0, 0, 0),
      m_PictureSize{0, 0},
      m_nDataSize(0),
      m_bIsGIF(FALSE),
      m_bIsInitialized(FALSE),
      m_hMemDC(NULL),
      m_hDispMemDC(NULL),
      m_hDispMemBM(NULL),
      m_hDispOldBM(NULL),
      m_hBitmap(NULL),
      m_hOldBitmap(NULL),
      m_hThread(NULL),
      m_hExitEvent(::CreateEventW(NULL, TRUE, FALSE, NULL)),
      m_pPicture(NULL),
      m_pSurface(new Surface(*this)) {}

// UnLoad waits without limit for the worker, which sleeps on the exit event, so the event may be
// closed only after it.
CPictureEx::~CPictureEx() {
  UnLoad();
  if (m_hExitEvent != NULL) ::CloseHandle(m_hExitEvent);
}

// ---- loading ----

// A load that fails before the data is read leaves the control empty as well.

BOOL CPictureEx::Load(LPCTSTR szFileName) {
  UnLoad();
  CFile file;
  if (!file.Open(szFileName, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
  const ULONGLONG length = file.GetLength();
  // The size is later passed to OleLoadPicture as a LONG, so anything above 0x7FFFFFFF would turn
  // negative there.
  if (length == 0 || length > 0x7FFFFFFF) return FALSE;
  const DWORD dwSize = static_cast<DWORD>(length);
  HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, dwSize);
  if (hGlobal == NULL) return FALSE;
  void* pData = ::GlobalLock(hGlobal);
  // A short read counts as a failure, so a partly filled block never reaches the decoder.
  const BOOL bRead = pData != NULL && file.Read(pData, dwSize) == dwSize;
  if (pData != NULL) ::GlobalUnlock(hGlobal);
  // The inner Load takes no ownership of the block: it decodes with fDeleteOnRelease FALSE, and
  // the block is freed here whatever the result.
  const BOOL bLoaded = bRead && Load(hGlobal, dwSize);
  ::GlobalFree(hGlobal);
  return bLoaded;
}

BOOL CPictureEx::Load(LPCTSTR szResourceName, LPCTSTR szResourceType) {
  UnLoad();
  HINSTANCE hModule = AfxGetResourceHandle();
  HRSRC hResource = ::FindResourceW(hModule, szResourceName, szResourceType);
  if (hResource == NULL) return FALSE;
  const DWORD dwSize = ::SizeofResource(hModule, hResource);
  HGLOBAL hResourceData = ::LoadResource(hModule, hResource);
  const void* pResource = hResourceData != NULL ? ::LockResource(hResourceData) : NULL;
  if (pResource == NULL || dwSize == 0) return FALSE;
  // The handle from LoadResource is no global heap block on which a stream can be built, so the
  // bytes move to a block of their own.
  HGLOBAL hGlobal = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, dwSize);
  if (hGlobal == NULL) return FALSE;
  void* pData = ::GlobalLock(hGlobal);
  if (pData != NULL) {
    std::memcpy(pData, pResource, dwSize);
    ::GlobalUnlock(hGlobal);
  }
  ::FreeResource(hResourceData);
  const BOOL bLoaded = pData != NULL && Load(hGlobal, dwSize);
  ::GlobalFree(hGlobal);
  return bLoaded;
}

// The block stays the caller's. It is locked while the walk reads it and unlocked before the
// decoder gets the whole of it; a failure on any path past the lock ends in UnLoad, so no
// half-loaded state remains.
BOOL CPictureEx::Load(HGLOBAL hGlobal, DWORD dwSize) {
  UnLoad();
  const BYTE* pData = static_cast<const BYTE*>(::GlobalLock(hGlobal));
  if (pData == NULL) return FALSE;
  // The walk reads no further than the block, whatever size the caller gave.
  const SIZE_T nBlockSize = ::GlobalSize(hGlobal);
  if (dwSize > nBlockSize) dwSize = static_cast<DWORD>(nBlockSize);
  m_nDataSize = dwSize;

  if (!panelkit::IsGifSignature(pData, dwSize)) {
    ::GlobalUnlock(hGlobal);
    if (LoadStill(hGlobal, dwSize)) return TRUE;
    // LoadStill can fail after it has stored the picture, for example when PrepareDC finds no
    // memory; this releases it.
    UnLoad();
    return FALSE;
  }

  m_bIsGIF = TRUE;
  // The walker keeps a bare pointer into the locked block, so it is valid only until the unlock
  // and is replaced by an empty one before this method returns.
  m_pSurface->walker = panelkit::GifBlockWalker(pData, dwSize);
  m_PictureSize.cx = static_cast<LONG>(m_pSurface->walker.ScreenWidth());
  m_PictureSize.cy = static_cast<LONG>(m_pSurface->walker.ScreenHeight());
  // A first pass only counts the frames, because the count decides how the data is decoded.
  int nBlocks = 0;
  while (SkipNextGraphicBlock()) ++nBlocks;

  BOOL bLoaded;
  if (nBlocks == 0) {
    bLoaded = FALSE;
  } else if (nBlocks == 1) {
    // One frame: the decoder reads the whole file as a still picture of the screen's size.
    ::GlobalUnlock(hGlobal);
    // NULL marks the block as already unlocked, so the common exit below does not unlock it a
    // second time.
    pData = NULL;
    m_pPicture = DecodePicture(hGlobal, dwSize, FALSE);
    bLoaded = m_pPicture != NULL && PrepareDC(m_PictureSize.cx, m_PictureSize.cy);
  } else {
    bLoaded = LoadAnimation();
  }
  if (pData != NULL) ::GlobalUnlock(hGlobal);
  m_pSurface->walker = panelkit::GifBlockWalker();
  if (!bLoaded) UnLoad();
  return bLoaded;
}

// On failure m_pPicture may stay set; the calling Load clears it through UnLoad.
BOOL CPictureEx::LoadStill(HGLOBAL hGlobal, DWORD dwSize) {
  m_pPicture = DecodePicture(hGlobal, dwSize, FALSE);
  if (m_pPicture == NULL) return FALSE;
  // The picture's extent at the screen's resolution.
  const SIZE himetric = HimetricSize(m_pPicture);
  HDC hDC = ::GetDC(m_hWnd);
  if (hDC == NULL) return FALSE;
  // An inch is 2540 HIMETRIC units: a picture 5080 units wide on a 96 dpi screen gives 5080 * 96 /
  // 2540 = 192 pixels.
  m_PictureSize.cx = ::MulDiv(himetric.cx, ::GetDeviceCaps(hDC, LOGPIXELSX), 2540);
  m_PictureSize.cy = ::MulDiv(himetric.cy, ::GetDeviceCaps(hDC, LOGPIXELSY), 2540);
  ::ReleaseDC(m_hWnd, hDC);
  return PrepareDC(m_PictureSize.cx, m_PictureSize.cy);
}

BOOL CPictureEx::LoadAnimation() {
  // The counting pass left the walk behind the last frame, so it starts again at the first block.
  ResetDataPointer();
  UINT nLength = 0;
  UINT nDelay = 0;
  UINT nDisposal = 0;
  // Size and offset live outside the loop because GetNextGraphicBlock also reads them: a
  // plain-text block has no image descriptor and takes over the values of the frame before it.
  SIZE size = {0, 0};
  SIZE offset = {0, 0};
  HGLOBAL hFrame;
  // One frame's stream exists at a time: the stream frees it once decoded.
  while ((hFrame = GetNextGraphicBlock(&nLength, &nDelay, &size, &offset, &nDisposal)) != NULL) {
    IPicture* pPicture = DecodePicture(hFrame, nLength, TRUE);
    if (pPicture == NULL) continue;  // an undecodable frame is left out
    m_arrFrames.push_back(AnimationFrame{pPicture, size, offset, nDelay, nDisposal});
  }
  // The frames are complete before PrepareDC sets m_bIsInitialized, without which Draw starts no
  // worker.
  return !m_arrFrames.empty() && PrepareDC(m_PictureSize.cx, m_PictureSize.cy);
}

// ---- the GIF walk, over the data of the load in progress ----

CPictureEx::GIFBlockTypes CPictureEx::GetNextBlock() const {
  // The cast is sound because the static_assert at the top ties both enumerations to the same
  // values.
  return static_cast<GIFBlockTypes>(m_pSurface->walker.GetNextBlock());
}

int CPictureEx::GetNextBlockLen() const {
  const long long nLength = m_pSurface->walker.GetNextBlockLen();
  // The walk counts in long long; a larger length is capped at the int maximum, while the -1 of an
  // unknown block passes through unchanged.
  return nLength > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(nLength);
}

int CPictureEx::GetSubBlocksLen(UINT nStartingOffset) const {
  const long long nLength = m_pSurface->walker.GetSubBlocksLen(nStartingOffset);
  return nLength > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(nLength);
}

BOOL CPictureEx::SkipNextBlock() { return m_pSurface->walker.SkipNextBlock() ? TRUE : FALSE; }
BOOL CPictureEx::SkipNextGraphicBlock() { return m_pSurface->walker.SkipNextGraphicBlock() ? TRUE : FALSE; }
void CPictureEx::ResetDataPointer() { m_pSurface->walker.ResetDataPointer(); }

// Size and offset are in-out parameters, and all five are written only on success. The returned
// block belongs to the caller, which LoadAnimation passes on to the stream in DecodePicture. NULL
// means the end of the frames or no memory.
HGLOBAL CPictureEx::GetNextGraphicBlock(UINT* pBlockLen, UINT* pDelay, SIZE* pBlockSize, SIZE* pBlockOffset,
                                        UINT* pDisposal) {
  panelkit::GifFrameBlock frame;
  frame.width = static_cast<uint32_t>(pBlockSize->cx);
  frame.height = static_cast<uint32_t>(pBlockSize->cy);
  frame.left = static_cast<uint32_t>(pBlockOffset->cx);
  frame.top = static_cast<uint32_t>(pBlockOffset->cy);
  if (!m_pSurface->walker.GetNextGraphicBlock(frame)) return NULL;
  HGLOBAL hFrame = ::GlobalAlloc(GMEM_FIXED, frame.stream.size());
  if (hFrame == NULL) return NULL;
  // A GMEM_FIXED handle is itself the address of the memory, so no GlobalLock is needed.
  std::memcpy(reinterpret_cast<void*>(hFrame), frame.stream.data(), frame.stream.size());
  *pBlockLen = static_cast<UINT>(frame.stream.size());
  *pDelay = frame.delay;
  *pDisposal = frame.disposal;
  *pBlockSize = SIZE{static_cast<LONG>(frame.width), static_cast<LONG>(frame.height)};
  *pBlockOffset = SIZE{static_cast<LONG>(frame.left), static_cast<LONG>(frame.top)};
  return hFrame;
}

// ---- the off-screen bitmap ----

BOOL CPictureEx::PrepareDC(int nWidth, int nHeight) {
  // The control takes the picture's size; SWP_NOMOVE makes the two zeros for the position count
  // for nothing.
  if (m_hWnd != NULL) ::SetWindowPos(m_hWnd, NULL, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER);
  HDC hWinDC = ::GetDC(m_hWnd);
  if (hWinDC == NULL) return FALSE;
  m_hMemDC = ::CreateCompatibleDC(hWinDC);
  if (m_hMemDC == NULL) {
    ::ReleaseDC(m_hWnd, hWinDC);
    return FALSE;
  }
  // The bitmap is made from the window's DC, since a new memory DC holds a one-bit bitmap and
  // would give a monochrome result.
  m_hBitmap = ::CreateCompatibleBitmap(hWinDC, nWidth, nHeight);
  if (m_hBitmap == NULL) {
    ::ReleaseDC(m_hWnd, hWinDC);
    ::DeleteDC(m_hMemDC);
    // Back to NULL, because OnPaint, RenderPicture and UnLoad take a handle here to mean that the
    // bitmap exists too.
    m_hMemDC = NULL;
    return FALSE;
  }
  // The DC's first bitmap is kept so that UnLoad can select it back; a bitmap still selected into
  // a DC cannot be deleted.
  m_hOldBitmap = static_cast<HBITMAP>(::SelectObject(m_hMemDC, m_hBitmap));
  // A background colour from the GIF gives way to the dialog's.
  m_pSurface->background.store(::GetSysColor(COLOR_BTNFACE));
  RECT rect = {0, 0, nWidth, nHeight};
  ::FillRect(m_hMemDC, &rect, ::GetSysColorBrush(COLOR_MENU));
  ::ReleaseDC(m_hWnd, hWinDC);
  // Set last, since Draw and SetBkColor take it as proof that the DC and the bitmap are in place.
  m_bIsInitialized = TRUE;
  return TRUE;
}

// Takes no lock itself: Draw and Surface::RenderFrame hold the bitmap's lock around the call. The
// source height is negative because HIMETRIC y runs upwards; a picture 2540 units high is read
// from y = 2540 with a height of -2540.
BOOL CPictureEx::RenderPicture(IPicture* pPicture, int x, int y, int cx, int cy) {
  if (pPicture == NULL || m_hMemDC == NULL) return FALSE;
  const SIZE himetric = HimetricSize(pPicture);
  // The whole source picture, its origin at the bottom.
  return SUCCEEDED(pPicture->Render(m_hMemDC, x, y, cx, cy, 0, himetric.cy, himetric.cx, -himetric.cy, NULL));
}

void CPictureEx::OnPaint() {
  // Constructed before the early return, because BeginPaint validates the update region; without
  // it an empty control would get WM_PAINT again and again.
  CPaintDC dc(this);
  if (m_hMemDC == NULL) return;
  Surface::Lock lock(*m_pSurface);
  // A paint rectangle selects a part of the bitmap and always lands at the window's origin: (10,
  // 20, 110, 70) copies 100 x 50 pixels from (10, 20) to (0, 0). An empty one means the whole
  // picture.
  if (m_PaintRect.Width() > 0) {
    ::BitBlt(dc, 0, 0, m_PaintRect.Width(), m_PaintRect.Height(), m_hMemDC, m_PaintRect.left, m_PaintRect.top,
             SRCCOPY);
  } else {
    ::BitBlt(dc, 0, 0, m_PictureSize.cx, m_PictureSize.cy, m_hMemDC, 0, 0, SRCCOPY);
  }
}

void CPictureEx::OnDestroy() {
  // Cleared before Stop, which may give up after its timeout; a worker that is still running then
  // finds no window to invalidate.
  m_pSurface->window.store(NULL);
  Stop();
  CStatic::OnDestroy();
}

// ---- unloading and the accessors ----

void CPictureEx::UnLoad() {
  Stop();
  // Nothing the worker uses goes while it lives.
  WaitForThreadEnd(INFINITE);
  if (m_pPicture != NULL) {
    m_pPicture->Release();
    m_pPicture = NULL;
  }
  for (AnimationFrame& frame : m_arrFrames) {
    if (frame.m_pPicture != NULL) frame.m_pPicture->Release();
  }
  m_arrFrames.clear();
  // The order matters: the old bitmap goes back in, then the DC goes, and only then is the
  // picture's bitmap free to be deleted.
  if (m_hMemDC != NULL) {
    ::SelectObject(m_hMemDC, m_hOldBitmap);
    ::DeleteDC(m_hMemDC);
    ::DeleteObject(m_hBitmap);
    m_hMemDC = NULL;
    m_hBitmap = NULL;
    m_hOldBitmap = NULL;
  }
  FreeSavedArea();
  m_PaintRect.SetRectEmpty();
  m_pSurface->walker = panelkit::GifBlockWalker();
  // The next picture starts at its first frame and without a leftover exit request.
  m_pSurface->player.Rewind();
  m_pSurface->player.ClearExit();
  m_pSurface->background.store(0xFFFFFF);
  m_bIsInitialized = FALSE;
  m_bIsGIF = FALSE;
  m_nDataSize = 0;
}

BOOL CPictureEx::IsGIF() const { return m_bIsGIF; }
BOOL CPictureEx::IsPlaying() const { return m_pSurface->player.IsPlaying() ? TRUE : FALSE; }
BOOL CPictureEx::IsAnimatedGIF() const { return m_bIsGIF && m_arrFrames.size() > 1; }
// A still picture counts as 0 frames, a GIF with a single graphic block included.
int CPictureEx::GetFrameCount() const { return IsAnimatedGIF() ? static_cast<int>(m_arrFrames.size()) : 0; }
SIZE CPictureEx::GetSize() const { return m_PictureSize; }
COLORREF CPictureEx::GetBkColor() const { return m_pSurface->background.load(); }

// Covers the whole bitmap at once, and the worker's later background fills use the same colour.
// PrepareDC sets the colour anew, so a colour of the caller's own has to follow the load.
void CPictureEx::SetBkColor(COLORREF clr) {
  if (!m_bIsInitialized) return;
  Surface::Lock lock(*m_pSurface);
  m_pSurface->background.store(clr);
  HBRUSH hBrush = ::CreateSolidBrush(clr);
  if (hBrush == NULL) return;
  RECT rect = {0, 0, m_PictureSize.cx, m_PictureSize.cy};
  ::FillRect(m_hMemDC, &rect, hBrush);
  ::DeleteObject(hBrush);
}

// NULL leaves the rectangle as it is. UnLoad empties it, so it has to be set after a load, and no
// repaint is requested here.
void CPictureEx::SetPaintRect(const RECT* lpRect) {
  if (lpRect != NULL) m_PaintRect = *lpRect;
}

BOOL CPictureEx::GetPaintRect(RECT* lpRect) {
  if (lpRect == NULL) return FALSE;
  *lpRect = m_PaintRect;
  return TRUE;
}
