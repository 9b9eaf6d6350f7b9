// What the two pickers share in their real-window tests: the fixture of a
// picker in a host window with its popup, a host that moves a picker's value
// in DoDataExchange as a dialog does, and two presses in quick succession
// made through the system's input.
#pragma once
#include <afxwin.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "harness.h"
#include "popup_window.h"

namespace panelkit::testing {

// A picker of class Picker (control ID kId) in a fresh host window, its
// popup found as a user finds it, opened by a click.
template <class Picker, UINT kId>
class PickerWindowTest : public WindowTest {
 protected:
  void TearDown() override {
    if (Popup() != nullptr) PressKey(VK_ESCAPE, Popup());
    picker_.reset();
    WindowTest::TearDown();
  }

  void CreatePicker(const CRect& rect) {
    picker_ = std::make_unique<Picker>();
    ASSERT_TRUE(picker_->Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, &host(), kId));
    PumpMessages();
  }
  Picker& picker() { return *picker_; }

  HWND Popup() { return PopupOwnedBy(host().m_hWnd); }
  CRect PopupRect() {
    CRect rect;
    ::GetWindowRect(Popup(), rect);
    return rect;
  }
  CRect PickerRect() {
    CRect rect;
    picker().GetWindowRect(rect);
    return rect;
  }

  // Clicks the picker and waits for its popup.
  HWND Open() {
    CRect client;
    picker().GetClientRect(client);
    host().ClearRecorded();
    Click(picker(), client.CenterPoint());
    PumpUntil([this] { return Popup() != nullptr; }, 2000);
    HWND popup = Popup();
    EXPECT_NE(popup, nullptr) << "no popup opened";
    return popup;
  }

 private:
  std::unique_ptr<Picker> picker_;
};

// A host whose DoDataExchange runs exchange(pDX): the dialog-member idiom.
class ExchangingHost : public HostWindow {
 public:
  std::function<void(CDataExchange*)> exchange;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    if (exchange) exchange(pDX);
  }
};

// A host that destroys its window as soon as a picker's end message reaches it.
class ClosingHost : public HostWindow {
 public:
  explicit ClosingHost(UINT endMessage) : m_endMessage(endMessage) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == m_endMessage) {
      DestroyWindow();
      return 0;
    }
    return HostWindow::WindowProc(message, wParam, lParam);
  }

 private:
  UINT m_endMessage;
};

// Opens a Picker in a host that closes on endMessage, presses keys in its
// popup, and tells whether the popup, the picker's window and the host's
// window are all gone afterwards: the popup, owned by the host's window,
// goes with it while it is still sending.
template <class Picker>
bool ChoosingClosesEverything(UINT endMessage, std::initializer_list<UINT> keys) {
  auto closing = std::make_unique<ClosingHost>(endMessage);
  Picker picker;
  if (!picker.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 30), closing.get(), 7))
    return false;
  CRect client;
  picker.GetClientRect(client);
  Click(picker, client.CenterPoint());
  HWND popup = PopupOwnedBy(closing->m_hWnd);
  if (popup == nullptr) return false;
  for (UINT key : keys) PressKey(key, popup);
  PumpMessages();
  return !IsWindow(popup) && picker.GetSafeHwnd() == nullptr && closing->GetSafeHwnd() == nullptr;
}

// A plain push button in host with control ID id, as a dialog template makes one.
inline HWND PlainButton(CWnd& host, UINT id, const RECT& rect) {
  return CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, host.m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

// Two presses in quick succession, made through the system's input: whether
// the second one reaches the parent as a double-click (BN_DOUBLECLICKED), as
// it does for a plain owner-drawn button, so that a check of the pickers
// shows something.
inline bool QuickPressesMakeADoubleClick(HostWindow& host, UINT id) {
  CButton button;
  if (!button.Create(L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(200, 200, 260, 230), &host, id))
    return false;
  host.ClearRecorded();
  UserClick(button, CPoint(10, 10));
  UserClick(button, CPoint(10, 10));
  bool doubleClick = false;
  for (const RecordedMessage& m : host.RecordedIn(WM_COMMAND, WM_COMMAND))
    doubleClick = doubleClick || m.wParam == MAKEWPARAM(id, BN_DOUBLECLICKED);
  host.ClearRecorded();
  return doubleClick;
}

// Presses picker as a user does, closes the popup with Escape and presses
// again at once; whether the popup is open after the second press.
inline bool SecondPressOpensThePopup(HostWindow& host, CWnd& picker) {
  CRect client;
  picker.GetClientRect(client);
  UserClick(picker, client.CenterPoint());
  if (!PumpUntil([&] { return PopupOwnedBy(host.m_hWnd) != nullptr; }, 2000)) return false;
  PressKey(VK_ESCAPE, PopupOwnedBy(host.m_hWnd));
  if (PopupOwnedBy(host.m_hWnd) != nullptr) return false;
  UserClick(picker, client.CenterPoint());
  const bool open = PumpUntil([&] { return PopupOwnedBy(host.m_hWnd) != nullptr; }, 1000);
  if (open) PressKey(VK_ESCAPE, PopupOwnedBy(host.m_hWnd));
  return open;
}

}  // namespace panelkit::testing
