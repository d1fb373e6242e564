/*
 * Lays out a snapped photo with its frame, settings line, rating face, feedback panel and way back
 * to the examples, and saves the photo on a key press. The constructor builds the clips from the
 * declaration, which fills the member pointers that the other methods use. Showing resets the view
 * and starts listening for input, and Leaving ends that. Fit derives the layout from the size of
 * whatever the photo container holds. The face takes its size and place from the container's X, so
 * a layout has to come before a face is shown.
 */
#include "views/photo/SnappedPhotoView.h"

#include "controllers/PhotoProcessor.h"
#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/Round.h"
#include "platform/Art.h"
#include "platform/BitmapData.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/PicturesFolder.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "views/camera/Viewfinder.h"
#include "views/LabelFormatter.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"
#include "views/photo/FeedbackComposer.h"
#include "views/photo/PhotoFeedback.h"
#include "views/scene/BlinkingEyes.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>

namespace {
// Stands between the labels of the settings line, and again before the tripod's label.
const QString SEPARATOR(6, ' ');

constexpr double META_DATA_SIZE = 24;
constexpr unsigned META_DATA_COLOR = 0xE6E1D6;

// The line is placed from the viewfinder's left edge at two thirds of its width; indented by
// the window's margin in the viewfinder art, its text begins under the photo's left edge.
double MetaDataIndent() {
    // The result is in the line's own units, of which META_DATA_WIDTH span two thirds of the
    // frame. A window starting 30 units inside a frame 600 wide gives 30 / 400 * 760 = 57.
    const QRectF frame = Art::ElementBounds(Viewfinder::ART, "viewfinder");
    const QRectF window = Art::ElementBounds(Viewfinder::ART, "viewfinderWindow");
    return (window.left() - frame.left()) / (frame.width() / 1.5) * SnappedPhotoView::META_DATA_WIDTH;
}

constexpr double BACK_TEXT_SIZE = 30;
constexpr unsigned BACK_TEXT_COLOR = 0xFFFFFF;

// The label on the back-to-examples tab: a long one shrinks rather than reach the tab's edges.
QPointF BackTextCentre() { return Art::ElementBounds(SnappedPhotoView::ART, "backTextCentre").center(); }
// The margin comes off both sides, so a button 300 units wide leaves the label 276.
double BackTextRoom() {
    return Art::ElementBounds(SnappedPhotoView::ART, "backToExamplesButton").width() - 2 * SnappedPhotoView::LABEL_MARGIN;
}

// The badge's diameter as a share of the photo's height, and its pop.
constexpr double BADGE_SHARE = 0.16;
// The pop and the fade fall at either end of the badge's time: it has popped in after 0.3 seconds,
// starts to fade at BADGE_SECONDS, 1.5, and is gone at 1.8.
constexpr double BADGE_POP_SECONDS = 0.3;
constexpr double BADGE_FADE_SECONDS = 0.3;
constexpr double FLASH_ALPHA = 0.7;

// Shared by the face and the save badge: both start their pop at 70 % of full size. FACE_JITTER is
// a share of the face's width and FACE_MAX_TILT is in degrees to either side.
constexpr double FACE_POP_FROM = 0.7;
constexpr double FACE_JITTER = 0.1;
constexpr double FACE_MAX_TILT = 20;

double R(double v) { return Round::Nearest(v); }

// The faces in the order of their frames, each labelled with its name.
struct Face {
    const char* label;
    const char* art;
};
constexpr Face FACES[] = {
    {FeedbackComposer::SAD, "faceSad"}, {FeedbackComposer::MEH, "faceMeh"}, {FeedbackComposer::HAPPY, "faceHappy"}};
QString FaceName(const Face& face) { return QString(face.label) + "Face_mc"; }

// The three faces are drawn the same size.
double FaceArtWidth() { return Art::ElementBounds(SnappedPhotoView::ART, "faceHappy").width(); }

// The pop's back ease overshoots its end: the face is largest partway through it.
double PopPeak() {
    // Sampled once and kept, since the ease does not change. At ease value e the face has the
    // scale 0.7 + 0.3 * e, so an ease that peaks at 1.1 gives 1.03. The search starts from 1, the
    // end of the pop, so the result is never below full size.
    static const double peak = [] {
        constexpr int SAMPLES = 1000;
        double most = 1;
        for (int i = 1; i < SAMPLES; ++i) most = std::max(most, Tweener::EaseValue(Ease::BackOut, double(i) / SAMPLES));
        return FACE_POP_FROM + (1 - FACE_POP_FROM) * most;
    }();
    return peak;
}

// The arrow slides in from "start" and then nudges toward the Examples three times.
constexpr int ARROW_START = 2;
constexpr int ARROW_IN_FRAMES = 8;
constexpr int ARROW_NUDGE_FRAMES = 12;
constexpr int ARROW_NUDGES = 3;
// The last frame of the last nudge: 2 + 8 + 3 * 12 - 1 = 45. It is also the clip's totalFrames in
// the declaration, so changing a count above changes both together.
constexpr int ARROW_LAST = ARROW_START + ARROW_IN_FRAMES + ARROW_NUDGES * ARROW_NUDGE_FRAMES - 1;
constexpr double ARROW_SLIDE = 30;
constexpr double ARROW_NUDGE = 9;

// Works out the offset and alpha of each frame beforehand and hands them to a frame script, so
// playing the clip merely applies stored values. The clip must already hold its "arrow" child.
// Frames 2 to 9 slide in, and 10 to 45 hold three nudges of 12 frames.
void AnimateBackArrow(Clip* clip) {
    DisplayObject* shape = clip->At(u"arrow");
    for (int frame = ARROW_START; frame <= ARROW_LAST; ++frame) {
        const int step = frame - ARROW_START;
        double offset = 0, alpha = 1;
        if (step < ARROW_IN_FRAMES) {
            // Counting from step + 1 makes the first frame show a little already, at alpha 1 / 8,
            // and makes the eighth reach exactly alpha 1 and offset 0, where the nudges take over.
            const double p = (step + 1.0) / ARROW_IN_FRAMES;
            offset = ARROW_SLIDE * (1 - Tweener::EaseValue(Ease::QuintOut, p));
            alpha = p;
        } else {
            // The half sine starts and ends each nudge at rest, so the nudges join without a jump.
            // The arrow is farthest out, at -9, on the sixth frame of twelve, where p is 0.5.
            const double p = double((step - ARROW_IN_FRAMES) % ARROW_NUDGE_FRAMES + 1) / ARROW_NUDGE_FRAMES;
            offset = -ARROW_NUDGE * std::sin(std::numbers::pi * p);
        }
        clip->AddFrameScript(frame, [clip, shape, offset, alpha, frame] {
            shape->SetX(offset);
            shape->SetAlpha(alpha);
            if (frame == ARROW_LAST) clip->Stop();
        });
    }
    // Frame 1 is the resting pose, opaque and in place. Showing parks the arrow here until the tab
    // appears.
    clip->AddFrameScript(1, [shape] {
        shape->SetX(0);
        shape->SetAlpha(1);
    });
}
}  // namespace

