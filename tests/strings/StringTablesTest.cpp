#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "platform/TextField.h"
#include "strings/DA.h"
#include "strings/DE.h"
#include "strings/EN.h"
#include "strings/ES.h"
#include "strings/FR.h"
#include "strings/ID.h"
#include "strings/IT.h"
#include "strings/KO.h"
#include "strings/LVStrings.h"
#include "strings/PL.h"
#include "strings/PT.h"
#include "strings/RO.h"
#include "strings/RU.h"
#include "strings/SV.h"
#include "strings/UK.h"
#include "support/EmbeddedGlyphs.h"
#include "support/LumavoApp.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <cstring>
#include <ostream>
#include <vector>

namespace {

using Field = QString LVStrings::*;

// The fragments of the feedback composer are the tail of the table, from its first opener on.
std::vector<LVStrings::Key> Fragments() {
    const auto& keys = LVStrings::Keys();
    auto first = std::find_if(keys.begin(), keys.end(), [](const LVStrings::Key& key) {
        return std::strcmp(key.first, "RANDOM_BAD_PHRASE_1") == 0;
    });
    return {first, keys.end()};
}

bool Contains(const std::vector<Field>& fields, Field field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The keys some view draws in the header role: the menu entries, the Overview's button, the
// Examples steps, the Language screen's heading, the lesson headings and the About screen's
// headings and buttons. Any key may be drawn in the body role as well.
const std::vector<Field> HEADER_KEYS{
    &LVStrings::MENU_EXAMPLES, &LVStrings::MENU_EXPLANATIONS, &LVStrings::MENU_OVERVIEW,
    &LVStrings::MENU_ABOUT, &LVStrings::MENU_SETTINGS, &LVStrings::OVERVIEW_BUTTON_LABEL,
    &LVStrings::EXAMPLES_STEP1, &LVStrings::EXAMPLES_STEP2, &LVStrings::LANGUAGES_HEADING,
    &LVStrings::LIGHTING, &LVStrings::EXPOSURE_MODES, &LVStrings::APERTURE, &LVStrings::SHUTTER_SPEED,
    &LVStrings::ISO, &LVStrings::TRIPOD, &LVStrings::LIGHT_METER, &LVStrings::SHUTTER_BUTTON,
    &LVStrings::DISTANCE, &LVStrings::FOCAL_LENGTH, &LVStrings::ABOUT_SUPPORT_FEEDBACK_HEAD,
    &LVStrings::ABOUT_JOIN_EMAIL_HEAD, &LVStrings::ABOUT_RATE_APP_QUESTION, &LVStrings::ABOUT_RATE_HEAD,
    &LVStrings::ABOUT_CONTACT_HEAD, &LVStrings::ABOUT_RATE_BUTTON_YES, &LVStrings::ABOUT_RATE_BUTTON_NO,
    &LVStrings::ABOUT_CONTACT_BUTTON_YES, &LVStrings::ABOUT_CONTACT_BUTTON_NO};

// The faces the font rule gives a key's roles in a language.
QStringList FontsOf(const QString& language, Field field) {
    QStringList fonts{FontRule::BodyFont(language)};
    if (Contains(HEADER_KEYS, field) && !fonts.contains(FontRule::HeaderFont(language)))
        fonts << FontRule::HeaderFont(language);
    return fonts;
}

// The lines of `text` laid out as a wrapping field lays it out, in a box too narrow for any
// word: one line for each place where Qt lets a line break.
QStringList OneRunPerLine(const QString& text) {
    QTextLayout layout(text, Fonts::Font(Fonts::BODY, 20, false));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(1);
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return lines;
}

enum class Marker { Cleared, Kept };

// A table that fills one key and forgets the rest.
class OneKeyTable : public LVStrings {
public:
    explicit OneKeyTable(Marker marker) {
        if (marker == Marker::Cleared) lineEndTest = "";
        DISTANCE = "Distance" + lineEndTest;
    }
};

}  // namespace

TEST(StringTableBase, EnumeratesEveryKeyOnceInOrder) {
    const auto& keys = LVStrings::Keys();
    ASSERT_EQ(keys.size(), 138u);
    for (size_t i = 0; i < keys.size(); ++i)
        for (size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_TRUE(keys[i].second != keys[j].second) << keys[i].first << " twice";
    EXPECT_STREQ(keys.front().first, "DISTANCE");
    EXPECT_STREQ(keys.back().first, "EXTRA_7");
    EXPECT_EQ(Fragments().size(), 86u);
}

TEST(StringTableBase, ForgottenKeysAndAKeptMarkerShowTheMarker) {
    const LVStrings base;
    for (const auto& [name, field] : LVStrings::Keys()) EXPECT_EQ(base.*field, "|") << name;

    const OneKeyTable cleared(Marker::Cleared);
    EXPECT_EQ(cleared.DISTANCE, "Distance");
    EXPECT_EQ(cleared.FOCAL_LENGTH, "|");
    EXPECT_EQ(cleared.EXTRA_7, "|");

    const OneKeyTable kept(Marker::Kept);
    EXPECT_EQ(kept.DISTANCE, "Distance|");
}

namespace {
const char* const CODES[] = {"da", "de", "en", "es", "fr", "id", "it", "pl", "pt", "ro", "sv", "ru", "uk", "ko"};
}  // namespace

// Each table is built the way the application builds it: through SetLanguage.
class StringTable : public ::testing::TestWithParam<const char*> {
protected:
    StringTable() {
        root->strings->SetLanguage(GetParam());
        table = root->strings->currentLanguage();
    }
    Harness harness{[] { return std::make_unique<LumavoState>(); }};
    LumavoState* root = static_cast<LumavoState*>(harness.Root());
    const LVStrings* table = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Languages, StringTable, ::testing::ValuesIn(CODES),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(StringTable, EveryKeyHasFinishedText) {
    const LVStrings& en = *table;
    for (const auto& [name, field] : LVStrings::Keys()) {
        const QString& text = en.*field;
        EXPECT_FALSE(text.isEmpty()) << name;
        EXPECT_FALSE(text.endsWith('|')) << name;
        EXPECT_FALSE(text.contains("  ")) << name;
    }
    // Only the fragments carry a trailing space; labels and lessons are trimmed.
    for (const auto& [name, field] : LVStrings::Keys()) {
        if (std::strcmp(name, "RANDOM_BAD_PHRASE_1") == 0) break;
        EXPECT_EQ(en.*field, (en.*field).trimmed()) << name;
    }
}

// Every text is drawable in the body face, and a header-role text in the header face too: the
// header face lacks characters the body texts use, such as the narrow no-break space.
TEST_P(StringTable, EveryCharacterIsInTheFontsOfItsRoles) {
    for (const auto& [name, field] : LVStrings::Keys())
        for (const QString& font : FontsOf(GetParam(), field))
            for (bool bold : {false, true}) {
                const auto missing = MissingGlyphs(table->*field, font, bold);
                EXPECT_TRUE(missing.empty()) << name << " in " << font.toStdString() << ": " << Describe(missing.front());
            }
}

// The whole application, in each language.
class ScreenTexts : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTexts, ::testing::ValuesIn(CODES),
                         [](const auto& info) { return std::string(info.param); });

// The texts the views set when the language is chosen, each in the face and weight it is drawn
// with: unlike the list of header-role keys, this follows what the views really do.
TEST_P(ScreenTexts, EachIsInTheFontItIsDrawnWith) {
    LumavoApp app({.language = GetParam()});
    app.H().Advance(1);
    int checked = 0;
    const std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& object) {
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->Text().isEmpty()) {
            const TextFormat& format = field->DefaultTextFormat();
            const auto missing = MissingGlyphs(field->Text(), format.font, format.bold);
            EXPECT_TRUE(missing.empty()) << object.Name().toStdString() << " \"" << field->Text().toStdString()
                                         << "\" in " << format.font.toStdString() << ": " << Describe(missing.front());
            ++checked;
        }
        for (int i = 0; i < object.NumChildren(); ++i) visit(*object.GetChildAt(i));
    };
    visit(*app.H().Root());
    EXPECT_GT(checked, 20);
}

