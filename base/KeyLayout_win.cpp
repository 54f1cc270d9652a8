// Keys of the current keyboard layout.
#include "base/KeyLayout.h"

#include <windows.h>

namespace base {

int VirtualKeyOfCharacter(wchar_t ch) {
    const SHORT scan = VkKeyScanW(ch);
    if (scan == -1) return 0;  // no key of the layout types it
    return scan & 0xFF;        // the high byte holds the shift state
}

}  // namespace base
