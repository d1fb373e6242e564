/*
 * Runs the whole application headless and checks the view that shows a snapped photo: its sliding
 * critique panel, the face that pops up, the back-to-examples button, the settings line and the
 * layout on many stage shapes. PhotoApp loads settings and results, puts a bitmap in place of the
 * capture and switches to the photo view; from there a test moves time by hand with Advance() and
 * acts through taps and keys. Times count from the moment the photo is shown, so the sum of the
 * Advance() calls decides which phase a check sees. Shared helpers state what closed, open and
 * correctly laid out mean.
 */
#include "app/Headless.h"
#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "models/LoadableSettings.h"
#include "models/Round.h"
#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "support/LumavoApp.h"
#include "views/camera/LumavoView.h"
#include "views/camera/Viewfinder.h"
#include "views/LumavoState.h"
#include "views/photo/PhotoFeedback.h"
#include "views/photo/SnappedPhotoView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr double FACE_ART = 200;  // the faces are drawn 200 units across

// Settings whose exposure is right (the camera picks 1/400 s at f/8 in full light) and that
// differ only where a case needs it.
LoadableSettings GoodSettings(double distance = 0.5, double focal = 0.5) {
    return LoadableSettings(1, distance, focal, CameraSettings::APERTURE_PRIORITY, 8, 400, 100);
}
// In full light at f/8 and ISO 100, 1/400 s is right, so a shutter of 200 is one stop over and 100
// is two. The focal length is a fraction of 18 to 55 mm: the default 17 / 37 gives 18 + 17 = 35
// mm.
LoadableSettings ManualSettings(double aperture, double shutter, int iso = 100, bool tripod = false,
                                double focal = 17.0 / 37) {
    return LoadableSettings(1, 0.5, focal, CameraSettings::MANUAL, aperture, shutter, iso, tripod);
}

// Half light, f/8 and 1/5 s at 55 mm by hand: right exposure, strong camera shake (8.8), the
// longest critique there is.
LoadableSettings LongCritiqueSettings() {
    // The shake follows from the formula for a hand-held camera: 55 / 5 × 0.8 = 8.8. Snap() does
    // not calculate it, so callers pass it along.
    return LoadableSettings(0.5, 0.5, 1, CameraSettings::MANUAL, 8, 5, 100, false);
}

// The whole application with a stand-in photo in the photo container: a flat bitmap of the size
// the camera's capture rectangle has.
struct PhotoApp {
    // One second passes before a test acts, so the times in the tests do not include the start of
    // the application.
    explicit PhotoApp(LumavoApp::Options options = {}) : app(options) { app.H().Advance(1); }

    LumavoState& Root() { return app.Root(); }
    // This and the accessors below look the objects up on every call by instance name, so renaming
    // an object in the view breaks them here.
    SnappedPhotoView* View() { return app.Find<SnappedPhotoView>("snappedPhotoView_mc"); }
    PhotoFeedback* Feedback() { return View()->Feedback(); }
    DisplayObject* Panel() { return Feedback()->Child("wrapper"); }
    Clip* Button() { return Feedback()->Child<Clip>("openCloseButton_mc"); }
    // Its frame label names the state of the panel: minimized, maximizing, maximized or
    // minimizing. The tests read it to tell a resting panel from a sliding one.
    Clip* ButtonBg() { return Button()->Child<Clip>("bg_mc"); }
    Clip* Faces() { return View()->Child<Clip>("faces_mc"); }
    DisplayObject* Photo() { return View()->Container(); }
    Clip* BackToExamples() { return View()->Child<Clip>("backToExamples_mc"); }
    void Advance(double seconds) { app.H().Advance(seconds); }

    void PutPhoto() {
        // The bitmap stays in the container from photo to photo, so a second Snap() does not stack
        // another one on it.
        if (Photo()->NumChildren() > 0) return;
        const Viewfinder* vf = app.Find<LumavoView>("lumavo_mc")->GetViewfinder();
        // Cut to whole pixels, width and height each on its own. PhotoViewLayoutResize truncates
        // in the same way, and PhotoViewResize allows for the lost fractions.
        const int w = int(vf->Window()->Width() * vf->ScaleX());
        const int h = int(vf->Window()->Height() * vf->ScaleY());
        auto data = std::make_shared<BitmapData>(w, h, false, 0xFF6FA86A);
        // The container takes over ownership of the bitmap, which shares the pixel data.
        Photo()->AddChild(std::make_unique<Bitmap>(data));
    }

    // Takes a "photo" with the given settings and results and shows it, as the camera does.
    void Snap(const LoadableSettings& settings, double cameraShake = 0, double subjectBlur = 0) {
        // Settings and results go in before the view is switched on, because showing the view is
        // what composes the critique from them. Shake and blur are set by hand as no capture runs.
        Root().cameraSettings->Load(settings);
        Root().cameraSettings->cameraShake = cameraShake;
        Root().cameraSettings->subjectBlur = subjectBlur;
        PutPhoto();
        Root().SetCurrentView(LumavoState::PHOTO_VIEW);
    }

