#include "platform/TextField.h"

#include "platform/PixelMemory.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {
// Lines of a field without word wrap end only at line breaks.
constexpr double UNBOUNDED_LINE = 1e7;

double AlignFactor(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Center: return 0.5;
    case TextAlign::Right: return 1;
    }
    return 0;
}
}  // namespace

TextField::TextField() { SetMouseEnabled(false); }

TextField::~TextField() = default;

void TextField::SetText(const QString& value) {
    // The same text again leaves the field as it is, and any picture kept of it still right.
    if (value == text && defaultTextFormat == textFormat) return;
    Invalidate();
    text = value;
    textFormat = defaultTextFormat;
    Relayout();
}

void TextField::SetWordWrap(bool value) {
    if (wordWrap == value) return;
    Invalidate();
    wordWrap = value;
    Relayout();
}

void TextField::SetAutoSize(TextAutoSize value) {
    if (autoSize == value) return;
    Invalidate();
    autoSize = value;
    Relayout();
}

void TextField::SetFieldWidth(double value) {
    Invalidate();
    fieldWidth = std::max(0.0, value);
    Relayout();
}

void TextField::SetFieldHeight(double value) {
    Invalidate();
    fieldHeight = std::max(0.0, value);
}

int TextField::NumLines() const { return layout ? layout->lineCount() : 0; }

QRectF TextField::TextBounds() const {
    QRectF bounds;
    for (int i = 0; i < NumLines(); ++i) {
        const QTextLine line = layout->lineAt(i);
        bounds |= QRectF(line.position(), QSizeF(line.naturalTextWidth(), line.height()));
    }
    return bounds;
}

void TextField::Relayout() {
    layout.reset();
    textWidth = textHeight = 0;
    if (!text.isEmpty()) {
        // QTextLayout breaks a line only at the Unicode line separator.
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
        shown.replace('\n', QChar::LineSeparator);
        const QFont font = Fonts::Font(textFormat.font, textFormat.size, textFormat.bold);
        layout = std::make_unique<QTextLayout>(shown, font);
        QTextOption option;
        option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        const double lineWidth = wordWrap ? std::max(0.0, fieldWidth - 2 * GUTTER) : UNBOUNDED_LINE;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(lineWidth);
            if (line.lineNumber() > 0) textHeight += textFormat.leading;
            line.setPosition(QPointF(0, textHeight));
            textHeight += line.height();
            textWidth = std::max(textWidth, line.naturalTextWidth());
        }
        layout->endLayout();
    }

    if (autoSize != TextAutoSize::None) {
        const double width = wordWrap ? fieldWidth : textWidth + 2 * GUTTER;
        if (autoSize == TextAutoSize::Center && width != fieldWidth) {
            // Shift along the field's own x axis, so a scaled or rotated field keeps its centre too.
            const QTransform m = Matrix();
            const QPointF shift = m.map(QPointF((fieldWidth - width) / 2, 0)) - m.map(QPointF(0, 0));
            SetPosition(X() + shift.x(), Y() + shift.y());
        }
        fieldWidth = width;
        fieldHeight = textHeight + 2 * GUTTER;
    }

    if (layout) {
        const double room = std::max(0.0, fieldWidth - 2 * GUTTER);
        const double factor = AlignFactor(textFormat.align);
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            line.setPosition(QPointF(GUTTER + (room - line.naturalTextWidth()) * factor, GUTTER + line.y()));
        }
    }
    Invalidate();
}

void TextField::DrawContent(QPainter& painter) const {
    if (!layout) return;
    if (painter.opacity() < 1 && DrawFaded(painter)) return;
    DrawLines(painter);
}

// Faded, the painter draws text span by span, handing the spans of each glyph to its thread
// pool; drawn whole into a picture of its own, as a kept picture is, and laid on faded, it
// costs one copy.
bool TextField::DrawFaded(QPainter& painter) const {
    const QTransform& m = painter.worldTransform();
    if (!dynamic_cast<const QImage*>(painter.device()) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || m.type() > QTransform::TxScale)
        return false;
    // Room for antialiased edges and glyphs that reach past the bounds.
    const QRect area = m.mapRect(ContentBounds()).toAlignedRect().adjusted(-2, -2, 2, 2);
    if (area.isEmpty() || double(area.width()) * area.height() > MAX_KEPT_PIXELS) return false;
    bool cleared = false;
    QImage picture = NewPixelImage(area.width(), area.height(), &cleared);
    if (!cleared) picture.fill(Qt::transparent);
    {
        QPainter own(&picture);
        own.setRenderHints(painter.renderHints());
        own.setTransform(m * QTransform::fromTranslate(-area.left(), -area.top()));
        DrawLines(own);
    }
    painter.save();
    painter.setTransform(QTransform::fromTranslate(area.left(), area.top()));
    painter.drawImage(QPointF(0, 0), picture);
    painter.restore();
    return true;
}

void TextField::DrawLines(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(ContentBounds(), Qt::IntersectClip);
    painter.setPen(QColor::fromRgb(textFormat.color));
    layout->draw(&painter, QPointF(0, 0));
    painter.restore();
}
