// CPictureEx as a real window under Wine: still pictures and single-frame
// GIFs rendered once and sized, animations played by the worker thread
// (frames, waits, disposal, the clear after the last frame), Stop, UnLoad,
// and the three ways of loading. Every GIF and bitmap is made by the test.
#include <afxwin.h>
#include <panelkit/picture_ex.h>
#include <tlhelp32.h>

#include <cstring>
#include <vector>

#include "gif_writer.h"
#include "harness.h"

using namespace panelkit::testing;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr UINT kPictureId = 2001;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
// The GIF palette (0xRRGGBB): indices 0 red, 1 green, 2 blue, 3 yellow.
const std::vector<uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
constexpr uint8_t kRedIndex = 0, kGreenIndex = 1, kYellowIndex = 3;

// A bottom-up 24-bit BMP file of one colour.
Bytes SolidBitmapFile(int width, int height, COLORREF colour) {
  const int stride = (width * 3 + 3) & ~3;
  const uint32_t pixelBytes = static_cast<uint32_t>(stride * height);
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + pixelBytes;
  info.biSize = sizeof(info);
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  Bytes bytes(file.bfSize, 0);
  std::memcpy(bytes.data(), &file, sizeof(file));
  std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = bytes.data() + file.bfOffBits + y * stride + x * 3;
      pixel[0] = GetBValue(colour);
      pixel[1] = GetGValue(colour);
      pixel[2] = GetRValue(colour);
    }
  }
  return bytes;
}

// A movable global block holding the bytes; freed by the destructor.
class GlobalBytes {
 public:
  explicit GlobalBytes(const Bytes& bytes) : m_handle(GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
    std::memcpy(GlobalLock(m_handle), bytes.data(), bytes.size());
    GlobalUnlock(m_handle);
  }
  ~GlobalBytes() { GlobalFree(m_handle); }
  GlobalBytes(const GlobalBytes&) = delete;
  GlobalBytes& operator=(const GlobalBytes&) = delete;
  HGLOBAL Handle() const { return m_handle; }

 private:
  HGLOBAL m_handle;
};

int ThreadsOfThisProcess() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

class PictureTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(m_picture.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &host(), kPictureId));
  }
  void TearDown() override {
    m_picture.DestroyWindow();
    WindowTest::TearDown();
  }

  BOOL LoadBytes(const Bytes& bytes) {
    GlobalBytes block(bytes);
    return m_picture.Load(block.Handle(), static_cast<DWORD>(bytes.size()));
  }
  COLORREF PixelAt(int x, int y) { return WindowImage::OfClient(m_picture.GetSafeHwnd()).Pixel(x, y); }
  // Pumps until the pixel has the colour (the worker repaints through the window's queue).
  bool PixelBecomes(int x, int y, COLORREF colour, DWORD timeout = 3000) {
    return PumpUntil([&] { return PixelAt(x, y) == colour; }, timeout);
  }
  // Unloads and blackens what the last picture left on screen (an empty
  // control paints nothing), so that stale pixels are not taken for new ones.
  void UnLoadAndErase() {
    m_picture.UnLoad();
    HDC dc = ::GetDC(m_picture.GetSafeHwnd());
    RECT client;
    ::GetClientRect(m_picture.GetSafeHwnd(), &client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::ReleaseDC(m_picture.GetSafeHwnd(), dc);
  }
  CSize WindowSize() {
    CRect rect;
    m_picture.GetWindowRect(rect);
    return rect.Size();
  }

  CPictureEx m_picture;
};

}  // namespace

