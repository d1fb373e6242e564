#include "controllers/ExposureCalculator.h"
#include "controllers/Round.h"
#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "harness/Render.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "models/LumavoState.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/camera/LumavoView.h"
#include "views/camera/Viewfinder.h"
#include "views/photo/PhotoFeedback.h"
#include "views/photo/SnappedPhotoView.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
constexpr double FACE_ART = 200;  // the faces are drawn 200 units across

// Settings whose exposure is right (the camera picks 1/400 s at f/8 in full light) and that
// differ only where a case needs it.
LoadableSettings GoodSettings(double distance = 0.5, double focal = 0.5) {
    return LoadableSettings(1, distance, focal, CameraSettings::APERTURE_PRIORITY, 8, 400, 100);
}
LoadableSettings ManualSettings(double aperture, double shutter, int iso = 100, bool tripod = false,
                                double focal = 17.0 / 37) {
    return LoadableSettings(1, 0.5, focal, CameraSettings::MANUAL, aperture, shutter, iso, tripod);
}

// Half light, f/8 and 1/5 s at 55 mm by hand: right exposure, strong camera shake (8.8), the
// longest critique there is.
LoadableSettings LongCritiqueSettings() {
    return LoadableSettings(0.5, 0.5, 1, CameraSettings::MANUAL, 8, 5, 100, false);
}

// The whole application with a stand-in photo in the photo container: a flat bitmap of the size
// the camera's capture rectangle has.
struct PhotoApp {
    explicit PhotoApp(LumavoApp::Options options = {}) : app(options) { app.H().Advance(1); }

    LumavoState& Root() { return app.Root(); }
    SnappedPhotoView* View() { return app.Find<SnappedPhotoView>("snappedPhotoView_mc"); }
    PhotoFeedback* Feedback() { return View()->Feedback(); }
    DisplayObject* Panel() { return Feedback()->Child("wrapper"); }
    Clip* Button() { return Feedback()->Child<Clip>("openCloseButton_mc"); }
    Clip* ButtonBg() { return Button()->Child<Clip>("bg_mc"); }
    Clip* Faces() { return View()->Child<Clip>("faces_mc"); }
    DisplayObject* Photo() { return View()->Container(); }
    Clip* BackToExamples() { return View()->Child<Clip>("backToExamples_mc"); }
    void Advance(double seconds) { app.H().Advance(seconds); }

    void PutPhoto() {
        if (Photo()->NumChildren() > 0) return;
        const Viewfinder* vf = app.Find<LumavoView>("lumavo_mc")->GetViewfinder();
        const int w = int(vf->Window()->Width() * vf->ScaleX());
        const int h = int(vf->Window()->Height() * vf->ScaleY());
        auto data = std::make_shared<BitmapData>(w, h, false, 0xFF6FA86A);
        Photo()->AddChild(std::make_unique<Bitmap>(data));
    }

    // Takes a "photo" with the given settings and results and shows it, as the camera does.
    void Snap(const LoadableSettings& settings, double cameraShake = 0, double subjectBlur = 0) {
        Root().cameraSettings->Load(settings);
        Root().cameraSettings->cameraShake = cameraShake;
        Root().cameraSettings->subjectBlur = subjectBlur;
        PutPhoto();
        Root().SetCurrentView(LumavoState::PHOTO_VIEW);
    }

    // Back to the viewfinder through the close button and the fade.
    void Close() {
        ASSERT_TRUE(app.H().TapNamed("closeX_btn"));
        Advance(0.25);
        ASSERT_EQ(Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
        Advance(0.5);
    }

    void PressButton() { app.H().Tap(app.H().CenterOf("openCloseButton_mc")); }
    double StageHeight() { return app.H().GetStage().StageHeight(); }
    double ArrowTurn() {
        const auto* arrow = ButtonBg()->Child<Clip>("arrowAnimated_mc");
        return std::fmod(arrow->GetChildAt(0)->Rotation() + 360, 360);
    }

    LumavoApp app;
};

void ExpectClosed(PhotoApp& app) {
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), app.StageHeight());
    EXPECT_DOUBLE_EQ(app.Button()->Y(), app.Feedback()->MinButtonY());
    EXPECT_FALSE(app.Feedback()->FeedbackOpen());
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimized");
}