    // Back to the viewfinder through the close button and the fade.
    void Close() {
        // An ASSERT leaves only this helper, not the calling test, but it still marks the test as
        // failed.
        ASSERT_TRUE(app.H().TapNamed("closeX_btn"));
        // The view changes when the fade of 0.25 s has ended, not on the tap. The further half
        // second gives what was started by the change time to run before the next photo.
        Advance(0.25);
        ASSERT_EQ(Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
        Advance(0.5);
    }

    // Taps the point where the tab is at this moment, so it hits during a slide as well. It goes
    // through the input path, and a tab that does not listen is therefore left unmoved.
    void PressButton() { app.H().Tap(app.H().CenterOf("openCloseButton_mc")); }
    double StageHeight() { return app.H().GetStage().StageHeight(); }
    double ArrowTurn() {
        const auto* arrow = ButtonBg()->Child<Clip>("arrowAnimated_mc");
        // Folds equal angles together: -180 becomes 180, and a full turn of 360 becomes 0.
        return std::fmod(arrow->GetChildAt(0)->Rotation() + 360, 360);
    }

    LumavoApp app;
};

void ExpectClosed(PhotoApp& app) {
    // Closed means that the panel's top lies on the bottom edge of the stage, entirely below the
    // picture, with the tab alone showing.
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), app.StageHeight());
    EXPECT_DOUBLE_EQ(app.Button()->Y(), app.Feedback()->MinButtonY());
    EXPECT_FALSE(app.Feedback()->FeedbackOpen());
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimized");
}

void ExpectOpen(PhotoApp& app) {
    // Open means that panel and tab share the same top, the height worked out for the current
    // text.
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), app.Feedback()->FeedbackY());
    EXPECT_DOUBLE_EQ(app.Button()->Y(), app.Feedback()->FeedbackY());
    EXPECT_TRUE(app.Feedback()->FeedbackOpen());
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "maximized");
}
}  // namespace

// Follows the panel through its timetable: a pause of 0.3 s, an opening slide of 0.4 s, then
// closing and opening again at 0.4 s each. Presses in the middle of a slide must change nothing.
TEST(PhotoFeedbackSlides, OpensAfterAPauseClosesOnPressAndIgnoresPressesWhileSliding) {
    PhotoApp app;
    app.Snap(ManualSettings(8, 200));  // one stop over: not a one-liner
    const double H = app.StageHeight();
    EXPECT_TRUE(app.Feedback()->Visible());
    ExpectClosed(app);
    EXPECT_FALSE(app.Feedback()->ButtonListens());
    // Just short of the pause: nothing may have moved. The next hundredth of a second starts the
    // slide.
    app.Advance(0.29);
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), H);

    app.Advance(0.01);
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "maximizing");
    app.Advance(0.2);
    EXPECT_GT(app.Panel()->Y(), app.Feedback()->FeedbackY());
    EXPECT_LT(app.Panel()->Y(), H);
    // Pressed at 0.5 s, halfway through the slide. Had it counted, the panel would not be fully
    // open at 0.7 s.
    app.PressButton();
    app.Advance(0.2);
    ExpectOpen(app);
    EXPECT_TRUE(app.Feedback()->ButtonListens());
    // The arrow on the tab has turned half round and now points the other way.
    EXPECT_DOUBLE_EQ(app.ArrowTurn(), 180);
    // The whole critique is on the screen, inside the panel.
    const QRectF text = app.app.StageRect("feedback_txt");
    EXPECT_GE(text.top(), app.Feedback()->FeedbackY());
    EXPECT_LE(text.bottom(), H);

    app.PressButton();
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimizing");
    app.Advance(0.2);
    // The same test for the closing slide: a press that counted would send the panel up again, and
    // ExpectClosed() would fail 0.2 s later.
    app.PressButton();
    app.Advance(0.2);
    ExpectClosed(app);
    EXPECT_DOUBLE_EQ(app.ArrowTurn(), 0);
    app.PressButton();
    app.Advance(0.4);
    ExpectOpen(app);
}

namespace {
struct AutoCloseCase {
    const char* name;
    // Taken one after another in the same application. The behaviour is checked on the last one,
    // the earlier ones build up the streak.
    std::vector<LoadableSettings> photos;
    bool closesItself;
};
class PhotoFeedbackAutoClose : public ::testing::TestWithParam<AutoCloseCase> {};
}  // namespace

TEST_P(PhotoFeedbackAutoClose, OnlyAShortPraiseClosesThreeSecondsAfterShowing) {
    PhotoApp app;
    const auto& photos = GetParam().photos;
    for (size_t i = 0; i < photos.size(); ++i) {
        if (i > 0) app.Close();
        app.Snap(photos[i]);
    }
    // The panel has been open since 0.7 s. Stopping at 2.99 and then adding 0.01 places the
    // automatic close at 3 s after showing, not after the end of the slide.
    app.Advance(2.99);
    ExpectOpen(app);
    app.Advance(0.01);
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), GetParam().closesItself ? "minimizing" : "maximized");
    app.Advance(0.4);
    if (GetParam().closesItself)
        ExpectClosed(app);
    else
        ExpectOpen(app);
}

