// CCmdTarget and message maps: BEGIN_MESSAGE_MAP, the ON_WM_... entries,
// ON_MESSAGE, commands, notifications and reflected notifications.
//
// A message map lists, for one class, the messages it handles and the member
// that handles each; dispatch searches the class's map, then its base
// class's, and calls the first entry that matches:
//
//   BEGIN_MESSAGE_MAP(CMyButton, CButton)
//     ON_WM_MOUSEMOVE()                          // void OnMouseMove(UINT, CPoint)
//     ON_MESSAGE(WM_APP + 1, &CMyButton::OnApp)  // LRESULT OnApp(WPARAM, LPARAM)
//     ON_CONTROL_REFLECT_EX(BN_CLICKED, &CMyButton::OnClicked)  // BOOL OnClicked()
//   END_MESSAGE_MAP()
//
// The ON_WM_... entries call the member of the standard name and signature;
// the other entries take the handler as a member pointer (&Class::Handler).
// A handler of a different signature does not compile.
//
// Reflection: a control's own notifications (WM_COMMAND and WM_NOTIFY sent to
// its parent, and WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM, WM_DELETEITEM)
// are first offered to the control's own object. ON_CONTROL_REFLECT and
// ON_NOTIFY_REFLECT take them for good; the _EX forms return TRUE to take
// them or FALSE to let the parent's map see them too.
#pragma once
#include <panelframe/object.h>

class CCmdTarget;

// Calls one handler: converts wParam and lParam into its arguments and stores
// its result. FALSE means the handler declined (the _EX forms), and the
// search goes on.
typedef BOOL (*AFX_PMSGCALL)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // a window message, WM_COMMAND, WM_NOTIFY, or WM_REFLECT_BASE + one of those
  UINT nCode;     // the notification code (low 16 bits), 0 for window messages
  UINT nID;       // the first control or command ID
  UINT nLastID;   // the last one
  AFX_PMSGCALL pfnCall;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Reflected messages are looked up as WM_REFLECT_BASE + the original message.
#define WM_REFLECT_BASE 0xBC00
// The code of a plain command (a menu item, an accelerator, BN_CLICKED).
#define CN_COMMAND 0

// What OnCmdMsg receives for a WM_NOTIFY.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// Filled by OnCmdMsg when asked only to find the handler, not to call it.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_PMSGCALL pfnCall;
};

class PANELFRAME_API CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  // Routes a command or notification to the map. nCode holds the
  // notification code in its low word and the message in its high word (0
  // for WM_COMMAND); pExtra is the AFX_NOTIFY of a WM_NOTIFY.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

 protected:
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // Calls the handlers that match, most derived map first, until one takes
  // the message; TRUE when one did.
  BOOL DispatchToMap(UINT nMessage, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The first entry that matches, or NULL.
  const AFX_MSGMAP_ENTRY* FindMapEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

namespace pf {
// The member-function pointer type of a handler signature in a class.
template <class C, class Sig>
using MemberFn = Sig C::*;
}  // namespace pf

#define DECLARE_MESSAGE_MAP()                          \
 protected:                                            \
  static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                          \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                            \
  {0, 0, 0, 0, nullptr}};                                                            \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                \
  }

// One entry: the handler member of signature Sig is called by the statements
// that follow, which see pThis_, pfn_, wParam, lParam and pResult.
#define PF_MSG_ENTRY(message, code, id, lastId, Sig, member, ...)                              \
  {static_cast<UINT>(message), static_cast<UINT>(static_cast<WORD>(code)), static_cast<UINT>(id), \
   static_cast<UINT>(lastId),                                                                   \
   [](CCmdTarget* pTarget_, WPARAM wParam, LPARAM lParam, LRESULT* pResult) -> BOOL {          \
     (void)wParam, (void)lParam, (void)pResult;                                                 \
     constexpr ::pf::MemberFn<ThisClass, Sig> pfn_ = member;                                    \
     ThisClass* pThis_ = static_cast<ThisClass*>(pTarget_);                                     \
     __VA_ARGS__                                                                                \
   }},

// The signed 16-bit coordinates of a mouse message.
#define PF_POINT_OF(lParam) CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))
#define PF_WND_OF(handle) CWnd::FromHandle(reinterpret_cast<HWND>(handle))

