// Which texts a hyperlink hands to the shell: only those that begin with one
// of the URL prefixes below, in the exact letter case given. A text that
// merely holds a prefix further on ("C:\tools\setup.exe www.") would reach
// the shell's open verb as a program path, so it is not launched.
#pragma once

#include <string>

namespace panelkit {

struct UrlPrefix {
  const wchar_t* text;
  int length;
};

// The prefixes, in the order they are tried.
extern const UrlPrefix kUrlPrefixes[11];

// True when url begins with one of the prefixes (case-sensitive).
bool IsLaunchableUrl(const std::wstring& url);

}  // namespace panelkit