void ExpectOpen(PhotoApp& app) {
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), app.Feedback()->FeedbackY());
    EXPECT_DOUBLE_EQ(app.Button()->Y(), app.Feedback()->FeedbackY());
    EXPECT_TRUE(app.Feedback()->FeedbackOpen());
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "maximized");
}
}  // namespace

TEST(PhotoFeedbackSlides, OpensAfterAPauseClosesOnPressAndIgnoresPressesWhileSliding) {
    PhotoApp app;
    app.Snap(ManualSettings(8, 200));  // one stop over: not a one-liner
    const double H = app.StageHeight();
    EXPECT_TRUE(app.Feedback()->Visible());
    ExpectClosed(app);
    EXPECT_FALSE(app.Feedback()->ButtonListens());
    app.Advance(0.29);
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), H);

    app.Advance(0.01);
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "maximizing");
    app.Advance(0.2);
    EXPECT_GT(app.Panel()->Y(), app.Feedback()->FeedbackY());
    EXPECT_LT(app.Panel()->Y(), H);
    app.PressButton();
    app.Advance(0.2);
    ExpectOpen(app);
    EXPECT_TRUE(app.Feedback()->ButtonListens());
    EXPECT_DOUBLE_EQ(app.ArrowTurn(), 180);
    // The whole critique is on the screen, inside the panel.
    const QRectF text = app.app.StageRect("feedback_txt");
    EXPECT_GE(text.top(), app.Feedback()->FeedbackY());
    EXPECT_LE(text.bottom(), H);

    app.PressButton();
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimizing");
    app.Advance(0.2);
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
    app.PressButton();
    app.Advance(0.5);
    ExpectClosed(app);
    app.PressButton();
    app.Advance(0.4);
    app.Advance(2);
    ExpectOpen(app);
}

TEST(PhotoFeedbackResize, PutsPanelAndButtonInTheirClosedPlacesAndKeepsTheState) {
    PhotoApp app;
    app.Snap(ManualSettings(8, 200));
    app.Advance(0.7);
    app.app.H().Resize(1024, 768);
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), 768);
    EXPECT_DOUBLE_EQ(app.Button()->Y(), app.Feedback()->MinButtonY());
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
    app.Advance(0.25);
    EXPECT_FALSE(app.Feedback()->Visible());
    EXPECT_FALSE(app.Feedback()->FeedbackOpen());
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimized");
    EXPECT_DOUBLE_EQ(app.Panel()->Y(), app.StageHeight());
    app.Advance(3);
    EXPECT_EQ(app.ButtonBg()->CurrentLabel(), "minimized");
}

TEST(PhotoFeedbackLanguage, NewFontForTheNextTextWithoutComposingAgain) {
    PhotoApp app;
    app.Snap(ManualSettings(8, 200));
    auto* text = app.Feedback()->Find<TextField>("feedback_txt");
    const QString english = text->Text();
    EXPECT_TRUE(english.startsWith("This photo is slightly over-exposed.")) << english.toStdString();
    app.Root().strings->SetLanguage("de");
    EXPECT_EQ(text->Text(), english);
    EXPECT_EQ(text->DefaultTextFormat().font, Fonts::LOCALIZE);
    app.Close();
    app.Snap(ManualSettings(8, 200));
    EXPECT_EQ(text->Text(), app.Root().strings->currentLanguage()->OVER_EXPOSURE_3 +
                                app.Root().strings->currentLanguage()->OVER_EXPOSURE_MANUAL_1);
}

