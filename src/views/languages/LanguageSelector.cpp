/*
 * Lays out the heading and the language buttons in a grid, and switches the language on a press.
 * Buttons and backgrounds share their index with LANGUAGES, and each button clip is named by its
 * language code, which leads from a press back to the language. The press only hands the code to
 * the strings; marking the button and closing the screen happen in LanguageChanged(), however the
 * change came about. SetParent() has to run before either handler, as it sets the pointers they
 * use.
 */
#include "views/languages/LanguageSelector.h"

#include "controllers/StringManager.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/languages/Languages.h"
#include "views/LumavoState.h"

#include <algorithm>

// The order decides the places in the grid, and the same index is used for buttons and
// backgrounds. Those two arrays have the length 14 written out as well, so a new language means
// changing all three.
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
// Between the aperture mark and the heading's first letter.
constexpr double MARK_GAP = 22;

// Division rounded up: 14 buttons take 7 rows in 2 columns, (14 + 2) / 3 = 5 rows in 3, and (14 +
// 3) / 4 = 4 rows in 4.
int Rows(int columns) {
    return (static_cast<int>(LanguageSelector::LANGUAGES.size()) + columns - 1) / columns;
}

// Gaps lie only between columns, so four of them are 4 * 360 + 3 * 24 = 1512 wide.
double GridWidth(int columns) {
    return columns * LanguageSelector::BUTTON_WIDTH + (columns - 1) * LanguageSelector::COLUMN_GAP;
}

// The heading and its gap count too: four columns give 120 + 40 + 4 * 88 + 3 * 22 = 578.
double GridHeight(int columns) {
    const int rows = Rows(columns);
    return LanguageSelector::HEADING_HEIGHT + LanguageSelector::HEADING_GAP + rows * LanguageSelector::BUTTON_HEIGHT +
           (rows - 1) * LanguageSelector::ROW_GAP;
}

// A label's box on its tile.
QRectF LabelBox() { return Art::ElementBounds(LanguageSelector::ART, "languageLabel"); }
}  // namespace

std::vector<Screen::Node> LanguageSelector::Nodes() {
    using Screen::Kind, Screen::Font;
    // The frame gets no area here; Arrange() sizes it for the columns in use.
    std::vector<Screen::Node> nodes{
        {.kind = Kind::Hit, .name = "selectorFrame_mc", .bind = &LanguageSelector::frame, .inert = true},
        {.kind = Kind::Art, .name = "headingMark_mc", .bind = &LanguageSelector::headingMark, .element = "headingMark"},
        {.kind = Kind::Art, .name = "headingLogo_mc", .bind = &LanguageSelector::headingLogo, .element = "headingLogo"},
        {.kind = Kind::Text, .name = "languageHead_txt", .bind = &LanguageSelector::languageHead,
         .format = {.font = Fonts::HEADER, .size = HEADING_SIZE, .color = TEXT_COLOR, .bold = true,
                    .align = TextAlign::Center},
         .font = Font::Header, .text = &LVStrings::LANGUAGES_HEADING},
    };
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        nodes.push_back({.kind = Kind::Frames, .name = QString(LANGUAGES[i].code) + "_bg",
                         .bind = {&LanguageSelector::backgrounds, i},
                         .frames = {{"languageButton_default", "default"}, {"languageButton_selected", "selected"}}});
    // The buttons lie over all the backgrounds, so a badge never covers a neighbour's label.
    // Each name is drawn in the face that holds every script, whatever the current language.
    for (size_t i = 0; i < LANGUAGES.size(); ++i) {
        const QString code = LANGUAGES[i].code;
        // The clip's name is the language code itself, which LanguageButtonHandler() compares with
        // the table.
        nodes.push_back({.kind = Kind::Clip, .name = code, .bind = {&LanguageSelector::buttons, i}});
        nodes.push_back({.kind = Kind::Text, .name = "label_txt", .parent = code,
                         .format = {.font = Fonts::LOCALIZE, .size = LABEL_SIZE, .color = TEXT_COLOR, .bold = true,
                                    .align = TextAlign::Center},
                         .font = Font::Fixed, .size = {LabelBox().width(), 0}});
        nodes.push_back({.kind = Kind::Hit, .name = "button_btn", .parent = code,
                         .area = QRectF(0, 0, LanguageSelector::BUTTON_WIDTH, LanguageSelector::BUTTON_HEIGHT)});
    }
    return nodes;
}
const Screen::Declaration& LanguageSelector::Declaration() {
    static const Screen::Declaration declaration{"languagesSelector_mc", ART, Nodes()};
    return declaration;
}

