/*
 * Checks the tree of display objects and the stage that sends input into it. The first tests cover
 * geometry, stacking and lookup on objects mostly without a stage; the later ones send mouse,
 * touch, key and resize input to a Stage and compare the events that arrive. Parents own their
 * children: AddChild takes a unique_ptr and returns the plain pointer that the tests go on using.
 * The order of events matters, so most input tests compare whole logs.
 */
#include "platform/DisplayObject.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
std::unique_ptr<HitArea> Button(const QString& name, QRectF area) {
    auto b = std::make_unique<HitArea>(area);
    b->SetName(name);
    return b;
}

// Records "type@name" for every mouse event that reaches the listened objects.
struct Log {
    // Entries stand in order of delivery, and each ends in ">" and the object whose listener ran.
    // The target before it stays the same while an event bubbles, so the two names differ on a
    // parent.
    std::vector<QString> entries;
    void Listen(DisplayObject* o) {
        // The listeners keep a pointer to this log, so it must stay where it is while events are
        // being sent.
        for (const auto& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                                 MouseEvent::RELEASE_OUTSIDE})
            o->AddEventListener(type, this, [this, o](Event& e) {
                entries.push_back(e.Type() + "@" + static_cast<DisplayObject*>(e.Target())->Name() + ">" + o->Name());
            });
    }
};
}  // namespace

// Worked from the inside out: (5, 0) turned by 90 degrees is (0, 5), the inner position makes it
// (10, 5), the outer scale (20, 10) and the outer position (120, 60). Any other order of scale,
// rotation and position gives another point.
TEST(DisplayTree, LocalToGlobalThroughNestedScaleRotationAndPosition) {
    DisplayObject root;
    auto* outer = root.AddChild(std::make_unique<DisplayObject>());
    outer->SetPosition(100, 50);
    outer->SetScale(2);
    auto* inner = outer->AddChild(std::make_unique<DisplayObject>());
    inner->SetPosition(10, 0);
    inner->SetRotation(90);
    const QPointF global = inner->LocalToGlobal({5, 0});
    EXPECT_NEAR(global.x(), 120, 1e-9);
    EXPECT_NEAR(global.y(), 60, 1e-9);
    const QPointF back = inner->GlobalToLocal(global);
    EXPECT_NEAR(back.x(), 5, 1e-9);
    EXPECT_NEAR(back.y(), 0, 1e-9);
}

// The width is set from the unscaled content: 50 / 200 gives 0.25, whatever the scale was before.
// Height then follows at 100 * 0.25 = 25. Setting the height to 40 changes only the vertical
// scale.
TEST(DisplayTree, WidthSetterScalesAndHeightCanFollowAtTheSameScale) {
    DisplayObject box;
    box.AddChild(std::make_unique<HitArea>(QRectF(0, 0, 200, 100)));
    box.SetScale(3);
    box.SetWidth(50);
    box.SetScaleY(box.ScaleX());
    EXPECT_DOUBLE_EQ(box.ScaleX(), 0.25);
    EXPECT_DOUBLE_EQ(box.Width(), 50);
    EXPECT_DOUBLE_EQ(box.Height(), 25);
    box.SetHeight(40);
    EXPECT_DOUBLE_EQ(box.Height(), 40);
    EXPECT_DOUBLE_EQ(box.Width(), 50);
}

// The box starts distorted, 3 across and 1 down, and both axes must end at one scale: 50 / 200 =
// 0.25 gives a height of 25, then 200 / 100 = 2 gives a width of 400.
TEST(DisplayTree, ScalingToAWidthOrHeightKeepsTheShape) {
    DisplayObject box;
    box.AddChild(std::make_unique<HitArea>(QRectF(0, 0, 200, 100)));
    box.SetScaleX(3);
    box.ScaleToWidth(50);
    EXPECT_DOUBLE_EQ(box.Width(), 50);
    EXPECT_DOUBLE_EQ(box.Height(), 25);
    box.ScaleToHeight(200);
    EXPECT_DOUBLE_EQ(box.Height(), 200);
    EXPECT_DOUBLE_EQ(box.Width(), 400);
}

