#include "app/Headless.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "photo/PhotoApp.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
double Luma(QRgb p) { return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p); }

double MeanLuma(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += Luma(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

// How much detail a region holds: the mean step in brightness from one pixel to the next.
double Detail(const QImage& image, QRectF share) {
    const QRect r(int(share.x() * image.width()), int(share.y() * image.height()), int(share.width() * image.width()),
                  int(share.height() * image.height()));
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x < r.right(); ++x) sum += std::abs(Luma(image.pixel(x + 1, y)) - Luma(image.pixel(x, y)));
    return sum / (r.width() * r.height());
}

const QRectF SKY_AND_TREES(0, 0, 1, 0.25);
const QRectF GIRL(0.42, 0.3, 0.16, 0.5);
const QRectF FENCE(0, 0.32, 1, 0.12);

// `darker` thirds of a stop less light than full sun, to keep a long exposure from washing out.
LoadableSettings Manual(double aperture, double shutter, int darker = 0, bool tripod = true) {
    return LoadableSettings(1 - darker / 39.0, 0.5, 0.5, CameraSettings::MANUAL, aperture, shutter, 100, tripod);
}
}  // namespace

TEST(WholePhoto, PressExposeRenderShowAndDeleteOnTheWayBack) {
    PhotoApp app;
    CameraSettings& settings = *app.Root().cameraSettings;
    settings.Load(LoadableSettings(1, 0.5, 1, CameraSettings::MANUAL, 22, 50, 100, false));
    std::vector<QString> announced;
    for (const auto& type : {LVEvent::PROCESS_APERTURE, LVEvent::PROCESS_SHUTTER_SPEED})
        app.Processor().AddEventListener(type, &announced, [&announced](Event& e) { announced.push_back(e.Type()); });

    ASSERT_TRUE(app.PressShutter());
    app.H().Advance(0.1 + PhotoProcessor::MIN_EXPOSURE_TIME);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(app.Processor().FinalPhoto(), nullptr);
    app.H().Advance(PhotoProcessor::WAIT_TIME);
    EXPECT_EQ(announced, (std::vector<QString>{LVEvent::PROCESS_APERTURE.Text(), LVEvent::PROCESS_SHUTTER_SPEED.Text()}));
    EXPECT_EQ(app.views, (std::vector<QString>{LumavoState::SHUTTER_CURTAIN_VIEW, LumavoState::PHOTO_VIEW}));
    EXPECT_DOUBLE_EQ(*settings.cameraShake, 55 / 50.0 * 0.8);
    EXPECT_DOUBLE_EQ(*settings.subjectBlur, 0);

    // The photo is exactly the viewfinder window, and the container holds the two flattenings.
    const QRectF window = app.Find("gestureButton_mc")->GetBounds(&app.H().GetStage());
    const BitmapData* final = app.Processor().FinalPhoto();
    ASSERT_NE(final, nullptr);
    EXPECT_EQ(final->Width(), int(window.width()));
    EXPECT_EQ(final->Height(), int(window.height()));
    DisplayObject& container = *app.Root().photo;
    ASSERT_EQ(container.NumChildren(), 2);
    auto* flattening = dynamic_cast<Bitmap*>(container.GetChildAt(0));
    auto* shown = dynamic_cast<Bitmap*>(container.GetChildAt(1));
    ASSERT_TRUE(flattening && shown);
    EXPECT_EQ(shown->GetBitmapData().get(), final);
    EXPECT_EQ(flattening->GetBounds(&container), QRectF(0, 0, final->Width(), final->Height()));
    // Drawn while the camera screen was hidden, the scene is in it all the same.
    EXPECT_GT(MeanLuma(final->Image()), 60);

    const std::vector<std::shared_ptr<BitmapData>> buffers{flattening->GetBitmapData(), shown->GetBitmapData()};
    app.Root().SetQueuedView(LumavoState::VIEWFINDER_VIEW);
    app.H().Advance(0.5);
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(app.Processor().FinalPhoto(), nullptr);
    EXPECT_EQ(container.NumChildren(), 0);
    for (const auto& buffer : buffers) EXPECT_TRUE(buffer->Image().isNull());
}

TEST(WholePhoto, SettingsShowOnTheRenderedPixels) {
    PhotoApp app;
    const double f22 = Detail(TakePhoto(app.H(), Manual(22, 50)), SKY_AND_TREES);
    const double f28 = Detail(TakePhoto(app.H(), Manual(2.8, 4000)), SKY_AND_TREES);
    EXPECT_GT(f22, 1.3 * f28) << "background at f/22 against f/2.8";

    const double fast = Detail(TakePhoto(app.H(), Manual(5, 1000)), GIRL);
    const double slow = Detail(TakePhoto(app.H(), Manual(8, 15, 14)), GIRL);
    EXPECT_GT(fast, 1.3 * slow) << "subject at 1/1000 s against 1/15 s";

    const double correct = MeanLuma(TakePhoto(app.H(), Manual(8, 400)));
    const double over = MeanLuma(TakePhoto(app.H(), Manual(8, 100)));
    EXPECT_GT(over, correct + 60) << "two stops over";

    const double steady = Detail(TakePhoto(app.H(), Manual(22, 4, 11, true)), FENCE);
    const double shaken = Detail(TakePhoto(app.H(), Manual(22, 4, 11, false)), FENCE);
    EXPECT_GT(steady, 1.3 * shaken) << "hand-held at 1/4 s against a tripod";
}

TEST(WholePhoto, APhotoOnThePixelsOfTheOneBeforeIsTheSameAsOnFreshOnes) {
    // Hand-held at 1/8 s and ISO 3200: shake, subject blur, grain and the ISO look all at work.
    const LoadableSettings heavy(0.5, 0.5, 1, CameraSettings::MANUAL, 2.8, 8, 3200, false);
    PhotoApp fresh;
    const QImage first = TakePhoto(fresh.H(), heavy);
    PhotoApp reused;
    TakePhoto(reused.H(), LoadableSettings(1, 0.2, 0, CameraSettings::MANUAL, 16, 125, 100, true));
    const QImage second = TakePhoto(reused.H(), heavy);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, second);
}

// The warm-up makes the photo view's art as the view lays itself out around a photo, so that
// the view's first frame with a photo finds it made; the view is left laid out as it was.
TEST(WholePhoto, TheWarmUpMakesThePhotoViewsArtAroundAPhotoAndLeavesTheViewAsItWas) {
    LumavoApp app;
    const DisplayObject& shadow = *app.Find("photoFrameShadow_mc");
    const DisplayObject& container = *app.Find("snappedPhotoContainer_mc");
    ASSERT_LT(app.H().GetClock().Now(), PhotoProcessor::WARM_UP_SECONDS);
    const QRectF before = shadow.GetBounds();
    GoToViewfinder(app.H());
    app.H().Advance(PhotoProcessor::WARM_UP_SECONDS);
    EXPECT_EQ(container.NumChildren(), 0);
    EXPECT_EQ(shadow.GetBounds(), before);

    ASSERT_FALSE(TakePhoto(app.H(), LoadableSettings()).isNull());
    ASSERT_EQ(app.Root().CurrentView(), LumavoState::PHOTO_VIEW);
    const QRect stage(0, 0, app.H().GetStage().StageWidth(), app.H().GetStage().StageHeight());
    EXPECT_FALSE(shadow.PreparePixels(shadow.ConcatenatedMatrix(), stage)) << "its frame is still to be made";
}