// ---- window messages: handler names and signatures as in MFC ----
#define PF_ON_VOID(message, member) \
  PF_MSG_ENTRY(message, 0, 0, 0, void(), member, (pThis_->*pfn_)(); return TRUE;)
#define PF_ON_MOUSE(message, member)                                         \
  PF_MSG_ENTRY(message, 0, 0, 0, void(UINT, CPoint), member,                 \
               (pThis_->*pfn_)(static_cast<UINT>(wParam), PF_POINT_OF(lParam)); return TRUE;)
#define PF_ON_KEY(message, member)                                                                  \
  PF_MSG_ENTRY(message, 0, 0, 0, void(UINT, UINT, UINT), member,                                    \
               (pThis_->*pfn_)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define PF_ON_WINDOW(message, member, handle) \
  PF_MSG_ENTRY(message, 0, 0, 0, void(CWnd*), member, (pThis_->*pfn_)(PF_WND_OF(handle)); return TRUE;)
#define PF_ON_OWNER_DRAW(message, Struct, member)                                     \
  PF_MSG_ENTRY(message, 0, 0, 0, void(int, Struct*), member,                          \
               (pThis_->*pfn_)(static_cast<int>(wParam), reinterpret_cast<Struct*>(lParam)); \
               *pResult = TRUE; return TRUE;)

#define ON_WM_CREATE()                                                                    \
  PF_MSG_ENTRY(WM_CREATE, 0, 0, 0, int(LPCREATESTRUCT), &ThisClass::OnCreate,             \
               *pResult = (pThis_->*pfn_)(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;)
#define ON_WM_DESTROY() PF_ON_VOID(WM_DESTROY, &ThisClass::OnDestroy)
#define ON_WM_NCDESTROY() PF_ON_VOID(WM_NCDESTROY, &ThisClass::OnNcDestroy)
#define ON_WM_CLOSE() PF_ON_VOID(WM_CLOSE, &ThisClass::OnClose)
#define ON_WM_PAINT() PF_ON_VOID(WM_PAINT, &ThisClass::OnPaint)
#define ON_WM_MOUSELEAVE() PF_ON_VOID(WM_MOUSELEAVE, &ThisClass::OnMouseLeave)
#define ON_WM_SYSCOLORCHANGE() PF_ON_VOID(WM_SYSCOLORCHANGE, &ThisClass::OnSysColorChange)
#define ON_WM_ERASEBKGND()                                                                        \
  PF_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, BOOL(CDC*), &ThisClass::OnEraseBkgnd,                      \
               *pResult = (pThis_->*pfn_)(CDC::FromHandle(reinterpret_cast<HDC>(wParam))); return TRUE;)
#define ON_WM_MOUSEMOVE() PF_ON_MOUSE(WM_MOUSEMOVE, &ThisClass::OnMouseMove)
#define ON_WM_MOUSEHOVER() PF_ON_MOUSE(WM_MOUSEHOVER, &ThisClass::OnMouseHover)
#define ON_WM_LBUTTONDOWN() PF_ON_MOUSE(WM_LBUTTONDOWN, &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() PF_ON_MOUSE(WM_LBUTTONUP, &ThisClass::OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() PF_ON_MOUSE(WM_LBUTTONDBLCLK, &ThisClass::OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() PF_ON_MOUSE(WM_RBUTTONDOWN, &ThisClass::OnRButtonDown)
#define ON_WM_RBUTTONUP() PF_ON_MOUSE(WM_RBUTTONUP, &ThisClass::OnRButtonUp)
#define ON_WM_MBUTTONDOWN() PF_ON_MOUSE(WM_MBUTTONDOWN, &ThisClass::OnMButtonDown)
#define ON_WM_MBUTTONUP() PF_ON_MOUSE(WM_MBUTTONUP, &ThisClass::OnMButtonUp)
#define ON_WM_KEYDOWN() PF_ON_KEY(WM_KEYDOWN, &ThisClass::OnKeyDown)
#define ON_WM_KEYUP() PF_ON_KEY(WM_KEYUP, &ThisClass::OnKeyUp)
#define ON_WM_CHAR() PF_ON_KEY(WM_CHAR, &ThisClass::OnChar)
#define ON_WM_SYSKEYDOWN() PF_ON_KEY(WM_SYSKEYDOWN, &ThisClass::OnSysKeyDown)
#define ON_WM_SETFOCUS() PF_ON_WINDOW(WM_SETFOCUS, &ThisClass::OnSetFocus, wParam)
#define ON_WM_KILLFOCUS() PF_ON_WINDOW(WM_KILLFOCUS, &ThisClass::OnKillFocus, wParam)
#define ON_WM_PALETTECHANGED() PF_ON_WINDOW(WM_PALETTECHANGED, &ThisClass::OnPaletteChanged, wParam)
#define ON_WM_CAPTURECHANGED() PF_ON_WINDOW(WM_CAPTURECHANGED, &ThisClass::OnCaptureChanged, lParam)
#define ON_WM_QUERYNEWPALETTE()                                                  \
  PF_MSG_ENTRY(WM_QUERYNEWPALETTE, 0, 0, 0, BOOL(), &ThisClass::OnQueryNewPalette, \
               *pResult = (pThis_->*pfn_)(); return TRUE;)
#define ON_WM_ACTIVATEAPP()                                                                          \
  PF_MSG_ENTRY(WM_ACTIVATEAPP, 0, 0, 0, void(BOOL, DWORD), &ThisClass::OnActivateApp,                \
               (pThis_->*pfn_)(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam)); return TRUE;)
