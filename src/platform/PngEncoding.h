#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The PNG bytes of an image, its text entries (QImage::setText) included; empty with the
// encoder's reason in `error` when it fails.
QByteArray EncodePng(const QImage& image, QString* error);
