// The test's message pump.
#include "pump.h"

#include <afxwin.h>

namespace panelkit::testing {

namespace {

// Dispatches one message if there is one; false when the queue is empty.
bool HandleOne() {
  MSG msg;
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    // A test never quits its thread; a stray quit message is dropped.
    return true;
  }
  if (!AfxPreTranslateMessage(&msg)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

}  // namespace

void PumpMessages() {
  // Bounded, so that a window that never validates cannot hang the test.
  for (int i = 0; i < 10000 && HandleOne(); ++i) {
  }
}

void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMilliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    PumpMessages();
    if (done()) return true;
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= timeoutMilliseconds) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE,
                              timeoutMilliseconds - elapsed > 20 ? 20 : timeoutMilliseconds - elapsed,
                              QS_ALLINPUT);
  }
}

}  // namespace panelkit::testing