TEST_F(PictureTest, StillBitmapIsSizedAtTheScreenResolutionAndDrawnOnce) {
  ASSERT_TRUE(LoadBytes(SolidBitmapFile(30, 20, kBlue)));
  EXPECT_FALSE(m_picture.IsGIF());
  EXPECT_FALSE(m_picture.IsAnimatedGIF());
  EXPECT_EQ(m_picture.GetFrameCount(), 0);
  EXPECT_EQ(CSize(m_picture.GetSize()), CSize(30, 20));
  EXPECT_EQ(WindowSize(), CSize(30, 20));
  // Loaded and not drawn: the surface shows the menu colour.
  EXPECT_EQ(PixelAt(5, 5), GetSysColor(COLOR_MENU));
  EXPECT_EQ(m_picture.GetBkColor(), GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(m_picture.Draw());
  EXPECT_FALSE(m_picture.IsPlaying());
  EXPECT_EQ(PixelAt(0, 0), kBlue);
  EXPECT_EQ(PixelAt(29, 19), kBlue);
}

TEST_F(PictureTest, SingleBlockGifIsAStillPictureOfTheScreenSize) {
  GifWriter gif(16, 12, kPalette);
  gif.Comment("one frame").ControlExtension(10, 2).FilledImage(0, 0, 16, 12, kGreenIndex).Trailer();
  ASSERT_TRUE(LoadBytes(gif.Bytes()));
  EXPECT_TRUE(m_picture.IsGIF());
  EXPECT_FALSE(m_picture.IsAnimatedGIF());
  EXPECT_EQ(m_picture.GetFrameCount(), 0);
  EXPECT_EQ(CSize(m_picture.GetSize()), CSize(16, 12));
  EXPECT_EQ(WindowSize(), CSize(16, 12));
  EXPECT_TRUE(m_picture.Draw());
  EXPECT_FALSE(m_picture.IsPlaying());
  EXPECT_EQ(PixelAt(8, 6), kGreen);
}

TEST_F(PictureTest, GifOfAnotherVersionGoesToTheDecoderAsAWhole) {
  GifWriter gif(8, 8, kPalette, "90a");
  gif.FilledImage(0, 0, 8, 8, kRedIndex).FilledImage(0, 0, 8, 8, kGreenIndex).Trailer();
  // Whatever the decoder makes of it, the block walk does not run: no animation.
  m_picture.Load(GlobalBytes(gif.Bytes()).Handle(), static_cast<DWORD>(gif.Bytes().size()));
  EXPECT_FALSE(m_picture.IsGIF());
  EXPECT_EQ(m_picture.GetFrameCount(), 0);
}

TEST_F(PictureTest, DataThatIsNoPictureLeavesTheControlEmpty) {
  GifWriter noBlocks(8, 8, kPalette);
  noBlocks.Comment("no image").Trailer();
  const Bytes garbage(64, 0x5A);
  for (const Bytes* bytes : {&noBlocks.Bytes(), &garbage}) {
    EXPECT_FALSE(LoadBytes(*bytes));
    EXPECT_FALSE(m_picture.IsGIF());
    EXPECT_FALSE(m_picture.Draw());
    EXPECT_EQ(m_picture.GetBkColor(), 0xFFFFFFu);
  }
  EXPECT_FALSE(m_picture.Load(L"C:\\no such folder\\no such picture.gif"));
  m_picture.SetBkColor(kBlue);
  EXPECT_EQ(m_picture.GetBkColor(), 0xFFFFFFu);
}

TEST_F(PictureTest, AnimationPlaysItsFramesInTurn) {
  GifWriter gif(20, 20, kPalette);
  gif.LoopExtension()
      .ControlExtension(10, 0)
      .FilledImage(0, 0, 20, 20, kRedIndex)
      .ControlExtension(10, 0)
      .FilledImage(0, 0, 20, 20, kGreenIndex)
      .ControlExtension(10, 0)
      .FilledImage(0, 0, 20, 20, kYellowIndex)
      .Trailer();
  ASSERT_TRUE(LoadBytes(gif.Bytes()));
  EXPECT_TRUE(m_picture.IsGIF());
  EXPECT_TRUE(m_picture.IsAnimatedGIF());
  EXPECT_EQ(m_picture.GetFrameCount(), 3);
  EXPECT_EQ(WindowSize(), CSize(20, 20));
  EXPECT_FALSE(m_picture.Draw());
  EXPECT_TRUE(m_picture.IsPlaying());
  // Twice round the loop, in order.
  for (int round = 0; round < 2; ++round) {
    for (COLORREF colour : {kRed, kGreen, kYellow}) EXPECT_TRUE(PixelBecomes(10, 10, colour)) << round;
  }
  m_picture.Stop();
  EXPECT_FALSE(m_picture.IsPlaying());
}

TEST_F(PictureTest, FramesSitAtTheirOffsetWithTheirSize) {
  GifWriter gif(20, 20, kPalette);
  gif.ControlExtension(10, 0)
      .FilledImage(0, 0, 20, 20, kRedIndex)
      .ControlExtension(0xFFFF, 0)
      .FilledImage(5, 8, 6, 4, kGreenIndex)
      .Trailer();
  ASSERT_TRUE(LoadBytes(gif.Bytes()));
  m_picture.Draw();
  ASSERT_TRUE(PixelBecomes(7, 9, kGreen));
  const WindowImage image = WindowImage::OfClient(m_picture.GetSafeHwnd());
  EXPECT_EQ(image.Count(CRect(5, 8, 11, 12), kGreen), 6 * 4);
  EXPECT_EQ(image.Count(CRect(0, 0, 20, 20), kRed), 20 * 20 - 6 * 4);
}

// Disposal 2 gives the frame's area back to the background colour, disposal
// 3 gives back what was under it; the third frame stays up (a long delay).
TEST_F(PictureTest, DisposalRestoresTheFrameArea) {
  const struct {
    uint8_t disposal;
    COLORREF afterwards;
  } cases[] = {{2, kBlue}, {3, kRed}, {1, kGreen}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.disposal);
    GifWriter gif(20, 20, kPalette);
    gif.ControlExtension(5, 0)
        .FilledImage(0, 0, 20, 20, kRedIndex)
        .ControlExtension(5, c.disposal)
        .FilledImage(2, 2, 8, 8, kGreenIndex)
        .ControlExtension(0xFFFF, 0)
        .FilledImage(14, 14, 4, 4, kYellowIndex)
        .Trailer();
    ASSERT_TRUE(LoadBytes(gif.Bytes()));
    m_picture.SetBkColor(kBlue);
    EXPECT_EQ(m_picture.GetBkColor(), kBlue);
    m_picture.Draw();
    ASSERT_TRUE(PixelBecomes(15, 15, kYellow));
    EXPECT_EQ(PixelAt(4, 4), c.afterwards);
    EXPECT_EQ(PixelAt(12, 12), kRed);
    UnLoadAndErase();
  }
}

