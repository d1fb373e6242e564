/*
 * Shows the critique of a photo in a panel that slides up from the bottom edge, with a tab that
 * rides along and slides it back. View changes drive it: the photo view leads to Show, which
 * composes the text, works out the open height and schedules the slides, and the viewfinder leads
 * to Hide, which cancels them and restores the closed state. Both slides finish in SlideEnded,
 * which records the outcome and lets the tab listen. The text has to be set before OpenY is asked,
 * because the open height follows from the text's height.
 */
#include "views/photo/PhotoFeedback.h"

#include "controllers/DeviceInfo.h"
#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/ArtFrames.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "views/LumavoState.h"
#include "views/photo/SnappedPhotoView.h"

#include <cmath>

namespace {
constexpr unsigned TEXT_COLOR = 0xF4F1E8;
constexpr double TEXT_LEADING = 5;
// Room below the last line, so descenders never touch the panel's edge.
constexpr double TEXT_EXTRA_HEIGHT = 10;

// The arrow turns half a turn from the label "down" (pointing up to down) and from "up" (back);
// the first frame is the arrow at rest, pointing up.
constexpr int ARROW_TURN_FRAMES = 8;
constexpr int ARROW_DOWN_FROM = 2;
// Down takes frames 2 to 9 and up takes 10 to 17, which is why the clip is declared with 10 + 8 -
// 1 = 17 frames.
constexpr int ARROW_UP_FROM = ARROW_DOWN_FROM + ARROW_TURN_FRAMES;

void AnimateArrow(Clip* clip) {
    DisplayObject* shape = clip->At(u"arrow");
    clip->AddFrameScript(1, [shape] { shape->SetRotation(0); });
    for (int step = 0; step < ARROW_TURN_FRAMES; ++step) {
        // Counting from step + 1 makes the first frame move already and the last one complete the
        // half turn: step 3 eases to 0.5 and 90 degrees, step 7 to 180.
        const double turn = 180 * Tweener::EaseValue(Ease::SineInOut, (step + 1.0) / ARROW_TURN_FRAMES);
        const bool last = step == ARROW_TURN_FRAMES - 1;
        clip->AddFrameScript(ARROW_DOWN_FROM + step, [clip, shape, turn, last] {
            shape->SetRotation(turn);
            if (last) clip->Stop();
        });
        clip->AddFrameScript(ARROW_UP_FROM + step, [clip, shape, turn, last] {
            // The way back goes on in the same direction from 180; its last frame takes 0 instead
            // of 360, the same angle as the rest frame.
            shape->SetRotation(last ? 0 : 180 + turn);
            if (last) clip->Stop();
        });
    }
}
}  // namespace

const Screen::Declaration& PhotoFeedback::Declaration() {
    using Screen::Kind;
    // One table serves every instance, since the bindings are pointers to members and not to one
    // object's fields.
    static const Screen::Declaration declaration{
        "photoFeedback_mc", SnappedPhotoView::ART,
        {
            {.kind = Kind::Clip, .name = "wrapper", .bind = &PhotoFeedback::wrapper},
            {.kind = Kind::Art, .parent = "wrapper", .element = "feedbackPanel"},
            // Its offset is the panel's margin, kept above the text and again below it.
            {.kind = Kind::Clip, .name = "feedbackContent", .bind = &PhotoFeedback::feedbackContent,
             .parent = "wrapper", .at = QPointF(TEXT_X, MARGIN)},
            {.kind = Kind::Text, .name = "feedback_txt", .bind = &PhotoFeedback::feedback_txt,
             .parent = "wrapper/feedbackContent",
             .format = {.size = TEXT_SIZE, .color = TEXT_COLOR, .leading = TEXT_LEADING}, .size = {TEXT_WIDTH, 0},
             .wrap = true, .autoSize = TextAutoSize::Left},
            {.kind = Kind::Clip, .name = "openCloseButton_mc", .bind = &PhotoFeedback::openCloseButton_mc},
            {.kind = Kind::Frames, .name = "bg_mc", .bind = &PhotoFeedback::bg_mc, .parent = "openCloseButton_mc",
             .frames = {{"feedbackButton_minimized", "minimized"},
                        {"feedbackButton_maximizing", "maximizing"},
                        {"feedbackButton_maximized", "maximized"},
                        {"feedbackButton_minimizing", "minimizing"}}},
            // Turning about the middle of the tab's disc, in the part of the tab that shows.
            {.kind = Kind::Clip, .name = "arrowAnimated_mc", .bind = &PhotoFeedback::arrowAnimated_mc,
             .parent = "openCloseButton_mc/bg_mc", .totalFrames = ARROW_UP_FROM + ARROW_TURN_FRAMES - 1,
             .labels = {{ARROW_DOWN_FROM, "down"}, {ARROW_UP_FROM, "up"}}, .anchor = "feedbackButtonDisc"},
            {.kind = Kind::Art, .name = "arrow", .parent = "openCloseButton_mc/bg_mc/arrowAnimated_mc",
             .element = "feedbackArrow"},
        }};
    return declaration;
}

