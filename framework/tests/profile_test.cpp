// The application's settings under the registry key that SetRegistryKey
// names, read back by the application and seen where a user would look.
#include <afxwin.h>
#include <gtest/gtest.h>

namespace {

// The key paths in TearDown and in the direct registry read spell out this name and the next one.
// Change them together.
const wchar_t kCompany[] = L"Panelframe tests";
const wchar_t kApplication[] = L"ProfileTest";

class ProfileTest : public ::testing::Test {
 protected:
  // The deepest key goes first, because RegDeleteKey refuses a key that still has subkeys. This
  // also runs after a failed test, so no values are left for the next run.
  void TearDown() override {
    ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Panelframe tests\\ProfileTest\\Window");
    ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Panelframe tests\\ProfileTest");
    ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Panelframe tests");
  }
};

TEST_F(ProfileTest, SettingsLiveUnderTheRegistryKeyAndTheApplicationsName) {
  // Wizard-made applications call this first; it must leave the application working.
  AfxEnableControlContainer();
  // Constructing the object registers it as the current application, and its name becomes the
  // profile name.
  CWinApp app(kApplication);
  EXPECT_EQ(AfxGetApp(), &app);
  // This must come before the profile calls, which would otherwise use an INI file instead of the
  // registry.
  app.SetRegistryKey(kCompany);
  EXPECT_STREQ(app.m_pszRegistryKey, kCompany);
  EXPECT_STREQ(app.m_pszProfileName, kApplication);

  EXPECT_EQ(app.GetProfileInt(L"Window", L"Width", 640), 640u) << "nothing stored yet";
  EXPECT_EQ(app.GetProfileString(L"Window", L"Title", L"none"), L"none");
  ASSERT_TRUE(app.WriteProfileInt(L"Window", L"Width", 1024));
  ASSERT_TRUE(app.WriteProfileString(L"Window", L"Title", L"Roads of 2024"));
  EXPECT_EQ(app.GetProfileInt(L"Window", L"Width", 640), 1024u);
  EXPECT_EQ(app.GetProfileString(L"Window", L"Title"), L"Roads of 2024");

  HKEY key = nullptr;
  // The path is Software, then company, application and section, with the entry as a value in the
  // last key.
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Panelframe tests\\ProfileTest\\Window", 0, KEY_READ,
                            &key),
            ERROR_SUCCESS);
  DWORD width = 0;
  // The size is read as the buffer's capacity and overwritten with the number of bytes stored.
  DWORD size = sizeof(width);
  EXPECT_EQ(::RegQueryValueExW(key, L"Width", nullptr, nullptr, reinterpret_cast<BYTE*>(&width), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(width, 1024u);
  ::RegCloseKey(key);

  // The title alone is removed here. The width stays until the whole section goes below, where the
  // default 7 replaces the stored 1024.
  ASSERT_TRUE(app.WriteProfileString(L"Window", L"Title", nullptr));
  EXPECT_EQ(app.GetProfileString(L"Window", L"Title", L"gone"), L"gone") << "a NULL value removes the entry";
  ASSERT_TRUE(app.WriteProfileString(L"Window", nullptr, nullptr));
  EXPECT_EQ(app.GetProfileInt(L"Window", L"Width", 7), 7u) << "a NULL entry removes the section";
}

}  // namespace
