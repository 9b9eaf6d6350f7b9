// A window message as a test records and expects it.
#pragma once
#include <afxwin.h>

#include <ostream>

namespace panelkit::testing {

struct RecordedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  // For WM_NOTIFY, whose lParam points at a header that is gone later: the
  // header's code and sender ID.
  UINT notifyCode = 0;
  UINT_PTR notifyId = 0;

  bool operator==(const RecordedMessage& other) const {
    return message == other.message && wParam == other.wParam && lParam == other.lParam &&
           (message != WM_NOTIFY || (notifyCode == other.notifyCode && notifyId == other.notifyId));
  }
  bool operator!=(const RecordedMessage& other) const { return !(*this == other); }
};

// The expected form of a WM_NOTIFY: the code and the sender's ID.
inline RecordedMessage Notification(UINT code, UINT_PTR id) {
  return RecordedMessage{WM_NOTIFY, static_cast<WPARAM>(id), 0, code, id};
}

// Printed by GoogleTest in failure messages, e.g. {0x7E9, 0xFF000000, 0x3E8}.
void PrintTo(const RecordedMessage& recorded, std::ostream* os);

}  // namespace panelkit::testing
