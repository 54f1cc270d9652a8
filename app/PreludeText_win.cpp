// The prelude text, loaded on first use.
#include "app/PreludeText.h"

#include "resources/ResourceText.h"

namespace app {

const std::string& PreludeText() {
    static const std::string text = resources::LoadPreludeText();  // thread-safe first load
    return text;
}

}  // namespace app
