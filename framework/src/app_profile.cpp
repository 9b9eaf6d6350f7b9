// The application's settings: in the registry once SetRegistryKey has named
// a key, else in the application's INI file.
#include <afxwin.h>

#include <cstdlib>
#include <cwchar>

namespace {

// Reads and writes settings either under HKEY_CURRENT_USER or in an INI file. The switch is
// m_pszRegistryKey: while it is null the methods use the private profile functions, and after
// SetRegistryKey they go through OpenSectionKey. Settings written before that call therefore stay
// in the INI file and are not seen afterwards. Key and profile name are heap copies owned by
// CWinApp, made with _wcsdup to match the free in SetRegistryKey and the destructor.
LPWSTR Copy(LPCWSTR text) { return _wcsdup(text != nullptr ? text : L""); }

// The INI file of an application without a registry key.
CString IniFile(LPCWSTR profileName) {
  // An application named Tool gets Tool.INI; a bare name like this is looked up in the Windows
  // directory.
  return profileName != nullptr ? CString(profileName) : CString(AfxGetAppName()) + L".INI";
}

// The section's key under HKEY_CURRENT_USER: Software\<key>\<profile>\<section>.
CString SectionPath(LPCWSTR registryKey, LPCWSTR profile, LPCWSTR section) {
  CString path;
  // Key Vendor, profile Tool and section Window give Software\Vendor\Tool\Window.
  path.Format(L"Software\\%s\\%s\\%s", registryKey, profile, section);
  return path;
}

// The section's key, opened (created when asked) for reading or writing; NULL
// when it cannot be.
HKEY OpenSectionKey(LPCWSTR registryKey, LPCWSTR profile, LPCWSTR section, bool create) {
  CString path = SectionPath(registryKey, profile, section);
  HKEY key = nullptr;
  // Creating also opens an existing key and adds missing parent keys. Reads merely open, so asking
  // for a setting leaves no empty key behind.
  LONG status = create ? ::RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                       : ::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
  // The caller must close a key it gets.
  return status == ERROR_SUCCESS ? key : nullptr;
}

}  // namespace

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey) {
  // The old copy goes before the new one is made, so the argument must not be m_pszRegistryKey
  // itself.
  free(const_cast<LPWSTR>(m_pszRegistryKey));
  m_pszRegistryKey = Copy(lpszRegistryKey);
  free(const_cast<LPWSTR>(m_pszProfileName));
  // AfxWinMain fills in the application name before InitInstance, so a call from there finds it.
  m_pszProfileName = Copy(m_pszAppName != nullptr ? m_pszAppName : AfxGetAppName());
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
  CString key;
  key.LoadString(nIDRegistryKey);
  SetRegistryKey(key);
}

// A missing key, a missing value and a value that is no REG_DWORD all give the default. Negative
// numbers come back as UINT: -1 is returned as 4294967295 and becomes -1 again when cast to int.
UINT CWinApp::GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault) {
  if (m_pszRegistryKey == nullptr) {
    return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, IniFile(m_pszProfileName));
  }
  HKEY key = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, false);
  if (key == nullptr) return static_cast<UINT>(nDefault);
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof(value);
  LONG status = ::RegQueryValueExW(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  ::RegCloseKey(key);
  return status == ERROR_SUCCESS && type == REG_DWORD ? value : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue) {
  if (m_pszRegistryKey == nullptr) {
    CString text;
    text.Format(L"%d", nValue);
    // The key is still null there, so the decimal text lands in the INI file, where
    // GetPrivateProfileIntW can parse it.
    return WriteProfileString(lpszSection, lpszEntry, text);
  }
  HKEY key = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, true);
  if (key == nullptr) return FALSE;
  DWORD value = static_cast<DWORD>(nValue);
  LONG status =
      ::RegSetValueExW(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  ::RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault) {
  CString fallback = lpszDefault != nullptr ? lpszDefault : L"";
  if (m_pszRegistryKey == nullptr) {
    // INI values are cut at 4095 characters plus the terminating zero.
    wchar_t text[4096];
    ::GetPrivateProfileStringW(lpszSection, lpszEntry, fallback, text, 4096, IniFile(m_pszProfileName));
    return CString(text);
  }
  HKEY key = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, false);
  if (key == nullptr) return fallback;
  DWORD type = 0;
  DWORD size = 0;
  CString value = fallback;
  // The first query checks the type and gets the size in bytes; the second one reads the text.
  if (::RegQueryValueExW(key, lpszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
    // The stored text may lack its terminating zero: room for one more.
    int length = static_cast<int>(size / sizeof(wchar_t));
    LPWSTR buffer = value.GetBuffer(length + 1);
    if (::RegQueryValueExW(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) ==
        ERROR_SUCCESS) {
      // For "abc" stored with its zero, size is 8 and the extra zero goes to index 4; without it,
      // size is 6 and the zero goes to index 3. ReleaseBuffer finds length 3 both times.
      buffer[size / sizeof(wchar_t)] = 0;
      value.ReleaseBuffer();
    } else {
      // The buffer's content is undefined after a failed read, for instance when the value grew
      // between the queries.
      value.ReleaseBuffer(0);
      value = fallback;
    }
  }
  ::RegCloseKey(key);
  return value;
}

BOOL CWinApp::WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue) {
  if (m_pszRegistryKey == nullptr) {
    // The INI function itself treats a null entry or value as a deletion, like the registry branch
    // below.
    return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, IniFile(m_pszProfileName));
  }
  // No entry: the whole section goes; no value: the entry goes.
  if (lpszEntry == nullptr) {
    LONG status =
        ::RegDeleteKeyW(HKEY_CURRENT_USER, SectionPath(m_pszRegistryKey, m_pszProfileName, lpszSection));
    // A section that was never there counts as deleted. RegDeleteKeyW refuses a key that has
    // subkeys.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }
  HKEY key = OpenSectionKey(m_pszRegistryKey, m_pszProfileName, lpszSection, true);
  if (key == nullptr) return FALSE;
  LONG status;
  if (lpszValue == nullptr) {
    status = ::RegDeleteValueW(key, lpszEntry);
    if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
  } else {
    // The size is in bytes and includes the terminating zero: "abc" takes 8.
    DWORD size = static_cast<DWORD>((wcslen(lpszValue) + 1) * sizeof(wchar_t));
    status = ::RegSetValueExW(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue), size);
  }
  ::RegCloseKey(key);
  return status == ERROR_SUCCESS;
}