// Qt breaks a line after any breaking space, so "photo !" can leave the "!" alone on the next
// line, and it breaks after every hyphen, so "e-mail" can end a line in "e-". Laid out one
// unbreakable run per line, each line starts at a place where a line may break.
TEST_P(StringTable, NoLineStartsWithAMarkOrBreaksEmailAtItsHyphen) {
    const QRegularExpression mark("^[!?:;]");
    const QRegularExpression email(R"((^|\W)[eE]-$)", QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& [name, field] : LVStrings::Keys()) {
        const QString& text = table->*field;
        // Without a no-break hyphen in one of its faces a text keeps the plain one.
        bool hyphenKept = false;
        for (const QString& font : FontsOf(GetParam(), field))
            hyphenKept = hyphenKept || !MissingGlyphs(QString(QChar(0x2011)), font, true).empty();
        for (const QString& line : OneRunPerLine(text)) {
            EXPECT_FALSE(mark.match(line).hasMatch()) << name << ": \"" << line.toStdString() << '"';
            EXPECT_FALSE(!hyphenKept && email.match(line).hasMatch()) << name << ": \"" << line.toStdString() << '"';
        }
    }
}

namespace {

// What stands before ! ? ; and before : in each language, and the apostrophe it writes: French
// puts a narrow no-break space before ! ? ; and a full one before :, but the header face has
// only the full one; every other language puts nothing. Null: no rule.
struct TypographyRule {
    const char* code;
    QChar beforeMark, beforeColon, beforeInHeader;
    QChar apostrophe;
};

void PrintTo(const TypographyRule& t, std::ostream* os) { *os << t.code; }

constexpr QChar NONE{};
constexpr QChar NNBSP{0x202F};
constexpr QChar NBSP{0x00A0};
const QString APOSTROPHES = QString::fromUtf8("'\u2019\u02BC");

}  // namespace

