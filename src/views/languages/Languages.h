#pragma once

#include "views/screen/Page.h"

class LanguageSelector;
class LumavoState;

// The Language screen: the first screen of a start with no stored language, and the one the
// menu opens to change it. It can be left without a choice only once a language is stored.
class Languages : public Page {
public:
    static constexpr double SELECTOR_WIDTH = 0.84;      // of the stage width
    // The selector takes the fewest columns that keep it within this share of the stage height.
    static constexpr double SELECTOR_MAX_HEIGHT = 0.8;

    explicit Languages(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    LanguageSelector* Selector() const { return selector; }

private:
    void Showing() override;
    void Hidden() override;
    void Fit(double W, double H) override;

    LanguageSelector* selector = nullptr;
};
