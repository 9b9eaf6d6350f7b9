// Running the message queue of the test's thread, as an application's
// message loop would (PreTranslateMessage walk, TranslateMessage, dispatch).
#pragma once
#include <windows.h>

#include <functional>

namespace panelkit::testing {

// Handles every message that is pending now, paint messages included.
void PumpMessages();
// Handles messages (waiting for them) for the given time.
void PumpFor(DWORD milliseconds);
// Handles messages until done() holds or the time is up; whether it held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMilliseconds = 5000);

}  // namespace panelkit::testing
