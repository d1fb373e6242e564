#include "views/overview/Overview.h"

#include "controllers/DeviceInfo.h"
#include "controllers/StringManager.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/explanations/Arrow.h"
#include "views/explanations/ControlPlaces.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"
#include "views/screen/ScreenBuilder.h"

namespace {
constexpr unsigned CREAM = 0xF4F1E8;
constexpr unsigned YELLOW = 0xFFD166;
constexpr unsigned CHARCOAL = 0x2a2d33;
constexpr unsigned MIST = 0xB4BECA;
constexpr double GESTURE_X = 170;
constexpr double LABEL_MIDDLE_Y = 22;
constexpr double LABEL_ROOM = 300;
constexpr double WHEEL_ROOM = 330;
// What the card grows by on a machine without a touch screen, for the mouse wheel's line.
constexpr double WHEEL_LINE_ROOM = 44;
constexpr double BODY_MIDDLE_Y = 84;
constexpr double BODY_ROOM = 660;
constexpr double OK_BUTTON_Y = 152;
constexpr double BUTTON_LABEL_ROOM = 210;

}  // namespace

// The content, placed by its origin. Under the card: an arrow with little room starts behind it.
// Each drawing's start and the point its head shows are in the art's units.
const Screen::Declaration& Overview::Declaration() {
    using Screen::Kind, Screen::Font;
    static const Screen::Declaration declaration{
        "overview_mc", ART,
        {
            {.kind = Kind::Clip, .name = "overviewContent_mc", .bind = &Overview::content},
            {.kind = Kind::Made, .name = "controlsArrow_mc", .bind = &Overview::controlsArrow,
             .parent = "overviewContent_mc", .make = [] {
                 return std::make_unique<Arrow>(ART, "overviewArrowControls", QPointF(-366.5, 19.1),
                                                QPointF(-494.5, -73.2));
             }},
            {.kind = Kind::Made, .name = "shutterButtonArrow_mc", .bind = &Overview::shutterButtonArrow,
             .parent = "overviewContent_mc", .make = [] {
                 return std::make_unique<Arrow>(ART, "overviewArrowShutter", QPointF(371.6, 161.7),
                                                QPointF(475.7, 302.1));
             }},
            // The picture and the card take no taps: only "Got it" does, the rest falls through.
            {.kind = Kind::Art, .name = "card", .bind = &Overview::card, .parent = "overviewContent_mc",
             .element = "overviewCard", .inert = true},
            {.kind = Kind::Art, .parent = "overviewContent_mc", .element = "overviewGestures", .inert = true},
            {.kind = Kind::Text, .name = "distance_txt", .bind = &Overview::distance, .parent = "overviewContent_mc",
             .format = {.size = 30, .color = CREAM}, .text = &LVStrings::DISTANCE},
            {.kind = Kind::Text, .name = "focalLength_txt", .bind = &Overview::focalLength,
             .parent = "overviewContent_mc", .format = {.size = 30, .color = CREAM}, .text = &LVStrings::FOCAL_LENGTH},
            {.kind = Kind::Text, .name = "wheel_txt", .bind = &Overview::wheel, .parent = "overviewContent_mc",
             .format = {.size = 24, .color = MIST}},
            {.kind = Kind::Text, .name = "body_txt", .bind = &Overview::body, .parent = "overviewContent_mc",
             .format = {.size = 34, .color = YELLOW, .bold = true}, .text = &LVStrings::OVERVIEW_INSTRUCTION},
            {.kind = Kind::Clip, .name = "okButton_mc", .bind = &Overview::okButton, .parent = "overviewContent_mc",
             .at = QPointF(0, OK_BUTTON_Y)},
            {.kind = Kind::Frames, .name = "okButtonBg_mc", .bind = &Overview::okButtonBg,
             .parent = "overviewContent_mc/okButton_mc",
             .frames = Screen::PressFrames("okButtonBg"), .inert = true},
            {.kind = Kind::Text, .name = "button_txt", .bind = &Overview::buttonText,
             .parent = "overviewContent_mc/okButton_mc",
             .format = {.font = Fonts::HEADER, .size = 30, .color = CHARCOAL, .bold = true}, .font = Font::Header,
             .text = &LVStrings::OVERVIEW_BUTTON_LABEL},
            {.kind = Kind::Hit, .name = "ok_btn", .bind = &Overview::okBtn,
             .parent = "overviewContent_mc/okButton_mc", .element = "okButtonBg_default"},
        }};
    return declaration;
}

