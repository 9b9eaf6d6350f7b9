// A hyperlink's behaviour apart from its window: its three colours and the
// one it draws in, its drawing options, its URL, and what a click does.
#pragma once

#include <string>

#include "../pickers/colour_word.h"
#include "mouse_hover_state.h"

namespace panelkit {

// As a hover colour: the system highlight colour at the time it is set.
constexpr ColourWord kSystemHighlightHover = 0xFFFFFFFFu;

// The colours of a new link: blue, red when hovered, purple once visited.
constexpr ColourWord kDefaultLinkColour = 0x00FF0000u;
constexpr ColourWord kDefaultHoverColour = 0x000000FFu;
constexpr ColourWord kDefaultVisitedColour = 0x00840284u;

// Where the underline goes in an item rectangle (left, top, right, bottom)
// for a text of the given extent drawn at its top-left corner: the row just
// below the text, or the rectangle's last row when the text fills the
// rectangle's height (a static of the default 8 dialog units is only as high
// as its text); from the left edge under the text, not past the right edge.
// The line covers x in [left, right) on row y; right <= left means none.
struct UnderlineRow {
  int left, right, y;
};
UnderlineRow UnderlineIn(int left, int top, int right, int bottom, int textWidth, int textHeight);

class HyperLinkLogic {
 public:
  explicit HyperLinkLogic(std::wstring url) : url_(std::move(url)) {}

  // A hover colour of kSystemHighlightHover takes systemHighlight instead.
  void SetColours(ColourWord link, ColourWord visited, ColourWord hover, ColourWord systemHighlight);
  ColourWord LinkColour() const { return link_; }
  ColourWord VisitedColour() const { return visited_; }
  ColourWord HoverColour() const { return hover_; }
  // The colour to draw in now: hovered before visited before plain.
  ColourWord TextColour() const;

  void SetUrl(std::wstring url) { url_ = std::move(url); }
  const std::wstring& Url() const { return url_; }
  // An empty URL first becomes the window text; then whether the URL is one
  // the shell may open.
  bool AutoLaunchUrl(const std::wstring& windowText);
  // A click: true when the URL (see AutoLaunchUrl) is to be opened now. The
  // link is visited from then on, whatever the shell makes of it.
  bool OnClick(const std::wstring& windowText);
  bool IsVisited() const { return visited_state_; }

  bool underline = false;
  bool showFocus = false;
  MouseHoverState mouse;

 private:
  ColourWord link_ = kDefaultLinkColour;
  ColourWord visited_ = kDefaultVisitedColour;
  ColourWord hover_ = kDefaultHoverColour;
  bool visited_state_ = false;
  std::wstring url_;
};

}  // namespace panelkit