// The photo view places its back-to-examples button from the open height of the photo being
// shown, so the panel must have computed it first.
TEST(PhotoViewOrder, FeedbackComputesTheOpenHeightBeforeTheViewLaysItselfOut) {
    PhotoApp app;
    app.Snap(GoodSettings());
    const int shortTextY = app.Feedback()->FeedbackY();
    app.Close();
    app.Root().SetPhotoWasExamplePhoto(true);
    app.Snap(LongCritiqueSettings(), 8.8, 9);
    const int longTextY = app.Feedback()->FeedbackY();
    ASSERT_LT(longTextY, shortTextY);
    EXPECT_EQ(app.View()->FeedbackMaximizedY(), longTextY);
    const double closeHeight = app.View()->Child("closeXBtn_mc")->Height();
    EXPECT_DOUBLE_EQ(app.BackToExamples()->Y(), (longTextY - closeHeight) / 2 + closeHeight);
}

namespace {
struct FaceCase {
    const char* name;
    LoadableSettings settings;
    const char* face;
};
class PhotoViewFace : public ::testing::TestWithParam<FaceCase> {};
}  // namespace

TEST_P(PhotoViewFace, PopsUpTiltedBesideThePhotoAfterTheDelay) {
    PhotoApp app;
    app.Snap(GetParam().settings);
    Clip* faces = app.Faces();
    app.Advance(0.65);
    EXPECT_FALSE(faces->Visible());
    app.Advance(0.01);
    ASSERT_TRUE(faces->Visible());
    EXPECT_EQ(faces->CurrentLabel(), GetParam().face);
    const double photoX = app.Photo()->X();
    const double fullScale = photoX * 1.1 / FACE_ART;
    EXPECT_NEAR(faces->ScaleX(), 0.7 * fullScale, 1e-9);
    EXPECT_GE(faces->Rotation(), -20);
    EXPECT_LT(faces->Rotation(), 20);
    EXPECT_LE(std::abs(faces->X() - photoX / 2), 0.07 * fullScale * FACE_ART + 1e-9);
    EXPECT_NEAR(faces->Y(), app.View()->FeedbackMaximizedY() - fullScale * FACE_ART / 1.5, 1e-9);
    app.Advance(0.15);
    EXPECT_GT(faces->ScaleX(), fullScale);  // the overshoot of the pop
    app.Advance(0.15);
    EXPECT_NEAR(faces->ScaleX(), fullScale, 1e-9);
    EXPECT_NEAR(faces->ScaleY(), fullScale, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Photos, PhotoViewFace,
                         ::testing::Values(FaceCase{"GoodPhotoIsHappy", GoodSettings(), "happy"},
                                           FaceCase{"OneStopOverIsMeh", ManualSettings(8, 200), "meh"},
                                           FaceCase{"TwoStopsOverIsSad", ManualSettings(8, 100), "sad"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoViewBackToExamples, OfferedOnlyAfterAPresetAndQueuesTheExamples) {
    PhotoApp app;
    app.Root().SetPhotoWasExamplePhoto(true);
    app.Snap(GoodSettings());
    EXPECT_FALSE(app.Root().PhotoWasExamplePhoto());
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
    EXPECT_NEAR(button.right(), 0.999 * 1280, 1e-6);

    ASSERT_TRUE(app.app.H().TapNamed("backToExamples_mc"));
    EXPECT_EQ(app.Root().QueuedView(), LumavoState::EXAMPLES_VIEW);
    app.Advance(0.25);
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::EXAMPLES_VIEW);
    EXPECT_FALSE(app.View()->Visible());

    app.Root().SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    app.Snap(GoodSettings());
    app.Advance(1);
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
    close();
    EXPECT_EQ(queued, 1);
    EXPECT_TRUE(app.View()->Visible());
    app.Advance(0.15);
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(app.View()->Visible());
    app.Advance(0.5);

    app.Snap(GoodSettings());
    EXPECT_TRUE(app.View()->Visible());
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
    double photoScale, divisor;
};
class PhotoViewLayout : public ::testing::TestWithParam<ViewLayoutCase> {};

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
    EXPECT_NEAR(frame->Width(), Round::Nearest(pw * 1.109), 1e-9);
    EXPECT_NEAR(frame->Height(), Round::Nearest(ph * 1.156), 1e-9);
    // The print's art holds the photo exactly where the photo lies.
    EXPECT_NEAR(frame->ScaleX() * 1000, pw, 1);
    EXPECT_NEAR(frame->ScaleY() * 666.667, ph, 1);

    const QRectF close = app.app.StageRect("closeXBtn_mc");
    EXPECT_NEAR(close.width(), 0.06 * W, 1e-9);
    EXPECT_NEAR(close.right(), W, 1e-9);
    EXPECT_EQ(close.top(), 0);

    const DisplayObject* viewfinder = app.app.Find("viewfinderComplete_mc");
    const DisplayObject* line = app.View()->Child("photoMetaData_mc");
    EXPECT_NEAR(line->Width(), viewfinder->Width() / 1.5, 1e-9);
    EXPECT_EQ(line->X(), viewfinder->X());
    EXPECT_DOUBLE_EQ(line->Y(), photo->Y() + ph * 1.04);

    const DisplayObject* back = app.BackToExamples();
    EXPECT_DOUBLE_EQ(back->X(), 0.999 * W);
    EXPECT_NEAR(back->Width(), W - (photo->X() + pw) * 1.016, 1e-9);
    EXPECT_DOUBLE_EQ(back->ScaleY(), back->ScaleX());
}
}  // namespace

