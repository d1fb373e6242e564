#include "platform/PngEncoding.h"

#include <QBuffer>
#include <QImageWriter>

namespace {
constexpr int PNG_QUALITY = 80;
}  // namespace

QByteArray EncodePng(const QImage& image, QString* error) {
    // Encoded in memory, so that the disk's errors come back to the caller rather than through
    // the encoder.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // For PNG a quality of 80 is deflate's fastest level: the default takes a fifth of a
    // command's run for a file only a quarter smaller.
    writer.setQuality(PNG_QUALITY);
    if (!writer.write(image)) {
        if (error) *error = writer.errorString();
        return {};
    }
    return png;
}
