// TRACE's output: the formatted text to OutputDebugString.
#include <panelframe/cstring.h>
#include <panelframe/trace.h>

#include <cstdio>

namespace {

void TraceWide(LPCWSTR format, va_list args) {
  if (format == nullptr) return;
  CString text;
  text.FormatV(format, args);
  ::OutputDebugStringW(text);
}

void TraceNarrow(LPCSTR format, va_list args) {
  if (format == nullptr) return;
  va_list counting;
  va_copy(counting, args);
  int needed = _vscprintf(format, counting);
  va_end(counting);
  if (needed < 0) return;
  char* text = static_cast<char*>(malloc(static_cast<size_t>(needed) + 1));
  if (text == nullptr) return;
  _vsnprintf(text, static_cast<size_t>(needed) + 1, format, args);
  text[needed] = 0;
  ::OutputDebugStringA(text);
  free(text);
}

}  // namespace

void AFX_CDECL AfxTrace(LPCWSTR lpszFormat, ...) {
  va_list args;
  va_start(args, lpszFormat);
  TraceWide(lpszFormat, args);
  va_end(args);
}

void AFX_CDECL AfxTrace(LPCSTR lpszFormat, ...) {
  va_list args;
  va_start(args, lpszFormat);
  TraceNarrow(lpszFormat, args);
  va_end(args);
}

void AFX_CDECL AfxTrace(const CTraceCategory&, UINT, LPCWSTR lpszFormat, ...) {
  va_list args;
  va_start(args, lpszFormat);
  TraceWide(lpszFormat, args);
  va_end(args);
}

void AFX_CDECL AfxTrace(const CTraceCategory&, UINT, LPCSTR lpszFormat, ...) {
  va_list args;
  va_start(args, lpszFormat);
  TraceNarrow(lpszFormat, args);
  va_end(args);
}
