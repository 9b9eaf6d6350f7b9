// CCmdTarget: the message-map search.
#include <afxwin.h>

// Finds and calls message handlers through chained tables. FindMapEntry searches the map of the
// object's own class and then its bases; DispatchToMap calls the entry found, and OnCmdMsg
// translates commands and notifications into such a search.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
  // An entry with a null handler ends a table, and the null base function ends the chain.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMapEntry(UINT nMessage, UINT nCode, UINT nID) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnCall != nullptr; ++entry) {
      // The first match wins, so a derived class hides its base's entry. An entry for IDs 100 to
      // 109 takes 105.
      if (entry->nMessage == nMessage && entry->nCode == nCode && entry->nID <= nID &&
          nID <= entry->nLastID) {
        return entry;
      }
    }
  }
  return nullptr;
}

BOOL CCmdTarget::DispatchToMap(UINT nMessage, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam,
                               LRESULT* pResult) {
  const AFX_MSGMAP_ENTRY* entry = FindMapEntry(nMessage, nCode, nID);
  if (entry == nullptr) return FALSE;
  LRESULT ignored = 0;
  // The handler may destroy this object: nothing of it is touched afterwards.
  return entry->pfnCall(this, wParam, lParam, pResult != nullptr ? pResult : &ignored);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The high word holds the message, the low word the code. A button click has nCode 0 and so
  // means WM_COMMAND with code 0; NM_CLICK (-2) is searched as 0xFFFE.
  UINT message = HIWORD(static_cast<DWORD>(nCode));
  UINT code = LOWORD(static_cast<DWORD>(nCode));
  if (message == 0) message = WM_COMMAND;
  // With pHandlerInfo the call is a query: the handler is reported but not run.
  if (pHandlerInfo != nullptr) {
    const AFX_MSGMAP_ENTRY* entry = FindMapEntry(message, code, nID);
    if (entry == nullptr) return FALSE;
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pfnCall = entry->pfnCall;
    return TRUE;
  }
  // Command handlers see the ID as wParam; notification handlers the header
  // as lParam and the caller's result slot.
  LPARAM lParam = 0;
  LRESULT* pResult = nullptr;
  if ((message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_NOTIFY) && pExtra != nullptr) {
    AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(pExtra);
    lParam = reinterpret_cast<LPARAM>(notify->pNMHDR);
    pResult = notify->pResult;
  }
  return DispatchToMap(message, code, nID, nID, lParam, pResult);
}
