// The real-window test harness: controls in a real host window under Wine
// (or Windows), driven by window messages and checked by the messages that
// reach the host and by the pixels they paint.
//
//   #include "harness.h"
//   using namespace panelkit::testing;
//
//   TEST_F(WindowTest, ClickReachesTheHost) {       // WindowTest: host() is ready
//     CButton button;
//     button.Create(L"OK", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 40), &host(), 1000);
//     Click(button, CPoint(5, 5));                  // input.h: posted, then pumped
//     EXPECT_EQ(host().RecordedIn(WM_COMMAND, WM_COMMAND),
//               (std::vector<RecordedMessage>{{WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED),
//                                              reinterpret_cast<LPARAM>(button.m_hWnd)}}));
//     WindowImage image = WindowImage::OfClient(button);   // window_capture.h
//     EXPECT_EQ(image.Pixel(2, 2), GetSysColor(COLOR_BTNFACE));
//   }
//
// - HostWindow (host_window.h): a top-level window, activated, that records
//   WM_COMMAND, WM_NOTIFY and WM_USER and above (RecordRange adds more),
//   with their wParam and lParam (WM_NOTIFY: code and sender ID). It records
//   what reaches the window, before its message map runs: also the
//   notifications that a child then takes for itself by reflection. Derive
//   from it with a message map to see what the map gets.
// - Input (input.h): MouseMove, LeftButtonDown/Up, Click, ClickAtScreen,
//   UserClick (through the system's input queue, double-clicks included),
//   KeyDown/Up, PressKey. Mouse messages go to the capture window if there
//   is one, as the system sends them, with the cursor moved to the point.
// - Pump (pump.h): PumpMessages, PumpFor, PumpUntil — the same
//   PreTranslateMessage walk as an application's loop.
// - Pixels (window_capture.h): WindowImage::OfClient (what is on screen),
//   PrintClient (WM_PRINTCLIENT), OfWindowAndPopups; Pixel, Count, SaveBmp.
// - Modal dialogs (modal_answer.h): ModalAnswer presses a button of the next
//   dialog that opens (system dialogs included), with a time limit.
//
// Real-window tests share one display: register them with
// pk_add_window_test (panelkit/tests/CMakeLists.txt), which runs them one at
// a time so that no other test's window takes the activation away.
#pragma once
#include <gtest/gtest.h>

#include "host_window.h"
#include "input.h"
#include "modal_answer.h"
#include "pump.h"
#include "recorded_message.h"
#include "window_capture.h"

namespace panelkit::testing {

// A fixture with a fresh host window per test.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { m_host = new HostWindow(); }
  void TearDown() override {
    delete m_host;
    m_host = nullptr;
    PumpMessages();
  }
  HostWindow& host() { return *m_host; }

 private:
  HostWindow* m_host = nullptr;
};

}  // namespace panelkit::testing
