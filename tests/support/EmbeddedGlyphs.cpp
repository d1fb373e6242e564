/*
 * Finds characters that a text would not get from the app's own fonts. Each character is laid out
 * by itself with the requested font, and the glyph runs that come back are traced to a compiled-in
 * face by their 'head' table. A system fallback therefore counts as missing even though it would
 * draw something.
 */
#include "support/EmbeddedGlyphs.h"

#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

#include <map>

namespace {
// The faces compiled into the binary, keyed by their 'head' table, which differs from file to
// file: it tells which face a glyph run really came from, whatever its family name claims.
struct EmbeddedFace {
    QString file;
    QString family;
};

// Read from the resources once, at first use, then shared. The size of 12 has no effect here, as
// only a table and the family name are taken.
const QHash<QByteArray, EmbeddedFace>& EmbeddedFaces() {
    static const QHash<QByteArray, EmbeddedFace> faces = [] {
        QHash<QByteArray, EmbeddedFace> all;
        for (const QString& name : QDir(":/fonts").entryList(QDir::Files)) {
            QFile file(":/fonts/" + name);
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QRawFont raw(file.readAll(), 12);
            if (raw.isValid()) all.insert(raw.fontTable("head"), {name, raw.familyName()});
        }
        return all;
    }();
    return faces;
}

bool Drawable(char32_t ch, const QFont& font, const QSet<QString>& own, bool bold) {
    QTextLayout layout(QString::fromUcs4(&ch, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto face = EmbeddedFaces().find(run.rawFont().fontTable("head"));
        if (face == EmbeddedFaces().end() || !own.contains(face->family) ||
            !face->file.endsWith(bold ? "-bold.ttf" : "-regular.ttf"))
            return false;
        // Index 0 is the glyph a font shows for characters it lacks, so the right face alone is
        // not enough.
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    }
    return true;
}
}  // namespace

QSet<QString> EmbeddedFamilies() {
    QSet<QString> families;
    for (const EmbeddedFace& face : EmbeddedFaces()) families.insert(face.family);
    return families;
}

std::vector<char32_t> MissingGlyphs(const QString& text, const QString& family, bool bold) {
    const QFont font = Fonts::Font(family, 24, bold);
    const QStringList families = font.families();
    const QSet<QString> own(families.begin(), families.end());
    // Texts repeat their letters a lot; each is laid out once per font.
    static std::map<std::tuple<QString, bool, char32_t>, bool> known;
    std::vector<char32_t> missing;
    for (char32_t ch : text.toUcs4()) {
        if (ch == U' ' || ch == U'\n') continue;
        // The placeholder goes in first; only a new key is laid out, and later repeats reuse the
        // answer. A missing character is still listed once per occurrence.
        auto [it, fresh] = known.try_emplace({family, bold, ch}, false);
        if (fresh) it->second = Drawable(ch, font, own, bold);
        if (!it->second) missing.push_back(ch);
    }
    return missing;
}

// Pads to four hex digits, so U+E9 becomes U+00E9. Only the code is put in upper case; the
// character itself keeps its case.
std::string Describe(char32_t c) {
    return (QString::fromUcs4(&c, 1) + QString(" U+%1").arg(static_cast<unsigned>(c), 4, 16, QChar('0')).toUpper())
        .toStdString();
}
