#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

class Event;
class LanguageSelector;
class LumavoState;

// The Language screen: the first screen of a start with no stored language, and the one the
// menu opens to change it. It can be left without a choice only once a language is stored.
class Languages : public Clip {
public:
    static constexpr double SELECTOR_WIDTH = 0.84;      // of the stage width
    // The selector takes the fewest columns that keep it within this share of the stage height.
    static constexpr double SELECTOR_MAX_HEIGHT = 0.8;

    explicit Languages(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    // Closes the screen as its close button does.
    void Close();

    LanguageSelector* Selector() const { return selector; }

private:
    void ViewChangeHandler(Event& event);
    void FadeOutCompleteHandler(Event& event);
    void Layout();

    LumavoState* lumavoState;
    LanguageSelector* selector = nullptr;
    BuiltScreen built;
    // Whether the close button and the Back key are listened to.
    bool listening = false;
};
