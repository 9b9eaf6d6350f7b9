// The modal dialog answerer: a thread timer that presses a dialog's button.
#include "modal_answer.h"

#include <vector>

namespace panelkit::testing {

namespace {

// The answerers alive on this thread, innermost last.
thread_local std::vector<ModalAnswer*> t_answers;

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return lstrcmpW(name, L"#32770") == 0;
}

BOOL CALLBACK CollectDialogs(HWND window, LPARAM context) {
  if (IsDialog(window) && IsWindowVisible(window))
    reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  return TRUE;
}

std::vector<HWND> OpenDialogs() {
  std::vector<HWND> dialogs;
  EnumThreadWindows(GetCurrentThreadId(), CollectDialogs, reinterpret_cast<LPARAM>(&dialogs));
  return dialogs;
}

}  // namespace

ModalAnswer::ModalAnswer(int buttonId, std::function<void(HWND)> prepare, DWORD timeoutMilliseconds)
    : m_buttonId(buttonId),
      m_prepare(std::move(prepare)),
      m_timeout(timeoutMilliseconds),
      m_start(GetTickCount()) {
  for (HWND dialog : OpenDialogs()) m_known.insert(dialog);
  t_answers.push_back(this);
  m_timer = SetTimer(nullptr, 0, 50, &ModalAnswer::OnTimer);
}

ModalAnswer::~ModalAnswer() {
  KillTimer(nullptr, m_timer);
  for (auto it = t_answers.begin(); it != t_answers.end(); ++it) {
    if (*it == this) {
      t_answers.erase(it);
      break;
    }
  }
}

void CALLBACK ModalAnswer::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  for (ModalAnswer* answer : t_answers) {
    if (answer->m_timer == id) {
      answer->Look();
      return;
    }
  }
}

void ModalAnswer::Look() {
  bool late = GetTickCount() - m_start > m_timeout;
  for (HWND dialog : OpenDialogs()) {
    // A dialog that opened another one is disabled; the inner one is answered.
    if (!IsWindowEnabled(dialog)) continue;
    if (m_known.count(dialog) != 0) {
      if (late) {
        m_timedOut = true;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        PostMessageW(dialog, WM_CLOSE, 0, 0);
      }
      continue;
    }
    m_known.insert(dialog);
    wchar_t caption[256] = {};
    GetWindowTextW(dialog, caption, 256);
    m_lastCaption = caption;
    if (m_prepare) m_prepare(dialog);
    // Posted, so that the dialog closes from its own loop, not from inside this timer.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(m_buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, m_buttonId)));
    ++m_answered;
    return;
  }
}

}  // namespace panelkit::testing
