#include "app/HeadlessStage.h"
#include "controllers/PhotoProcessor.h"
#include "controllers/PhotoScreens.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "models/LoadableSettings.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BlurFilter.h"
#include "platform/ChannelCurveFilter.h"
#include "platform/Clip.h"
#include "platform/Swatch.h"
#include "support/PixelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A camera screen of flat swatches that is not the app's: a viewfinder window at (50, 30), 40 by
// 30, over a blue background with a red subject at (60, 40), and a record of what the pipeline
// asks the screens to show.
class SwatchScreens : public PhotoScreens {
public:
    SwatchScreens() {
        viewfinder = screen.AddChild(std::make_unique<Clip>());
        viewfinder->SetPosition(50, 30);
        // Only its place and size count; the app's window is a hole in the viewfinder too.
        window = viewfinder->AddChild(std::make_unique<Swatch>(0x808080, QRectF(0, 0, 40, 30)));
        window->SetVisible(false);
        DisplayObject* content = screen.AddChild(std::make_unique<Clip>());
        background = content->AddChild(std::make_unique<Swatch>(0x0000FF, QRectF(0, 0, 200, 200)));
        subject = content->AddChild(std::make_unique<Swatch>(0xFF0000, QRectF(60, 40, 20, 20)));
        darkness = content->AddChild(std::make_unique<Clip>());
    }

    CameraLayers Camera() const override {
        return {&screen, viewfinder, window, subject, background, withDarkness ? darkness : nullptr};
    }
    DisplayObject* PhotoContainer() const override { return &container; }
    void ShowCurtain() override { calls.push_back("curtain"); }
    void HideCurtain() override { calls.push_back("no curtain"); }
    void ShowDeveloping() override { calls.push_back("developing"); }
    void HideDeveloping() override { calls.push_back("not developing"); }
    std::unique_ptr<DisplayObject> NewGrain() const override {
        auto grain = std::make_unique<DisplayObject>();
        if (grainTexture) grain->AddChild(std::make_unique<Bitmap>(grainTexture))->SetSmoothing(true);
        return grain;
    }
    void Prepare(QSize) override { calls.push_back("prepared"); }
    void PhotoReady() override { calls.push_back("ready"); }

    mutable Clip screen;
    mutable Clip container;
    DisplayObject* viewfinder = nullptr;
    DisplayObject* window = nullptr;
    DisplayObject* subject = nullptr;
    DisplayObject* background = nullptr;
    DisplayObject* darkness = nullptr;
    bool withDarkness = true;
    std::shared_ptr<BitmapData> grainTexture;
    std::vector<std::string> calls;
};

struct Pipeline {
    Pipeline() { settings.Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 8, 400, 100, true)); }
    HeadlessStage run{{}, {}};
    CameraSettings settings;
    SwatchScreens screens;
    PhotoProcessor processor{settings, screens};
};
}  // namespace

// The pipeline works from whatever the view side hands it: it shows the curtain for the
// exposure time, then the hourglass, and draws the window's part of the screen into the photo.
TEST(PhotoPipeline, DrawsTheWindowOfTheScreensItIsHandedAndAsksThemToShowTheSteps) {
    Pipeline p;
    p.processor.Expose();
    EXPECT_EQ(p.screens.calls, (std::vector<std::string>{"not developing", "curtain"}));
    p.run.Advance(PhotoProcessor::MIN_EXPOSURE_TIME);
    EXPECT_EQ(p.screens.calls, (std::vector<std::string>{"not developing", "curtain", "no curtain", "developing"}));
    EXPECT_EQ(p.processor.FinalPhoto(), nullptr);
    p.run.Advance(PhotoProcessor::WAIT_TIME);
    EXPECT_EQ(p.screens.calls, (std::vector<std::string>{"not developing", "curtain", "no curtain", "developing",
                                                         "not developing", "ready"}));
    const BitmapData* photo = p.processor.FinalPhoto();
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(photo->Image().size(), QSize(40, 30));
    // The subject at (60, 40) on the screen lies at (10, 10) in the window at (50, 30).
    const QRgb onSubject = photo->Image().pixel(20, 20);
    const QRgb onBackground = photo->Image().pixel(35, 5);
    EXPECT_GT(qRed(onSubject), qBlue(onSubject));
    EXPECT_GT(qBlue(onBackground), qRed(onBackground));
    p.processor.Discard();
    EXPECT_EQ(p.processor.FinalPhoto(), nullptr);
    EXPECT_EQ(p.screens.container.NumChildren(), 0);
}

