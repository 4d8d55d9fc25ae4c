#pragma once

namespace Quorvex::Ai {

#if defined(__x86_64__)
/// Whether the processor has the wider vector instructions (AVX2), asked once at start-up: the code written for them
/// chooses by it between its two forms.
inline const bool HAS_AVX2 = __builtin_cpu_supports("avx2");
#endif

} // namespace Quorvex::Ai
