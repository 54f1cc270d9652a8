// The lowering's entry points.
#include "engine/es2015/Lowering.h"

#include <stdexcept>

#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {

std::string LowerToEs5(std::string_view source) {
    try {
        TextEdits edits = Lowerer(source).Run();
        return edits.Apply();
    } catch (const std::logic_error& e) {
        // Edits that conflict: a construct the lowering does not handle in this form.
        throw SyntaxError(std::string("the ES2015 lowering cannot handle this source (") + e.what() + ")", 0);
    }
}

}  // namespace engine::es2015