// Back is the "Got it" button's, and the way out waits for its press to show.
Overview::Overview(LumavoState* lumavoState)
    : Page(lumavoState, {.view = LumavoState::OVERVIEW_VIEW, .arrival = Arrival::OverCamera}) {
    Build(Declaration());
    // Before the strip, which answers "menu closed" by taking taps: the hint's view comes first.
    Start();
}

void Overview::Showing() {
    okBtn->AddEventListener(MouseEvent::MOUSE_DOWN, this, &Overview::OkHandler);
    okButtonBg->GotoAndStop("default");
    if (Stage* stage = lumavoState->GetStage()) {
        stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, &Overview::KeyHandler);
        // Heard after the camera screen's layout, which subscribed long before the first showing:
        // the arrows follow the controls it has just placed.
        stage->AddEventListener(Stage::RESIZE, this, &Overview::ResizeWhileShownHandler);
    }
    controlsArrow->GotoAndStop(1);
    shutterButtonArrow->GotoAndStop(1);
    // Aimed again as each starts to draw: the strip may have been sliding back as the hint came.
    for (auto [arrow, delay] :
         {std::pair{controlsArrow, CONTROLS_ARROW_DELAY}, {shutterButtonArrow, SHUTTER_BUTTON_ARROW_DELAY}})
        Clock::Current().DelayedCall(delay, this, "arrow", [this, arrow] {
            AimArrows();
            arrow->GotoAndPlay(Arrow::DRAW);
        });
    SetTexts();
}

void Overview::OkHandler(Event&) {
    okBtn->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &Overview::OkHandler);
    okButtonBg->GotoAndStop("press");
    Clock::Current().DelayedCall(DISMISS_DELAY, this, "dismiss", [this] { Close(); });
}

void Overview::KeyHandler(KeyboardEvent& event) {
    if (event.KeyCode() == KeyboardEvent::BACK) OkHandler(event);
}

void Overview::Leaving() {
    if (Stage* stage = lumavoState->GetStage()) {
        stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &Overview::KeyHandler);
        stage->RemoveEventListener(Stage::RESIZE, this, &Overview::ResizeWhileShownHandler);
    }
}

// Without a touch screen the mouse wheel is named under the pinch, and the card grows by that
// line, pushing the instruction and the button down.
void Overview::TextsSet() {
    const LVStrings* strings = lumavoState->strings->currentLanguage();
    const bool wheelNamed = !DeviceInfo::HasTouchScreen();
    const double drop = wheelNamed ? WHEEL_LINE_ROOM : 0;
    FittedText::Centred(distance, distance->Text(), {-GESTURE_X, LABEL_MIDDLE_Y}, LABEL_ROOM);
    FittedText::Centred(focalLength, focalLength->Text(), {GESTURE_X, LABEL_MIDDLE_Y}, LABEL_ROOM);
    wheel->SetVisible(wheelNamed);
    FittedText::Centred(wheel, wheelNamed ? strings->ZOOM_MOUSE_WHEEL : QString(), {GESTURE_X, LABEL_MIDDLE_Y + drop},
                        WHEEL_ROOM);
    FittedText::Centred(body, body->Text(), {0, BODY_MIDDLE_Y + drop}, BODY_ROOM);
    okButton->SetY(OK_BUTTON_Y + drop);
    FittedText::Centred(buttonText, buttonText->Text(), {0, 0}, BUTTON_LABEL_ROOM);
    // Stretched downward only: its top edge stays where the art has it.
    const QRectF art = card->ContentBounds();
    card->SetScaleY((art.height() + drop) / art.height());
    card->SetY(art.top() * (1 - card->ScaleY()));
}

void Overview::Fit(double W, double H) {
    content->SetPosition(W / 1.9, H / 2.2);
    content->SetScale(0.66 * W / CONTENT_WIDTH);
    AimArrows();
}

void Overview::ResizeWhileShownHandler(Event&) { AimArrows(); }

// From the card to the strip and to the shutter button, where the camera screen has put them.
void Overview::AimArrows() {
    const ControlPlaces places = ControlPlaces::Of(Parent(), content);
    const QRectF from = card->GetBounds(content);
    for (auto [arrow, group] :
         {std::pair{controlsArrow, ControlPlaces::STRIP}, {shutterButtonArrow, ControlPlaces::SHUTTER_BUTTON}})
        if (!places.groups[group].isEmpty()) arrow->PointFromTo(from, places.groups[group], places.Besides(group));
}
