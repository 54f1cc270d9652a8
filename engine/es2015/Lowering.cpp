// The lowering's entry points.
#include "engine/es2015/Lowering.h"

#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {

std::string LowerToEs5(std::string_view source) {
    return Lowerer(source).Run();
}

}  // namespace engine::es2015
