#include "hyperlink_logic.h"

#include <algorithm>

#include "link_url.h"

namespace panelkit {

void HyperLinkLogic::SetColours(ColourWord link, ColourWord visited, ColourWord hover,
                                ColourWord systemHighlight) {
  link_ = link;
  visited_ = visited;
  hover_ = hover == kSystemHighlightHover ? systemHighlight : hover;
}

ColourWord HyperLinkLogic::TextColour() const {
  if (mouse.IsHovered()) return hover_;
  return visited_state_ ? visited_ : link_;
}

bool HyperLinkLogic::AutoLaunchUrl(const std::wstring& windowText) {
  // A non-empty text adopted here stays the URL until SetUrl replaces it, even if the window text
  // changes.
  if (url_.empty()) url_ = windowText;
  return IsLaunchableUrl(url_);
}

bool HyperLinkLogic::OnClick(const std::wstring& windowText) {
  if (!AutoLaunchUrl(windowText)) return false;
  visited_state_ = true;
  return true;
}

UnderlineRow UnderlineIn(int left, int top, int right, int bottom, int textWidth, int textHeight) {
  UnderlineRow row;
  row.left = left;
  row.right = std::min(left + textWidth, right);
  row.y = std::min(top + textHeight, bottom - 1);
  if (row.y < top) row.right = row.left;  // an empty rectangle has no row
  return row;
}

}  // namespace panelkit