TEST_F(PictureTest, LastFrameIsFollowedByAClearToTheBackground) {
  GifWriter gif(20, 20, kPalette);
  gif.ControlExtension(30, 0)
      .FilledImage(0, 0, 4, 4, kRedIndex)
      .ControlExtension(5, 0)
      .FilledImage(10, 10, 4, 4, kGreenIndex)
      .Trailer();
  ASSERT_TRUE(LoadBytes(gif.Bytes()));
  m_picture.SetBkColor(kBlue);
  m_picture.Draw();
  ASSERT_TRUE(PixelBecomes(12, 12, kGreen));
  // Frame 1 keeps its pixels (disposal 0): only the clear before frame 0 removes them.
  ASSERT_TRUE(PixelBecomes(12, 12, kBlue));
  EXPECT_EQ(PixelAt(2, 2), kRed);
}

TEST_F(PictureTest, ShortDelaysWaitATenthOfASecond) {
  for (uint16_t delay : {0, 4}) {
    SCOPED_TRACE(delay);
    GifWriter gif(10, 10, kPalette);
    gif.ControlExtension(delay, 0)
        .FilledImage(0, 0, 10, 10, kRedIndex)
        .ControlExtension(0xFFFF, 0)
        .FilledImage(0, 0, 10, 10, kGreenIndex)
        .Trailer();
    ASSERT_TRUE(LoadBytes(gif.Bytes()));
    m_picture.Draw();
    ASSERT_TRUE(PixelBecomes(5, 5, kRed));
    const DWORD shown = GetTickCount();
    ASSERT_TRUE(PixelBecomes(5, 5, kGreen));
    // At least the 100 ms (less the tick counter's granularity), not 10 x delay.
    EXPECT_GE(GetTickCount() - shown, 80u);
    UnLoadAndErase();
  }
}

TEST_F(PictureTest, StopEndsTheWorkerWithinOneFrameStep) {
  GifWriter gif(10, 10, kPalette);
  // Without control extensions every frame waits until stopped.
  gif.FilledImage(0, 0, 10, 10, kRedIndex).FilledImage(0, 0, 10, 10, kGreenIndex).Trailer();
  ASSERT_TRUE(LoadBytes(gif.Bytes()));
  const int threadsBefore = ThreadsOfThisProcess();
  EXPECT_FALSE(m_picture.Draw());
  ASSERT_TRUE(PixelBecomes(5, 5, kRed));
  EXPECT_TRUE(m_picture.IsPlaying());
  // A second Draw while it plays starts no second worker.
  EXPECT_FALSE(m_picture.Draw());
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore + 1);

  const DWORD start = GetTickCount();
  m_picture.Stop();
  EXPECT_LT(GetTickCount() - start, 2000u);  // woken from its wait, not timed out
  EXPECT_FALSE(m_picture.IsPlaying());
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
  // Stopped on frame 0, a new Draw resumes there.
  EXPECT_FALSE(m_picture.Draw());
  EXPECT_TRUE(m_picture.IsPlaying());
  m_picture.Stop();
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
}

