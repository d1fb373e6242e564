#pragma once

#include "views/screen/ScreenChrome.h"
#include "views/screen/ScreenDeclaration.h"

#include <QString>

#include <functional>
#include <vector>

class DisplayObject;
class LumavoState;
class StringManager;
class TextField;

// What a screen keeps of its build: the texts that follow the language and, on a full-screen
// page, the backdrop and the close button.
class BuiltScreen {
public:
    ScreenBackdrop backdrop;
    CloseButton close;

    // The fonts first, as the fields' default formats, then each text from its key; without a
    // string table only the fonts change.
    void SetTexts(const LVStrings* strings, const QString& languageID) const;
    // The same in the current language; false, and nothing changes, before there is one.
    bool SetTexts(const StringManager& strings) const;
    // Sets the texts again in each language the root changes to, then calls `then`; `owner`
    // holds the subscription. The build must stay where it is from then on.
    void FollowLanguage(LumavoState& root, const void* owner, std::function<void()> then = {}) const;

private:
    struct DeclaredText {
        TextField* field;
        TextFormat format;
        Screen::Font font;
        QString LVStrings::*key;
    };
    std::vector<DeclaredText> texts;

    friend class ScreenBuilder;
};

class ScreenBuilder {
public:
    // Adds the declared children to `screen` in the declared order, each below its parent, and
    // names the screen. Every text starts in the English faces. `state` is for the children made
    // with it. Bound children go to the members of `owner`, the screen itself when none is given;
    // so a member set here must be declared before the member that keeps the build, or its own
    // initialiser clears it again.
    static BuiltScreen Build(DisplayObject& screen, const Screen::Declaration& declaration,
                             LumavoState* state = nullptr, DisplayObject* owner = nullptr);
};
