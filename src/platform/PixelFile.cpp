#include "platform/PixelFile.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr char MAGIC[4] = {'L', 'V', 'P', 'X'};
// Magic, width, height and a word to keep the rows 16-byte aligned.
constexpr qsizetype HEADER_BYTES = 16;

quint32 Word(const QByteArray& bytes, int index) {
    return qFromLittleEndian<quint32>(bytes.constData() + 4 * index);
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