class Typography : public ::testing::TestWithParam<TypographyRule> {};

TEST_P(Typography, MarksTakeTheLanguagesSpaceAndWordsItsApostrophe) {
    const auto& rule = GetParam();
    const auto table = StringManager::TableFor(rule.code);
    for (const auto& [name, field] : LVStrings::Keys()) {
        const QString& text = table.get()->*field;
        const bool header = Contains(HEADER_KEYS, field);
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (!QString("!?:;").contains(text[i])) continue;
            const QChar expected = header ? rule.beforeInHeader : text[i] == ':' ? rule.beforeColon : rule.beforeMark;
            const std::string where = text.mid(std::max<qsizetype>(0, i - 12), 13).toStdString();
            if (expected.isNull()) {
                EXPECT_FALSE(text[i - 1].isSpace()) << name << ": \"" << where << '"';
            } else {
                EXPECT_EQ(text[i - 1], expected) << name << ": \"" << where << '"';
            }
        }
        if (rule.apostrophe.isNull()) continue;
        for (QChar c : APOSTROPHES)
            EXPECT_TRUE(c == rule.apostrophe || !text.contains(c)) << name << ": " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Typography, ::testing::Values(
    TypographyRule{"da", NONE, NONE, NONE, NONE},
    TypographyRule{"de", NONE, NONE, NONE, NONE},
    TypographyRule{"en", NONE, NONE, NONE, NONE},
    TypographyRule{"es", NONE, NONE, NONE, NONE},
    TypographyRule{"fr", NNBSP, NBSP, NBSP, QChar(0x2019)},
    TypographyRule{"id", NONE, NONE, NONE, NONE},
    TypographyRule{"it", NONE, NONE, NONE, NONE},
    TypographyRule{"pl", NONE, NONE, NONE, NONE},
    TypographyRule{"pt", NONE, NONE, NONE, NONE},
    TypographyRule{"ro", NONE, NONE, NONE, NONE},
    TypographyRule{"sv", NONE, NONE, NONE, NONE},
    TypographyRule{"ru", NONE, NONE, NONE, NONE},
    TypographyRule{"uk", NONE, NONE, NONE, QChar(0x02BC)},
    TypographyRule{"ko", NONE, NONE, NONE, NONE}),
    [](const auto& info) { return std::string(info.param.code); });