const Screen::Declaration& SnappedPhotoView::Declaration() {
    using Screen::Kind;
    // Built once by the lambda and shared by all later calls. The faces are appended in a loop
    // because their frames, labels and clips all follow from the FACES table.
    static const Screen::Declaration declaration = [] {
        Screen::Declaration screen{
            "snappedPhotoView_mc", ART,
            {
                {.kind = Kind::Art, .name = "bg_mc", .bind = &SnappedPhotoView::bg_mc, .element = "photoBackground"},
                {.kind = Kind::Art, .name = "photoFrameShadow_mc", .bind = &SnappedPhotoView::photoFrameShadow_mc,
                 .element = "photoFrame"},
                {.kind = Kind::Clip, .name = "snappedPhotoContainer_mc",
                 .bind = &SnappedPhotoView::snappedPhotoContainer_mc},
                {.kind = Kind::Made, .name = "saveFlash_mc", .bind = &SnappedPhotoView::saveFlash_mc, .hidden = true,
                 .make = [] { return std::make_unique<Swatch>(0xFFFFFF, QRectF(0, 0, 1, 1)); }},
                {.kind = Kind::Clip, .name = "saveBadge_mc", .bind = &SnappedPhotoView::saveBadge_mc, .hidden = true},
                {.kind = Kind::Art, .name = "savedTick_mc", .bind = &SnappedPhotoView::savedTick_mc,
                 .parent = "saveBadge_mc", .element = "savedTick"},
                {.kind = Kind::Art, .name = "saveFailed_mc", .bind = &SnappedPhotoView::saveFailed_mc,
                 .parent = "saveBadge_mc", .element = "saveFailed"},
                {.kind = Kind::Clip, .name = "photoMetaData_mc", .bind = &SnappedPhotoView::photoMetaData_mc},
                {.kind = Kind::Text, .name = "photoMetaData_txt", .bind = &SnappedPhotoView::photoMetaData_txt,
                 .parent = "photoMetaData_mc", .format = {.size = META_DATA_SIZE, .color = META_DATA_COLOR}},
                {.kind = Kind::Clip, .name = "backToExamples_mc", .bind = &SnappedPhotoView::backToExamples_mc,
                 .hidden = true},
                {.kind = Kind::Art, .parent = "backToExamples_mc", .element = "backToExamplesButton"},
                {.kind = Kind::Clip, .name = "arrow_mc", .bind = &SnappedPhotoView::arrow_mc,
                 .parent = "backToExamples_mc", .totalFrames = ARROW_LAST,
                 .labels = {{ARROW_START, "start"}}, .anchor = "backArrowDisc"},
                {.kind = Kind::Art, .name = "arrow", .parent = "backToExamples_mc/arrow_mc", .element = "backArrow"},
                {.kind = Kind::Text, .name = "backToExamples_txt", .bind = &SnappedPhotoView::backToExamples_txt,
                 .parent = "backToExamples_mc",
                 .format = {.size = BACK_TEXT_SIZE, .color = BACK_TEXT_COLOR, .bold = true, .align = TextAlign::Center},
                 .text = &LVStrings::PHOTO_BACK_TO_EXAMPLES},
                {.kind = Kind::Close},
                {.kind = Kind::Made, .name = "photoFeedback_mc", .bind = &SnappedPhotoView::photoFeedback_mc,
                 .make = [] { return std::make_unique<PhotoFeedback>(); }},
            }};
        // The face, a sticker, goes over the panel's edge.
        Screen::Node faces{.kind = Kind::Clip, .name = "faces_mc", .bind = &SnappedPhotoView::faces_mc,
                           .totalFrames = int(std::size(FACES)), .hidden = true};
        // Frames count from 1, so the labels are "sad" on 1, "meh" on 2 and "happy" on 3, and
        // ShowFace can go to a frame by the name of the face.
        for (int frame = 1; const Face& face : FACES) faces.labels.emplace_back(frame++, face.label);
        screen.nodes.push_back(faces);
        // Each face is a clip of its own holding its art and, above that, its own blinking eyes.
        // The path is the one by which the two inner nodes name their parent.
        for (const Face& face : FACES) {
            const QString path = "faces_mc/" + FaceName(face);
            screen.nodes.push_back({.kind = Kind::Clip, .name = FaceName(face), .parent = "faces_mc"});
            screen.nodes.push_back({.kind = Kind::Art, .parent = path, .element = face.art});
            screen.nodes.push_back({.kind = Kind::Made, .parent = path, .make = [] {
                                        return std::make_unique<BlinkingEyes>(ART, "faceEyesOpen", "faceEyesHalf",
                                                                              "faceEyesClosed");
                                    }});
        }
        return screen;
    }();
    return declaration;
}