// A camera screen missing one of its layers makes no photo, and the screens still move on.
TEST(PhotoPipeline, AScreenMissingALayerMakesNoPhotoButStillShowsTheResult) {
    Pipeline p;
    p.screens.withDarkness = false;
    p.processor.Expose();
    p.run.Advance(PhotoProcessor::MIN_EXPOSURE_TIME + PhotoProcessor::WAIT_TIME);
    EXPECT_EQ(p.processor.FinalPhoto(), nullptr);
    EXPECT_EQ(p.screens.calls.back(), "ready");
    EXPECT_EQ(p.screens.container.NumChildren(), 0);
}

// The warm-up after start-up comes only to an idle pipeline: not over a photo still shown nor
// one under way. A photo made on the warmed-up pixels is the photo made without them.
TEST(PhotoPipeline, WarmsUpOnlyWhenIdleAndLeavesThePhotoAsItIs) {
    struct Case {
        const char* name;
        double pressAt;
        bool warmed;
    };
    const double exposure = PhotoProcessor::MIN_EXPOSURE_TIME + PhotoProcessor::WAIT_TIME;
    const Case cases[] = {
        {"photo shown", 0, false},
        {"shutter open", PhotoProcessor::WARM_UP_SECONDS - exposure / 2, false},
        {"idle", PhotoProcessor::WARM_UP_SECONDS + 0.5, true},
    };
    QImage unwarmed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pipeline p;
        p.run.Advance(c.pressAt);
        p.processor.Expose();
        p.run.Advance(exposure);
        p.run.Advance(std::max(0.0, PhotoProcessor::WARM_UP_SECONDS + 0.1 - p.run.GetClock().Now()));
        const bool warmed = std::count(p.screens.calls.begin(), p.screens.calls.end(), "prepared") == 1;
        EXPECT_EQ(warmed, c.warmed);
        ASSERT_NE(p.processor.FinalPhoto(), nullptr);
        const QImage photo = p.processor.FinalPhoto()->Image();
        if (unwarmed.isNull()) unwarmed = photo;
        EXPECT_EQ(photo, unwarmed);
    }
}

// The grain stretched once and screened straight onto each photo gives the bytes of the grain
// drawn as a screened layer over the photo without it, for the first photo and the ones after.
TEST(PhotoPipeline, GrainScreenedOverThePhotoIsTheGrainDrawnAsAScreenedLayer) {
    // Dark enough that the grain shows.
    const LoadableSettings settings(1, 0.5, 0.5, CameraSettings::MANUAL, 22, 4000, 3200, true);
    auto texture = std::make_shared<BitmapData>(0, 0, true, 0);
    texture->Image() = RandomImage(16, 12, 9);
    const auto photoOf = [](Pipeline& p) {
        p.processor.Expose();
        p.run.Advance(PhotoProcessor::MIN_EXPOSURE_TIME + PhotoProcessor::WAIT_TIME);
        return p.processor.FinalPhoto() ? p.processor.FinalPhoto()->Image() : QImage();
    };
    Pipeline plain;
    plain.settings.Load(settings);
    BitmapData expected(0, 0, true, 0);
    expected.Image() = photoOf(plain);
    ASSERT_EQ(expected.Image().size(), QSize(40, 30));
    DisplayObject layer;
    layer.AddChild(std::make_unique<Bitmap>(texture))->SetSmoothing(true);
    layer.SetWidth(40);
    layer.SetHeight(30);
    layer.SetBlend(BlendMode::Screen);
    layer.SetAlpha(PhotoProcessor::GrainAlpha(plain.settings.IsoIndex()));
    ASSERT_GT(layer.Alpha(), 0);
    expected.Draw(layer, layer.Matrix(), true);

    Pipeline grained;
    grained.settings.Load(settings);
    grained.screens.grainTexture = texture;
    for (const char* photo : {"first", "second"}) {
        SCOPED_TRACE(photo);
        EXPECT_EQ(photoOf(grained), expected.Image());
    }
    EXPECT_NE(expected.Image(), photoOf(plain));
}

