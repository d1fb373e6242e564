/*
 * Lays out a titled list of photos as a PDF held in memory. Layout works in dots at 300 per inch
 * and keeps a cursor, y, from the top of the printable area: the title moves it first, then each
 * photo measures itself, starts a new page or draws a dividing rule, draws at the cursor and moves
 * it on. The title therefore has to come before the photos.
 */
#include "app/Worksheet.h"

#include "platform/Art.h"
#include "platform/Fonts.h"
#include "views/FontRule.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <algorithm>

namespace {
constexpr int DOTS_PER_INCH = 300;
constexpr double MARGIN_MM = 15;
constexpr double TITLE_POINTS = 20;
constexpr double SETTINGS_POINTS = 11;
constexpr double TEXT_POINTS = 10.5;
constexpr double PICTURE_SHARE = 0.46;  // of the text width
constexpr double GUTTER_MM = 6;
constexpr double FACE_MM = 12;
constexpr double GAP_MM = 7;
const QColor INK(0x22, 0x22, 0x22);
const QColor RULE(0xBB, 0xBB, 0xBB);
constexpr const char* FACE_ART = "photo";

// At 300 dots per inch, 25.4 mm gives 300 dots and the 12 mm face about 142.
double Mm(double mm) { return mm * DOTS_PER_INCH / 25.4; }
double Points(double points) { return points * DOTS_PER_INCH / 72; }

// Any value other than "happy" or "meh", an empty one included, gets the sad face.
QString FaceElement(const QString& face) {
    if (face == "happy") return "faceHappy";
    if (face == "meh") return "faceMeh";
    return "faceSad";
}

// The face as the photo view draws it, with its eyes open, in a square of `size` at `at`.
void DrawFace(QPainter& painter, const QString& face, QPointF at, double size) {
    QSvgRenderer* art = Art::Renderer(FACE_ART);
    // Without the art the face is left out and the rest of the photo is still drawn.
    if (!art) return;
    const QRectF whole = Art::ElementBounds(FACE_ART, FaceElement(face));
    // The longer side fills the square: bounds of 200 by 100 in a size of 50 scale by 0.25, to 50
    // by 25. The eyes use the same scale and their offset from the face's corner, so they stay in
    // place on it.
    const double scale = size / std::max(whole.width(), whole.height());
    for (const QString& element : {FaceElement(face), QString("faceEyesOpen")}) {
        const QRectF bounds = Art::ElementBounds(FACE_ART, element);
        art->render(&painter, element,
                    QRectF(at.x() + (bounds.x() - whole.x()) * scale, at.y() + (bounds.y() - whole.y()) * scale,
                           bounds.width() * scale, bounds.height() * scale));
    }
}

class Layout {
public:
    // Reads the printable size once, so resolution, paper and margins must be set on the writer
    // before.
    Layout(QPdfWriter& writer, QPainter& painter, const QString& language)
        : writer(writer), painter(painter), width(writer.pageLayout().paintRectPixels(DOTS_PER_INCH).width()),
          height(writer.pageLayout().paintRectPixels(DOTS_PER_INCH).height()),
          title(Fonts::Font(FontRule::HeaderFont(language), Points(TITLE_POINTS), true)),
          settings(Fonts::Font(FontRule::BodyFont(language), Points(SETTINGS_POINTS), true)),
          text(Fonts::Font(FontRule::BodyFont(language), Points(TEXT_POINTS), false)) {}

    void Title(const QString& words) {
        painter.setFont(title);
        const QRectF box = painter.boundingRect(QRectF(0, 0, width, height), Qt::TextWordWrap, words);
        painter.setPen(INK);
        painter.drawText(box, Qt::TextWordWrap, words);
        y = box.bottom() + Mm(GAP_MM);
    }

    void Photo(const TakenPhoto& photo) {
        const QString number = QString::number(placed + 1);
        const double pictureWidth = width * PICTURE_SHARE;
        // Keeps the image's proportions: 1500 by 1000 pixels drawn 900 wide come out 600 high. The
        // lower bound of 1 avoids dividing by zero for a null image.
        const double pictureHeight = pictureWidth * photo.image.height() / std::max(1, photo.image.width());
        const double textX = pictureWidth + Mm(GUTTER_MM);
        const double textWidth = width - textX;
        const double face = Mm(FACE_MM);

        // Measuring uses the painter's current font, so each font is set before the text it
        // measures and set again before that text is drawn.
        painter.setFont(settings);
        const double numberWidth = painter.boundingRect(QRectF(0, 0, width, height), 0, number).width() + Mm(2);
        const double faceX = textX + numberWidth;
        const double lineX = faceX + face + Mm(GUTTER_MM) / 2;
        const QRectF lineBox = painter.boundingRect(QRectF(0, 0, width - lineX, height), Qt::TextWordWrap,
                                                    photo.report.settingsLine);
        const double headHeight = std::max(face, lineBox.height());
        painter.setFont(text);
        const QRectF textBox =
            painter.boundingRect(QRectF(0, 0, textWidth, height), Qt::TextWordWrap, photo.report.text);
        // The taller column decides: a picture of 600 beside a head of 142, a gap of 24 and text
        // of 300 makes 600.
        const double itemHeight = std::min(height, std::max(pictureHeight, headHeight + Mm(2) + textBox.height()));

        // The first photo stays under the title. A later one that does not fit with its gap moves
        // to a new page whole, without a rule above it.
        if (placed > 0 && y + Mm(GAP_MM) + itemHeight > height) {
            writer.newPage();
            y = 0;
        } else if (placed > 0) {
            painter.setPen(QPen(RULE, Mm(0.2)));
            painter.drawLine(QPointF(0, y + Mm(GAP_MM) / 2), QPointF(width, y + Mm(GAP_MM) / 2));
            y += Mm(GAP_MM);
        }
        painter.drawImage(QRectF(0, y, pictureWidth, pictureHeight), photo.image);
        DrawFace(painter, photo.report.face, QPointF(faceX, y + (headHeight - face) / 2), face);
        painter.setPen(INK);
        painter.setFont(settings);
        painter.drawText(QRectF(textX, y, numberWidth, headHeight), Qt::AlignLeft | Qt::AlignVCenter, number);
        painter.drawText(QRectF(lineX, y + (headHeight - lineBox.height()) / 2, lineBox.width(), lineBox.height()),
                         Qt::TextWordWrap, photo.report.settingsLine);
        painter.setFont(text);
        painter.drawText(QRectF(textX, y + headHeight + Mm(2), textWidth, textBox.height()), Qt::TextWordWrap,
                         photo.report.text);
        y += itemHeight;
        ++placed;
    }

private:
    QPdfWriter& writer;
    QPainter& painter;
    const double width;
    const double height;
    const QFont title, settings, text;
    // Top of the next item, in dots; back to 0 on each new page.
    double y = 0;
    int placed = 0;
};

}  // namespace

QByteArray Worksheet::Pdf(const std::vector<TakenPhoto>& photos, const QString& title, const QString& language,
                          QPageSize::PageSizeId paper) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(DOTS_PER_INCH);
    writer.setPageSize(QPageSize(paper));
    writer.setPageMargins(QMarginsF(MARGIN_MM, MARGIN_MM, MARGIN_MM, MARGIN_MM), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator("Lumavo");
    {
        // The painter's end finishes the document, so this scope must close before the bytes are
        // returned.
        QPainter painter(&writer);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        Layout layout(writer, painter, language);
        layout.Title(title);
        for (const TakenPhoto& photo : photos) layout.Photo(photo);
    }
    return pdf;
}
