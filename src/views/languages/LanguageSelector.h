#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

#include <QString>

#include <array>
#include <vector>

class ArtFrames;
class Event;
class HitArea;
class Languages;
class LumavoState;
class TextField;

// The heading and the 14 language buttons of the Language screen. A tap applies the language
// at once; every "language changed" marks the current one and closes the screen.
class LanguageSelector : public Clip {
public:
    static constexpr const char* ART = "languages";

    struct Language {
        const char* code;
        const char* name;  // in the language itself
    };
    // In the order shown: alphabetical by their own names, Latin, Cyrillic, then Hangul.
    static const std::array<Language, 14> LANGUAGES;

    // The buttons' grid at scale 1, in selector units.
    static constexpr double BUTTON_WIDTH = 360;
    static constexpr double BUTTON_HEIGHT = 88;
    static constexpr double COLUMN_GAP = 24;
    static constexpr double ROW_GAP = 22;
    static constexpr double HEADING_HEIGHT = 120;
    static constexpr double HEADING_GAP = 40;
    // Room around the grid for the check badge of a selected corner button, so the selector's
    // size never depends on which language is selected.
    static constexpr double MARGIN = 24;

    LanguageSelector();
    static const Screen::Declaration& Declaration();

    // Keeps the screen to close after each language change, and follows the root's language.
    void SetParent(Languages* screen, LumavoState* lumavoState);

    // Lays the buttons out in 2, 3 or 4 columns; the selector's bounds are those of the grid.
    void Arrange(int columns);
    int Columns() const { return columns; }
    // Width over height of the selector in that arrangement.
    static double AspectFor(int columns);

private:
    static std::vector<Screen::Node> Nodes();
    void LanguageButtonHandler(Event& event);
    void LanguageChanged();
    void ResetBackgrounds();
    void PlaceHeading();

    HitArea* frame = nullptr;
    DisplayObject* headingMark = nullptr;
    DisplayObject* headingLogo = nullptr;
    TextField* languageHead = nullptr;
    std::array<Clip*, 14> buttons{};
    std::array<ArtFrames*, 14> backgrounds{};
    BuiltScreen built;
    LumavoState* lumavoState = nullptr;
    Languages* screen = nullptr;
    int columns = 4;
};