// Stays subscribed to the fade's end after the first way out: the view hides behind every
// later cover too.
SnappedPhotoView::SnappedPhotoView(LumavoState* lumavoState) : Page(lumavoState, {.view = LumavoState::PHOTO_VIEW}) {
    // Build comes first because it sets the member pointers: the arrow's scripts, the faces'
    // frames and the panel below all go through them.
    Build(Declaration());
    AnimateBackArrow(arrow_mc);
    for (int frame = 1; const Face& face : FACES) {
        // Limits each face to the frame that carries its label. Without this the three faces would
        // not take turns as faces_mc changes frame.
        faces_mc->PlaceOnFrames(faces_mc->At(FaceName(face)), frame, frame);
        ++frame;
    }
    // First the panel: it hears each "view change" before this view does.
    photoFeedback_mc->Start(lumavoState);
    Start();
}

// Clears what an earlier photo may have left showing, then listens for the tab and the keyboard.
// What is added here is removed in Leaving, so the two must be kept in step.
void SnappedPhotoView::Showing() {
    backToExamples_mc->SetVisible(false);
    saveFlash_mc->SetVisible(false);
    saveBadge_mc->SetVisible(false);
    backToExamples_mc->AddEventListener(MouseEvent::MOUSE_DOWN, this, &SnappedPhotoView::BackToExamplesHandler);
    if (Stage* stage = lumavoState->GetStage())
        stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, &SnappedPhotoView::KeyHandler);
    // The line is written afresh at each showing, since the settings may have changed since the
    // last photo. It is centred on half the box's height, 20 units down.
    FittedText::LeftAligned(photoMetaData_txt, SettingsLine(), MetaDataIndent(), META_DATA_HEIGHT / 2,
                            META_DATA_WIDTH - LABEL_MARGIN);
    if (lumavoState->PhotoWasExamplePhoto()) {
        // The flag is used up here, so the tab is offered for this photo and not again for the
        // next one unless that is of an example too.
        lumavoState->SetPhotoWasExamplePhoto(false);
        arrow_mc->GotoAndStop(1);
        Clock::Current().DelayedCall(BACK_TO_EXAMPLES_DELAY, this, &SnappedPhotoView::ShowBackToExamples);
    }
}

