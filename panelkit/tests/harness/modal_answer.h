// Answers the modal dialogs that a test opens: while a ModalAnswer lives, a
// thread timer looks for a new dialog window (class "#32770", visible and
// enabled, of the test's thread) every 50 ms; when one appears it runs the
// test's preparation (say, typing a colour into the colour dialog) and
// presses the button. Modal loops dispatch thread timers, the system's
// (ChooseColor, MessageBox) as well as the framework's (CDialog::DoModal).
//
//   ModalAnswer answer(IDOK, [](HWND dialog) {
//     SetDlgItemTextW(dialog, 706, L"12");   // the red field of ChooseColor
//   });
//   ... code that runs the dialog ...
//   EXPECT_EQ(answer.Answered(), 1);
//
// A dialog still open after the time limit is cancelled (IDCANCEL, then
// WM_CLOSE) so that a test cannot hang; TimedOut() then reports it.
#pragma once
#include <windows.h>

#include <functional>
#include <set>
#include <string>

namespace panelkit::testing {

class ModalAnswer {
 public:
  explicit ModalAnswer(int buttonId, std::function<void(HWND dialog)> prepare = nullptr,
                       DWORD timeoutMilliseconds = 10000);
  ~ModalAnswer();
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

  // The number of dialogs answered so far.
  int Answered() const { return m_answered; }
  bool TimedOut() const { return m_timedOut; }
  // The caption of the last dialog answered.
  const std::wstring& LastCaption() const { return m_lastCaption; }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
  void Look();

  int m_buttonId;
  std::function<void(HWND)> m_prepare;
  DWORD m_timeout;
  DWORD m_start;
  UINT_PTR m_timer;
  std::set<HWND> m_known;  // dialogs open before, or already answered
  int m_answered = 0;
  bool m_timedOut = false;
  std::wstring m_lastCaption;
};

}  // namespace panelkit::testing
