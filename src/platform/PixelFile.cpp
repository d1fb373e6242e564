#include "platform/PixelFile.h"

#include <QResource>
#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr char MAGIC[4] = {'L', 'V', 'P', 'X'};
// Magic, width, height and a word to keep the rows 16-byte aligned.
constexpr qsizetype HEADER_BYTES = 16;

quint32 Word(const QByteArray& bytes, int index) {
    return qFromLittleEndian<quint32>(bytes.constData() + 4 * index);
}

// The whole pages of read-only program data in [data, data + size): pages never written, which
// the system reads again from the program file if they are touched later.
void DropPages(const uchar* data, qint64 size) {
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = (std::uintptr_t(data) + page - 1) / page * page;
    const auto end = (std::uintptr_t(data) + std::uintptr_t(size)) / page * page;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}
}  // namespace

QByteArray PixelFile::Encode(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray bytes(HEADER_BYTES + row * pixels.height(), Qt::Uninitialized);
    char* out = bytes.data();
    std::memcpy(out, MAGIC, sizeof MAGIC);
    qToLittleEndian<quint32>(quint32(pixels.width()), out + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), out + 8);
    qToLittleEndian<quint32>(0, out + 12);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(out + HEADER_BYTES + y * row, pixels.constScanLine(y), size_t(row));
    return bytes;
}

QImage PixelFile::Decode(QByteArray bytes) {
    if (bytes.size() < HEADER_BYTES || std::memcmp(bytes.constData(), MAGIC, sizeof MAGIC) != 0) return {};
    const quint32 width = Word(bytes, 1);
    const quint32 height = Word(bytes, 2);
    if (width == 0 || height == 0 || width > 65536 || height > 65536 ||
        bytes.size() != HEADER_BYTES + qsizetype(width) * height * 4)
        return {};
    auto* kept = new QByteArray(std::move(bytes));
    auto* pixels = reinterpret_cast<uchar*>(kept->data()) + HEADER_BYTES;
    return QImage(
        pixels, int(width), int(height), qsizetype(width) * 4, QImage::Format_ARGB32_Premultiplied,
        [](void* info) { delete static_cast<QByteArray*>(info); }, kept);
}

QImage PixelFile::LoadResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    QByteArray bytes = resource.uncompressedData();
    // Compressed data lies in the program's read-only data; stored data is the pixels themselves.
    if (resource.compressionAlgorithm() != QResource::NoCompression) DropPages(resource.data(), resource.size());
    return Decode(std::move(bytes));
}