// Build() writes into frame, the heading members, buttons and backgrounds while built is being
// initialised. They are declared before built, so their own initialisers have already run;
// declared after it, they would be reset to null.
LanguageSelector::LanguageSelector()
    : built(ScreenBuilder::Build(*this, Declaration())) {
    const QPointF labelMiddle = LabelBox().center();
    for (size_t i = 0; i < LANGUAGES.size(); ++i) {
        auto* label = buttons[i]->At<TextField>(u"label_txt");
        label->SetText(QString::fromUtf8(LANGUAGES[i].name));
        // The label was declared with height 0. Its height can be set only once the name is in it,
        // and the centring on the next line depends on that height.
        label->SetFieldHeight(label->TextHeight() + 2 * TextField::GUTTER);
        label->SetPosition(labelMiddle.x() - label->FieldWidth() / 2, labelMiddle.y() - label->FieldHeight() / 2);
        buttons[i]->AddEventListener(MouseEvent::MOUSE_DOWN, this, &LanguageSelector::LanguageButtonHandler);
    }
    ResetBackgrounds();
    // Starts with the default of 4 columns, so the selector has bounds before the screen fits it
    // to a stage.
    Arrange(columns);
}

void LanguageSelector::SetParent(Languages* screen, LumavoState* lumavoState) {
    this->screen = screen;
    this->lumavoState = lumavoState;
    // Comes after the two assignments because the callback uses both pointers.
    built.FollowLanguage(*lumavoState, this, [this] { LanguageChanged(); });
}

// Includes the margin on all sides: 4 columns give 1560 / 626, about 2.49, and 2 columns give 792
// / 956, about 0.83.
double LanguageSelector::AspectFor(int columns) {
    return (GridWidth(columns) + 2 * MARGIN) / (GridHeight(columns) + 2 * MARGIN);
}

void LanguageSelector::Arrange(int count) {
    columns = std::clamp(count, 2, 4);
    const double width = GridWidth(columns);
    // The grid itself begins at 0, 0, so the frame starts at minus the margin and the selector's
    // bounds do too.
    frame->SetArea(QRectF(-MARGIN, -MARGIN, width + 2 * MARGIN, GridHeight(columns) + 2 * MARGIN));
    const int total = static_cast<int>(LANGUAGES.size());
    for (int i = 0; i < total; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // A short last row is centred.
        const int inRow = std::min(columns, total - row * columns);
        // In 4 columns the last row holds 14 - 12 = 2 buttons, 744 wide together, and starts at
        // (1512 - 744) / 2 = 384. A full row starts at 0.
        const double rowStart = (width - (inRow * BUTTON_WIDTH + (inRow - 1) * COLUMN_GAP)) / 2;
        const double x = rowStart + column * (BUTTON_WIDTH + COLUMN_GAP);
        const double y = HEADING_HEIGHT + HEADING_GAP + row * (BUTTON_HEIGHT + ROW_GAP);
        // A background is a sibling of its button, not a child, so both have to be moved.
        backgrounds[i]->SetPosition(x, y);
        buttons[i]->SetPosition(x, y);
    }
    PlaceHeading();
}

// Needed after each arrangement and each language change, since the first alters the grid's width
// and the second the heading's text.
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
    // The field is one gutter wider than its text on each side, so it is moved left by one gutter
    // to let the letters themselves begin MARK_GAP after the mark.
    languageHead->SetPosition(left + markWidth + MARK_GAP - TextField::GUTTER,
                              (HEADING_HEIGHT - languageHead->FieldHeight()) / 2);
    // The mark is placed by its middle, while the logo above is placed by its top left corner.
    headingMark->SetPosition(left + markWidth / 2, HEADING_HEIGHT / 2);
}

void LanguageSelector::ResetBackgrounds() {
    for (ArtFrames* background : backgrounds) background->GotoAndStop("default");
}

void LanguageSelector::LanguageButtonHandler(Event& event) {
    ResetBackgrounds();
    // The current target is the clip the listener was added to, so its name is a language code.
    const auto* button = static_cast<const DisplayObject*>(event.CurrentTarget());
    // English stands if no entry matches the button's name.
    QString code = StringManager::ENGLISH;
    for (const Language& language : LANGUAGES)
        if (button->Name() == language.code) code = language.code;
    lumavoState->strings->SetLanguage(code);
}

void LanguageSelector::LanguageChanged() {
    PlaceHeading();
    ResetBackgrounds();
    // An id that matches no entry leaves all buttons in their default look, and the screen is
    // closed all the same.
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (lumavoState->strings->currentLanguageID() == LANGUAGES[i].code) backgrounds[i]->GotoAndStop("selected");
    screen->Close();
}
