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

// Key down (with the WM_CHAR that TranslateMessage makes of it) and key up.
void PressKey(UINT virtualKey, HWND window = nullptr);
void KeyDown(UINT virtualKey, HWND window = nullptr);
void KeyUp(UINT virtualKey, HWND window = nullptr);

}  // namespace panelkit::testing
