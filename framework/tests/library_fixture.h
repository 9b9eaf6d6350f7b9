// A window test with the test extension library (pf_test_resources.dll)
// loaded, so that its resources are in the framework's resource chain.
#pragma once
#include "harness.h"

class LibraryTest : public panelkit::testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    library = LoadLibraryW(L"pf_test_resources.dll");
    ASSERT_NE(library, nullptr);
  }
  void TearDown() override {
    if (library != nullptr) FreeLibrary(library);
    WindowTest::TearDown();
  }
  HMODULE library = nullptr;
};