QString SnappedPhotoView::SettingsLine() const {
    const CameraSettings& settings = *lumavoState->cameraSettings;
    QString line = QStringList{LabelFormatter::FocalLength(settings.FocalLengthValue()),
                               LabelFormatter::Aperture(settings.ApertureValue()),
                               LabelFormatter::ShutterSpeedFull(settings.ShutterSpeedValue()),
                               LabelFormatter::Iso(settings.IsoValue())}
                       .join(SEPARATOR);
    // With a tripod the line ends in the separator, a plus sign and the word that TextsSet stored,
    // so the texts must have been set before this is called.
    if (settings.TripodValue()) line += SEPARATOR + "+" + tripodString;
    return line;
}

double SnappedPhotoView::FeedbackMaximizedY() const { return photoFeedback_mc->FeedbackY(); }

void SnappedPhotoView::ShowBackToExamples() {
    backToExamples_mc->SetVisible(true);
    // Plays on from frame 2 until the script of the last frame stops the clip, leaving the arrow
    // at rest.
    arrow_mc->GotoAndPlay("start");
}

// Keeps the tripod's word for SettingsLine and fits the tab's label again, as a word of another
// length may need another size. The label's text must already be in its field.
void SnappedPhotoView::TextsSet() {
    tripodString = lumavoState->strings->currentLanguage()->TRIPOD;
    FittedText::Centred(backToExamples_txt, backToExamples_txt->Text(), BackTextCentre(), BackTextRoom());
}

void SnappedPhotoView::Leaving() {
    backToExamples_mc->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &SnappedPhotoView::BackToExamplesHandler);
    // The stage outlives this view's turn on screen, so a listener left on it would go on saving
    // photos from other views.
    if (Stage* stage = lumavoState->GetStage())
        stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &SnappedPhotoView::KeyHandler);
}

