// Calling extension exports whose calling convention is not known in advance.
#include "natives/ProcThunk.h"

#if defined(__i386__)

// const wchar_t* TvCallTextProcI686(FARPROC proc, const wchar_t* argument), cdecl.
// A cdecl export leaves its argument on the stack and a stdcall one pops it, so the
// stack pointer after the call is not known: it is restored from %ebp, which both
// conventions preserve. The stack is 16-byte aligned at the call for exports built
// with SSE code that expects it.
//   [ebp+4] return address, [ebp+8] proc, [ebp+12] argument
asm(R"(
    .text
    .globl _TvCallTextProcI686
    .def _TvCallTextProcI686; .scl 2; .type 32; .endef
_TvCallTextProcI686:
    pushl %ebp
    movl %esp, %ebp
    andl $-16, %esp
    subl $12, %esp
    pushl 12(%ebp)
    call *8(%ebp)
    movl %ebp, %esp
    popl %ebp
    ret
)");

extern "C" const wchar_t* TvCallTextProcI686(FARPROC proc, const wchar_t* argument);

namespace natives {

const wchar_t* CallTextProc(FARPROC proc, const wchar_t* argument) { return TvCallTextProcI686(proc, argument); }

}  // namespace natives

#else

namespace natives {

// One calling convention on x86_64: a plain call is right for every export.
const wchar_t* CallTextProc(FARPROC proc, const wchar_t* argument) {
    using TextProc = const wchar_t* (*)(const wchar_t*);
    // Through void (*)(), the one function type GCC lets convert without a cast warning.
    return reinterpret_cast<TextProc>(reinterpret_cast<void (*)()>(proc))(argument);
}

}  // namespace natives

#endif
