#include "hover_button_logic.h"

namespace panelkit {

namespace {
// The mouse messages, in the platform's numbering.
constexpr unsigned kMouseMove = 0x0200;
constexpr unsigned kLeftDoubleClick = 0x0203;
constexpr unsigned kRightDoubleClick = 0x0206;
constexpr unsigned kMiddleButtonUp = 0x0208;
}  // namespace

bool RelaysToTooltip(unsigned message) {
  return message >= kMouseMove && message <= kMiddleButtonUp && message != kLeftDoubleClick &&
         message != kRightDoubleClick;
}

}  // namespace panelkit
