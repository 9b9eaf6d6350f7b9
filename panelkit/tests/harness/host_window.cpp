// The recording host window.
#include "host_window.h"

#include <iomanip>

#include "pump.h"

namespace panelkit::testing {

// GoogleTest finds this overload through the argument's namespace and uses it to show recorded
// messages when a comparison fails.
void PrintTo(const RecordedMessage& recorded, std::ostream* os) {
  *os << std::hex << std::uppercase << "{0x" << recorded.message << ", 0x" << recorded.wParam << ", 0x"
      << static_cast<unsigned long>(recorded.lParam);
  if (recorded.message == WM_NOTIFY)
    *os << ", code 0x" << recorded.notifyCode << ", id 0x" << recorded.notifyId;
  *os << "}" << std::dec;
}

HostWindow::HostWindow(CSize clientSize, CPoint origin) {
  m_ranges = {{WM_COMMAND, WM_COMMAND}, {WM_NOTIFY, WM_NOTIFY}, {WM_USER, 0xFFFF}};
  RECT frame = {origin.x, origin.y, origin.x + clientSize.cx, origin.y + clientSize.cy};
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  // Grows the wanted client rectangle outwards by the caption and borders, so the window itself
  // starts above and to the left of origin.
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  CreateEx(0, windowClass, L"Panelkit test host", style, frame.left, frame.top, frame.right - frame.left,
           frame.bottom - frame.top, nullptr, nullptr);
  ShowWindow(SW_SHOW);
  SetForegroundWindow();
  SetActiveWindow();
  SetFocus();
  PumpMessages();
}

HostWindow::~HostWindow() {
  // Destroying the window here, while this object is still a HostWindow, lets its last messages
  // reach the WindowProc override; in the base destructor they no longer would.
  if (m_hWnd != nullptr) DestroyWindow();
  PumpMessages();
}

void HostWindow::RecordRange(UINT first, UINT last) { m_ranges.emplace_back(first, last); }

std::vector<RecordedMessage> HostWindow::RecordedIn(UINT first, UINT last) const {
  std::vector<RecordedMessage> selected;
  for (const RecordedMessage& recorded : m_recorded) {
    if (recorded.message >= first && recorded.message <= last) selected.push_back(recorded);
  }
  return selected;
}

void HostWindow::Reply(UINT message, LRESULT result) { m_replies.emplace_back(message, result); }

// Overlapping ranges do not record a message twice, as one match is enough.
bool HostWindow::Records(UINT message) const {
  for (const auto& range : m_ranges) {
    if (message >= range.first && message <= range.second) return true;
  }
  return false;
}

LRESULT HostWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (Records(message)) {
    RecordedMessage recorded{message, wParam, lParam};
    if (message == WM_NOTIFY && lParam != 0) {
      // The header belongs to the sender and may be gone once the call returns, so its code and ID
      // are copied now. The pointer is then zeroed so that tests can compare records without
      // knowing an address.
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      recorded.notifyCode = header->code;
      recorded.notifyId = header->idFrom;
      recorded.lParam = 0;
    }
    m_recorded.push_back(recorded);
  }
  // The first reply registered for a message wins, so a second Reply for it has no effect. An
  // answered message is already recorded, but it skips the message map and default handling.
  for (const auto& reply : m_replies) {
    if (reply.first == message) return reply.second;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

}  // namespace panelkit::testing
