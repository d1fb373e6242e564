#include "views/photo/ShutterButton.h"

#include "controllers/DeviceInfo.h"
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/MethodKey.h"
#include "platform/Stage.h"
#include "views/ControlNames.h"
#include "views/LumavoState.h"
#include "views/screen/ScreenBuilder.h"

namespace {
constexpr const char* ART = "camera";
constexpr const char* DEFAULT_LOOK = "default";
constexpr const char* PRESS_LOOK = "press";
}  // namespace

const Screen::Declaration& ShutterButton::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration{
        "shutterButtonWrapper_mc", ART,
        {
            {.kind = Kind::Frames, .name = "shutterButton1x_btn", .bind = &ShutterButton::shutterButton1x_btn,
             .frames = {{"shutterButton1x", DEFAULT_LOOK}, {"shutterButton1xPress", PRESS_LOOK}}},
            {.kind = Kind::Frames, .name = "shutterButton2x_btn", .bind = &ShutterButton::shutterButton2x_btn,
             .frames = {{"shutterButton2x", DEFAULT_LOOK}, {"shutterButton2xPress", PRESS_LOOK}}},
        }};
    return declaration;
}

ShutterButton::ShutterButton(LumavoState* lumavoState) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration());
    // Drawn at twice the size for twice the detail and shown at the size of the other, so that
    // the wrapper's scale means the same whichever shows: the tour sizes its circle by it.
    shutterButton2x_btn->SetScale(0.5);
    AddEventListener(MouseEvent::MOUSE_DOWN, this, &ShutterButton::PressHandler);
    AddEventListener(MouseEvent::MOUSE_UP, this, &ShutterButton::ReleaseHandler);
    AddEventListener(MouseEvent::RELEASE_OUTSIDE, this, &ShutterButton::ReleaseHandler);
    lumavoState->WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { ChooseResolution(); });
        // Heard before the tour's and the Overview's own key handlers, which subscribe as they
        // show: a key that closes them finds them still open here and takes no photo.
        stage.AddEventListener(KeyboardEvent::KEY_DOWN, this, &ShutterButton::KeyHandler);
    });
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &ShutterButton::ViewChangeHandler);
    ChooseResolution();
}

void ShutterButton::ChooseResolution() {
    const bool high = DeviceInfo::Dpi() > HIGH_DENSITY_DPI;
    shutterButton1x_btn->SetVisible(!high);
    shutterButton2x_btn->SetVisible(high);
}

void ShutterButton::PressHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    if (view == LumavoState::VIEWFINDER_VIEW) {
        ShowPressed(true);
        TakePhotoSoon();
    } else if (view == LumavoState::EXPLANATIONS_VIEW) {
        lumavoState->DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, ControlNames::SHUTTER_BUTTON));
    }
}

void ShutterButton::ReleaseHandler(Event&) { ShowPressed(false); }

void ShutterButton::KeyHandler(KeyboardEvent& event) {
    const int key = event.KeyCode();
    if (key != KeyboardEvent::SPACE && key != KeyboardEvent::RETURN && key != KeyboardEvent::ENTER) return;
    // The open menu lies over the camera screen.
    if (lumavoState->CurrentView() == LumavoState::VIEWFINDER_VIEW &&
        lumavoState->CurrentMenuState() == LumavoState::MENU_CLOSED)
        TakePhotoSoon();
}

void ShutterButton::TakePhotoSoon() {
    Clock& clock = Clock::Current();
    // One press, one photo: a second press within the delay finds the first still pending.
    if (!clock.HasDelayedCall(this, MethodKey(&ShutterButton::TakePhoto)))
        clock.DelayedCall(PRESS_DELAY, this, &ShutterButton::TakePhoto);
}

void ShutterButton::TakePhoto() { lumavoState->SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW); }

void ShutterButton::ViewChangeHandler(Event&) {
    enabled = lumavoState->CurrentView() == LumavoState::VIEWFINDER_VIEW;
    if (!enabled) ShowPressed(false);
}

void ShutterButton::ShowPressed(bool pressed) {
    // A disabled button keeps its resting look under the finger.
    const char* look = pressed && enabled ? PRESS_LOOK : DEFAULT_LOOK;
    shutterButton1x_btn->GotoAndStop(look);
    shutterButton2x_btn->GotoAndStop(look);
}
