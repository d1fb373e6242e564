#include "views/languages/LanguageSelector.h"

#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "views/FontRule.h"
#include "views/languages/Languages.h"
#include "views/LumavoState.h"

#include <algorithm>

const std::array<LanguageSelector::Language, 14> LanguageSelector::LANGUAGES = {{
    {StringManager::INDONESIAN, "Bahasa Indonesia"},
    {StringManager::DANISH, "Dansk"},
    {StringManager::GERMAN, "Deutsch"},
    {StringManager::ENGLISH, "English"},
    {StringManager::SPANISH, "Español"},
    {StringManager::FRENCH, "Français"},
    {StringManager::ITALIAN, "Italiano"},
    {StringManager::POLISH, "Polski"},
    {StringManager::PORTUGUESE_BRAZIL, "Português (Brasil)"},
    {StringManager::ROMANIAN, "Română"},
    {StringManager::SWEDISH, "Svenska"},
    {StringManager::RUSSIAN, "Русский"},
    {StringManager::UKRAINIAN, "Українська"},
    {StringManager::KOREAN, "한국어"},
}};

namespace {
constexpr unsigned TEXT_COLOR = 0xF4F1E8;
constexpr double HEADING_SIZE = 54;
constexpr double LABEL_SIZE = 30;
constexpr double LABEL_INSET = 10;
// Between the aperture mark and the heading's first letter.
constexpr double MARK_GAP = 22;

int Rows(int columns) {
    return (static_cast<int>(LanguageSelector::LANGUAGES.size()) + columns - 1) / columns;
}

double GridWidth(int columns) {
    return columns * LanguageSelector::BUTTON_WIDTH + (columns - 1) * LanguageSelector::COLUMN_GAP;
}

double GridHeight(int columns) {
    const int rows = Rows(columns);
    return LanguageSelector::HEADING_HEIGHT + LanguageSelector::HEADING_GAP + rows * LanguageSelector::BUTTON_HEIGHT +
           (rows - 1) * LanguageSelector::ROW_GAP;
}
}  // namespace

LanguageSelector::LanguageSelector(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("languagesSelector_mc");
    auto area = std::make_unique<HitArea>();
    area->SetName("selectorFrame_mc");
    area->SetMouseEnabled(false);
    frame = AddChild(std::move(area));

    headingMark = AddChild(std::make_unique<ArtShape>(ART, "headingMark"));
    headingMark->SetName("headingMark_mc");
    headingLogo = AddChild(std::make_unique<ArtShape>(ART, "headingLogo"));
    headingLogo->SetName("headingLogo_mc");
    languageHead = AddChild(std::make_unique<TextField>());
    languageHead->SetName("languageHead_txt");
    headerFormat = {.font = Fonts::HEADER, .size = HEADING_SIZE, .color = TEXT_COLOR, .bold = true,
                    .align = TextAlign::Center};
    languageHead->SetDefaultTextFormat(headerFormat);

    for (size_t i = 0; i < LANGUAGES.size(); ++i) {
        const QString code = LANGUAGES[i].code;
        backgrounds[i] = AddChild(std::make_unique<ArtFrames>(
            ART, std::vector<ArtFrames::Frame>{{"languageButton_default", "default"},
                                               {"languageButton_selected", "selected"}}));
        backgrounds[i]->SetName(code + "_bg");
    }
    // The buttons lie over all the backgrounds, so a badge never covers a neighbour's label.
    for (size_t i = 0; i < LANGUAGES.size(); ++i) {
        Clip* button = AddChild(std::make_unique<Clip>());
        button->SetName(LANGUAGES[i].code);
        auto* label = button->AddChild(std::make_unique<TextField>());
        label->SetName("label_txt");
        // Each name is drawn in the face that holds every script, whatever the current language.
        label->SetDefaultTextFormat({.font = Fonts::LOCALIZE, .size = LABEL_SIZE, .color = TEXT_COLOR,
                                     .bold = true, .align = TextAlign::Center});
        label->SetFieldWidth(BUTTON_WIDTH - 2 * LABEL_INSET);
        label->SetText(QString::fromUtf8(LANGUAGES[i].name));
        label->SetFieldHeight(label->TextHeight() + 2 * TextField::GUTTER);
        label->SetPosition(LABEL_INSET, (BUTTON_HEIGHT - label->FieldHeight()) / 2);
        auto* hit = button->AddChild(std::make_unique<HitArea>(QRectF(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT)));
        hit->SetName("button_btn");
        button->AddEventListener(MouseEvent::MOUSE_DOWN, this, &LanguageSelector::LanguageButtonHandler);
        buttons[i] = button;
    }
    ResetBackgrounds();
    Arrange(columns);
    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &LanguageSelector::LanguageChangedHandler);
}

