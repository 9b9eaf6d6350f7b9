// What the framework keeps per thread: the message being dispatched, the
// window whose creation the CBT hook waits for, and the temporary wrapper
// objects made by FromHandle.
#pragma once
#include <panelframe/config.h>
#include <commctrl.h>

#include <unordered_map>

class CWnd;
class CDC;
class CGdiObject;
class CImageList;
class CMenu;

namespace pf {

struct ThreadState {
  // The message AfxCallWndProc is dispatching, for Default() and
  // GetCurrentMessage(); saved and restored around nested sends.
  MSG lastSentMsg = {};
  // The object to attach at the next HCBT_CREATEWND, and the hook itself.
  CWnd* pWndInit = nullptr;
  HHOOK hCbtHook = nullptr;
  int nCbtHookUsers = 0;
  // Control notifications to this window are ignored while UpdateData runs,
  // so that filling the controls does not trigger the window's handlers.
  HWND hLockoutNotifyWindow = nullptr;
  // While positive, temporary objects survive idle time.
  int nTempMapLock = 0;
  std::unordered_map<HWND, CWnd*> tempWindows;
  std::unordered_map<HDC, CDC*> tempDCs;
  std::unordered_map<HGDIOBJ, CGdiObject*> tempGdiObjects;
  std::unordered_map<HIMAGELIST, CImageList*> tempImageLists;
  std::unordered_map<HMENU, CMenu*> tempMenus;
  // Nesting of the wait cursor, and the cursor it replaced.
  int nWaitCursorCount = 0;
  HCURSOR hcurWaitRestore = nullptr;
  // The class name AfxRegisterWndClass returns.
  wchar_t className[96] = {};

  // The calling thread's state, created on first use.
  static ThreadState* Get();
  // Frees the calling thread's state (thread exit).
  static void Release();
  // Deletes the temporary wrappers of the calling thread unless locked.
  void DeleteTemporaryObjects();
};

}  // namespace pf