void SnappedPhotoView::BackToExamplesHandler(Event&) { Close(LumavoState::EXAMPLES_VIEW); }

// The Back key is the close button's.
void SnappedPhotoView::KeyHandler(KeyboardEvent& event) {
    if (event.KeyCode() == KeyboardEvent::SAVE) Save();
}
// Writes the final photo and reports the result through the badge. With no photo there is nothing
// to report, so it returns without showing one.
void SnappedPhotoView::Save() {
    const BitmapData* photo = lumavoState->photoProcessor->FinalPhoto();
    if (!photo) return;
    // A copy of the QImage: setText detaches it from the shared data, so the texts go into the
    // saved picture and the processor's photo stays as it was.
    QImage image = photo->Image();
    image.setText("Description", SettingsLine());
    image.setText("Software", "Lumavo");
    const PicturesFolder::Saved saved = PicturesFolder::Save(image, QDateTime::currentDateTime());
    if (!saved.error.isEmpty())
        std::fprintf(stderr, "lumavo: cannot write %s: %s\n", qPrintable(saved.path), qPrintable(saved.error));
    ShowSaved(saved.error.isEmpty());
}

// Shows a tick and a flash after a save that worked, or the failure mark without a flash. It may
// be called again while an earlier badge is still up, so it starts by cancelling whatever that one
// has running.
void SnappedPhotoView::ShowSaved(bool saved) {
    Tweener::KillTweensOf(saveFlash_mc);
    Tweener::KillTweensOf(saveBadge_mc);
    // Without this the timer of an earlier save would hide the new badge early: after saves at 0
    // and 1 second, it would go at 1.5 instead of 2.5.
    Clock::Current().KillDelayedCallsTo(this, &SnappedPhotoView::HideBadge);
    if (saved) {
        saveFlash_mc->SetVisible(true);
        saveFlash_mc->SetAlpha(FLASH_ALPHA);
        Tweener::To(saveFlash_mc, FLASH_SECONDS,
                    {.alpha = 0, .ease = Ease::QuintOut, .onComplete = [this] { saveFlash_mc->SetVisible(false); }});
    }
    savedTick_mc->SetVisible(saved);
    saveFailed_mc->SetVisible(!saved);
    saveBadge_mc->SetVisible(true);
    // An earlier fade may have been cut off halfway, leaving the badge partly transparent.
    saveBadge_mc->SetAlpha(1);
    // A cancelled pop can leave the badge at any scale. The layout sets it back to full size,
    // which the next line reads as the end of the new pop; read without it, repeated saves could
    // shrink the badge.
    Layout();
    const double scale = saveBadge_mc->ScaleX();
    // With a full scale of 0.5 the badge starts at 0.35, overshoots a little and settles at 0.5.
    saveBadge_mc->SetScale(FACE_POP_FROM * scale);
    Tweener::To(saveBadge_mc, BADGE_POP_SECONDS, {.scaleX = scale, .scaleY = scale, .ease = Ease::BackOut});
    Clock::Current().DelayedCall(BADGE_SECONDS, this, &SnappedPhotoView::HideBadge);
}

void SnappedPhotoView::HideBadge() {
    Tweener::To(saveBadge_mc, BADGE_FADE_SECONDS,
                {.alpha = 0, .onComplete = [this] { saveBadge_mc->SetVisible(false); }});
}

void SnappedPhotoView::SetFace(const QString& face) {
    faces_mc->SetVisible(false);
    // The lambda holds its own copy of the name, since the caller's string may be gone when the
    // delay ends.
    Clock::Current().DelayedCall(FACE_DELAY, this, "face", [this, face] { ShowFace(face); });
}

