// Mouse and keyboard input delivered as window messages, routed as the
// system routes them: mouse messages to the window that holds the capture
// (else the window given); keys to the window given (else the focus window).
// Each call posts the messages with the cursor placed at the point (so that
// GetMessagePos and GetCursorPos agree with them) and pumps them.
#pragma once
#include <windows.h>

namespace panelkit::testing {

// point is in the client coordinates of `window`.
void MouseMove(HWND window, POINT point);
void LeftButtonDown(HWND window, POINT point);
void LeftButtonUp(HWND window, POINT point);
// Move, press and release.
void Click(HWND window, POINT point);
// The same with a point in screen coordinates.
void ClickAtScreen(HWND window, POINT screenPoint);

// A press and release of the left button as the user makes it: through the
// system's input queue (SendInput) at the point, so that the system applies
// its own rules, such as turning a second press within the double-click time
// into a double-click. Pumps until the release has been handled.
void UserClick(HWND window, POINT point);

// Key down (with the WM_CHAR that TranslateMessage makes of it) and key up.
void PressKey(UINT virtualKey, HWND window = nullptr);
void KeyDown(UINT virtualKey, HWND window = nullptr);
void KeyUp(UINT virtualKey, HWND window = nullptr);

}  // namespace panelkit::testing
