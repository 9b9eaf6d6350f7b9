// The folder tree's path arithmetic.
#include "folder_tree_paths.h"

namespace panelkit {

std::wstring CutTrailingBackslash(const std::wstring& path) {
  // Drops one backslash only, so a path ending in two keeps one.
  if (!path.empty() && path.back() == L'\\') return path.substr(0, path.size() - 1);
  return path;
}

std::wstring WithTrailingBackslash(const std::wstring& path) {
  // An empty path gains the backslash too, so its search pattern is \*.*.
  if (!path.empty() && path.back() == L'\\') return path;
  return path + L"\\";
}

std::wstring GetSubPath(const std::wstring& path) {
  const std::wstring trimmed = CutTrailingBackslash(path);
  const std::size_t last = trimmed.rfind(L'\\');
  return last == std::wstring::npos ? trimmed : trimmed.substr(last + 1);
}

std::wstring FolderSearchPattern(const std::wstring& path) { return WithTrailingBackslash(path) + L"*.*"; }

bool CountsAsContent(bool isDirectory, bool isDots, bool isHidden, bool showFiles) {
  if (isDirectory) return !isDots;
  return showFiles && !isHidden;
}

std::vector<std::wstring> FixedDrives(const wchar_t* driveStrings, std::size_t length,
                                      const std::function<unsigned(const std::wstring&)>& driveType) {
  std::vector<std::wstring> drives;
  std::size_t at = 0;
  // A null list yields no drives; an empty string where a drive would start marks the list's end.
  while (driveStrings != nullptr && at < length && driveStrings[at] != L'\0') {
    std::size_t end = at;
    while (end < length && driveStrings[end] != L'\0') ++end;
    if (end == length) break;  // cut short: not a whole drive string
    const std::wstring drive(driveStrings + at, end - at);
    if (driveType(drive) == kFixedDrive) drives.push_back(drive);
    at = end + 1;
  }
  return drives;
}

}  // namespace panelkit
