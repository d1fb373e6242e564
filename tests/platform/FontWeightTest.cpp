#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QtMath>

#include <cmath>

namespace {

// The mean stroke width of `text` drawn in `font`, in pixels: twice the inked area over the
// outline's length, which for strokes much longer than wide is their width.
double StrokeWidth(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QRectF box = layout.boundingRect();
    QImage image(qCeil(box.width()) + 20, qCeil(box.height()) + 20, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    layout.draw(&painter, QPointF(10, 10));
    painter.end();
    double area = 0, outline = 0;
    for (int y = 1; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        const uchar* above = image.constScanLine(y - 1);
        for (int x = 1; x < image.width(); ++x) {
            const double v = row[x] / 255.0;
            area += v;
            outline += std::hypot(v - row[x - 1] / 255.0, v - above[x] / 255.0);
        }
    }
    return outline > 0 ? 2 * area / outline : 0;
}

}  // namespace

// Korean texts mix Hangul from one face with Latin letters, digits and punctuation from the
// body face. A Hangul face lighter than the body face makes every Korean label look a weight
// lighter than its neighbours, and a bold that falls back to the regular face looks regular
// beside bold names. Dense Hangul looks as dark as Latin with slightly thinner strokes, so
// three quarters of the Latin stroke is the least that still reads as the same weight.
TEST(FontWeight, HangulStrokesMatchTheLatinBesideThemAtBothWeights) {
    const QString hangul = QString::fromUtf8("한국어 언어를 선택하세요 셔터 우선");
    const QString latin = "Hamburgefonstiv";
    for (bool bold : {false, true}) {
        const QFont font = Fonts::Font(Fonts::LOCALIZE, 100, bold);
        const double ratio = StrokeWidth(hangul, font) / StrokeWidth(latin, font);
        EXPECT_GE(ratio, 0.75) << (bold ? "bold" : "regular");
        EXPECT_LE(ratio, 1.25) << (bold ? "bold" : "regular");
    }
    const double regular = StrokeWidth(hangul, Fonts::Font(Fonts::LOCALIZE, 100, false));
    const double bold = StrokeWidth(hangul, Fonts::Font(Fonts::LOCALIZE, 100, true));
    EXPECT_GE(bold / regular, 1.2);
}