// Members are initialised in the order of their declaration, so `built` has to stay below the clip
// pointers in the class: their nullptr defaults would otherwise overwrite what Build has bound.
PhotoFeedback::PhotoFeedback()
    : built(ScreenBuilder::Build(*this, Declaration())) {
    AnimateArrow(arrowAnimated_mc);
    SetVisible(false);
}

void PhotoFeedback::Start(LumavoState* root) {
    lumavoState = root;
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &PhotoFeedback::ViewChangeHandler);
    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &PhotoFeedback::LanguageChangedHandler);
    lumavoState->WhenOnStage([this](Stage& stage) {
        wrapper->SetY(stage.StageHeight());
        stage.AddEventListener(Stage::RESIZE, this, &PhotoFeedback::StageResizeHandler);
    });
}

// The registered listener is itself the record of whether the tab takes presses; no separate flag
// has to be kept in step with it.
bool PhotoFeedback::ButtonListens() const {
    return openCloseButton_mc->HasEventListener(MouseEvent::MOUSE_DOWN, const_cast<PhotoFeedback*>(this),
                                                &PhotoFeedback::ButtonPressHandler);
}

const QString& PhotoFeedback::Text() const { return feedback_txt->Text(); }

double PhotoFeedback::StageHeight() const {
    const Stage* stage = lumavoState->GetStage();
    return stage ? stage->StageHeight() : 0;
}

void PhotoFeedback::ViewChangeHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    // Views other than these two leave the panel and its pending slides as they are.
    if (view == LumavoState::PHOTO_VIEW)
        Show();
    else if (view == LumavoState::VIEWFINDER_VIEW)
        Hide();
}

// A critique already shown keeps its words: only the font changes.
void PhotoFeedback::LanguageChangedHandler(Event&) { built.SetTexts(nullptr, lumavoState->strings->currentLanguageID()); }

void PhotoFeedback::Show() {
    Layout();
    SetVisible(true);
    // Composing moves the composer's counters on, so it is done once per showing and the result is
    // kept for the face, the keys and the text.
    const FeedbackComposer::Feedback feedback = composer.Compose(FeedbackComposer::Read(*lumavoState->cameraSettings));
    auto* photoView = lumavoState->Child<SnappedPhotoView>("snappedPhotoView_mc");
    face = feedback.face;
    if (photoView) photoView->SetFace(face);
    fragmentKeys = feedback.keys;
    const LVStrings* table = lumavoState->strings->currentLanguage();
    feedback_txt->SetText(table ? FeedbackComposer::Text(*table, fragmentKeys) : QString());
    // Autosizing has just fitted the field to the new text, so the extra room is added after
    // SetText and before OpenY measures the field.
    feedback_txt->SetFieldHeight(feedback_txt->FieldHeight() + TEXT_EXTRA_HEIGHT);
    feedbackY = OpenY();
    Layout();
    Clock::Current().DelayedCall(OPEN_DELAY, this, &PhotoFeedback::OpeningSlide);
    // Both delays count from now: the panel opens between 0.3 and 0.7 s, and a one-liner starts to
    // close at 3 s.
    if (composer.OneLiner()) Clock::Current().DelayedCall(ONE_LINER_SECONDS, this, &PhotoFeedback::ClosingSlide);
}

// Neither slide outlives the photo: one that ended later would leave the next photo's tab
// open and listening over a closed panel.
void PhotoFeedback::Hide() {
    SetVisible(false);
    Clock::Current().KillDelayedCallsTo(this, &PhotoFeedback::OpeningSlide);
    Clock::Current().KillDelayedCallsTo(this, &PhotoFeedback::ClosingSlide);
    Tweener::KillTweensOf(wrapper);
    Tweener::KillTweensOf(openCloseButton_mc);
    DisableButton();
    feedbackOpen = false;
    bg_mc->GotoAndStop("minimized");
    // A slide cut short would otherwise leave the arrow partly turned; frame 1 sets it back to 0.
    arrowAnimated_mc->GotoAndStop(1);
    wrapper->SetY(StageHeight());
    openCloseButton_mc->SetY(minButtonY);
}

