// The paint managers that live on the calling thread, for message pre-translation: a
// script window's modal loop on a script thread sees only that thread's windows.
#pragma once
#include <vector>

namespace DuiLib {

class CPaintManagerUI;

class ThreadManagers {
public:
    static void Add(CPaintManagerUI* manager);     // once Init binds it to a window
    static void Remove(CPaintManagerUI* manager);  // when it is destroyed
    static bool Contains(const CPaintManagerUI* manager);
    // A copy: a handler may destroy managers while the caller walks it.
    static std::vector<CPaintManagerUI*> Snapshot();
};

}  // namespace DuiLib