// Picks the face's frame, a random place and a random tilt, then pops it in. It is made visible
// last, when all of these are set.
void SnappedPhotoView::ShowFace(const QString& face) {
    faces_mc->GotoAndStop(face);
    faces_mc->SetRotation(0);
    // Maps a random number from 0 to 1 onto -1 to 1. It is stored rather than used up here, so
    // that a later layout can put the same face back at the same point of its jitter.
    faceJitter = 2 * Random::Next() - 1;
    const double fullScale = FaceScale();
    // Placed by its full size, not by the reduced one it starts from, so the position need not
    // change during the pop.
    PlaceFace(fullScale);
    faces_mc->SetScale(FACE_POP_FROM * fullScale);
    Tweener::To(faces_mc, FACE_POP_SECONDS, {.scaleX = fullScale, .scaleY = fullScale, .ease = Ease::BackOut});
    // Gives -20 to 20 degrees: a random 0.25 becomes 0.25 * 40 - 20 = -10.
    faces_mc->SetRotation(Random::Next() * 2 * FACE_MAX_TILT - FACE_MAX_TILT);
    faces_mc->SetVisible(true);
}

// The face is a round sticker centred in the margin left of the photo. 110 % of the margin
// would put it partly off the stage; it is as wide as keeps it wholly on the stage at the
// farthest jitter and at the peak of its pop.
double SnappedPhotoView::FaceScale() const {
    const double margin = snappedPhotoContainer_mc->X();
    // Half the face at its peak plus the jitter must fit in half the margin. With a peak of 1.03
    // the divisor is 1.03 + 0.14 = 1.17, so a margin of 117 gives a width of 100: 51.5 for the
    // half face and 7 for the jitter make 58.5, exactly half the margin.
    const double width = margin / (PopPeak() + 2 * FACE_JITTER * FACE_POP_FROM);
    // A photo wider than the stage has a negative X. The face then shrinks to nothing instead of
    // being mirrored by a negative scale.
    return std::max(0.0, width) / FaceArtWidth();
}

// The jitter is a tenth of the face's width at the start of its pop.
void SnappedPhotoView::PlaceFace(double fullScale) {
    // For a size of 100 the face lies up to 7 units either side of the margin's middle. It sits
    // 66.7 above the panel's top, but at least half its peak height, 51.5 at a peak of 1.03, below
    // the stage's top.
    const double size = fullScale * FaceArtWidth();
    faces_mc->SetX(snappedPhotoContainer_mc->X() / 2 + faceJitter * FACE_JITTER * FACE_POP_FROM * size);
    // Above the open panel, but never over the top edge on a short stage with a long critique.
    faces_mc->SetY(std::max(FeedbackMaximizedY() - size / 1.5, PopPeak() * size / 2));
}

// Does nothing without a stage, while the view is showing, or when the container already holds
// something, which could be a real photo.
void SnappedPhotoView::PrepareFor(QSize photoSize) {
    const Stage* stage = lumavoState->GetStage();
    if (!stage || Visible() || snappedPhotoContainer_mc->NumChildren() > 0) return;
    // The layout only asks the container for its size.
    auto* standIn = snappedPhotoContainer_mc->AddChild(std::make_unique<Swatch>(0, QRectF(QPointF(0, 0), QSizeF(photoSize))));
    Layout();
    // The stage's full size is passed so that the art is made at the size at which it will be
    // shown.
    Renderer::PrepareHidden(*this, QSize(stage->StageWidth(), stage->StageHeight()));
    snappedPhotoContainer_mc->RemoveChild(standIn);
    // The container is empty again, so this second layout takes the photo's size back out of the
    // positions.
    Layout();
}

