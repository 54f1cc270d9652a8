// The lowering's entry points.
#include "engine/es2015/Lowering.h"

#include "engine/es2015/Lexer.h"
#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {

std::string LowerToEs5(std::string_view source) {
    return Lowerer(source).Run();
}

bool MayUseConst(std::string_view source) {
    if (source.find("const") == std::string_view::npos) return false;
    // Only a declaration counts, not the word in a comment or a string.
    try {
        Lexer lexer(source);
        bool afterDot = false;  // obj.const is a property
        for (Token token = lexer.Next(false); token.kind != TokenKind::End; token = lexer.Next(false)) {
            if (token.kind == TokenKind::Name && token.text == "const" && !afterDot) return true;
            afterDot = token.kind == TokenKind::Punctuator && token.text == ".";
        }
    } catch (const SyntaxError&) {
        return true;  // the tokens are unclear (a regular expression read as a division): lower to be sure
    }
    return false;
}

}  // namespace engine::es2015
