// TRACE in a debug build: what reaches OutputDebugString, with uncast
// CString arguments and in the category form of the usual idiom.
#ifndef _DEBUG
#define _DEBUG  // TRACE is compiled in only where _DEBUG is defined
#endif
#include <afx.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// OutputDebugString raises an exception that a vectored handler sees
// before the system's own handler takes it: the texts sent since the
// handler was installed. Where the system raises the wide form, it raises
// the narrow one after it for the same text: that one is skipped.
std::wstring g_output;
bool g_afterWide = false;

LONG CALLBACK CaptureDebugOutput(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
  const DWORD kNarrowOutput = 0x40010006;
  const DWORD kWideOutput = 0x4001000A;
  if (record->NumberParameters < 2) return EXCEPTION_CONTINUE_SEARCH;
  if (record->ExceptionCode == kWideOutput) {
    g_output += reinterpret_cast<const wchar_t*>(record->ExceptionInformation[1]);
    g_afterWide = true;
  } else if (record->ExceptionCode == kNarrowOutput) {
    if (!g_afterWide) g_output += CString(reinterpret_cast<const char*>(record->ExceptionInformation[1]));
    g_afterWide = false;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

class TraceTest : public testing::Test {
 protected:
  void SetUp() override {
    g_output.clear();
    g_afterWide = false;
    handler_ = AddVectoredExceptionHandler(1, CaptureDebugOutput);
  }
  void TearDown() override { RemoveVectoredExceptionHandler(handler_); }

  void* handler_ = nullptr;
};

TEST_F(TraceTest, WritesUncastStringArguments) {
  CString path(L"C:\\maps\\roads.WL");
  TRACE(_T("opened %s with %d lines\n"), path, 12);
  EXPECT_EQ(g_output, L"opened C:\\maps\\roads.WL with 12 lines\n");
}

TEST_F(TraceTest, WritesTheCategoryFormWithNarrowAndWideFormats) {
  CString name(L"Teal");
  TRACE(traceAppMsg, 0, "Warning: dialog creation failed, so application is terminating unexpectedly.\n");
  TRACE(traceAppMsg, 0, "%d dialogs, %ls\n", 2, name);
  TRACE(traceAppMsg, 0, L"%s\n", name);
  EXPECT_EQ(g_output,
            L"Warning: dialog creation failed, so application is terminating unexpectedly.\n"
            L"2 dialogs, Teal\nTeal\n");
}

}  // namespace
