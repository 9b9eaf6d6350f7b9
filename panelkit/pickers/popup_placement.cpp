#include "popup_placement.h"

namespace panelkit {

Rect KeepPopupOnScreen(Rect popup, Size screen, int buttonHeight) {
  if (popup.right > screen.cx) popup = popup.Offset(screen.cx - popup.right, 0);
  if (popup.left < 0) popup = popup.Offset(-popup.left, 0);
  // Above the button: the popup's bottom meets the button's top.
  if (popup.bottom > screen.cy) popup = popup.Offset(0, -(popup.Height() + buttonHeight));
  return popup;
}

}  // namespace panelkit