TEST(StringManagerTables, EachCodeGetsItsOwnTableAndUnknownCodesGetEnglish) {
    const std::pair<const char*, std::type_index> expected[] = {
        {"da", typeid(DA)}, {"de", typeid(DE)}, {"en", typeid(EN)}, {"es", typeid(ES)}, {"fr", typeid(FR)},
        {"id", typeid(ID)}, {"it", typeid(IT)}, {"pl", typeid(PL)}, {"pt", typeid(PT)}, {"ro", typeid(RO)},
        {"sv", typeid(SV)}, {"ru", typeid(RU)}, {"uk", typeid(UK)}, {"ko", typeid(KO)}, {"xx", typeid(EN)},
        {"", typeid(EN)},   {"EN", typeid(EN)}};
    for (const auto& [code, type] : expected) {
        const auto table = StringManager::TableFor(code);
        EXPECT_EQ(std::type_index(typeid(*table)), type) << code;
    }
    // Ukrainian, not Russian.
    EXPECT_EQ(UK().DISTANCE, QString::fromUtf8("Відстань"));
}

TEST_P(StringTable, LaterRepeatPraiseReusesThePraiseOfAFirstGoodPhoto) {
    EXPECT_EQ(table->RANDOM_GOOD_AGAIN_10, table->RANDOM_GOOD_PHRASE_1);
    EXPECT_EQ(table->RANDOM_GOOD_AGAIN_21, table->RANDOM_GOOD_PHRASE_12);
    EXPECT_NE(table->RANDOM_GOOD_AGAIN_9, table->RANDOM_GOOD_PHRASE_12);
}

TEST(EnglishTable, BackButtonBreaksAfterBackTo) {
    EXPECT_EQ(EN().PHOTO_BACK_TO_EXAMPLES.split('\n'), QStringList({"Back to", "Examples"}));
}

TEST_P(StringTable, OnlyTheBackButtonAndTheThankYouNoteBreakLines) {
    const LVStrings& en = *table;
    EXPECT_EQ(en.PHOTO_BACK_TO_EXAMPLES.split('\n').size(), 2);
    const QStringList paragraphs = en.ABOUT_VANTO_MESSAGE.split("\n\n");
    ASSERT_EQ(paragraphs.size(), 2);
    for (const QString& paragraph : paragraphs) {
        EXPECT_FALSE(paragraph.isEmpty());
        EXPECT_FALSE(paragraph.contains('\n'));
        EXPECT_EQ(paragraph, paragraph.trimmed());
    }
    for (const auto& [name, field] : LVStrings::Keys()) {
        if (field == &LVStrings::PHOTO_BACK_TO_EXAMPLES || field == &LVStrings::ABOUT_VANTO_MESSAGE)
            continue;
        EXPECT_FALSE((en.*field).contains('\n')) << name;
    }
}

