// Turning what curses reads into the workbench's keys. Pure: the caller reads.
#pragma once

#include "keywright/tui/key_event.h"

namespace tui {

// result is what get_wch returned (OK or KEY_CODE_YES), code the character or key code.
// Mouse events are decoded by the caller (they need getmouse); this gives None for them.
KeyEvent keyFromCurses(int result, unsigned code);

} // namespace tui
