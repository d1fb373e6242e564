/*
 * Tests the embedded fonts and the TextField that lays out and draws text with them. The font
 * tests check which faces a logical family resolves to and whether the needed characters have
 * glyphs in both weights. The layout tests set a format, then a text, and compare box, position
 * and line count, mostly with the field's own measurements or with a second field, so that few of
 * them depend on exact glyph widths. The drawing tests render into an image and examine its
 * pixels, ending with a sheet of sample texts in fourteen languages.
 */
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/EmbeddedGlyphs.h"
#include "support/PixelFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Colour and leading keep the defaults of TextFormat; tests that need others set them on the
// result before making a field from it.
TextFormat Format(const char* font, double size, bool bold = false, TextAlign align = TextAlign::Left) {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.bold = bold;
    f.align = align;
    return f;
}

// The format goes in before any text because a new default format does not touch text that is
// already set. Callers that want another look pass a format here or set the text again.
std::unique_ptr<TextField> Field(const TextFormat& format = Format(Fonts::BODY, 20)) {
    auto field = std::make_unique<TextField>();
    field->SetDefaultTextFormat(format);
    return field;
}


// ---- Fonts ---------------------------------------------------------------------------------

TEST(Fonts, EveryLogicalFamilyResolvesToEmbeddedFacesOnly) {
    ASSERT_TRUE(Fonts::Register());
    const QSet<QString> embedded = EmbeddedFamilies();
    ASSERT_FALSE(embedded.isEmpty());
    for (const char* family : {Fonts::HEADER, Fonts::BODY, Fonts::LOCALIZE}) {
        for (bool bold : {false, true}) {
            const QStringList resolved = Fonts::Font(family, 20, bold).families();
            // An empty list would skip the loop below and pass without checking anything.
            ASSERT_FALSE(resolved.isEmpty()) << family;
            for (const QString& name : resolved)
                EXPECT_TRUE(embedded.contains(name)) << family << (bold ? " bold: " : ": ") << name.toStdString();
        }
    }
}

TEST(Fonts, UnknownFamilyFallsBackToTheBodyFont) {
    EXPECT_EQ(Fonts::Font("Arial", 20, false).families(), Fonts::Font(Fonts::BODY, 20, false).families());
}

// Sizes are rounded to the nearest pixel, not cut off, and a half goes up.
TEST(Fonts, SizeIsInWholePixels) {
    EXPECT_EQ(Fonts::Font(Fonts::BODY, 17.4, false).pixelSize(), 17);
    EXPECT_EQ(Fonts::Font(Fonts::BODY, 17.5, false).pixelSize(), 18);
}

const char* const LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Digits and the punctuation the string tables use, in every family.
const char* const COMMON = "0123456789 .,;:!?'\"()[]/%+-\u2013\u2014\u2026\u2018\u2019\u201C\u201D\u00B1\u00D7\u00B7";

// Picks the shared letters that a case gets on top of its own. Cyrillic adds none, so the Russian
// and Ukrainian cases spell out their whole alphabets.
enum class Alphabet { Latin, Cyrillic, Hangul };

struct CoverageCase {
    const char* name;
    const char* family;
    Alphabet alphabet;  // Latin adds A-Z and a-z, Hangul every syllable and jamo
    const char* letters;  // the language's own letters
};

// The first range holds 11172 syllables and the second 94 jamo, 11266 characters in all. Each fits
// in one UTF-16 unit.
QString Hangul() {
    QString all;
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) all += QString::fromUcs4(&c, 1);  // every syllable
    for (char32_t c = 0x3131; c <= 0x318E; ++c) all += QString::fromUcs4(&c, 1);  // compatibility jamo
    return all;
}

// GoogleTest picks up this overload when it prints a parameter, so a failure shows the case's name
// instead of the bytes of the struct.
void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class FontCoverage : public ::testing::TestWithParam<CoverageCase> {};