TEST_F(PictureTest, UnLoadLeavesNothingBehind) {
  GifWriter gif(10, 10, kPalette);
  gif.ControlExtension(5, 0)
      .FilledImage(0, 0, 10, 10, kRedIndex)
      .ControlExtension(5, 3)
      .FilledImage(2, 2, 4, 4, kGreenIndex)
      .Trailer();
  const int threadsBefore = ThreadsOfThisProcess();
  ASSERT_TRUE(LoadBytes(gif.Bytes()));
  const RECT paint = {1, 1, 5, 5};
  m_picture.SetPaintRect(&paint);
  m_picture.Draw();
  // The window shows the picture from (1, 1): the second frame's corner at (1, 1).
  ASSERT_TRUE(PixelBecomes(1, 1, kGreen));
  EXPECT_EQ(PixelAt(0, 0), kRed);
  m_picture.UnLoad();
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
  EXPECT_FALSE(m_picture.IsGIF());
  EXPECT_FALSE(m_picture.IsPlaying());
  EXPECT_FALSE(m_picture.IsAnimatedGIF());
  EXPECT_EQ(m_picture.GetFrameCount(), 0);
  EXPECT_EQ(m_picture.GetBkColor(), 0xFFFFFFu);
  EXPECT_EQ(CSize(m_picture.GetSize()), CSize(10, 10));  // the size stays
  RECT after = {9, 9, 9, 9};
  EXPECT_TRUE(m_picture.GetPaintRect(&after));
  EXPECT_TRUE(IsRectEmpty(&after));
  EXPECT_FALSE(m_picture.Draw());
}

TEST_F(PictureTest, LoadsFromAFile) {
  GifWriter gif(12, 12, kPalette);
  gif.ControlExtension(5, 0).FilledImage(0, 0, 12, 12, kRedIndex);
  gif.ControlExtension(5, 0).FilledImage(0, 0, 12, 12, kGreenIndex).Trailer();
  wchar_t folder[MAX_PATH];
  wchar_t path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"pkg", 0, path);
  CFile file;
  ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
  file.Write(gif.Bytes().data(), static_cast<UINT>(gif.Bytes().size()));
  file.Close();
  EXPECT_TRUE(m_picture.Load(path));
  EXPECT_EQ(m_picture.GetFrameCount(), 2);
  DeleteFileW(path);
}

TEST_F(PictureTest, LoadsFromAResource) {
  // The resource of the test program (picture_ex_resources.rc): red, then blue.
  ASSERT_TRUE(m_picture.Load(L"PANELKIT_TEST_GIF", L"GIF"));
  EXPECT_EQ(m_picture.GetFrameCount(), 2);
  EXPECT_EQ(CSize(m_picture.GetSize()), CSize(6, 4));
  m_picture.Draw();
  EXPECT_TRUE(PixelBecomes(3, 2, kRed));
  EXPECT_TRUE(PixelBecomes(3, 2, kBlue));
  EXPECT_FALSE(m_picture.Load(L"NO_SUCH_RESOURCE", L"GIF"));
  EXPECT_FALSE(m_picture.IsGIF());
}

TEST_F(PictureTest, TruncatedAnimationPlaysTheFramesBeforeTheCut) {
  GifWriter gif(10, 10, kPalette);
  gif.ControlExtension(5, 0).FilledImage(0, 0, 10, 10, kRedIndex);
  gif.ControlExtension(5, 0).FilledImage(0, 0, 10, 10, kGreenIndex);
  const std::size_t cutInThird = gif.Bytes().size() + 12;
  gif.ControlExtension(5, 0).FilledImage(0, 0, 10, 10, kYellowIndex).Trailer();
  const Bytes cut(gif.Bytes().begin(), gif.Bytes().begin() + static_cast<long>(cutInThird));
  ASSERT_TRUE(LoadBytes(cut));
  EXPECT_EQ(m_picture.GetFrameCount(), 2);
}

// As a dialog's static becomes the picture (DDX_Control): the existing window
// is subclassed and sized and painted by the control from then on.
TEST_F(PictureTest, ADialogsStaticBecomesThePicture) {
  HWND label =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 150, 150, 60, 60, host().m_hWnd,
                      reinterpret_cast<HMENU>(UINT_PTR{kPictureId + 1}), nullptr, nullptr);
  ASSERT_NE(label, nullptr);
  CPictureEx picture;
  ASSERT_TRUE(picture.SubclassDlgItem(kPictureId + 1, &host()));
  GifWriter gif(12, 8, kPalette);
  gif.ControlExtension(5, 0).FilledImage(0, 0, 12, 8, kRedIndex);
  gif.ControlExtension(5, 0).FilledImage(0, 0, 12, 8, kYellowIndex).Trailer();
  GlobalBytes block(gif.Bytes());
  ASSERT_TRUE(picture.Load(block.Handle(), static_cast<DWORD>(gif.Bytes().size())));
  CRect rect;
  picture.GetWindowRect(rect);
  EXPECT_EQ(rect.Size(), CSize(12, 8));
  picture.Draw();
  EXPECT_TRUE(PumpUntil([&] { return WindowImage::OfClient(label).Pixel(6, 4) == kYellow; }, 3000));
  picture.DestroyWindow();
  EXPECT_FALSE(picture.IsPlaying());
}
