/*
 * Checks the arithmetic behind a photo apart from the timed pipeline: how much the subject and the
 * camera blur, how many pixels that makes, and what exposure and ISO do to the colours. The blur,
 * shake, ISO and grain amounts are static calls and need no app. Brightness needs a processor,
 * since it builds on a transform the processor holds, and its results are run over small flat
 * images to show the clamping at 0 and 255.
 */
#include "controllers/PhotoProcessor.h"
#include "photo/PhotoApp.h"
#include "platform/ColorTransformFilter.h"
#include "views/photo/RootPhotoScreens.h"

#include <gtest/gtest.h>

TEST(PhotoAmounts, SubjectBlursFromOneThirtiethOfASecondOn) {
    const struct { int position; double speed, blur; } cases[] = {
        {34, 1, 0}, {17, 1, 0}, {16, 1, 0}, {15, 1, 1}, {15, 0.3, 0.3}, {9, 0.8, 5.6}, {0, 1, 16}, {0, 0.4, 6.4}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PhotoProcessor::SubjectBlur(c.position, c.speed), c.blur) << c.position << " " << c.speed;
}

// Above a ratio of 1 the expected shake is focal / shutter * 0.8, at most 10: 25 / 4 * 0.8 = 5,
// and 55 / 4 * 0.8 = 11 becomes 10. At 40 / 40 the ratio is just 1, so there is none.
TEST(PhotoAmounts, CameraShakeGrowsOnceTheExposureIsLongerThanOneOverTheFocalLength) {
    const struct { const char* name; bool tripod; int focal; double shutter, shake; } cases[] = {
        {"tripod", true, 55, 1, 0},
        {"18 mm at 1/20", false, 18, 20, 0},
        {"equal is not above", false, 40, 40, 0},
        {"37 mm at 1/30", false, 37, 30, 37.0 / 30 * 0.8},
        {"25 mm at 1/4", false, 25, 4, 5},
        {"55 mm at 1/4 is capped", false, 55, 4, 10},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PhotoProcessor::CameraShake(c.tripod, c.focal, c.shutter), c.shake) << c.name;
    EXPECT_LT(PhotoProcessor::CameraShake(false, 37, 30), 1);
    // Exactly the number the feedback compares with, not a hair above it.
    EXPECT_EQ(PhotoProcessor::CameraShake(false, 55, 40), 1.1);
}

TEST(PhotoBlur, EightHundredPixelPhotoAtAnEighthSmearsTheSubjectSixteenPointEightPixels) {
    const double unit = 800 * PhotoProcessor::BLUR_UNIT;
    const double m = PhotoProcessor::SubjectBlur(9, 1);
    // One minus the distance plus the focal length, each as a share of its range; with both in the
    // middle this is 1.
    const double zoom = 1 - 0.5 + 0.5;
    // The blur amount is 7 here. Zoom 1 gives twice the pixels of zoom 0, and zoom 0 still leaves
    // some blur.
    EXPECT_NEAR(PhotoProcessor::SubjectBlurPixels(m, zoom, unit), 16.8, 1e-12);
    EXPECT_NEAR(PhotoProcessor::SubjectBlurPixels(m, 0, unit), 8.4, 1e-12);
}

TEST(PhotoBlur, ShakeShowsOnlyAboveOne) {
    const double unit = 1.2;
    EXPECT_EQ(PhotoProcessor::ShakeBlurPixels(0, unit), 0);
    // This shake is 37 / 30 * 0.8, about 0.99: not zero, yet too small to show. The cap of 10
    // below gives 45 * 1.2 = 54 pixels.
    EXPECT_EQ(PhotoProcessor::ShakeBlurPixels(PhotoProcessor::CameraShake(false, 37, 30), unit), 0);
    EXPECT_NEAR(PhotoProcessor::ShakeBlurPixels(10, unit), 45 * unit, 1e-12);
}

// As 51 is a fifth of 255, five stops take black to white. Two stops down take 102 away: 128
// becomes 26, and 90 would be -12 and stops at 0.
TEST(PhotoLook, EachStopMovesEveryChannelBy51) {
    PhotoApp app;
    const struct { double stops; int grey, expect; } cases[] = {
        {0, 128, 128}, {1, 128, 179}, {-2, 128, 26}, {-2, 90, 0}, {5, 0, 255}, {-5, 255, 0}};
    for (const auto& c : cases) {
        QImage flat(4, 4, QImage::Format_ARGB32_Premultiplied);
        flat.fill(qRgb(c.grey, c.grey, c.grey));
        ColorTransformFilter(app.Processor().Brightness(c.stops)).Apply(flat);
        EXPECT_EQ(flat.pixel(2, 2), qRgb(c.expect, c.expect, c.expect)) << c.stops << " stops on " << c.grey;
    }
}

// The processor copies the container's colour transform when it is made; the stops come on top
// of the copy's own offsets and leave its multipliers alone.
TEST(PhotoLook, StopsAddToTheOffsetsOfTheCopiedTransform) {
    PhotoApp app;
    ColorTransform own;
    own.redMultiplier = 0.5;
    own.redOffset = 20;
    own.greenOffset = -30;
    own.blueOffset = 200;
    app.Root().photo->SetColorTransform(own);
    // The app's own processor was made before this transform was set, so only a new one copies it.
    PhotoProcessor processor(*app.Root().cameraSettings, *app.Root().photoScreens);
    const struct { double stops; double red, green, blue; QRgb onGrey100; } cases[] = {
        {0, 20, -30, 200, qRgb(70, 70, 255)},
        {1, 71, 21, 251, qRgb(121, 121, 255)},
        {-2, -82, -132, 98, qRgb(0, 0, 198)},
    };
    // Multipliers come first, then offsets, then the clamp. One stop up on grey 100 gives red 100
    // * 0.5 + 71 = 121, green 100 + 21 = 121, and blue 100 + 251, held at 255.
    for (const auto& c : cases) {
        const ColorTransform lifted = processor.Brightness(c.stops);
        EXPECT_DOUBLE_EQ(lifted.redOffset, c.red) << c.stops;
        EXPECT_DOUBLE_EQ(lifted.greenOffset, c.green) << c.stops;
        EXPECT_DOUBLE_EQ(lifted.blueOffset, c.blue) << c.stops;
        EXPECT_EQ(lifted.redMultiplier, 0.5) << c.stops;
        // The stops leave alpha alone, so a brighter or darker photo stays as opaque as it was.
        EXPECT_EQ(lifted.alphaOffset, 0) << c.stops;
        QImage grey(4, 4, QImage::Format_ARGB32_Premultiplied);
        grey.fill(qRgb(100, 100, 100));
        ColorTransformFilter(lifted).Apply(grey);
        EXPECT_EQ(grey.pixel(1, 1), c.onGrey100) << c.stops << " stops";
    }
}

// Each ISO step takes 4 from the brightness, adds 4 to the contrast and 0.1 to the grain's alpha;
// step 0 changes nothing.
TEST(PhotoLook, HighIsoDarkensStiffensAndGrains) {
    EXPECT_TRUE(PhotoProcessor::IsoLook(0).IsIdentity());
    EXPECT_EQ(PhotoProcessor::IsoLook(6), ColorMatrix().AdjustBrightness(-24).AdjustContrast(24));
    EXPECT_EQ(PhotoProcessor::IsoLook(3), ColorMatrix().AdjustBrightness(-12).AdjustContrast(12));
    for (auto [index, alpha] : {std::pair{0, 0.0}, {3, 0.3}, {6, 0.6}})
        EXPECT_DOUBLE_EQ(PhotoProcessor::GrainAlpha(index), alpha) << index;
}
