#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

#include <QString>

#include <array>
#include <memory>

class ArtFrames;
class Event;
class ExpandedControlBase;
class LightingIcons;
class LumavoState;
class MouseEvent;
class TextField;

// The column of six setting buttons down the left edge of the camera screen, sized from the
// screen density. Each shows its setting; in the viewfinder view the first five open their
// expanded control beside them, one at a time, and the last toggles the tripod.
class CompactControls : public Clip {
public:
    static constexpr double DIMMED_ALPHA = 0.25;
    enum Button { LIGHTING, MODE, APERTURE, SHUTTER_SPEED, ISO, TRIPOD, BUTTON_COUNT };

    explicit CompactControls(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();
    ~CompactControls() override;

    Clip* LightingButton() const { return buttons[LIGHTING].clip; }
    // The width of the column of six buttons, whatever panel hangs open beside one of them.
    double StripWidth() const;
    std::array<Clip*, BUTTON_COUNT> Buttons() const;
    // The open expanded control's name ("lighting", "mode", ...), or empty.
    const QString& CurrentExpandedControl() const { return currentExpandedControl; }
    ExpandedControlBase* ExpandedControl(Button button) const { return buttons[button].expanded; }
    bool ButtonsEnabled() const { return enabled; }
    void Layout();

private:
    struct StripButton {
        Clip* clip = nullptr;
        ArtFrames* background = nullptr;
        DisplayObject* hit = nullptr;
        QString controlName;
        TextField* text = nullptr;  // aperture, shutter speed and ISO only
        ExpandedControlBase* expanded = nullptr;
        std::unique_ptr<ExpandedControlBase> parked;  // the expanded control while detached
    };

    void Start();
    void EnableButtons();
    void KillButtons();
    void PressHandler(Button button);
    void Toggle(Button button);
    void Attach(Button button);
    void Detach(Button button);
    void ResetExpandableControls();
    void CloseAll();
    void SetDimming(bool apertureLit, bool shutterLit);
    void ApplyModeDimming();
    struct ValueText;
    static const ValueText VALUE_TEXTS[3];
    void ShowValue(const ValueText& value);

    void SettingsLoadedHandler(Event& event);
    void LightingChangeHandler(Event& event);
    void ModeChangeHandler(Event& event);
    void TripodChangeHandler(Event& event);
    void ExposureCalculationHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void KillTouchHandler(Event& event);
    void MainMenuActionHandler(Event& event);

    LumavoState* lumavoState;
    std::array<StripButton, BUTTON_COUNT> buttons;
    LightingIcons* lightingIcons = nullptr;
    ArtFrames* modeIcons = nullptr;
    ArtFrames* tripodIcon = nullptr;
    QString currentExpandedControl;
    bool enabled = false;
};
