// The entry point of a program whose application is a CWinApp object (the
// panelframe_main library): it hands the process to AfxWinMain.
#include <afxwin.h>

namespace {

// The command line after the program name (quoted or not).
LPWSTR ArgumentsOf(LPWSTR commandLine) {
  LPWSTR p = commandLine;
  if (*p == L'"') {
    for (++p; *p != 0 && *p != L'"'; ++p) {
    }
    if (*p == L'"') ++p;
  } else {
    while (*p != 0 && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int nCmdShow) {
  return AfxWinMain(hInstance, hPrevInstance, ArgumentsOf(::GetCommandLineW()), nCmdShow);
}