// Places everything for a stage of W by H. The order matters: the photo's scale decides its size,
// its size decides its position, and the frame, flash, badge, tab, settings line and face follow
// from those. A stage of 1920 by 1080 has the ratio 1.78 and counts as wide; 1024 by 768, at 1.33,
// does not.
void SnappedPhotoView::Fit(double W, double H) {
    const bool wide = W / H >= WIDE_ASPECT;

    bg_mc->StretchOver(QRectF(0, 0, W, H));

    const double closeHeight = built.close.clip->Height();

    // Looked up afresh at each layout, as the camera screen or its viewfinder may not be there.
    // The code below then keeps the photo's own size and leaves the settings line's scale and X
    // alone.
    const auto* camera = lumavoState->Child("lumavo_mc");
    const auto* viewfinder = camera ? camera->Child<Viewfinder>("viewfinderComplete_mc") : nullptr;

    // A photo taken before the stage changed shows at the size of one taken now, as wide as
    // the photo processor's capture: one from a larger stage would not fit.
    double fit = 1;
    // Dividing by the current scale gives the photo's unscaled width, so repeated layouts do not
    // add up. A window 500 wide at scale 1.5 is 750, and a photo 1000 wide then gets 0.75. An
    // empty container has width 0 and keeps a fit of 1, which avoids a division by zero.
    if (const double natural = snappedPhotoContainer_mc->Width() / snappedPhotoContainer_mc->ScaleX();
        viewfinder && natural > 0)
        fit = std::trunc(viewfinder->Window()->Width() * viewfinder->ScaleX()) / natural;
    snappedPhotoContainer_mc->SetScale((wide ? 1 : 0.95) * fit);
    // Read after the scale is set, because these are the sizes on the stage that everything below
    // is measured from.
    const double photoWidth = snappedPhotoContainer_mc->Width();
    const double photoHeight = snappedPhotoContainer_mc->Height();
    const double photoX = R(W / 2 - photoWidth / 2);
    // Both divisors are below 2, so the photo sits above the middle. On a stage 1000 high a photo
    // 600 high starts at 184 when wide and at 157 when not.
    const double photoY = R(wide ? H / 2 - photoHeight / 1.9 : H / 2 - photoHeight / 1.75);
    snappedPhotoContainer_mc->SetPosition(photoX, photoY);

    saveFlash_mc->StretchOver(QRectF(photoX, photoY, photoWidth, photoHeight));
    // Its centre on the photo's top-right corner, a little inside.
    saveBadge_mc->SetScale(BADGE_SHARE * photoHeight / Art::ElementBounds(ART, "savedTick").height());
    // A quarter of the badge's diameter in from both edges: on a photo 600 high the badge is 96
    // across and its centre lies 24 left of the right edge and 24 below the top.
    saveBadge_mc->SetPosition(photoX + photoWidth - BADGE_SHARE * photoHeight * 0.25,
                              photoY + BADGE_SHARE * photoHeight * 0.25);

    // Starts at the photo's own corner and runs past its right and bottom edges: a photo of 800 by
    // 600 gets a frame of 887 by 694.
    photoFrameShadow_mc->StretchOver(QRectF(photoX, photoY, R(photoWidth * 1.109), R(photoHeight * 1.156)));

    backToExamples_mc->SetX(0.999 * W);
    // Halfway between the bottom of the close button and the top of the open panel: with a button
    // 60 high and the panel at 660 this is 360.
    backToExamples_mc->SetY((FeedbackMaximizedY() - closeHeight) / 2 + closeHeight);
    // Fills the gap right of the photo less a small distance: on a stage 1600 wide, with the photo
    // ending at 1250, the tab is 1600 - 1270 = 330 wide.
    backToExamples_mc->ScaleToWidth(W - (photoX + photoWidth) * 1.016);

    if (viewfinder) {
        // Turns the line's 760 units into two thirds of the viewfinder's width: a viewfinder 1140
        // wide gives a scale of 1, one 570 wide gives 0.5.
        photoMetaData_mc->SetScale(viewfinder->Width() / 1.5 / META_DATA_WIDTH);
        photoMetaData_mc->SetX(viewfinder->X());
    }
    photoMetaData_mc->SetY(photoY + photoHeight * 1.04);

    // A face already shown takes its size and place from the new layout.
    if (faces_mc->Visible()) {
        // A running pop still aims at the scale of the old layout and would carry the face back to
        // it. The face goes straight to its full size instead, keeping its tilt and jitter.
        Tweener::KillTweensOf(faces_mc);
        const double fullScale = FaceScale();
        faces_mc->SetScale(fullScale);
        PlaceFace(fullScale);
    }
}
