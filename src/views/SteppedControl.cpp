/*
 * Turns button clicks, keys and slider moves into position writes on the model through the
 * `ladder` pointers. These inputs don't redraw the panel themselves: the model's change event
 * calls ShowSettings, which sets the slider and the buttons. The model doesn't exist yet while the
 * control is built, so OnInitReady connects to it when the root signals ready. Keys are heard on
 * the stage from the panel's attaching to its detaching.
 */
#include "views/SteppedControl.h"

#include "events/CameraSettingEvent.h"
#include "models/CameraSettings.h"
#include "platform/InputEvents.h"
#include "platform/SliderEvent.h"
#include "platform/Stage.h"
#include "views/LumavoState.h"
#include "views/LVSlider.h"
#include "views/MinusPlusButtons.h"

Screen::Declaration SteppedControl::Steps(const QString& name, QString LVStrings::*labelKey) {
    using Screen::Kind;
    return {name,
            "controls",
            {
                Panel(),
                RowLabel(labelKey),
                {.kind = Kind::Made, .name = "minusPlusButtons_mc",
                 .make = [] { return std::make_unique<MinusPlusButtons>(MINUS_X, PLUS_X); }},
                RowSlider(SLIDER_X, SLIDER_LENGTH),
            }};
}

SteppedControl::SteppedControl(LumavoState* lumavoState, const Screen::Declaration& declaration, const Ladder& ladder)
    : ExpandedControlBase(lumavoState, declaration),
      ladder(ladder),
      minusPlusButtons_mc(At<MinusPlusButtons>(u"minusPlusButtons_mc")) {
    minusPlusButtons_mc->At(u"minusBtn_mc/control_btn")
        ->AddEventListener(MouseEvent::CLICK, this, [this](Event&) { StepDown(); });
    minusPlusButtons_mc->At(u"plusBtn_mc/control_btn")
        ->AddEventListener(MouseEvent::CLICK, this, [this](Event&) { StepUp(); });
    slider->AddEventListener(SliderEvent::CHANGE, this, &SteppedControl::SliderChangeHandler);

    AddEventListener(ADDED_TO_STAGE, this, &SteppedControl::AttachedHandler);
    AddEventListener(REMOVED_FROM_STAGE, this, &SteppedControl::DetachedHandler);
    lumavoState->ReadySignal().Add([this] { OnInitReady(); });
}

void SteppedControl::OnInitReady() {
    CameraSettings& settings = *lumavoState->cameraSettings;
    settings.AddEventListener(ladder.modelEvent, this, [this](Event&) { ShowSettings(); });
    // Positions start at 0, so a ladder of 5 values ends at 4.
    lastPosition = (settings.*ladder.count)() - 1;
    slider->SetMinimum(0);
    slider->SetMaximum(lastPosition);
}

int SteppedControl::Position() const { return (lumavoState->cameraSettings.get()->*ladder.position)(); }

void SteppedControl::StepDown() {
    const int position = Position();
    // At the bottom nothing is written, which matters for keys, as they don't pass through the
    // disabled button.
    if (position > 0) ladder.write(*lumavoState->cameraSettings, position - 1);
}

void SteppedControl::StepUp() {
    const int position = Position();
    if (position < lastPosition) ladder.write(*lumavoState->cameraSettings, position + 1);
}

void SteppedControl::AttachedHandler(Event&) {
    if (Stage* stage = lumavoState->GetStage())
        stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, &SteppedControl::KeyHandler);
}

void SteppedControl::DetachedHandler(Event&) {
    // The stage stays when the panel leaves it, so a listener left behind would let a closed panel
    // go on stepping.
    if (Stage* stage = lumavoState->GetStage())
        stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &SteppedControl::KeyHandler);
}

// The keys act as presses on the panel, which keep it shown.
void SteppedControl::KeyHandler(KeyboardEvent& event) {
    if (lumavoState->CurrentView() != LumavoState::VIEWFINDER_VIEW) return;
    const int key = event.KeyCode();
    if (key == KeyboardEvent::LEFT || key == KeyboardEvent::MINUS) {
        // Restarts the timer even when the ladder's end allows no step.
        ResetFadeTimer();
        StepDown();
    } else if (key == KeyboardEvent::RIGHT || key == KeyboardEvent::PLUS || key == KeyboardEvent::EQUAL) {
        // Equal counts as Plus because the two share a key on many keyboards.
        ResetFadeTimer();
        StepUp();
    }
}

void SteppedControl::SliderChangeHandler(SliderEvent& event) {
    // The fraction is cut off, not rounded: a value of 3.7 writes position 3.
    ladder.write(*lumavoState->cameraSettings, static_cast<int>(event.Value()));
}

void SteppedControl::ShowSettings() {
    const int position = Position();
    slider->SetValue(position);
    // With a last position of 4, position 0 turns off minus and 4 turns off plus; a ladder of one
    // value turns off both.
    minusPlusButtons_mc->SetMinusEnabled(position > 0);
    minusPlusButtons_mc->SetPlusEnabled(position < lastPosition);
}