// Lays out each character alone: the glyph must be a real glyph (not .notdef) from an embedded
// face of the requested weight that belongs to the family (not a system fallback).
TEST_P(FontCoverage, EveryLetterHasAnEmbeddedGlyph) {
    const CoverageCase& c = GetParam();
    QString text = QString::fromUtf8(COMMON) + QString::fromUtf8(c.letters);
    if (c.alphabet == Alphabet::Latin) text += QString::fromUtf8(LATIN);
    if (c.alphabet == Alphabet::Hangul) text += Hangul();
    for (bool bold : {false, true}) {
        // Both weights are checked in full, because a letter present in the regular face may be
        // absent from the bold one.
        const std::vector<char32_t> missing = MissingGlyphs(text, c.family, bold);
        EXPECT_TRUE(missing.empty()) << c.family << (bold ? " bold" : " regular") << " lacks " << missing.size()
                                     << " characters, first: " << (missing.empty() ? "" : Describe(missing.front()));
    }
}

// The names become part of the test names, so GoogleTest needs them to be unique and made of ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, FontCoverage, ::testing::Values(
    CoverageCase{"EnglishHeader", Fonts::HEADER, Alphabet::Latin, ""},
    CoverageCase{"EnglishBody", Fonts::BODY, Alphabet::Latin, ""},
    CoverageCase{"SpanishHeader", Fonts::HEADER, Alphabet::Latin, "ÁÉÍÓÚÜÑáéíóúüñ¿¡«»"},
    CoverageCase{"SpanishBody", Fonts::BODY, Alphabet::Latin, "ÁÉÍÓÚÜÑáéíóúüñ¿¡«»"},
    CoverageCase{"FrenchHeader", Fonts::HEADER, Alphabet::Latin, "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿ«»"},
    CoverageCase{"FrenchBody", Fonts::BODY, Alphabet::Latin, "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿ«»"},
    CoverageCase{"Danish", Fonts::LOCALIZE, Alphabet::Latin, "ÆØÅæøåÉé"},
    CoverageCase{"German", Fonts::LOCALIZE, Alphabet::Latin, "ÄÖÜẞäöüß„“"},
    CoverageCase{"Indonesian", Fonts::LOCALIZE, Alphabet::Latin, "Éé"},
    CoverageCase{"Italian", Fonts::LOCALIZE, Alphabet::Latin, "ÀÈÉÌÍÎÒÓÙÚàèéìíîòóùú«»"},
    CoverageCase{"Polish", Fonts::LOCALIZE, Alphabet::Latin, "ĄĆĘŁŃÓŚŹŻąćęłńóśźż„”"},
    CoverageCase{"PortugueseBrazil", Fonts::LOCALIZE, Alphabet::Latin, "ÀÁÂÃÇÉÊÍÓÔÕÚÜàáâãçéêíóôõúü«»"},
    // With the comma-below letters and the cedilla forms older texts still carry.
    CoverageCase{"Romanian", Fonts::LOCALIZE, Alphabet::Latin, "ĂÂÎȘȚăâîșțŞŢşţ„”"},
    CoverageCase{"Swedish", Fonts::LOCALIZE, Alphabet::Latin, "ÅÄÖåäöÉé"},
    CoverageCase{"Russian", Fonts::LOCALIZE, Alphabet::Cyrillic,
                 "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя«»„“№"},
    CoverageCase{"Ukrainian", Fonts::LOCALIZE, Alphabet::Cyrillic,
                 "АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгґдеєжзиіїйклмнопрстуфхцчшщьюяʼ«»"},
    CoverageCase{"Korean", Fonts::LOCALIZE, Alphabet::Hangul, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- TextField -------------------------------------------------------------------------------

struct AnchorCase {
    const char* name;
    TextAutoSize autoSize;
    double scale, rotation;
    double anchor;  // fraction of the box width that stays in place
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class TextFieldAutoSize : public ::testing::TestWithParam<AnchorCase> {};

// The anchor is a point on the top edge, at a given fraction of the width. Its global place is
// noted once, for the first text, and has to hold through longer, shorter and two-line texts.
TEST_P(TextFieldAutoSize, FitsTheTextAndKeepsItsAnchor) {
    const AnchorCase& c = GetParam();
    auto field = Field();
    field->SetPosition(300, 200);
    field->SetScale(c.scale);
    field->SetRotation(c.rotation);
    field->SetAutoSize(c.autoSize);
    field->SetText("Go");
    // With centre anchoring at scale 2.5, a box growing from 100 to 140 moves its local middle
    // from 50 to 70. On screen that is 125 and 175 from the origin, so the field has to shift 50
    // to the left for this point to stay.
    const QPointF anchor = field->LocalToGlobal(QPointF(field->FieldWidth() * c.anchor, 0));
    double previousWidth = field->FieldWidth();
    for (const char* text : {"A much longer caption", "Mid", "Two\nlines of it"}) {
        field->SetText(text);
        EXPECT_NEAR(field->FieldWidth(), field->TextWidth() + 2 * TextField::GUTTER, 1e-9) << text;
        EXPECT_NEAR(field->FieldHeight(), field->TextHeight() + 2 * TextField::GUTTER, 1e-9) << text;
        // A field that ignored the new text would keep its anchor too; a changed width shows that
        // there was something to correct.
        EXPECT_NE(field->FieldWidth(), previousWidth) << text;
        const QPointF now = field->LocalToGlobal(QPointF(field->FieldWidth() * c.anchor, 0));
        EXPECT_NEAR(now.x(), anchor.x(), 1e-9) << text;
        EXPECT_NEAR(now.y(), anchor.y(), 1e-9) << text;
        previousWidth = field->FieldWidth();
    }
}

// In the rotated case the width runs along the parent's y axis, so correcting x alone would let
// the centre drift.
INSTANTIATE_TEST_SUITE_P(Anchors, TextFieldAutoSize, ::testing::Values(
    AnchorCase{"LeftKeepsTheLeftEdge", TextAutoSize::Left, 1, 0, 0},
    AnchorCase{"CenterKeepsTheCentre", TextAutoSize::Center, 1, 0, 0.5},
    AnchorCase{"CenterKeepsTheCentreWhenScaled", TextAutoSize::Center, 2.5, 0, 0.5},
    AnchorCase{"CenterKeepsTheCentreWhenRotated", TextAutoSize::Center, 1.5, 90, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Faded, text shows as its unfaded drawing mixed at that opacity with what lies beneath, where
// it is drawn at a fraction of a pixel and scaled: no glyph moves or is cut. The painter's own
// faded glyphs round up to two levels off the exact mix.
TEST(TextField, FadedTextIsItsWholeDrawingMixedWithWhatIsBeneath) {
    const QSize size(200, 50);
    // An object without children draws nothing, which leaves the bare background.
    const QImage beneath = RenderOnBlue(DisplayObject(), size);
    for (const double alpha : {0.2, 0.55, 0.9}) {
        DisplayObject root;
        TextField* field = root.AddChild(Field(Format(Fonts::HEADER, 23, true)));
        field->SetFieldWidth(150);
        field->SetText(QString::fromUtf8("Wyg Åj ‘Ж’"));
        field->SetScale(1.17);
        field->SetPosition(5.3, 4.6);
        // Rendered before SetAlpha, so this is the field at full opacity, at the same fractional
        // position and scale as the faded drawing it is compared with.
        const QImage whole = RenderOnBlue(root, size);
        field->SetAlpha(alpha);
        QImage expected = beneath.copy();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb b = beneath.pixel(x, y), w = whole.pixel(x, y);
                // With alpha 0.2, a channel of 100 beneath and 200 in the whole drawing gives 100
                // + 0.2 * 100 = 120. Where no glyph was drawn both values agree, and the
                // background stays.
                const auto mix = [&](int under, int over) { return int(std::lround(under + alpha * (over - under))); };
                expected.setPixel(x, y, qRgb(mix(qRed(b), qRed(w)), mix(qGreen(b), qGreen(w)), mix(qBlue(b), qBlue(w))));
            }
        EXPECT_LE(WorstDifference(RenderOnBlue(root, size), expected), 2) << alpha;
    }
}

// Texts are set again whenever a screen shows; the same text in the same format must leave any
// picture kept of the field as it is.
TEST(TextField, SettingTheSameTextAgainChangesNothing) {
    Stage stage(200, 60);
    auto* field = stage.AddChild(std::make_unique<TextField>());
    field->SetText("Wyg");
    // Taking the region also empties it. Without this call the changes from adding the field and
    // its first text would still be there at the next check.
    stage.TakeChangedRegion();
    field->SetText("Wyg");
    EXPECT_TRUE(stage.TakeChangedRegion().isEmpty());
    field->SetText("Wyh");
    EXPECT_FALSE(stage.TakeChangedRegion().isEmpty());
    field->SetDefaultTextFormat({.font = Fonts::BODY, .size = 30});
    // The text is the same but the format it is now set in is not, so this counts as a change.
    field->SetText("Wyh");
    EXPECT_FALSE(stage.TakeChangedRegion().isEmpty());
}

TEST(TextField, WithoutAutoSizeTheBoxStays) {
    auto field = Field();
    field->SetPosition(10, 20);
    field->SetFieldWidth(80);
    field->SetFieldHeight(30);
    field->SetText("A caption far wider than its box");
    EXPECT_EQ(field->FieldWidth(), 80);
    EXPECT_EQ(field->FieldHeight(), 30);
    EXPECT_EQ(field->X(), 10);
    // TextWidth measures the whole line even where it runs past the box, whereas GetBounds reports
    // the box and not the text.
    EXPECT_GT(field->TextWidth(), 80);
    EXPECT_EQ(field->GetBounds(), QRectF(10, 20, 80, 30));
}

TEST(TextField, WordWrapGrowsTheHeightAndKeepsTheWidth) {
    auto field = Field();
    field->SetFieldWidth(160);
    field->SetWordWrap(true);
    // Centre alignment of the box would move x if the width changed. With wrapping on, the width
    // is fixed and only the height follows the text, so x has to stay at 50.
    field->SetAutoSize(TextAutoSize::Center);
    field->SetX(50);
    const QString words = "Tap an example then snap the photo to see your results and try again";
    int lines = 0;
    double height = 0;
    for (int count : {1, 4, 8, 14}) {
        // Sections count from 0 and include both ends: a count of 4 takes sections 0 to 3, "Tap an
        // example then".
        field->SetText(words.section(' ', 0, count - 1));
        EXPECT_EQ(field->FieldWidth(), 160);
        EXPECT_EQ(field->X(), 50);
        EXPECT_LE(field->TextWidth(), 160 - 2 * TextField::GUTTER);
        // More words may still fit on the same line, so a step need not add one; the check for
        // three lines after the loop makes sure that wrapping took place.
        EXPECT_GE(field->NumLines(), lines);
        EXPECT_GE(field->FieldHeight(), height);
        lines = field->NumLines();
        height = field->FieldHeight();
    }
    EXPECT_GE(lines, 3);

    // Turning wrap off gives one line as wide as the text.
    field->SetWordWrap(false);
    EXPECT_EQ(field->NumLines(), 1);
    EXPECT_GT(field->FieldWidth(), 160);
}

// The word has no space to break at, so the only way to stay within the width is to break inside
// it.
TEST(TextField, WordWrapBreaksAWordLongerThanTheBox) {
    auto field = Field();
    field->SetFieldWidth(60);
    field->SetWordWrap(true);
    field->SetText("Fotografiebelichtungszeitenregler");
    EXPECT_GT(field->NumLines(), 1);
    EXPECT_LE(field->TextWidth(), 60 - 2 * TextField::GUTTER);
}

TEST(TextField, NarrowingAWrappedBoxAddsLines) {
    auto field = Field();
    field->SetWordWrap(true);
    field->SetFieldWidth(400);
    field->SetText("Tap an example then snap the photo");
    // Measured at 400 before narrowing. The text is not set again afterwards, so the change of
    // width alone has to lay it out anew.
    const int wide = field->NumLines();
    field->SetFieldWidth(100);
    EXPECT_GT(field->NumLines(), wide);
}

TEST(TextField, EveryLineBreakFormStartsALine) {
    auto single = Field();
    single->SetText("Three");
    const double lineHeight = single->TextHeight();
    // Taking "\r\n" for two breaks would give five lines, and a leftover "\r" could widen a line.
    // "Three" is the widest of the words, so the width must equal that of "Three" alone.
    for (const char* br : {"\n", "\r\n", "\r"}) {
        auto field = Field();
        field->SetText(QString("One%1Two%1Three").arg(br));
        EXPECT_EQ(field->NumLines(), 3) << br;
        EXPECT_NEAR(field->TextHeight(), 3 * lineHeight, 1e-9) << br;
        EXPECT_NEAR(field->TextWidth(), single->TextWidth(), 1e-9) << "widest line";
    }
}

TEST(TextField, AnEmptyLineBetweenParagraphsKeepsItsHeight) {
    auto field = Field();
    field->SetText("First paragraph.\n\nSecond paragraph.");
    EXPECT_EQ(field->NumLines(), 3);
    auto single = Field();
    single->SetText("First paragraph.");
    // The empty middle line counts as much as the two with text: three times the height of a
    // single line, not two.
    EXPECT_NEAR(field->TextHeight(), 3 * single->TextHeight(), 1e-9);
}

TEST(TextField, LeadingGoesBetweenLines) {
    auto plain = Field();
    plain->SetText("One\nTwo\nThree");
    TextFormat spaced = Format(Fonts::BODY, 20);
    spaced.leading = 5;
    auto field = Field(spaced);
    field->SetText("One\nTwo\nThree");
    // Three lines have two gaps, so a leading of 5 adds 10 and not 15; nothing is added after the
    // last line.
    EXPECT_NEAR(field->TextHeight(), plain->TextHeight() + 2 * 5, 1e-9);
}

TEST(TextField, EmptyTextHasNoExtent) {
    auto field = Field();
    field->SetAutoSize(TextAutoSize::Left);
    field->SetText("Something");
    // Clearing a field that held text also shows that no line or width of the old text is left
    // behind. What remains of the box is the gutter on both sides.
    field->SetText("");
    EXPECT_EQ(field->NumLines(), 0);
    EXPECT_EQ(field->TextWidth(), 0);
    EXPECT_EQ(field->FieldWidth(), 2 * TextField::GUTTER);
}

TEST(TextField, ANewDefaultFormatReachesOnlyTextsSetAfterIt) {
    auto field = Field(Format(Fonts::BODY, 12));
    field->SetText("Label");
    const double small = field->TextWidth();
    field->SetDefaultTextFormat(Format(Fonts::BODY, 24));
    // Compared exactly, because the text already set must not be measured again in the new format.
    EXPECT_EQ(field->TextWidth(), small);
    field->SetText("Label");
    // Twice the size gives about twice the width, but glyph widths need not scale exactly. The
    // result may lie between 1.9 and 2.1 times the small width.
    EXPECT_NEAR(field->TextWidth(), 2 * small, small * 0.1);
}

TEST(TextField, BoldAndHeaderFontsMeasureDifferently) {
    auto body = Field(Format(Fonts::BODY, 20));
    auto bold = Field(Format(Fonts::BODY, 20, true));
    auto header = Field(Format(Fonts::HEADER, 20, true));
    for (TextField* f : {body.get(), bold.get(), header.get()}) f->SetText("Shutter speed");
    EXPECT_GT(bold->TextWidth(), body->TextWidth());
    // Header and bold share size and weight here, so a difference in width can come only from the
    // family.
    EXPECT_NE(header->TextWidth(), bold->TextWidth());
}

TEST(TextField, TakesNoInputUntilEnabled) {
    DisplayObject parent;
    auto* field = parent.AddChild(Field());
    field->SetText("Caption");
    // The same point is tested before and after enabling, so nothing but the mouse setting can
    // explain the different answer.
    EXPECT_EQ(parent.HitTestStagePoint(QPointF(10, 10)), nullptr);
    field->SetMouseEnabled(true);
    EXPECT_EQ(parent.HitTestStagePoint(QPointF(10, 10)), field);
}

// ---- Drawing ---------------------------------------------------------------------------------

QImage Draw(const DisplayObject& object, QSize size) {
    // The background is transparent, so a pixel with alpha above 0 in the result is ink from the
    // object.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    object.Render(painter, QTransform(), 1.0);
    return image;
}

// Columns holding any ink: {first, last}, or {-1, -1} for none.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

struct AlignCase {
    const char* name;
    TextAlign align;
    double expectCentre;  // of the ink, as a fraction of the box width
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class TextFieldAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextFieldAlign, DrawsTheLineWhereTheAlignmentPutsIt) {
    const AlignCase& c = GetParam();
    TextFormat format = Format(Fonts::BODY, 24, false, c.align);
    format.color = 0xFF0000;
    auto field = Field(format);
    field->SetFieldWidth(300);
    field->SetFieldHeight(40);
    field->SetText("Mid");
    const QImage image = Draw(*field, QSize(300, 40));
    const auto [first, last] = InkColumns(image);
    // Without ink both columns are -1, and the sums below would compare meaningless numbers.
    ASSERT_GE(first, 0) << "nothing drawn";
    const double inkWidth = last - first + 1;
    // The ink seldom fills the measured width exactly, as glyphs have a little space at their
    // sides, hence the 4 pixels of tolerance.
    EXPECT_NEAR(inkWidth, field->TextWidth(), 4);
    const double room = 300 - 2 * TextField::GUTTER;
    // A fraction of 0 gives the gutter plus half the ink, 0.5 gives 150, the middle of the box,
    // and 1 gives the right gutter edge less half the ink.
    const double expectInkCentre = TextField::GUTTER + room * c.expectCentre + (0.5 - c.expectCentre) * inkWidth;
    // The last column is included, so its right edge is last + 1: columns 120 to 160 have their
    // centre at 140.5.
    EXPECT_NEAR((first + last + 1) / 2.0, expectInkCentre, 3);

    // The strongest pixel carries the format's colour; softer ones show the antialiasing.
    QRgb strongest = 0;
    bool partial = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > qAlpha(strongest)) strongest = p;
            partial = partial || (qAlpha(p) > 0 && qAlpha(p) < 255);
        }
    // At full opacity the colour comes back from the premultiplied image without rounding, so it
    // can be compared exactly.
    EXPECT_EQ(qAlpha(strongest), 255);
    EXPECT_EQ(qRgb(qRed(strongest), qGreen(strongest), qBlue(strongest)), qRgb(255, 0, 0));
    EXPECT_TRUE(partial);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextFieldAlign, ::testing::Values(
    AlignCase{"Left", TextAlign::Left, 0},
    AlignCase{"Center", TextAlign::Center, 0.5},
    AlignCase{"Right", TextAlign::Right, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextField, DrawsNothingOutsideItsBox) {
    auto field = Field(Format(Fonts::BODY, 24));
    field->SetFieldWidth(40);
    field->SetFieldHeight(40);
    field->SetText("A caption far wider than its box");
    // The image is larger than the box in both directions, so text running over the edge would
    // show up as ink instead of being cut off by the image.
    const auto [first, last] = InkColumns(Draw(*field, QSize(300, 60)));
    ASSERT_GE(first, 0);
    EXPECT_LT(last, 40);
}

// A sheet of every language in the fonts the font rule gives it. Set LUMAVO_SCREENSHOTS to a
// folder to keep the picture as fonts.png.
TEST(TextField, DrawsEveryLanguageInItsFonts) {
    struct Sample { const char* code; const char* heading; const char* text; };
    const Sample samples[] = {
        {"en", "Snap a photo!", "The quick brown fox jumps over the lazy dog."},
        {"es", "¡Haz una foto!", "El pingüino Wenceslao hizo kilómetros bajo exhaustiva lluvia y frío."},
        {"fr", "Prends une photo !", "Dès Noël, où un zéphyr haï me vêt de glaçons, je dîne d’exquis rôtis de bœuf."},
        {"da", "Tag et billede!", "Høj bly gom vandt fræk sexquiz på wc."},
        {"de", "Mach ein Foto!", "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich."},
        {"id", "Ambil foto!", "Cahaya, diafragma, dan kecepatan rana menentukan eksposur."},
        {"it", "Scatta una foto!", "Perché l’età è più bella: caffè, città, virtù."},
        {"pl", "Zrób zdjęcie!", "Pchnąć w tę łódź jeża lub ośm skrzyń fig. Zażółć gęślą jaźń."},
        {"pt", "Tire uma foto!", "À noite, vovô Kowalsky vê o ímã cair no pé do pinguim queixoso."},
        {"ro", "Fă o fotografie!", "Înjurând pițigăiat, zoofobul comandă vexat whisky și tequila."},
        {"sv", "Ta ett foto!", "Flygande bäckasiner söka hwila på mjuka tuvor."},
        {"ru", "Сделай снимок!", "Съешь же ещё этих мягких французских булок, да выпей чаю."},
        {"uk", "Зроби фото!", "Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"},
        {"ko", "사진을 찍어 보세요!", "다람쥐 헌 쳇바퀴에 타고파. 조리개, 셔터 속도, 감도."},
    };
    const double width = 1200, headingX = 44, bodyX = 330, lineGap = 34;
    DisplayObject sheet;
    std::vector<TextField*> fields;
    // The sheet owns the field, and the returned pointer is good for as long as the sheet lives.
    // Left auto-size lets the box grow with the text while x stays put.
    auto add = [&](const char* font, double size, bool bold, unsigned color, double x, double y, const QString& text) {
        TextFormat format = Format(font, size, bold);
        format.color = color;
        auto* field = sheet.AddChild(Field(format));
        field->SetPosition(x, y);
        field->SetAutoSize(TextAutoSize::Left);
        field->SetText(text);
        return field;
    };
    double y = 8;
    add(Fonts::BODY, 13, false, 0x808080, headingX, y, "header role, bold");
    add(Fonts::BODY, 13, false, 0x808080, bodyX, y, "body role (en, es, fr: LVHeader, LVBody; LVLocalize below)");
    y += 28;
    for (const Sample& s : samples) {
        add(Fonts::BODY, 14, true, 0x808080, 8, y + 4, s.code);
        // These three languages are drawn twice, first in the header and body families and then,
        // one row lower, in the localize family that the others use.
        const bool defaultFonts = QStringList{"en", "es", "fr"}.contains(s.code);
        const char* header = defaultFonts ? Fonts::HEADER : Fonts::LOCALIZE;
        const char* body = defaultFonts ? Fonts::BODY : Fonts::LOCALIZE;
        // Only the sample texts go into this list; the captions and language codes are drawn but
        // not checked.
        fields.push_back(add(header, 22, true, 0x1F4E8C, headingX, y, QString::fromUtf8(s.heading)));
        fields.push_back(add(body, 16, false, 0x202020, bodyX, y + 4, QString::fromUtf8(s.text)));
        if (defaultFonts) {
            y += lineGap;
            fields.push_back(add(Fonts::LOCALIZE, 22, true, 0x1F4E8C, headingX, y, QString::fromUtf8(s.heading)));
            fields.push_back(add(Fonts::LOCALIZE, 16, false, 0x202020, bodyX, y + 4, QString::fromUtf8(s.text)));
        }
        y += lineGap + 12;
    }
    // From y = 36, eleven languages take 34 + 12 = 46 each and three take 80, which ends at 36 +
    // 506 + 240 = 782 and makes the image 790 high. A further sample makes it taller by itself.
    QImage image(QSize(int(width), int(y + 8)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read and saved.
        QPainter painter(&image);
        sheet.Render(painter, QTransform(), 1.0);
    }
    for (TextField* f : fields) {
        // Rounded outwards to whole pixels, then cut to the image so that no pixel outside it is
        // asked for.
        const QRect box = f->GetBounds().toAlignedRect().intersected(image.rect());
        // Counts dark pixels on white. The heading colour has a grey value of 71 and the text
        // colour 32, both well under the limit of 160, while white is 255.
        int ink = 0;
        for (int py = box.top(); py <= box.bottom(); ++py)
            for (int px = box.left(); px <= box.right(); ++px) ink += qGray(image.pixel(px, py)) < 160;
        EXPECT_GT(ink, 20) << f->Text().toStdString();
        // Each box has to end within the sheet, or a long sentence would be cut off at the right
        // and still have enough ink to pass.
        EXPECT_LE(f->GetBounds().right(), width) << f->Text().toStdString();
    }
    const QString folder = qEnvironmentVariable("LUMAVO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + "/fonts.png"));
    }
}

}  // namespace