// The second good photo still gets a lone praise, which is short enough to close. A tip, the
// pointer to the examples that comes with the third good photo, or a critique adds something to
// read, and the panel waits for the user.
INSTANTIATE_TEST_SUITE_P(
    Photos, PhotoFeedbackAutoClose,
    ::testing::Values(AutoCloseCase{"SecondGoodPhotoInARow", {GoodSettings(), GoodSettings()}, true},
                      AutoCloseCase{"FirstGoodPhotoWithATip", {GoodSettings(0.95, 0)}, false},
                      AutoCloseCase{"ThirdGoodPhotoPointsToTheExamples", {GoodSettings(), GoodSettings(), GoodSettings()}, false},
                      AutoCloseCase{"OverExposedPhoto", {ManualSettings(8, 200)}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoFeedbackAutoCloseCancel, ClosingByHandCancelsThePendingClose) {
    PhotoApp app;
    app.Snap(GoodSettings());
    app.Advance(1);
    // The praise would close by itself at 3 s. Closing by hand at 1 s must drop that call, not
    // merely come before it.
    app.PressButton();
    app.Advance(0.5);
    ExpectClosed(app);
    app.PressButton();
    app.Advance(0.4);
    // Reopened at 1.5 s and open at 1.9 s, the panel is checked at 3.9 s. A close left over from
    // the first opening would have struck at 3 s.
    app.Advance(2);
    ExpectOpen(app);
}

// Place and state are looked at separately: after a resize the panel lies at the bottom edge, yet
// FeedbackOpen() and the label still say open. The next press therefore counts as a closing one,
// and the one after it opens.
TEST(PhotoFeedbackResize, PutsPanelAndButtonInTheirClosedPlacesAndKeepsTheState) {
    PhotoApp app;
    app.Snap(ManualSettings(8, 200));
    app.Advance(0.7);
    app.app.H().Resize(1024, 768);
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), 768);
    EXPECT_DOUBLE_EQ(app.Button()->Y(), app.Feedback()->MinButtonY());
    // At rest the tab stands with its lower edge on the bottom of the stage.
    EXPECT_DOUBLE_EQ(app.Feedback()->MinButtonY(), 768 - app.Button()->Height());
    EXPECT_TRUE(app.Feedback()->FeedbackOpen());
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "maximized");
    app.PressButton();
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimizing");
    app.Advance(0.4);
    app.PressButton();
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "maximizing");
}

TEST(PhotoFeedbackHiding, ReturnToTheViewfinderHidesAndCancelsTheAutoClose) {
    PhotoApp app;
    app.Snap(GoodSettings());
    app.Advance(1);
    ASSERT_TRUE(app.app.H().TapNamed("closeX_btn"));
    // Hiding sets the panel back at once, without a closing slide: the label is minimized, not
    // minimizing.
    app.Advance(0.25);
    EXPECT_FALSE(app.Feedback()->Visible());
    EXPECT_FALSE(app.Feedback()->FeedbackOpen());
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimized");
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), app.StageHeight());
    // Passes the 3 s mark of the praise. A pending close that survived the hiding would show here
    // as another label.
    app.Advance(3);
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimized");
}

namespace {
// Both times count from the showing of the photo. The close itself takes effect 0.25 s after
// closeAt, and that later moment decides which phase the panel is hidden in.
struct EarlyCloseCase {
    const char* name;
    double pressTabAt;  // below 0: never
    double closeAt;  // the view hides a fade (0.25 s) later
};
class PhotoFeedbackEarlyClose : public ::testing::TestWithParam<EarlyCloseCase> {};
}  // namespace

// Whatever the panel was doing when the photo closed, the next photo's panel starts closed, its
// tab at rest and deaf until its own opening slide has ended.
TEST_P(PhotoFeedbackEarlyClose, NextPhotoStartsClosedWithADeafTab) {
    const EarlyCloseCase& c = GetParam();
    PhotoApp app;
    app.Snap(ManualSettings(8, 200));
    if (c.pressTabAt >= 0) {
        app.Advance(c.pressTabAt);
        app.PressButton();
        // Only the rest of the time up to closeAt, since the press has used pressTabAt of it.
        app.Advance(c.closeAt - c.pressTabAt);
    } else {
        app.Advance(c.closeAt);
    }
    app.Close();
    // Time for any slide or call left from the first photo to show itself before the second is
    // taken.
    app.Advance(1);
    ExpectClosed(app);
    EXPECT_FALSE(app.Feedback()->ButtonListens());

    app.Snap(ManualSettings(8, 200));
    ExpectClosed(app);
    EXPECT_FALSE(app.Feedback()->ButtonListens());
    EXPECT_DOUBLE_EQ(app.ArrowTurn(), 0);
    app.Advance(0.1);
    // A press 0.1 s after showing, within the pause. The tab must ignore it: 0.1 s later the panel
    // is still closed, and the slide begins at its usual 0.3 s.
    app.PressButton();
    app.Advance(0.1);
    ExpectClosed(app);
    app.Advance(0.1);
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "maximizing");
    // Even in its own slide the tab stays deaf; it listens from the end, at 0.7 s.
    EXPECT_FALSE(app.Feedback()->ButtonListens());
    app.Advance(0.4);
    ExpectOpen(app);
    EXPECT_TRUE(app.Feedback()->ButtonListens());
    app.PressButton();
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimizing");
}

