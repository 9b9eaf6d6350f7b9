// TRACE: the diagnostic output of debug builds. With _DEBUG defined where
// TRACE is used, it formats its arguments as CString::Format does and hands
// the text to OutputDebugString, where a debugger or a trace viewer shows
// it; without _DEBUG it is compiled away and its arguments are not
// evaluated. Both forms of the usual idiom work:
//
//   TRACE(_T("opened %s\n"), strPath);
//   TRACE(traceAppMsg, 0, "Warning: dialog creation failed.\n");
//
// A narrow format takes narrow %s arguments (%ls or %S for wide ones); the
// category and level are accepted and not used to filter.
#pragma once
#include <panelframe/string_args.h>

// A named kind of trace message.
struct CTraceCategory {
  LPCWSTR m_pszName;
};

inline const CTraceCategory traceAppMsg = {L"traceAppMsg"};
inline const CTraceCategory traceWinMsg = {L"traceWinMsg"};
inline const CTraceCategory traceCmdRouting = {L"traceCmdRouting"};

PANELFRAME_API void AFX_CDECL AfxTrace(LPCWSTR lpszFormat, ...);
PANELFRAME_API void AFX_CDECL AfxTrace(LPCSTR lpszFormat, ...);
PANELFRAME_API void AFX_CDECL AfxTrace(const CTraceCategory& category, UINT nLevel, LPCWSTR lpszFormat, ...);
PANELFRAME_API void AFX_CDECL AfxTrace(const CTraceCategory& category, UINT nLevel, LPCSTR lpszFormat, ...);

// Both forms with CString arguments (the category form too: its category is
// the first argument).
template <class First, class... Args, PF_IF_STRING_ARGS(Args)>
void AfxTrace(First first, const Args&... args) {
  AfxTrace(first, pf::VarArg(args)...);
}

#ifdef _DEBUG
#define TRACE AfxTrace
#else
#define TRACE(...) ((void)0)
#endif
