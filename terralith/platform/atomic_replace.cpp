// What both systems' sides of the atomic replace share: the name pattern of
// the replacement files and the splitting of paths.
#include "platform/atomic_replace.h"

#include <wctype.h>

#include <atomic>
#include <string>

#include "platform/utf8_path.h"

namespace terralith::platform {
namespace {

constexpr wchar_t kMark[] = L".tl-";

bool IsSeparator(wchar_t c) {
#if defined(_WIN32)
  return c == L'/' || c == L'\\' || c == L':';
#else
  return c == L'/';
#endif
}

size_t NameStart(const std::wstring& path) {
  size_t i = path.size();
  while (i > 0 && !IsSeparator(path[i - 1])) --i;
  return i;
}

// Reads the decimal digits at name[*at], at least one; false for none.
bool ReadNumber(const std::wstring& name, size_t* at, unsigned long* value) {
  size_t start = *at;
  unsigned long v = 0;
  while (*at < name.size() && name[*at] >= L'0' && name[*at] <= L'9' && *at - start < 10) {
    v = v * 10 + static_cast<unsigned long>(name[*at] - L'0');
    ++*at;
  }
  *value = v;
  return *at > start;
}

// Names on Windows match whatever their case, as the file system finds them.
bool SamePrefix(const std::wstring& name, const std::wstring& prefix) {
  if (name.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
#if defined(_WIN32)
    if (towlower(name[i]) != towlower(prefix[i])) return false;
#else
    if (name[i] != prefix[i]) return false;
#endif
  }
  return true;
}

std::atomic<unsigned> g_nextNumber{0};

// The name of the n-th replacement file of target made by process pid.
std::wstring ReplacementName(const std::wstring& targetName, unsigned long pid, unsigned n) {
  return L"." + targetName + kMark + std::to_wstring(pid) + L"-" + std::to_wstring(n);
}

}  // namespace

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, NameStart(path)); }
std::wstring NameOf(const std::wstring& path) { return path.substr(NameStart(path)); }

bool IsReplacementName(const std::wstring& name, const std::wstring& targetName, unsigned long* pid) {
  const std::wstring prefix = L"." + targetName + kMark;
  if (!SamePrefix(name, prefix)) return false;
  size_t at = prefix.size();
  unsigned long n = 0;
  if (!ReadNumber(name, &at, pid) || at >= name.size() || name[at] != L'-') return false;
  ++at;
  return ReadNumber(name, &at, &n) && at == name.size();
}

std::string DescribePath(const char* what, const std::wstring& path) {
  std::string utf8;
  if (!WidePathToUtf8(path.c_str(), &utf8)) utf8 = "?";
  return std::string(what) + " '" + utf8 + "'";
}

std::wstring NextReplacementPath(const std::wstring& target) {
  return FolderOf(target) +
         ReplacementName(NameOf(target), ThisProcessId(), g_nextNumber.fetch_add(1, std::memory_order_relaxed));
}

}  // namespace terralith::platform