// With the fade added, the view hides at 0.27 s, before the slide that begins at 0.3; at 0.35 s,
// within it; at 1.05 s, when open; and at 1.15 s. In the last case the tab was pressed at 0.8, so
// the closing slide would run until 1.2.
INSTANTIATE_TEST_SUITE_P(
    Moments, PhotoFeedbackEarlyClose,
    ::testing::Values(EarlyCloseCase{"HiddenBeforeTheOpeningSlide", -1, 0.02},
                      EarlyCloseCase{"HiddenDuringTheOpeningSlide", -1, 0.1}, EarlyCloseCase{"HiddenWhileOpen", -1, 0.8},
                      EarlyCloseCase{"HiddenDuringTheClosingSlide", 0.8, 0.9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoFeedbackLanguage, NewFontForTheNextTextWithoutComposingAgain) {
    PhotoApp app;
    app.Snap(ManualSettings(8, 200));
    // The same field serves every photo, so the pointer remains usable after Close() and the
    // second Snap().
    auto* text = app.Feedback()->Find<TextField>("feedback_txt");
    const QString english = text->Text();
    EXPECT_TRUE(english.startsWith("This photo is slightly over-exposed.")) << english.toStdString();
    app.Root().strings->SetLanguage("de");
    // A change of language replaces the font of the field but leaves the shown words alone; they
    // change when the next photo is composed.
    EXPECT_EQ(text->Text(), english);
    EXPECT_EQ(text->DefaultTextFormat().font, Fonts::LOCALIZE);
    app.Close();
    app.Snap(ManualSettings(8, 200));
    // The two fragments for one stop over in manual mode, joined with nothing between them and
    // read from the language now current.
    EXPECT_EQ(text->Text(), app.Root().strings->currentLanguage()->OVER_EXPOSURE_3 +
                                app.Root().strings->currentLanguage()->OVER_EXPOSURE_MANUAL_1);
}

// The photo view places its back-to-examples button from the open height of the photo being
// shown, so the panel must have computed it first.
TEST(PhotoViewOrder, FeedbackComputesTheOpenHeightBeforeTheViewLaysItselfOut) {
    PhotoApp app;
    app.Snap(GoodSettings());
    // Kept as the height for a short text. If the view laid itself out before the panel had
    // measured the long one, it would still use this value.
    const int shortTextY = app.Feedback()->FeedbackY();
    app.Close();
    app.Root().SetPhotoWasExamplePhoto(true);
    app.Snap(LongCritiqueSettings(), 8.8, 9);
    const int longTextY = app.Feedback()->FeedbackY();
    // A longer text needs a taller panel, so its top is a smaller y. Without this difference the
    // checks below could not tell the new height from the old.
    ASSERT_LT(longTextY, shortTextY);
    EXPECT_EQ(app.View()->FeedbackMaximizedY(), longTextY);
    const double closeHeight = app.View()->Child("closeXBtn_mc")->Height();
    // The button stands halfway between the lower edge of the close button and the top of the open
    // panel. With a close button 60 high and the panel at 460, that is (460 - 60) / 2 + 60 = 260.
    EXPECT_DOUBLE_EQ(app.BackToExamples()->Y(), (longTextY - closeHeight) / 2 + closeHeight);
}

namespace {
// The face is a round sticker: its disc, not its turned bounds, must be on the stage.
void ExpectFaceOnStage(PhotoApp& app) {
    const Clip* faces = app.Faces();
    // Half the drawn size at the present scale; at 0.5 it is 50. Width() would not do, since the
    // bounds of a tilted face are larger than its disc.
    const double r = faces->ScaleX() * FACE_ART / 2;
    const QRectF stage(0, 0, app.app.H().GetStage().StageWidth(), app.StageHeight());
    EXPECT_TRUE(stage.contains(QRectF(faces->X() - r, faces->Y() - r, 2 * r, 2 * r)))
        << "face at (" << faces->X() << ", " << faces->Y() << ") radius " << r;
}

// At its full size the face sits in the margin left of the photo, jittered by at most a tenth
// of its width at the start of the pop, and above the open panel.
void ExpectFaceBesideThePhoto(PhotoApp& app) {
    const Clip* faces = app.Faces();
    const double margin = app.Photo()->X();
    const double width = faces->ScaleX() * FACE_ART;
    // The pop must be over, as scale and place are compared with their final values.
    EXPECT_FALSE(Tweener::IsTweening(faces));
    EXPECT_NEAR(faces->ScaleY(), faces->ScaleX(), 1e-12);
    // The jitter is taken at the starting scale of 0.7, and a tenth of that width is 0.07 of the
    // full one.
    EXPECT_LE(std::abs(faces->X() - margin / 2), 0.07 * width + 1e-9);
    // Where the top edge leaves room for the face at the peak of its pop (about 1.03 times its
    // full size, so a little over half its width above its centre); lower where it does not.
    const double wanted = app.View()->FeedbackMaximizedY() - width / 1.5;
    // Half the width at the peak is 0.5 × 1.03 = 0.515, and 0.52 leaves a trace to spare. When the
    // centre would lie closer to the top edge than this, only the direction of the shift is
    // checked, together with the face staying on the stage.
    if (wanted - 0.52 * width >= 0)
        EXPECT_NEAR(faces->Y(), wanted, 1e-9);
    else
        EXPECT_GE(faces->Y(), wanted);
    ExpectFaceOnStage(app);
}

struct FaceCase {
    const char* name;
    LoadableSettings settings;
    const char* face;
};
class PhotoViewFace : public ::testing::TestWithParam<FaceCase> {};
}  // namespace

// The face appears 0.66 s after the photo, already at 0.7 of its full size, and reaches that size
// in 0.3 s after growing past it. Tilt and jitter are random, so they are checked as ranges.
TEST_P(PhotoViewFace, PopsUpTiltedBesideThePhotoAfterTheDelay) {
    PhotoApp app;
    app.Snap(GetParam().settings);
    Clip* faces = app.Faces();
    app.Advance(0.65);
    EXPECT_FALSE(faces->Visible());
    app.Advance(0.01);
    ASSERT_TRUE(faces->Visible());
    EXPECT_EQ(faces->CurrentLabel(), GetParam().face);
    EXPECT_GE(faces->Rotation(), -20);
    EXPECT_LT(faces->Rotation(), 20);
    const double startScale = faces->ScaleX();
    double largest = 0;
    for (int step = 0; step < 30; ++step) {
        // Checked at every hundredth of a second, because the overshoot makes the face largest
        // before it comes to rest.
        ExpectFaceOnStage(app);
        largest = std::max(largest, faces->ScaleX());
        app.Advance(0.01);
    }
    const double fullScale = faces->ScaleX();
    EXPECT_NEAR(faces->ScaleY(), fullScale, 1e-9);
    EXPECT_NEAR(startScale, 0.7 * fullScale, 1e-9);
    EXPECT_GT(largest, fullScale);  // the overshoot of the pop
    ExpectFaceBesideThePhoto(app);
}

// The jitter of a single run may be small, so the worst case is worked out instead of waited for:
// the centre moved left by the full 0.07 of the width while the face has the largest scale seen
// during the pop.
TEST(PhotoViewFaceSize, FillsTheMarginButStaysOnTheStageAtTheFarthestJitterAndThePeakOfThePop) {
    PhotoApp app;
    app.Snap(GoodSettings());
    app.Advance(0.66);
    double largest = 0;
    for (int step = 0; step < 30; ++step, app.Advance(0.01)) largest = std::max(largest, app.Faces()->ScaleX());
    const double margin = app.Photo()->X();
    const double width = app.Faces()->ScaleX() * FACE_ART;
    EXPECT_GE(margin / 2 - 0.07 * width - largest * FACE_ART / 2, -1e-6);
    // The lower limit keeps a tiny face from passing just because it cannot leave the stage.
    EXPECT_GT(width, 0.8 * margin);
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoViewFace,
                         ::testing::Values(FaceCase{"GoodPhotoIsHappy", GoodSettings(), "happy"},
                                           FaceCase{"OneStopOverIsMeh", ManualSettings(8, 200), "meh"},
                                           FaceCase{"TwoStopsOverIsSad", ManualSettings(8, 100), "sad"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offer depends on a flag set before the photo and used up by showing it, so it holds for one
// photo only.
TEST(PhotoViewBackToExamples, OfferedOnlyAfterAPresetAndQueuesTheExamples) {
    PhotoApp app;
    app.Root().SetPhotoWasExamplePhoto(true);
    app.Snap(GoodSettings());
    EXPECT_FALSE(app.Root().PhotoWasExamplePhoto());
    // The button comes in at 0.6 s; a hundredth earlier it is still hidden.
    app.Advance(0.59);
    EXPECT_FALSE(app.BackToExamples()->Visible());
    app.Advance(0.01);
    EXPECT_TRUE(app.BackToExamples()->Visible());
    auto* arrow = app.BackToExamples()->Child<Clip>("arrow_mc");
    EXPECT_EQ(arrow->CurrentLabel(), "start");
    EXPECT_TRUE(arrow->IsPlaying());
    // The button fills the margin right of the photo, up to the screen edge.
    const QRectF button = app.app.StageRect("backToExamples_mc");
    EXPECT_GT(button.left(), app.Photo()->X() + app.Photo()->Width());
    // The button's right edge stops at 0.999 of the stage width, here the default of 1280.
    EXPECT_NEAR(button.right(), 0.999 * 1280, 1e-6);

    ASSERT_TRUE(app.app.H().TapNamed("backToExamples_mc"));
    // The tap only queues the examples. The view changes after the same fade of 0.25 s as on
    // closing.
    EXPECT_EQ(app.Root().QueuedView(), LumavoState::EXAMPLES_VIEW);
    app.Advance(0.25);
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::EXAMPLES_VIEW);
    EXPECT_FALSE(app.View()->Visible());

    app.Root().SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    app.Snap(GoodSettings());
    app.Advance(1);
    // At 1 s the button would long be there if the flag had outlived the first photo.
    EXPECT_FALSE(app.BackToExamples()->Visible());
}

namespace {
struct CloseCase {
    const char* name;
    bool byKey;
};
class PhotoViewClose : public ::testing::TestWithParam<CloseCase> {};
}  // namespace

TEST_P(PhotoViewClose, ClosesOnceThroughTheFadeAndAgainOnTheNextPhoto) {
    PhotoApp app;
    int queued = 0;
    // The address of the counter serves as the listener's owner. The handler counts requests to
    // change the view, which is how a second, ignored close can be noticed.
    app.Root().AddEventListener(LVEvent::VIEW_QUEUED, &queued, [&queued](Event&) { ++queued; });
    const auto close = [&] {
        if (GetParam().byKey)
            app.app.H().Key(KeyboardEvent::BACK);
        else
            app.app.H().TapNamed("closeX_btn");
    };
    app.Snap(GoodSettings());
    app.app.H().Key(0x41);  // any other key does nothing
    EXPECT_EQ(queued, 0);
    close();
    EXPECT_EQ(app.Root().QueuedView(), LumavoState::VIEWFINDER_VIEW);
    app.Advance(0.1);
    // Closing again during the fade must not queue the view a second time. The 0.1 s before it and
    // the 0.15 s after it make up the full fade.
    close();
    EXPECT_EQ(queued, 1);
    EXPECT_TRUE(app.View()->Visible());
    app.Advance(0.15);
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(app.View()->Visible());
    app.Advance(0.5);

    app.Snap(GoodSettings());
    EXPECT_TRUE(app.View()->Visible());
    // The block on repeated closing must be lifted for the next photo, or the view could not be
    // left any more.
    close();
    EXPECT_EQ(queued, 2);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PhotoViewClose,
                         ::testing::Values(CloseCase{"CloseButton", false}, CloseCase{"BackKey", true}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct LineCase {
    const char* name;
    LoadableSettings settings;
    const char* line;
};
class PhotoViewSettingsLine : public ::testing::TestWithParam<LineCase> {};
}  // namespace

TEST_P(PhotoViewSettingsLine, JoinsTheLabelsWithSixSpaces) {
    PhotoApp app;
    app.Snap(GetParam().settings);
    EXPECT_EQ(app.View()->Find<TextField>("photoMetaData_txt")->Text().toStdString(), GetParam().line);
}

// The shutter is given as the lower part of the fraction: 125 reads 1/125, while 2.5 is 1 / 2.5 =
// 0.4 s and is written in seconds. Focal fractions of 0 and 1 give 18mm and 55mm. Without a tripod
// the line ends after the ISO, with no spaces left over.
INSTANTIATE_TEST_SUITE_P(
    Photos, PhotoViewSettingsLine,
    ::testing::Values(LineCase{"TripodOn", ManualSettings(8, 125, 100, true), "35mm      f/8      1/125      ISO 100      +Tripod"},
                      LineCase{"TripodOff", ManualSettings(5.6, 4000, 3200, false, 1), "55mm      f/5.6      1/4000      ISO 3200"},
                      LineCase{"SlowSpeedInSeconds", ManualSettings(22, 2.5, 100, false, 0), "18mm      f/22      0.4''      ISO 100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoViewSettingsLineLanguage, ShownLineKeepsItsTripodLabelUntilTheNextPhoto) {
    PhotoApp app;
    app.Snap(ManualSettings(8, 125, 100, true));
    auto* line = app.View()->Find<TextField>("photoMetaData_txt");
    app.Root().strings->SetLanguage("de");
    // The words belong to the shown photo and keep their language, while the font already follows
    // the new one.
    EXPECT_TRUE(line->Text().endsWith("+Tripod"));
    EXPECT_EQ(line->DefaultTextFormat().font, Fonts::LOCALIZE);
    app.Close();
    app.Snap(ManualSettings(8, 125, 100, true));
    EXPECT_TRUE(line->Text().endsWith("      +Stativ"));
}

namespace {
struct ViewLayoutCase {
    const char* name;
    int width, height;
    // photoScale applies to a bitmap captured at this stage size. The divisor sets the height: the
    // photo's top lies its height / divisor above the middle of the stage. At 1.9 a photo 760 high
    // starts 400 above it, 20 more than if centred, and 1.75 lifts it further.
    double photoScale, divisor;
};
class PhotoViewLayout : public ::testing::TestWithParam<ViewLayoutCase> {};

// Compares every part with the photo's actual place and size, not with fixed numbers, so one set
// of rules serves all stage shapes. The caller states the scale it expects, which differs when the
// bitmap was captured on another stage.
void ExpectLaidOut(PhotoApp& app, double W, double H, double photoScale, double divisor) {
    const DisplayObject* photo = app.Photo();
    const double pw = photo->Width(), ph = photo->Height();
    EXPECT_DOUBLE_EQ(photo->ScaleX(), photoScale);
    EXPECT_DOUBLE_EQ(photo->ScaleY(), photoScale);
    EXPECT_EQ(photo->X(), Round::Nearest(W / 2 - pw / 2));
    EXPECT_EQ(photo->Y(), Round::Nearest(H / 2 - ph / divisor));
    const DisplayObject* frame = app.View()->Child("photoFrameShadow_mc");
    EXPECT_EQ(frame->X(), photo->X());
    EXPECT_EQ(frame->Y(), photo->Y());
    // The frame starts at the photo's corner and reaches past it on the right and below, where the
    // extra 10.9 and 15.6 per cent lie.
    EXPECT_NEAR(frame->Width(), Round::Nearest(pw * 1.109), 1e-9);
    EXPECT_NEAR(frame->Height(), Round::Nearest(ph * 1.156), 1e-9);
    // The print's art holds the photo exactly where the photo lies.
    EXPECT_NEAR(frame->ScaleX() * 1000, pw, 1);
    EXPECT_NEAR(frame->ScaleY() * 666.667, ph, 1);

    const QRectF close = app.app.StageRect("closeXBtn_mc");
    // The close button takes 6 per cent of the stage width and sits in the top right corner.
    EXPECT_NEAR(close.width(), 0.06 * W, 1e-9);
    EXPECT_NEAR(close.right(), W, 1e-9);
    EXPECT_EQ(close.top(), 0);

    const DisplayObject* viewfinder = app.app.Find("viewfinderComplete_mc");
    const DisplayObject* line = app.View()->Child("photoMetaData_mc");
    EXPECT_NEAR(line->ScaleX() * SnappedPhotoView::META_DATA_WIDTH, viewfinder->Width() / 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(line->ScaleY(), line->ScaleX());
    EXPECT_EQ(line->X(), viewfinder->X());
    // A gap of 4 per cent of the photo's height separates it from the settings line.
    EXPECT_DOUBLE_EQ(line->Y(), photo->Y() + ph * 1.04);

    const DisplayObject* back = app.BackToExamples();
    EXPECT_DOUBLE_EQ(back->X(), 0.999 * W);
    // The button hangs from its right edge and fills what is left beside the photo. With a stage
    // 1280 wide and the photo ending at 1000, it is 1280 - 1016 = 264 wide.
    EXPECT_NEAR(back->Width(), W - (photo->X() + pw) * 1.016, 1e-9);
    EXPECT_DOUBLE_EQ(back->ScaleY(), back->ScaleX());
}
}  // namespace

TEST_P(PhotoViewLayout, CentresThePhotoInItsFrameWithTheSettingsBelow) {
    const ViewLayoutCase& c = GetParam();
    // The stage has its size from the start, so photo and layout belong together and the plain
    // scales of the table hold.
    PhotoApp app({.width = c.width, .height = c.height});
    app.Snap(GoodSettings());
    ExpectLaidOut(app, c.width, c.height, c.photoScale, c.divisor);
}

// Stages of at least 1.6 to 1 count as wide, and 1600 by 1000 lies exactly on that limit. Narrower
// ones shrink the photo to 0.95 and raise it with the smaller divisor.
INSTANTIATE_TEST_SUITE_P(Shapes, PhotoViewLayout,
                         ::testing::Values(ViewLayoutCase{"ExactlySixteenTenths", 1600, 1000, 1, 1.9},
                                           ViewLayoutCase{"FullHd", 1920, 1080, 1, 1.9},
                                           ViewLayoutCase{"FourThirds", 1024, 768, 0.95, 1.75},
                                           ViewLayoutCase{"Portrait", 768, 1024, 0.95, 1.75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoViewLayoutResize, FollowsTheStageWhileShown) {
    PhotoApp app({.width = 1920, .height = 1080});
    app.Snap(GoodSettings());
    app.app.H().Resize(1280, 1024);
    // The photo of the larger stage would not fit: it shows as large as one taken now.
    const Viewfinder* vf = app.app.Find<LumavoView>("lumavo_mc")->GetViewfinder();
    // The expected width is that of a photo captured now, cut to whole pixels and then scaled by
    // 0.95.
    EXPECT_NEAR(app.Photo()->Width(), 0.95 * std::trunc(vf->Window()->Width() * vf->ScaleX()), 1e-9);
    // The photo's own scale is passed in because its bitmap is still the larger one from before
    // the resize, so the scale is no longer 0.95.
    ExpectLaidOut(app, 1280, 1024, app.Photo()->ScaleX(), 1.75);
}

namespace {
// A stage before and after, with the moment of the change. The moment decides whether the resize
// meets the panel in its pause, in its slide or open.
struct ResizeCase {
    const char* name;
    int width, height, newWidth, newHeight;
    double resizeAt;  // seconds after the photo shows
    bool opensItself;  // the opening slide had not started: it runs to the new height
};
class PhotoViewResize : public ::testing::TestWithParam<ResizeCase> {};
}  // namespace

// After a resize the photo view looks as if the photo had been taken on the new stage: the
// photo, its frame, the settings line, the back-to-examples button, the open height of the
// panel and the face are where a photo shown at that size puts them.
TEST_P(PhotoViewResize, LaysOutAsAPhotoTakenOnTheNewStage) {
    const ResizeCase& c = GetParam();
    // The reference: the same photo taken directly on the new stage and left to settle for a
    // second.
    PhotoApp fresh({.width = c.newWidth, .height = c.newHeight});
    fresh.Snap(LongCritiqueSettings(), 8.8);
    fresh.Advance(1);
    const int openY = fresh.Feedback()->FeedbackY();

    PhotoApp app({.width = c.width, .height = c.height});
    app.Root().SetPhotoWasExamplePhoto(true);
    app.Snap(LongCritiqueSettings(), 8.8);
    app.Advance(c.resizeAt);
    app.app.H().Resize(c.newWidth, c.newHeight);

    EXPECT_EQ(app.Feedback()->FeedbackY(), openY);
    EXPECT_EQ(app.View()->FeedbackMaximizedY(), openY);
    // Within a pixel and a half: a photo's width and height are cut to whole pixels each on its
    // own, and the places taken from them are rounded again.
    for (const char* name : {"snappedPhotoContainer_mc", "photoFrameShadow_mc", "photoMetaData_mc", "backToExamples_mc"}) {
        const QRectF shown = app.app.StageRect(name), expected = fresh.app.StageRect(name);
        EXPECT_NEAR(shown.left(), expected.left(), 1.5) << name;
        EXPECT_NEAR(shown.top(), expected.top(), 1.5) << name;
        EXPECT_NEAR(shown.width(), expected.width(), 1.5) << name;
        EXPECT_NEAR(shown.height(), expected.height(), 1.5) << name;
    }
    // The same limit as for a fresh photo: 1920 by 1080 is wide because 1.6 × 1080 = 1728, and
    // 1280 by 1024 is not because 1.6 × 1024 = 1638.4.
    const bool wide = c.newWidth >= 1.6 * c.newHeight;
    ExpectLaidOut(app, c.newWidth, c.newHeight, app.Photo()->ScaleX(), wide ? 1.9 : 1.75);
    // Once the opening slide has begun, a resize ends it: the panel lies at the bottom, counts as
    // open and its tab listens. Two presses are then needed, one to close and, after 0.4 s, one to
    // open to the new height.
    if (!c.opensItself) {
        EXPECT_DOUBLE_EQ(app.Panel()->Y(), c.newHeight);
        EXPECT_DOUBLE_EQ(app.Button()->Y(), app.Feedback()->MinButtonY());
        EXPECT_TRUE(app.Feedback()->FeedbackOpen());
        EXPECT_TRUE(app.Feedback()->ButtonListens());
        app.PressButton();
        app.Advance(0.4);
        app.PressButton();
    }
    // Long enough for the slowest case: after a resize at 0.1 s the pause, the slide and the pop
    // of the face, done by 0.96 s, are all still to come.
    app.Advance(1);
    ExpectOpen(app);
    EXPECT_EQ(app.Panel()->Y(), openY);
    ExpectFaceBesideThePhoto(app);
    EXPECT_NEAR(app.Faces()->ScaleX() * FACE_ART, fresh.Faces()->ScaleX() * FACE_ART, 1.5);
}

// At 1.5 s both slide and face have finished. 0.1 s falls in the pause, 0.5 s in the slide from
// 0.3 to 0.7, and 0.8 s in the pop from 0.66 to 0.96.
INSTANTIATE_TEST_SUITE_P(
    Stages, PhotoViewResize,
    ::testing::Values(ResizeCase{"TallerWhileOpen", 1280, 800, 1280, 1024, 1.5, false},
                      ResizeCase{"WideToFourThirdsWhileOpen", 1920, 1080, 1024, 768, 1.5, false},
                      ResizeCase{"FourThirdsToWide", 1024, 768, 1920, 1080, 1.5, false},
                      ResizeCase{"TurnedToPortrait", 1280, 800, 800, 1280, 1.5, false},
                      ResizeCase{"PortraitToLandscape", 768, 1024, 1024, 768, 1.5, false},
                      ResizeCase{"ShortStage", 1280, 800, 1280, 480, 1.5, false},
                      ResizeCase{"BeforeTheOpeningSlide", 1280, 800, 1280, 1024, 0.1, true},
                      ResizeCase{"DuringTheOpeningSlide", 1280, 800, 1280, 1024, 0.5, false},
                      ResizeCase{"DuringTheFacePop", 1280, 800, 1280, 1024, 0.8, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// The parameter is the language code, which also serves as the name of the test.
class PhotoViewLabels : public ::testing::TestWithParam<const char*> {};

// The box of a field in the coordinates of its parent.
QRectF InParent(const TextField& field) { return field.Matrix().mapRect(field.ContentBounds()); }

// The text needs its own size plus a gutter on both sides; a smaller field would cut off its edge.
void ExpectUnclipped(const TextField& field) {
    EXPECT_GE(field.FieldWidth(), field.TextWidth() + 2 * TextField::GUTTER) << field.Text().toStdString();
    EXPECT_GE(field.FieldHeight(), field.TextHeight() + 2 * TextField::GUTTER) << field.Text().toStdString();
}

// Both rectangles must be in the same coordinates. A failure prints all four corners, which shows
// the side where a translation runs over.
void ExpectInside(const QRectF& box, const QRectF& frame, const char* what) {
    EXPECT_TRUE(frame.contains(box)) << what << ": (" << box.left() << ", " << box.top() << ") to (" << box.right()
                                     << ", " << box.bottom() << ") leaves (" << frame.left() << ", " << frame.top()
                                     << ") to (" << frame.right() << ", " << frame.bottom() << ")";
}
}  // namespace

TEST_P(PhotoViewLabels, StayInsideTheirFramesWithAMargin) {
    PhotoApp app({.language = GetParam()});
    // Without the preset flag the back-to-examples button would not be offered.
    app.Root().SetPhotoWasExamplePhoto(true);
    // The longest settings line there is: every part at its widest, and the tripod.
    app.Snap(ManualSettings(22, 4000, 6400, true, 1));
    app.Advance(1);
    const double M = SnappedPhotoView::LABEL_MARGIN;

    // Below the arrow's disc, (-110, -50) with radius 36, and inside the tab.
    const auto* back = app.View()->Find<TextField>("backToExamples_txt");
    // Taken from the drawing itself, so the limits follow when the tab's art is changed.
    const QRectF tab = Art::ElementBounds("photo", "backToExamplesButton");
    ExpectUnclipped(*back);
    // The upper limit is the lower edge of the disc, -50 + 36 = -14; the other three sides keep
    // the margin to the tab.
    ExpectInside(InParent(*back), QRectF(QPointF(tab.left() + M, -50 + 36), QPointF(tab.right() - M, tab.bottom() - M)),
                 "back to the examples");

    // Inside its box, and on the stage under the print.
    const auto* line = app.View()->Find<TextField>("photoMetaData_txt");
    ExpectUnclipped(*line);
    // The left limit is the field's own x, so what is really tested is the right side, with its
    // margin, and the height.
    ExpectInside(InParent(*line),
                 QRectF(line->X(), 0, SnappedPhotoView::META_DATA_WIDTH - M, SnappedPhotoView::META_DATA_HEIGHT),
                 "settings line");
    const QRectF print = app.app.StageRect("photoFrameShadow_mc");
    const QRectF photo = app.app.StageRect("snappedPhotoContainer_mc");
    // The same line once more in stage coordinates: between the sides of the print, under the
    // photo and above the bottom edge. A line that fits its box could still leave the stage
    // through its scale.
    ExpectInside(app.app.StageRect("photoMetaData_txt"),
                 QRectF(QPointF(print.left(), photo.bottom()), QPointF(print.right(), app.StageHeight())),
                 "settings line on the stage");
}

// A new language belongs in this list, since only the longest words of each translation show
// whether the labels still fit.
INSTANTIATE_TEST_SUITE_P(Languages, PhotoViewLabels,
                         ::testing::Values("da", "de", "en", "es", "fr", "id", "it", "pl", "pt", "ro", "sv", "ru", "uk", "ko"),
                         [](const auto& info) { return std::string(info.param); });
