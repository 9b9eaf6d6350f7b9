// Synthetic input as posted window messages.
#include "input.h"

#include "pump.h"

namespace panelkit::testing {

namespace {

void PostMouse(HWND window, UINT message, POINT screenPoint, WPARAM keys) {
  SetCursorPos(screenPoint.x, screenPoint.y);
  HWND capture = GetCapture();
  HWND target = capture != nullptr ? capture : window;
  POINT client = screenPoint;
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

void KeyDown(UINT virtualKey, HWND window) { PostKey(WM_KEYDOWN, virtualKey, window); }

void KeyUp(UINT virtualKey, HWND window) { PostKey(WM_KEYUP, virtualKey, window); }

void PressKey(UINT virtualKey, HWND window) {
  KeyDown(virtualKey, window);
  KeyUp(virtualKey, window);
}

}  // namespace panelkit::testing
