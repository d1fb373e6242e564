/*
 * Combines a process-wide switch with a check of the processor.
 */
#include "platform/PixelSimd.h"

namespace {
bool avx2Allowed = true;

bool CpuHasAvx2() {
#if LUMAVO_AVX2_PATH
    // Asked once, on first use; later calls reuse the answer.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}
}  // namespace

bool PixelSimd::UseAvx2() { return avx2Allowed && CpuHasAvx2(); }

void PixelSimd::SetAvx2Allowed(bool allowed) { avx2Allowed = allowed; }