double LanguageSelector::AspectFor(int columns) {
    return (GridWidth(columns) + 2 * MARGIN) / (GridHeight(columns) + 2 * MARGIN);
}

void LanguageSelector::Arrange(int count) {
    columns = std::clamp(count, 2, 4);
    const double width = GridWidth(columns);
    frame->SetArea(QRectF(-MARGIN, -MARGIN, width + 2 * MARGIN, GridHeight(columns) + 2 * MARGIN));
    const int total = static_cast<int>(LANGUAGES.size());
    for (int i = 0; i < total; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // A short last row is centred.
        const int inRow = std::min(columns, total - row * columns);
        const double rowStart = (width - (inRow * BUTTON_WIDTH + (inRow - 1) * COLUMN_GAP)) / 2;
        const double x = rowStart + column * (BUTTON_WIDTH + COLUMN_GAP);
        const double y = HEADING_HEIGHT + HEADING_GAP + row * (BUTTON_HEIGHT + ROW_GAP);
        backgrounds[i]->SetPosition(x, y);
        buttons[i]->SetPosition(x, y);
    }
    PlaceHeading();
}

void LanguageSelector::PlaceHeading() {
    // Until a language is chosen there is no heading to show: the name stands there instead.
    const bool named = !languageHead->Text().isEmpty();
    headingLogo->SetVisible(!named);
    headingMark->SetVisible(named);
    const QRectF logo = Art::ElementBounds(ART, "headingLogo");
    headingLogo->SetPosition((GridWidth(columns) - logo.width()) / 2, (HEADING_HEIGHT - logo.height()) / 2);
    // The mark and the heading are centred together over the grid.
    const double markWidth = Art::ElementBounds(ART, "headingMark").width();
    const double textWidth = named ? languageHead->TextWidth() : 0;
    const double group = markWidth + MARK_GAP + textWidth;
    const double left = (GridWidth(columns) - group) / 2;
    languageHead->SetFieldWidth(textWidth + 2 * TextField::GUTTER);
    languageHead->SetFieldHeight(languageHead->TextHeight() + 2 * TextField::GUTTER);
    languageHead->SetPosition(left + markWidth + MARK_GAP - TextField::GUTTER,
                              (HEADING_HEIGHT - languageHead->FieldHeight()) / 2);
    headingMark->SetPosition(left + markWidth / 2, HEADING_HEIGHT / 2);
}

void LanguageSelector::ResetBackgrounds() {
    for (ArtFrames* background : backgrounds) background->GotoAndStop("default");
}

void LanguageSelector::LanguageButtonHandler(Event& event) {
    ResetBackgrounds();
    const auto* button = static_cast<const DisplayObject*>(event.CurrentTarget());
    QString code = StringManager::ENGLISH;
    for (const Language& language : LANGUAGES)
        if (button->Name() == language.code) code = language.code;
    lumavoState->strings->SetLanguage(code);
}

void LanguageSelector::LanguageChangedHandler(Event&) {
    const QString& id = lumavoState->strings->currentLanguageID();
    languageHead->SetDefaultTextFormat(FontRule::Header(headerFormat, id));
    languageHead->SetText(lumavoState->strings->currentLanguage()->LANGUAGES_HEADING);
    PlaceHeading();
    ResetBackgrounds();
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (id == LANGUAGES[i].code) backgrounds[i]->GotoAndStop("selected");
    if (screen) screen->Close();
}
