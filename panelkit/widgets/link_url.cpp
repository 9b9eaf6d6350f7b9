/*
 * Holds the prefix table and tests a text's start against it.
 */
#include "link_url.h"

namespace panelkit {

const UrlPrefix kUrlPrefixes[11] = {
    {L"www.", 4},     {L"http:", 5},   {L"mailto:", 7}, {L"ftp:", 4},    {L"ftp.", 4}, {L"https:", 6},
    {L"news:", 5},    {L"gopher:", 7}, {L"telnet:", 7}, {L"url:", 4},    {L"file:", 5},
};

bool IsLaunchableUrl(const std::wstring& url) {
  for (const UrlPrefix& prefix : kUrlPrefixes) {
    // A text shorter than the prefix compares unequal, so www without its dot fails.
    if (url.compare(0, static_cast<size_t>(prefix.length), prefix.text) == 0) return true;
  }
  return false;
}

}  // namespace panelkit