// The steps after the drawing run together over bands of rows, on several threads for a photo
// this large: they must give the bytes of each step done over the whole image in turn (the
// subject blended over the background, the shake and the look, the grain as a screened layer,
// the flattened photo drawn over a copy of itself), for the flattened photo and the final one.
TEST(PhotoPipeline, StepsDoneInBandsGiveTheBytesOfEachStepOverTheWholeImage) {
    Pipeline p;
    // Hand-held at 1/8 s: subject blur and shake; ISO 3200: the look and the grain.
    p.settings.Load(LoadableSettings(1, 0.5, 1, CameraSettings::MANUAL, 8, 8, 3200, false));
    SwatchScreens& s = p.screens;
    s.window->SetWidth(640);
    s.window->SetHeight(480);
    s.background->AddChild(std::make_unique<Bitmap>(std::make_shared<BitmapData>(0, 0)))
        ->GetBitmapData()->Image() = RandomImage(800, 600, 3, 1000000);
    auto* subject = s.subject->AddChild(std::make_unique<Bitmap>(std::make_shared<BitmapData>(0, 0)));
    subject->GetBitmapData()->Image() = RandomImage(300, 400, 4);
    subject->SetPosition(150, 90);
    s.grainTexture = std::make_shared<BitmapData>(0, 0);
    s.grainTexture->Image() = RandomImage(37, 29, 5);

    const QSize size(640, 480);
    const QTransform capture = QTransform::fromTranslate(-50, -30);
    BitmapData background(size.width(), size.height(), false, 0xFF000000);
    s.subject->SetVisible(false);
    background.Draw(s.screen, capture, true);
    s.subject->SetVisible(true);
    auto subjectPixels = std::make_shared<BitmapData>(size.width(), size.height(), true, 0);
    s.background->SetVisible(false);
    subjectPixels->Draw(s.screen, capture, true);
    s.background->SetVisible(true);
    const double unit = 640 * PhotoProcessor::BLUR_UNIT;
    const double blur = PhotoProcessor::SubjectBlur(p.settings.ShutterSpeedIndex(), 1);
    ASSERT_GT(blur, 0);
    const double zoom = 1 - p.settings.DistancePercent() + p.settings.FocalLengthPercent();
    subjectPixels->ApplyFilter(BlurFilter(PhotoProcessor::SubjectBlurPixels(blur, zoom, unit), 0));

    BitmapData flattened(0, 0);
    flattened.Image() = background.Image();
    flattened.Draw(Bitmap(subjectPixels), {}, true);
    const double shake = PhotoProcessor::ShakeBlurPixels(
        PhotoProcessor::CameraShake(false, p.settings.FocalLengthValue(), p.settings.ShutterSpeedValue()), unit);
    ASSERT_GT(shake, 0);
    flattened.ApplyFilter(BlurFilter(shake, 0));
    flattened.ApplyFilter(ChannelCurveFilter(PhotoProcessor::IsoLook(p.settings.IsoIndex()),
                                             p.processor.Brightness(p.settings.exposureCalculator->ExposureValue())));
    DisplayObject grain;
    grain.AddChild(std::make_unique<Bitmap>(s.grainTexture))->SetSmoothing(true);
    grain.SetWidth(size.width());
    grain.SetHeight(size.height());
    grain.SetBlend(BlendMode::Screen);
    grain.SetAlpha(PhotoProcessor::GrainAlpha(p.settings.IsoIndex()));
    flattened.Draw(grain, grain.Matrix(), true);
    auto flattening = std::make_shared<BitmapData>(0, 0);
    flattening->Image() = flattened.Image();
    BitmapData final(0, 0);
    final.Image() = flattened.Image().copy();
    final.Draw(Bitmap(flattening), {}, true);

    p.processor.Expose();
    p.run.Advance(PhotoProcessor::ExposureTime(p.settings.ShutterSpeedValue()) + PhotoProcessor::WAIT_TIME);
    ASSERT_NE(p.processor.FinalPhoto(), nullptr);
    ASSERT_EQ(s.container.NumChildren(), 2);
    const auto* shownFlattening = dynamic_cast<const Bitmap*>(s.container.GetChildAt(0));
    ASSERT_NE(shownFlattening, nullptr);
    EXPECT_EQ(shownFlattening->GetBitmapData()->Image(), flattened.Image());
    EXPECT_EQ(p.processor.FinalPhoto()->Image(), final.Image());
}