#define ON_WM_ACTIVATE()                                                                            \
  PF_MSG_ENTRY(WM_ACTIVATE, 0, 0, 0, void(UINT, CWnd*, BOOL), &ThisClass::OnActivate,               \
               (pThis_->*pfn_)(LOWORD(wParam), PF_WND_OF(lParam), HIWORD(wParam)); return TRUE;)
#define ON_WM_TIMER()                                                                    \
  PF_MSG_ENTRY(WM_TIMER, 0, 0, 0, void(UINT_PTR), &ThisClass::OnTimer,                   \
               (pThis_->*pfn_)(static_cast<UINT_PTR>(wParam)); return TRUE;)
#define ON_WM_SIZE()                                                                                     \
  PF_MSG_ENTRY(WM_SIZE, 0, 0, 0, void(UINT, int, int), &ThisClass::OnSize,                               \
               (pThis_->*pfn_)(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),            \
                               static_cast<short>(HIWORD(lParam)));                                      \
               return TRUE;)
#define ON_WM_SHOWWINDOW()                                                                        \
  PF_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, void(BOOL, UINT), &ThisClass::OnShowWindow,                \
               (pThis_->*pfn_)(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return TRUE;)
#define ON_WM_SETCURSOR()                                                                          \
  PF_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0, BOOL(CWnd*, UINT, UINT), &ThisClass::OnSetCursor,            \
               *pResult = (pThis_->*pfn_)(PF_WND_OF(wParam), LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define ON_WM_GETDLGCODE()                                                  \
  PF_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, UINT(), &ThisClass::OnGetDlgCode, \
               *pResult = (pThis_->*pfn_)(); return TRUE;)
#define ON_WM_SYSCOMMAND()                                                           \
  PF_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, void(UINT, LPARAM), &ThisClass::OnSysCommand, \
               (pThis_->*pfn_)(static_cast<UINT>(wParam), lParam); return TRUE;)
#define ON_WM_QUERYDRAGICON()                                                      \
  PF_MSG_ENTRY(WM_QUERYDRAGICON, 0, 0, 0, HCURSOR(), &ThisClass::OnQueryDragIcon, \
               *pResult = reinterpret_cast<LRESULT>((pThis_->*pfn_)()); return TRUE;)
// One entry for each WM_CTLCOLOR... message; the handler learns which from
// nCtlColor (CTLCOLOR_MSGBOX to CTLCOLOR_STATIC, in the order of the messages).
#define PF_ON_CTLCOLOR(message)                                                                         \
  PF_MSG_ENTRY(message, 0, 0, 0, HBRUSH(CDC*, CWnd*, UINT), &ThisClass::OnCtlColor,                     \
               *pResult = reinterpret_cast<LRESULT>((pThis_->*pfn_)(                                    \
                   CDC::FromHandle(reinterpret_cast<HDC>(wParam)), PF_WND_OF(lParam),                  \
                   static_cast<UINT>(message - WM_CTLCOLORMSGBOX)));                                    \
               return TRUE;)