// The axes scale apart here, 0.25 across and 4 down. The content starts at (0, 0), so the origin
// lands on the corner of the area.
TEST(DisplayTree, StretchingOverAnAreaPlacesTheOriginAndSizesTheBounds) {
    DisplayObject box;
    box.AddChild(std::make_unique<HitArea>(QRectF(0, 0, 200, 100)));
    box.StretchOver(QRectF(10, 20, 50, 400));
    EXPECT_EQ(QRectF(box.X(), box.Y(), box.Width(), box.Height()), QRectF(10, 20, 50, 400));
}

TEST(DisplayTree, HiddenChildrenDoNotCountInBounds) {
    DisplayObject box;
    box.AddChild(std::make_unique<HitArea>(QRectF(0, 0, 10, 10)));
    auto* wide = box.AddChild(std::make_unique<HitArea>(QRectF(0, 0, 100, 10)));
    EXPECT_DOUBLE_EQ(box.Width(), 100);
    wide->SetVisible(false);
    EXPECT_DOUBLE_EQ(box.Width(), 10);
}

// Inserting c at 0 pushes a to 1 and b to 2. Moving c to 2 then closes the gap, which leaves a, b,
// c. A name that is not found gives null, and Find reaches an object nested below a child.
TEST(DisplayTree, StackingOrderAndLookupByName) {
    DisplayObject root;
    auto* a = root.AddChild(Button("a_btn", {}));
    auto* b = root.AddChild(Button("b_btn", {}));
    auto* c = root.AddChildAt(Button("c_btn", {}), 0);
    EXPECT_EQ(root.GetChildIndex(c), 0);
    EXPECT_EQ(root.GetChildIndex(a), 1);
    root.SetChildIndex(c, 2);
    EXPECT_EQ(root.GetChildAt(2), c);
    EXPECT_EQ(root.Child<HitArea>("b_btn"), b);
    EXPECT_EQ(root.Child("missing_mc"), nullptr);
    auto* nested = b->AddChild(Button("deep_txt", {}));
    EXPECT_EQ(root.Find("deep_txt"), nested);
}

// A subtree built off the stage is told when its top is attached, the parent before the child.
TEST(DisplayTree, AddedAndRemovedFromStageReachEveryDescendant) {
    Stage stage(100, 100);
    auto root = std::make_unique<DisplayObject>();
    auto* child = root->AddChild(std::make_unique<DisplayObject>());
    std::vector<QString> log;
    root->AddEventListener(DisplayObject::ADDED_TO_STAGE, &log, [&](Event&) { log.push_back("root added"); });
    child->AddEventListener(DisplayObject::ADDED_TO_STAGE, &log, [&](Event&) { log.push_back("child added"); });
    child->AddEventListener(DisplayObject::REMOVED_FROM_STAGE, &log, [&](Event&) { log.push_back("child removed"); });
    DisplayObject* raw = stage.AddChild(std::move(root));
    EXPECT_EQ(child->GetStage(), &stage);
    EXPECT_EQ(child->Root(), raw);
    // Holding the removed tree keeps child alive; dropping the result would destroy it before the
    // checks below.
    auto taken = stage.RemoveChild(raw);
    EXPECT_EQ(child->GetStage(), nullptr);
    EXPECT_EQ(log, (std::vector<QString>{"root added", "child added", "child removed"}));
}

// (60, 60) lies in both areas, and the one added later is on top. The covered button hears
// nothing, while root hears each event after the target. The click comes after the whole mouseUp
// has bubbled.
TEST(StageInput, TopmostHitGetsTheEventsWhichBubbleUp) {
    Stage stage(200, 200);
    auto* root = stage.AddChild(std::make_unique<DisplayObject>());
    root->SetName("root");
    auto* low = root->AddChild(Button("low_btn", {0, 0, 100, 100}));
    auto* high = root->AddChild(Button("high_btn", {50, 50, 100, 100}));
    Log log;
    log.Listen(root);
    log.Listen(low);
    log.Listen(high);
    stage.MouseDown({60, 60});
    stage.MouseUp({60, 60});
    EXPECT_EQ(log.entries, (std::vector<QString>{"mouseDown@high_btn>high_btn", "mouseDown@high_btn>root",
                                                 "mouseUp@high_btn>high_btn", "mouseUp@high_btn>root",
                                                 "click@high_btn>high_btn", "click@high_btn>root"}));
}

