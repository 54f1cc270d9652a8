// Hotkey texts: tokens, key codes, part counts and what gets registered.
#include <gtest/gtest.h>

#include "app/HotKey.h"
