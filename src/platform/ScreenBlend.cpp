#include "platform/ScreenBlend.h"

#include <QImage>
#include <QPainter>

void ScreenBlend(QImage& destination, const QImage& source, QPoint at) {
    if (destination.isNull() || source.isNull()) return;
    QPainter painter(&destination);
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.drawImage(at, source);
}
