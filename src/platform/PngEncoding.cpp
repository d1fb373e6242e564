#include "platform/PngEncoding.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray EncodePng(const QImage& image, QString* error) {
    // Encoded in memory, so that the disk's errors come back to the caller rather than through
    // the encoder.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image)) {
        if (error) *error = writer.errorString();
        return {};
    }
    return png;
}
