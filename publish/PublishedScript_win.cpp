// The published script's description from the string blocks.
#include "publish/PublishedScript_win.h"

#include "publish/ExeResources_win.h"

namespace publish {

PublishedScript ReadPublishedScript(HMODULE module) {
    PublishedScript script;
    script.name = LoadStringResource(module, kScriptNameBlock);
    script.profile = LoadStringResource(module, kProfileBlock);
    script.directMode = IsDirectModeText(LoadStringResource(module, kDirectModeBlock));
    return script;
}

}  // namespace publish
