#pragma once

// The W variants' second names come from lumetra.def, which exports them at the W variant's entry
// point; the compiler cannot alias stdcall symbols.
#define LUMX_SECOND_NAME(target, ...)
