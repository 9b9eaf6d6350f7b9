// The top-level window that controls under test live in and report to. It
// records the messages that reach it (by default WM_COMMAND, WM_NOTIFY and
// every message from WM_USER up), so that a test compares them with the
// sequence it expects.
#pragma once
#include <afxwin.h>

#include <utility>
#include <vector>

#include "recorded_message.h"

namespace panelkit::testing {

class HostWindow : public CWnd {
 public:
  // A visible, activated overlapped window whose client area (of the given
  // size) starts at screen point `origin`; button-face background.
  explicit HostWindow(CSize clientSize = CSize(400, 300), CPoint origin = CPoint(100, 100));
  ~HostWindow() override;
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  // Also record messages first..last (inclusive).
  void RecordRange(UINT first, UINT last);
  const std::vector<RecordedMessage>& Recorded() const { return m_recorded; }
  // The recorded messages in first..last, in the order they came.
  std::vector<RecordedMessage> RecordedIn(UINT first, UINT last) const;
  void ClearRecorded() { m_recorded.clear(); }

  // Answers `message` with `result` instead of the default handling.
  void Reply(UINT message, LRESULT result);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool Records(UINT message) const;

  std::vector<std::pair<UINT, UINT>> m_ranges;
  std::vector<std::pair<UINT, LRESULT>> m_replies;
  std::vector<RecordedMessage> m_recorded;
};

}  // namespace panelkit::testing
