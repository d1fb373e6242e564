#pragma once

// The pixel loops (filters, blits) have a portable form and, on x86-64, an AVX2 form picked at run
// time, so one build runs on every x86-64 processor and still uses the wide registers where they
// exist.
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define LUMAVO_AVX2_PATH 1
#define LUMAVO_TARGET_AVX2 __attribute__((target("avx2")))
#else
#define LUMAVO_AVX2_PATH 0
#endif

namespace PixelSimd {
// True when the AVX2 loops may run: the processor has AVX2 and they were not switched off.
bool UseAvx2();
// Tests switch the AVX2 loops off to hold the portable ones to the same results.
void SetAvx2Allowed(bool allowed);
}  // namespace PixelSimd
