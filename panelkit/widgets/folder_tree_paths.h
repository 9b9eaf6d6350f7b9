// The folder tree's path arithmetic: an item's text from a path, the search
// pattern of a folder, which folder entries count as content, and which
// logical drives are shown. Plain string work, so that it also runs natively.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace panelkit {

// The path without one trailing backslash.
std::wstring CutTrailingBackslash(const std::wstring& path);
// The path with a trailing backslash (added when missing).
std::wstring WithTrailingBackslash(const std::wstring& path);
// The last component: after one trailing backslash is dropped, what follows
// the last backslash (the whole text when there is none).
std::wstring GetSubPath(const std::wstring& path);
// The pattern that lists everything in a folder: path\*.*
std::wstring FolderSearchPattern(const std::wstring& path);

// A folder entry that gives its folder an expand button: a folder other than
// "." and ".." (hidden ones too), or, when files are shown, a file that is not hidden.
bool CountsAsContent(bool isDirectory, bool isDots, bool isHidden, bool showFiles);

// The drive type of the system's fixed (hard) disks.
constexpr unsigned kFixedDrive = 3;
// The fixed drives among the logical drive strings (each terminated, the
// whole list ended by an empty one, at most length characters; a string cut
// off by the length is left out), in their order; driveType answers for one
// drive string.
std::vector<std::wstring> FixedDrives(const wchar_t* driveStrings, std::size_t length,
                                      const std::function<unsigned(const std::wstring&)>& driveType);

}  // namespace panelkit
