#include "app/Headless.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/Clip.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/LumavoState.h"
#include "views/photo/PhotoFeedback.h"
#include "views/photo/SnappedPhotoView.h"

#include <gtest/gtest.h>

// The whole way of one photo: the shutter, the curtain, the rendered photo under its critique
// and face, and the close that takes the photo away again.
TEST(ShutterToCritique, PressShowsThePhotoWithItsCritiqueAndTheCloseDeletesIt) {
    LumavoApp app;
    app.H().Advance(1);
    GoToViewfinder(app.H());
    // f/22 at 1/30 s by hand on a tripod: two thirds of a stop over and a little subject blur.
    app.Root().cameraSettings->Load(LoadableSettings(1, 0.5, 0.5, CameraSettings::MANUAL, 22, 30, 100, true));
    auto* view = app.Find<SnappedPhotoView>("snappedPhotoView_mc");
    PhotoFeedback* feedback = view->Feedback();

    ASSERT_TRUE(app.H().TapNamed("shutterButtonWrapper_mc"));
    double waited = 0;
    while (app.Root().CurrentView() != LumavoState::PHOTO_VIEW && waited < 3) {
        app.H().Advance(0.01);
        waited += 0.01;
    }
    ASSERT_EQ(app.Root().CurrentView(), LumavoState::PHOTO_VIEW);
    EXPECT_TRUE(view->Visible());
    EXPECT_GT(view->Container()->Width(), 0);
    // Several problems: the exposure and the moving subject.
    ASSERT_EQ(feedback->FragmentKeys().size(), 2u);
    EXPECT_TRUE(feedback->FragmentKeys().front().startsWith("RANDOM_BAD_PHRASE_"));
    EXPECT_EQ(feedback->FragmentKeys().back(), "EXPOSURE_BLUR_MANUAL");
    EXPECT_FALSE(view->Find<TextField>("feedback_txt")->Text().isEmpty());

    auto* faces = view->Child<Clip>("faces_mc");
    app.H().Advance(0.65);
    EXPECT_FALSE(faces->Visible());
    app.H().Advance(0.05);
    EXPECT_TRUE(faces->Visible());
    EXPECT_EQ(faces->CurrentLabel(), "sad");
    EXPECT_TRUE(feedback->FeedbackOpen());

    ASSERT_TRUE(app.H().TapNamed("closeX_btn"));
    app.H().Advance(0.25);
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(view->Visible());
    EXPECT_FALSE(feedback->Visible());
    EXPECT_EQ(view->Container()->NumChildren(), 0);
}
