// Synthetic input as posted window messages.
#include "input.h"

#include "pump.h"

namespace panelkit::testing {

namespace {

// The capture is looked up at every call, since a press pumped earlier may have made a window take
// it; the release then goes there.
void PostMouse(HWND window, UINT message, POINT screenPoint, WPARAM keys) {
  SetCursorPos(screenPoint.x, screenPoint.y);
  HWND capture = GetCapture();
  HWND target = capture != nullptr ? capture : window;
  POINT client = screenPoint;
  // The point is converted for the window that receives it, which may not be the one given. It can
  // be negative there: -5 is packed as 0xFFFB, which a handler reads back as a signed short.
  ScreenToClient(target, &client);
  PostMessageW(target, message, keys, MAKELPARAM(static_cast<short>(client.x), static_cast<short>(client.y)));
  PumpMessages();
}

POINT ToScreen(HWND window, POINT point) {
  ClientToScreen(window, &point);
  return point;
}

void PostKey(UINT message, UINT virtualKey, HWND window) {
  HWND target = window != nullptr ? window : GetFocus();
  UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  // Bit 0 is a repeat count of 1 and the scan code starts at bit 16, so scan code 0x1C gives
  // 0x001C0001.
  LPARAM lParam = 1 | (static_cast<LPARAM>(scanCode) << 16);
  if (message == WM_KEYUP) lParam |= 0xC0000000;  // previous state down, transition up
  PostMessageW(target, message, virtualKey, lParam);
  PumpMessages();
}

}  // namespace

void MouseMove(HWND window, POINT point) { PostMouse(window, WM_MOUSEMOVE, ToScreen(window, point), 0); }

void LeftButtonDown(HWND window, POINT point) {
  PostMouse(window, WM_LBUTTONDOWN, ToScreen(window, point), MK_LBUTTON);
}

void LeftButtonUp(HWND window, POINT point) { PostMouse(window, WM_LBUTTONUP, ToScreen(window, point), 0); }

// Each step converts the client point anew, so if a handler moves the window the next message
// follows it. ClickAtScreen keeps to one fixed screen point instead.
void Click(HWND window, POINT point) {
  MouseMove(window, point);
  LeftButtonDown(window, point);
  LeftButtonUp(window, point);
}

void ClickAtScreen(HWND window, POINT screenPoint) {
  PostMouse(window, WM_MOUSEMOVE, screenPoint, 0);
  PostMouse(window, WM_LBUTTONDOWN, screenPoint, MK_LBUTTON);
  PostMouse(window, WM_LBUTTONUP, screenPoint, 0);
}

void UserClick(HWND window, POINT point) {
  const POINT screen = ToScreen(window, point);
  // Absolute positions run from 0 to 65535 across the primary screen; the
  // system takes pixel x * 65536 / width, rounded down, so round up.
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((screen.x * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((screen.y * 65536 + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
  }
  inputs[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
  inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  // The pointer goes there first, and the button waits until the system has
  // it there: a press sent with the move into a window that has just opened
  // can land where the pointer was before.
  SendInput(1, &inputs[0], sizeof(INPUT));
  PumpUntil([screen] {
    POINT now;
    return GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
  }, 1000);
  SendInput(2, &inputs[1], sizeof(INPUT));
  // The input reaches the queue of the window's thread, this one, on its way.
  PumpUntil([] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 1000);
  PumpMessages();
}

void KeyDown(UINT virtualKey, HWND window) { PostKey(WM_KEYDOWN, virtualKey, window); }

void KeyUp(UINT virtualKey, HWND window) { PostKey(WM_KEYUP, virtualKey, window); }

// The key down is fully pumped before the key up is posted. Without a given window, the focus is
// looked up for each, so a key down that moves the focus sends the key up to the new window.
void PressKey(UINT virtualKey, HWND window) {
  KeyDown(virtualKey, window);
  KeyUp(virtualKey, window);
}

}  // namespace panelkit::testing