TEST_P(PhotoViewLayout, CentresThePhotoInItsFrameWithTheSettingsBelow) {
    const ViewLayoutCase& c = GetParam();
    PhotoApp app({.width = c.width, .height = c.height});
    app.Snap(GoodSettings());
    ExpectLaidOut(app, c.width, c.height, c.photoScale, c.divisor);
}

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
    ExpectLaidOut(app, 1280, 1024, 0.95, 1.75);
}

// Writes the photo view with its critique open, and then closed, into $LUMAVO_SCREENSHOTS:
// English and German, on a wide and on a 4:3 stage, for a photo taken with the real shutter.
TEST(PhotoViewScreenshots, CritiqueOpenInTwoLanguagesAndTwoShapes) {
    const QString directory = qEnvironmentVariable("LUMAVO_SCREENSHOTS");
    if (directory.isEmpty()) GTEST_SKIP() << "set LUMAVO_SCREENSHOTS to a directory to write them";
    for (const char* language : {"en", "de"}) {
        for (auto [w, h] : {std::pair{1920, 1080}, {1024, 768}}) {
            PhotoApp app({.width = w, .height = h, .language = language});
            GoToViewfinder(app.app.H());
            app.Root().cameraSettings->Load(LongCritiqueSettings());
            app.Advance(1);
            app.Root().SetPhotoWasExamplePhoto(true);
            app.Root().SetCurrentView(LumavoState::SHUTTER_CURTAIN_VIEW);
            for (int i = 0; i < 300 && app.Root().CurrentView() != LumavoState::PHOTO_VIEW; ++i) app.Advance(0.01);
            ASSERT_EQ(app.Root().CurrentView(), LumavoState::PHOTO_VIEW);
            app.Advance(1.5);
            const QString file = QString("%1/review-%2-%3x%4.png").arg(directory, language).arg(w).arg(h);
            EXPECT_TRUE(app.app.H().SavePng(file)) << file.toStdString();
            app.PressButton();
            app.Advance(0.5);
            const QString closed = QString("%1/review-%2-%3x%4-closed.png").arg(directory, language).arg(w).arg(h);
            EXPECT_TRUE(app.app.H().SavePng(closed)) << closed.toStdString();
        }
    }
}
