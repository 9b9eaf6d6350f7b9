// The colour and layout popups over their shared base: one map of the
// mouse, key, focus, activation and painting handlers under both popups'
// own maps, which then hold only what is theirs alone.
#include <afxwin.h>
#include <panelkit/colour_picker.h>
#include <panelkit/layout_picker.h>

#include <gtest/gtest.h>

#include <set>

namespace {

// Reaches a popup class's own message map.
template <class Popup>
struct MapOf : Popup {
  static const AFX_MSGMAP* Own() { return Popup::GetThisMessageMap(); }
};
struct CWndMap : CWnd {
  static const AFX_MSGMAP* Own() { return CWnd::GetThisMessageMap(); }
};

std::set<UINT> MessagesIn(const AFX_MSGMAP* map) {
  std::set<UINT> messages;
  for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnCall != nullptr; ++entry)
    messages.insert(entry->nMessage);
  return messages;
}

TEST(PickerPopupBase, BothPopupsShareOneMapOfHandlersUnderTheirOwn) {
  const AFX_MSGMAP* colour = MapOf<CColourPopup>::Own();
  const AFX_MSGMAP* layout = MapOf<CLayoutPopup>::Own();
  const AFX_MSGMAP* shared = colour->pfnGetBaseMap();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(layout->pfnGetBaseMap(), shared);
  EXPECT_NE(shared, CWndMap::Own()) << "a base between the popups and CWnd";
  EXPECT_EQ(shared->pfnGetBaseMap(), CWndMap::Own());

  EXPECT_EQ(MessagesIn(shared), (std::set<UINT>{WM_MOUSEMOVE, WM_LBUTTONUP, WM_KEYDOWN, WM_KILLFOCUS,
                                                 WM_ACTIVATEAPP, WM_NCDESTROY, WM_PAINT, WM_PRINTCLIENT}));
  EXPECT_EQ(MessagesIn(colour), (std::set<UINT>{WM_QUERYNEWPALETTE, WM_PALETTECHANGED}))
      << "only the palette is the colour popup's own";
  EXPECT_TRUE(MessagesIn(layout).empty());
}

}  // namespace
