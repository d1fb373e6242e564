#include "platform/Swatch.h"

#include <QPainter>

void Swatch::DrawContent(QPainter& painter) const { painter.fillRect(area, QColor::fromRgb(rgb)); }
