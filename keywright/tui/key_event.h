// One key (or mouse click, or window resize) as the workbench's commands see it: the key
// events of the platform's key reader.
#pragma once

#include "platform/key_event.h"

namespace tui {

using KeyKind = platform::KeyKind;
using KeyEvent = platform::KeyEvent;

} // namespace tui
