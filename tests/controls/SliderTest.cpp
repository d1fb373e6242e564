/*
 * Checks the slider by itself, driven by simulated touches. The fixture collects announced values
 * in a list, so a test can tell a value set in code, which stays silent, from one set by a finger.
 * A press on the track moves the thumb there, a press on the thumb keeps the finger's offset, and
 * moves are followed until the release or until the slider leaves the stage.
 */
#include "harness/Harness.h"
#include "platform/Slider.h"
#include "platform/SliderEvent.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// A slider 200 long from 0 to 10 with its track's left end at (100, 100), so one unit of value
// is 20 pixels; the thumb is 40 wide.
class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        // A borrowed pointer: the harness's container owns the slider, which is its first child.
        slider = static_cast<Slider*>(harness.Root()->GetChildAt(0));
        slider->SetPosition(100, 100);
        slider->SetTrackSize(200, 10);
        slider->SetThumbSize(40, 40);
        slider->SetMaximum(10);
        slider->AddEventListener(SliderEvent::CHANGE, this,
                                 [this](SliderEvent& e) { changes.push_back(e.Value()); });
    }
    static QPointF At(double value) { return {100 + value * 20, 100}; }
    // Gives the thumb's place in units of 20 pixels, so a centre 60 pixels along reads 3. The
    // factor is fixed, so the result matches the value only while the range is 0 to 10.
    double ThumbCentre() const { return slider->Thumb()->GetBounds(slider).center().x() / 20; }

    Harness harness{[] {
        auto container = std::make_unique<DisplayObject>();
        container->AddChild(std::make_unique<Slider>(std::make_unique<HitArea>(QRectF(0, 0, 10, 10)),
                                                     std::make_unique<HitArea>(QRectF(0, 0, 10, 10))));
        return container;
    }};
    Slider* slider = nullptr;
    std::vector<double> changes;
};
}  // namespace

TEST_F(SliderTest, ValuesSetInCodeAreClampedAndNeverAnnounced) {
    slider->SetValue(3);
    EXPECT_EQ(ThumbCentre(), 3);
    slider->SetValue(12);
    EXPECT_EQ(slider->Value(), 10);
    // Value 6 now lies at the track's end, 200 pixels along, which ThumbCentre still reads as 200
    // / 20 = 10.
    slider->SetMaximum(6);
    EXPECT_EQ(slider->Value(), 6);
    EXPECT_EQ(ThumbCentre(), 10) << "the thumb keeps to the track's end when the range shrinks";
    // The new minimum lies above the maximum of 6, and the minimum wins.
    slider->SetMinimum(7);
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, APressOnTheTrackJumpsThereAndTheDragFollowsWithoutSnapping) {
    // The thumb is centred on 0 and reaches to 1, so this press lands on the bare track.
    harness.TouchBegin(0, At(2.5));
    harness.TouchMove(0, At(3.7));
    harness.TouchMove(0, At(3.7) + QPointF(0, 30));  // off the track, same place along it
    harness.TouchMove(0, At(8.15));
    harness.TouchEnd(0, At(8.15));
    harness.GetStage().MouseMove(At(1));  // a hovering mouse drags nothing
    // The press and the moves to 3.7 and 8.15 count; the move straight down, the release and the
    // hover add nothing.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_DOUBLE_EQ(changes[0], 2.5);
    EXPECT_DOUBLE_EQ(changes[1], 3.7);
    EXPECT_DOUBLE_EQ(changes[2], 8.15);
    EXPECT_DOUBLE_EQ(slider->Value(), 8.15);
    EXPECT_DOUBLE_EQ(ThumbCentre(), 8.15);
}

TEST_F(SliderTest, GrabbingTheThumbMovesItOnlyByTheFingersTravel) {
    slider->SetValue(5);
    // The thumb around 5 covers 4 to 6, so the finger grabs it 0.4 off centre; at 6.4 the value is
    // therefore 6, not 6.4.
    harness.TouchBegin(0, At(5.4));
    EXPECT_TRUE(changes.empty()) << "grabbing announces nothing";
    harness.TouchMove(0, At(6.4));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_DOUBLE_EQ(changes[0], 6);
    harness.TouchEnd(0, At(6.4));
}

TEST_F(SliderTest, DraggingPastTheEndsGivesTheExactLimits) {
    slider->SetMinimum(-1);
    slider->SetMaximum(34);
    harness.TouchBegin(0, At(9));
    // The track runs from 100 to 300, so 900 here and 0 below are far beyond its ends.
    harness.TouchMove(0, {900, 100});
    EXPECT_EQ(changes.back(), 34);
    harness.TouchMove(0, {0, 100});
    EXPECT_EQ(changes.back(), -1);
    harness.TouchEnd(0, {0, 100});
}

TEST_F(SliderTest, AValueSetDuringADragWaitsUnderTheFingerUntilTheRelease) {
    harness.TouchBegin(0, At(3.7));
    // Value() changes at once while the thumb waits. The single logged change is the press, so
    // neither this call nor the release announces anything.
    slider->SetValue(3);
    EXPECT_DOUBLE_EQ(ThumbCentre(), 3.7);
    EXPECT_EQ(slider->Value(), 3);
    harness.TouchEnd(0, At(3.7));
    EXPECT_EQ(ThumbCentre(), 3);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, ASliderTakenOffTheStageStopsFollowingTheFinger) {
    harness.TouchBegin(0, At(2));
    // Holds ownership of the removed slider, which keeps the raw pointer valid for the checks
    // below.
    auto removed = harness.Root()->RemoveChild(slider);
    harness.TouchMove(0, At(6));
    harness.TouchEnd(0, At(6));
    EXPECT_EQ(changes, std::vector<double>{2});
    EXPECT_FALSE(slider->Dragging());
}