// Fragments are joined with no separator: each must end in exactly one space, after the
// punctuation that lets the next fragment follow. Openers of a remedy end in a comma, the mode
// fragments in a bare word; every other fragment closes its sentence.
TEST_P(StringTable, FeedbackFragmentsEndInOneSpaceAfterTheirPunctuation) {
    const LVStrings& en = *table;
    const std::vector<Field> openers{&LVStrings::CAMERASHAKE_1, &LVStrings::CAMERASHAKE_2,
                              &LVStrings::CAMERASHAKE_3, &LVStrings::SUBJECT_BLUR_1,
                              &LVStrings::SUBJECT_BLUR_2};
    const std::vector<Field> modes{&LVStrings::CAMERASHAKE_SHUTTER_PRIORITY_1,
                            &LVStrings::CAMERASHAKE_SHUTTER_PRIORITY_2,
                            &LVStrings::SUBJECT_BLUR_SHUTTER_PRIORITY_1,
                            &LVStrings::SUBJECT_BLUR_SHUTTER_PRIORITY_2};
    // Word characters of every script, not only ASCII.
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    const QRegularExpression opener(R"(^\S.*, $)", unicode);
    const QRegularExpression mode(R"(^\S.*\w $)", unicode);
    const QRegularExpression sentence(R"(^\S.*[.!?] $)", unicode);
    for (const auto& [name, field] : Fragments()) {
        const QString& text = en.*field;
        EXPECT_FALSE(text.endsWith("  ")) << name;
        const QRegularExpression& form =
            Contains(openers, field) ? opener : Contains(modes, field) ? mode : sentence;
        EXPECT_TRUE(form.match(text).hasMatch()) << name << ": \"" << text.toStdString() << '"';
    }
}

namespace {

struct RemedyChain {
    const char* name;
    std::vector<Field> openers, modes, isos;
};

void PrintTo(const RemedyChain& chain, std::ostream* os) { *os << chain.name; }

}  // namespace

class RemedyChains : public ::testing::TestWithParam<std::tuple<const char*, RemedyChain>> {};

// Every opener must be completed by both mode fragments and then both ISO fragments, with single
// spaces and a full stop at the end; the continuations must not start a sentence of their own.
TEST_P(RemedyChains, EveryCombinationReadsAsOneFinishedSentence) {
    const auto table = StringManager::TableFor(std::get<0>(GetParam()));
    const LVStrings& en = *table;
    const auto& c = std::get<1>(GetParam());
    for (Field opener : c.openers)
        for (Field mode : c.modes)
            for (Field iso : c.isos) {
                const QString chain = en.*opener + en.*mode + en.*iso;
                // No-break spaces belong to the wording, not to the joins: simplified() folds them.
                QString joins = chain;
                joins.replace(QChar(0x202F), '_').replace(QChar(0x00A0), '_');
                EXPECT_EQ(joins, joins.simplified() + ' ') << chain.toStdString();
                EXPECT_TRUE(chain.endsWith(". ")) << chain.toStdString();
                // Scripts without case (Hangul) pass; a capital would start a new sentence.
                EXPECT_FALSE((en.*mode)[0].isUpper()) << chain.toStdString();
                EXPECT_FALSE((en.*iso)[0].isUpper()) << chain.toStdString();
            }
}

INSTANTIATE_TEST_SUITE_P(
    Feedback, RemedyChains,
    ::testing::Combine(::testing::ValuesIn(CODES), ::testing::Values(
        RemedyChain{"CameraShake",
                    {&LVStrings::CAMERASHAKE_1, &LVStrings::CAMERASHAKE_2, &LVStrings::CAMERASHAKE_3},
                    {&LVStrings::CAMERASHAKE_SHUTTER_PRIORITY_1,
                     &LVStrings::CAMERASHAKE_SHUTTER_PRIORITY_2},
                    {&LVStrings::CAMERASHAKE_ISO_1, &LVStrings::CAMERASHAKE_ISO_2}},
        RemedyChain{"SubjectBlur",
                    {&LVStrings::SUBJECT_BLUR_1, &LVStrings::SUBJECT_BLUR_2},
                    {&LVStrings::SUBJECT_BLUR_SHUTTER_PRIORITY_1,
                     &LVStrings::SUBJECT_BLUR_SHUTTER_PRIORITY_2},
                    {&LVStrings::SUBJECT_BLUR_ISO_1, &LVStrings::SUBJECT_BLUR_ISO_2}})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });
