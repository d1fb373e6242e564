#pragma once

#include <QByteArray>
#include <QImage>

// Premultiplied ARGB pixels as a file holds them: a short header, then the rows as they lie in
// memory. The file is left uncompressed for the resource compiler to compress, which makes it
// quicker to load than a PNG of the same picture.
namespace PixelFile {
QByteArray Encode(const QImage& image);
// The pixels, kept in `bytes` without a copy; a null image when `bytes` is no such file.
QImage Decode(QByteArray bytes);
// The pixels of a file compiled into the resource. The compressed bytes, read once for this,
// are handed back to the system instead of staying resident with the program.
QImage LoadResource(const QString& path);
}  // namespace PixelFile
