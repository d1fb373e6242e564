#include "platform/PixelMemory.h"

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr std::size_t HUGE_PAGE = std::size_t(2) << 20;
constexpr std::size_t SMALL_PAGE = std::size_t(4) << 10;
// Below this a buffer is left to the ordinary allocator.
constexpr std::size_t OWN_MAPPING_BYTES = 2 * HUGE_PAGE;

#if defined(__linux__) && defined(MADV_HUGEPAGE)
struct Mapping {
    void* base;
    std::size_t length;
};

void Unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->base, mapping->length);
    delete mapping;
}

// A mapping of at least `bytes`, its start on a huge-page boundary; nullptr when none is had.
Mapping* Map(std::size_t bytes) {
    // Whole huge pages for most of it; the rest, past the last whole one, in ordinary pages.
    const std::size_t length = (bytes + SMALL_PAGE - 1) / SMALL_PAGE * SMALL_PAGE;
    void* raw = mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + HUGE_PAGE - 1) & ~std::uintptr_t(HUGE_PAGE - 1);
    // Give back the slack on both sides of the aligned stretch.
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = start + length + HUGE_PAGE;
    if (end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return new Mapping{reinterpret_cast<void*>(aligned), length};
}
#endif
}  // namespace

QImage NewPixelImage(int width, int height, bool* cleared) {
    if (cleared) *cleared = false;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (width > 0 && height > 0) {
        const std::size_t bytesPerLine = std::size_t(width) * 4;
        const std::size_t bytes = bytesPerLine * std::size_t(height);
        if (bytes >= OWN_MAPPING_BYTES && bytesPerLine <= std::size_t(INT32_MAX) / 2) {
            if (Mapping* mapping = Map(bytes)) {
                QImage image(static_cast<uchar*>(mapping->base), width, height, qsizetype(bytesPerLine),
                             QImage::Format_ARGB32_Premultiplied, Unmap, mapping);
                if (!image.isNull()) {
                    if (cleared) *cleared = true;
                    return image;
                }
                Unmap(mapping);
            }
        }
    }
#endif
    return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
}

void ReturnLargeBlocksOnFree() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, int(LARGE_BLOCK_BYTES));
#endif
}
