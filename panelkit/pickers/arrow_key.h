// The four arrow keys that move a popup's highlight, as the pickers' plain
// logic names them; the window classes translate the virtual keys.
#pragma once

namespace panelkit {

enum class ArrowKey { kUp, kDown, kLeft, kRight };

}  // namespace panelkit