#define ON_WM_CTLCOLOR()                                                                              \
  PF_ON_CTLCOLOR(WM_CTLCOLORMSGBOX) PF_ON_CTLCOLOR(WM_CTLCOLOREDIT) PF_ON_CTLCOLOR(WM_CTLCOLORLISTBOX) \
  PF_ON_CTLCOLOR(WM_CTLCOLORBTN) PF_ON_CTLCOLOR(WM_CTLCOLORDLG) PF_ON_CTLCOLOR(WM_CTLCOLORSCROLLBAR)   \
  PF_ON_CTLCOLOR(WM_CTLCOLORSTATIC)
// The scroll bar is the control's object (a CScrollBar when one is attached),
// NULL for the window's own bars.
#define PF_ON_SCROLL(message, member)                                                                 \
  PF_MSG_ENTRY(message, 0, 0, 0, void(UINT, UINT, CScrollBar*), member,                               \
               (pThis_->*pfn_)(LOWORD(wParam), HIWORD(wParam),                                        \
                               static_cast<CScrollBar*>(PF_WND_OF(lParam)));                          \
               return TRUE;)
#define ON_WM_HSCROLL() PF_ON_SCROLL(WM_HSCROLL, &ThisClass::OnHScroll)
#define ON_WM_VSCROLL() PF_ON_SCROLL(WM_VSCROLL, &ThisClass::OnVScroll)
#define ON_WM_DRAWITEM() PF_ON_OWNER_DRAW(WM_DRAWITEM, DRAWITEMSTRUCT, &ThisClass::OnDrawItem)
#define ON_WM_MEASUREITEM() PF_ON_OWNER_DRAW(WM_MEASUREITEM, MEASUREITEMSTRUCT, &ThisClass::OnMeasureItem)
#define ON_WM_DELETEITEM() PF_ON_OWNER_DRAW(WM_DELETEITEM, DELETEITEMSTRUCT, &ThisClass::OnDeleteItem)
#define ON_WM_COMPAREITEM()                                                                      \
  PF_MSG_ENTRY(WM_COMPAREITEM, 0, 0, 0, int(int, COMPAREITEMSTRUCT*), &ThisClass::OnCompareItem, \
               *pResult = (pThis_->*pfn_)(static_cast<int>(wParam),                               \
                                          reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));          \
               return TRUE;)

// ---- any message, commands and notifications ----
#define ON_MESSAGE(message, memberFxn)                                              \
  PF_MSG_ENTRY(message, 0, 0, 0, LRESULT(WPARAM, LPARAM), memberFxn,                \
               *pResult = (pThis_->*pfn_)(wParam, lParam); return TRUE;)
// A message registered at run time: nMessageVariable holds the value that
// RegisterWindowMessage returned; it is read when the map is first used, so
// it is set before any window of the class is made (a variable at namespace
// scope, as is the custom).
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                     \
  PF_MSG_ENTRY(nMessageVariable, 0, 0, 0, LRESULT(WPARAM, LPARAM), memberFxn, \
               *pResult = (pThis_->*pfn_)(wParam, lParam); return TRUE;)
#define ON_COMMAND(id, memberFxn) \
  PF_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, void(), memberFxn, (pThis_->*pfn_)(); return TRUE;)
// The handler receives the command's ID.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                   \
  PF_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, void(UINT), memberFxn, \
               (pThis_->*pfn_)(static_cast<UINT>(wParam)); return TRUE;)
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  PF_MSG_ENTRY(WM_COMMAND, wNotifyCode, id, id, void(), memberFxn, (pThis_->*pfn_)(); return TRUE;)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                              \
  PF_MSG_ENTRY(WM_NOTIFY, wNotifyCode, id, id, void(NMHDR*, LRESULT*), memberFxn,          \
               (pThis_->*pfn_)(reinterpret_cast<NMHDR*>(lParam), pResult); return TRUE;)

// ---- reflected notifications, handled by the control itself ----
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                 \
  PF_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, void(), memberFxn, \
               (pThis_->*pfn_)(); return TRUE;)
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
  PF_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, BOOL(), memberFxn, return (pThis_->*pfn_)();)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                      \
  PF_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0, void(NMHDR*, LRESULT*), memberFxn,      \
               (pThis_->*pfn_)(reinterpret_cast<NMHDR*>(lParam), pResult); return TRUE;)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                   \
  PF_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0, BOOL(NMHDR*, LRESULT*), memberFxn,      \
               return (pThis_->*pfn_)(reinterpret_cast<NMHDR*>(lParam), pResult);)
