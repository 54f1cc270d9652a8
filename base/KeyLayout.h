// The keys of the current keyboard layout. Safe on any thread (each thread has its
// own layout; this reads the calling thread's).
#pragma once

namespace base {

// The virtual-key code of the key that types `ch` on the calling thread's keyboard
// layout (VkKeyScanW, shift state dropped); 0 when no key types it.
int VirtualKeyOfCharacter(wchar_t ch);

}  // namespace base