// The release goes to the object under the pointer, and the pressed one is told afterwards.
// Neither gets a click.
TEST(StageInput, ReleaseElsewhereGivesReleaseOutsideInsteadOfClick) {
    Stage stage(200, 200);
    auto* root = stage.AddChild(std::make_unique<DisplayObject>());
    auto* a = root->AddChild(Button("a_btn", {0, 0, 50, 50}));
    auto* b = root->AddChild(Button("b_btn", {100, 100, 50, 50}));
    Log log;
    log.Listen(a);
    log.Listen(b);
    stage.MouseDown({10, 10});
    stage.MouseUp({120, 120});
    EXPECT_EQ(log.entries, (std::vector<QString>{"mouseDown@a_btn>a_btn", "mouseUp@b_btn>b_btn",
                                                 "releaseOutside@a_btn>a_btn"}));
}

// A hidden area lets the hit through to what lies beneath. With both hidden the result is null:
// root has no area of its own to hit.
TEST(StageInput, HiddenHitAreaIsUnpressable) {
    Stage stage(100, 100);
    auto* root = stage.AddChild(std::make_unique<DisplayObject>());
    auto* under = root->AddChild(Button("under_btn", {0, 0, 100, 100}));
    auto* over = root->AddChild(Button("over_btn", {0, 0, 100, 100}));
    over->SetVisible(false);
    EXPECT_EQ(stage.HitTest({10, 10}), under);
    under->SetVisible(false);
    EXPECT_EQ(stage.HitTest({10, 10}), nullptr);
}

// The first finger also presses as the mouse, the second does not. Moving point 8 to x 150 leaves
// the area, which ends at 100, so the area gets touchOut and no touchMove.
TEST(StageInput, TouchPointsGoToTheObjectUnderThemAndLeavingSendsTouchOut) {
    Stage stage(200, 100);
    stage.SetTouchPointInput(true);
    auto* root = stage.AddChild(std::make_unique<DisplayObject>());
    auto* area = root->AddChild(Button("gesture_btn", {0, 0, 100, 100}));
    std::vector<QString> log;
    for (const AnyEventType& type : std::initializer_list<AnyEventType>{TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE,
                                                                        TouchEvent::TOUCH_END, TouchEvent::TOUCH_OUT,
                                                                        MouseEvent::MOUSE_DOWN})
        area->AddEventListener(type, &log, [&log](Event& e) {
            // A mouse event is no TouchEvent, so the cast gives null and the entry goes without an
            // id.
            auto* t = dynamic_cast<TouchEvent*>(&e);
            log.push_back(e.Type() + (t ? " " + QString::number(t->TouchPointID()) : QString()));
        });
    stage.TouchBegin(7, {10, 10});
    stage.TouchBegin(8, {20, 10});
    stage.TouchMove(8, {150, 10});
    stage.TouchEnd(7, {10, 10});
    EXPECT_EQ(log, (std::vector<QString>{"touchBegin 7", "mouseDown", "touchBegin 8", "touchOut 8",
                                         "touchEnd 7"}));
}

// The return value tells the caller whether a listener prevented the default, so with no listener
// it is false.
TEST(StageInput, KeyDownReportsACancelledDefault) {
    Stage stage(10, 10);
    EXPECT_FALSE(stage.KeyDown(KeyboardEvent::BACK));
    stage.AddEventListener(KeyboardEvent::KEY_DOWN, &stage, [](Event& e) { e.PreventDefault(); });
    EXPECT_TRUE(stage.KeyDown(KeyboardEvent::BACK));
}

// From 800x600 to 1024x600 the width stays the longer side, so only resize is sent. 600x1024 turns
// it, and the orientation is announced before the resize. The last size is clamped to 0 by
// MAX_SIDE, still taller than wide, and a stage without width must survive a snapshot.
TEST(StageInput, ResizeAnnouncesOrientationFirstOnlyWhenTheLongSideTurns) {
    Stage stage(800, 600);
    std::vector<QString> log;
    stage.AddEventListener(Stage::RESIZE, &log, [&](Event& e) { log.push_back(e.Type()); });
    stage.AddEventListener(Stage::ORIENTATION_CHANGE, &log, [&](Event& e) { log.push_back(e.Type()); });
    stage.Resize(1024, 600);
    stage.Resize(600, 1024);
    stage.Resize(-5, 1 << 30);
    EXPECT_EQ(log, (std::vector<QString>{"resize", "orientationChange", "resize", "resize"}));
    EXPECT_EQ(stage.StageWidth(), 0);
    EXPECT_EQ(stage.StageHeight(), Stage::MAX_SIDE);
    EXPECT_NO_THROW(stage.Snapshot());
}
