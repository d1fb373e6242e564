#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

#include <QRectF>

#include <array>

class ArtFrames;
class ArtShape;
class Event;
class HitArea;
class KeyboardEvent;
class LumavoState;
class TextField;

// The panel of the main menu with its five items. It slides in and out with the menu's states,
// and an item asks the root for its view, closing the menu at once (Explanations, Overview) or
// behind the screen fade (Examples, About, Language).
class MainMenu : public Clip {
public:
    static constexpr const char* ART = "menu";
    static constexpr double MOVE_TIME = 0.33;
    static constexpr double CLOSE_DELAY = 0.1;
    enum Item { EXAMPLES, EXPLANATIONS, OVERVIEW, ABOUT, SETTINGS, ITEM_COUNT };

    explicit MainMenu(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    double HiddenX() const { return hiddenX; }
    bool ItemsEnabled() const { return itemsEnabled; }

private:
    struct MenuItem {
        HitArea* hit = nullptr;
        ArtFrames* background = nullptr;
        TextField* label = nullptr;
        QRectF labelRoom;  // the left edge, the widest it may be and the middle line
    };

    void MainMenuActionHandler(Event& event);
    void AppOpenOverviewHandler(Event& event);
    void FadeoutCompleteHandler(Event& event);
    void ItemHandler(Item item);
    void EnableItems();
    void KillItems();
    void KeyHandler(KeyboardEvent& event);
    void ResetItems();
    void WorkOutHiddenX();

    LumavoState* lumavoState;
    ArtShape* mainMenuBg = nullptr;
    std::array<MenuItem, ITEM_COUNT> items;
    BuiltScreen built;
    double hiddenX = 0;
    bool itemsEnabled = false;
};