// The text's height plus the margin above and below, in art units, is scaled to stage units and
// taken off the stage height. With a stage 640 high, a text of 120 and a scale of 0.96 this is 640
// - (120 + 52) * 0.96 = 474.88, cut to 474.
int PhotoFeedback::OpenY() const {
    return static_cast<int>(
        std::trunc(StageHeight() - (feedback_txt->Height() + 2 * feedbackContent->Y()) * wrapper->ScaleY()));
}

// A slide under way would end where the old stage wanted it, so it ends at once; the layout
// then puts the panel in its closed place, as after any resize, and the open height follows
// the new stage.
void PhotoFeedback::StageResizeHandler(Event&) {
    if (Tweener::IsTweening(wrapper)) {
        Tweener::KillTweensOf(wrapper);
        Tweener::KillTweensOf(openCloseButton_mc);
        // The label tells which way the interrupted slide was going, as each slide sets its own
        // when it starts; it is read before SlideEnded replaces it.
        SlideEnded(bg_mc->CurrentLabel() == "maximizing");
    }
    Layout();
    if (Visible()) feedbackY = OpenY();
}

// Off the stage nothing is changed, so minButtonY keeps its last value. On the stage both parts go
// to their closed places, and a caller that wants the panel open has to slide it afterwards.
void PhotoFeedback::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage) return;
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();
    wrapper->ScaleToWidth(W);
    wrapper->SetY(H);
    openCloseButton_mc->ScaleToWidth(BUTTON_WIDTH_INCHES * DeviceInfo::Dpi());
    // Only Width / 1.3 of the tab, about 77%, lies inside the stage: of a tab 52 wide, 40 show and
    // 12 hang over the right edge.
    openCloseButton_mc->SetX(W - openCloseButton_mc->Width() / 1.3);
    minButtonY = H - openCloseButton_mc->Height();
    openCloseButton_mc->SetY(minButtonY);
}

void PhotoFeedback::OpeningSlide() {
    wrapper->SetY(StageHeight());
    Tweener::To(wrapper, SLIDE_SECONDS,
                {.y = double(feedbackY), .ease = Ease::StrongOut, .onComplete = [this] { SlideEnded(true); }});
    bg_mc->GotoAndStop("maximizing");
    arrowAnimated_mc->GotoAndPlay("down");
    // Panel and tab share target, duration and ease, so the tab ends level with the panel's top
    // edge, though it starts higher, at minButtonY.
    Tweener::To(openCloseButton_mc, SLIDE_SECONDS, {.y = double(feedbackY), .ease = Ease::StrongOut});
}

void PhotoFeedback::ClosingSlide() {
    // Closing by hand cancels the timed closing of a one-liner, which could otherwise fire after
    // the panel has been reopened.
    Clock::Current().KillDelayedCallsTo(this, &PhotoFeedback::ClosingSlide);
    Tweener::To(wrapper, SLIDE_SECONDS,
                {.y = StageHeight(), .ease = Ease::StrongOut, .onComplete = [this] { SlideEnded(false); }});
    bg_mc->GotoAndStop("minimizing");
    arrowAnimated_mc->GotoAndPlay("up");
    Tweener::To(openCloseButton_mc, SLIDE_SECONDS, {.y = minButtonY, .ease = Ease::StrongOut});
}

// The one place where feedbackOpen becomes true and the tab starts to listen, so a new photo's tab
// takes no press before its first slide has ended.
void PhotoFeedback::SlideEnded(bool open) {
    feedbackOpen = open;
    bg_mc->GotoAndStop(open ? "maximized" : "minimized");
    EnableButton();
}

// Presses during a slide are ignored: the button listens again when the slide ends.
void PhotoFeedback::ButtonPressHandler(Event&) {
    DisableButton();
    if (feedbackOpen)
        ClosingSlide();
    else
        OpeningSlide();
}

void PhotoFeedback::EnableButton() {
    openCloseButton_mc->AddEventListener(MouseEvent::MOUSE_DOWN, this, &PhotoFeedback::ButtonPressHandler);
}

void PhotoFeedback::DisableButton() {
    openCloseButton_mc->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &PhotoFeedback::ButtonPressHandler);
}
