#pragma once
/// Our per-pixel loops are compiled for the x86-64 baseline (SSE). Code we call into (Qt's
/// raster engine, the C library) may use wider AVX registers and return with their upper
/// halves still in use; until they are cleared, every SSE instruction is slowed down, on
/// some processors two- to threefold. Loops that follow such calls clear that state first.

/// Loops that gain much from wider lanes are also compiled for AVX2, the processor picking
/// the one it runs when the program starts. The AVX2 copy does the same operations in the
/// same order (AVX2 alone brings no fused multiply-add), so the pixels stay the same.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TALLYMINT_WIDE_LANES __attribute__((target_clones("avx2", "default")))
#else
#define TALLYMINT_WIDE_LANES
#endif

namespace tallymint {

inline void clearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
  // vzeroupper exists only on processors with AVX, which are also the only ones with the state.
  if (__builtin_cpu_supports("avx"))
    asm volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace tallymint
