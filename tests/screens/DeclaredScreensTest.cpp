/*
 * Compares the display trees the app really builds with the declarations they are built from.
 * ExpectBuiltAsDeclared walks a declaration node by node and looks for each child under its
 * parent, in order, of the right kind and held by its bound member; ExpectOnlyElementsOfItsArt
 * checks that the art names used exist in the art. The DeclaredTree tests first try that walk on
 * small trees, where it has to fail for each kind of difference. The remaining tests run it over
 * covers, parts, whole screens and expanded controls, most of them found by name in a running app.
 * A position or size is not part of the walk, so the text test checks those directly.
 */
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Bitmap.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/about/About.h"
#include "views/ApertureControl.h"
#include "views/camera/LumavoView.h"
#include "views/camera/Viewfinder.h"
#include "views/controls/CompactControls.h"
#include "views/examples/Examples.h"
#include "views/explanations/DrawnCircle.h"
#include "views/explanations/Explanations.h"
#include "views/explanations/ExplanationsContent.h"
#include "views/gestures/DistanceFocalLengthControl.h"
#include "views/gestures/DistanceFocalLengthHUD.h"
#include "views/gestures/GestureHints.h"
#include "views/hud/LightMeter.h"
#include "views/hud/ViewfinderHUD.h"
#include "views/IsoControl.h"
#include "views/languages/Languages.h"
#include "views/languages/LanguageSelector.h"
#include "views/LightingControl.h"
#include "views/menu/BlackMenuCover.h"
#include "views/menu/MainMenu.h"
#include "views/menu/MenuControlsBg.h"
#include "views/MinusPlusButtons.h"
#include "views/ModeControl.h"
#include "views/overview/Overview.h"
#include "views/photo/IsoNoise.h"
#include "views/photo/PhotoFeedback.h"
#include "views/photo/ProcessingPhotoWait.h"
#include "views/photo/ShutterButton.h"
#include "views/photo/ShutterCurtain.h"
#include "views/photo/SnappedPhotoView.h"
#include "views/scene/BlinkingEyes.h"
#include "views/scene/Pinwheel.h"
#include "views/scene/PinWheelGirlScene.h"
#include "views/scene/SceneFadeCover.h"
#include "views/scene/SubjectFigure.h"
#include "views/screen/ScreenBuilder.h"
#include "views/screen/ScreenDeclaration.h"
#include "views/ShutterSpeedControl.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <typeinfo>

namespace {
using Screen::Kind;

// The types are compared exactly. typeid on a reference to a polymorphic object gives its real
// class, so a class derived from Clip does not pass for a plain Clip.
bool IsOfKind(const DisplayObject& object, const Screen::Node& node) {
    switch (node.kind) {
    case Kind::Clip: return typeid(object) == typeid(Clip);
    case Kind::Art: return typeid(object) == typeid(ArtShape);
    case Kind::Frames: return typeid(object) == typeid(ArtFrames);
    case Kind::Text: return typeid(object) == typeid(TextField);
    case Kind::Hit: return typeid(object) == typeid(HitArea);
    case Kind::Bitmap: return typeid(object) == typeid(Bitmap);
    case Kind::Made: {
        // A node made with the state carries its type, which is compared without making anything.
        // For the others the factory is run once more, just to learn the class of what it makes,
        // and that object is gone when the case ends.
        if (node.withState.type) return typeid(object) == *node.withState.type;
        const auto made = node.make();
        return typeid(object) == typeid(*made);
    }
    // Looks only at the background itself. Its two corners are stepped over by the caller.
    case Kind::Backdrop: return object.Name() == "bg_mc" && typeid(object) == typeid(ArtShape);
    case Kind::Close:
        // The close button is recognised by its fixed name and by the tap area inside it, not by
        // its class.
        return object.Name() == "closeXBtn_mc" && object.Child<HitArea>("closeX_btn") != nullptr;
    }
    // The switch has no default, so a compiler can warn when a new kind is added without a case
    // here.
    return false;
}

// A backdrop and a close button have the same names on each screen, so what the node itself gives
// as its name is not used for them.
QString NameOf(const Screen::Node& node) {
    switch (node.kind) {
    case Kind::Backdrop: return "bg_mc";
    case Kind::Close: return "closeXBtn_mc";
    default: return node.name;
    }
}

// Each declared child, in the declared order, under its declared parent and of its declared
// kind, and held by the member it is bound to. A screen may add children of its own between them.
void ExpectBuiltAsDeclared(const DisplayObject& screen, const Screen::Declaration& declaration,
                           const DisplayObject* owner = nullptr) {
    EXPECT_EQ(screen.Name(), declaration.name);
    // Each parent has its own index, starting at 0, because nodes of different parents may
    // alternate in a declaration. For card, title and tap, with the last two inside the card, the
    // screen's index ends at 1 and the card's at 2.
    std::map<const DisplayObject*, int> next;  // per parent: the index after the last match
    for (const Screen::Node& node : declaration.nodes) {
        const QString name = NameOf(node);
        SCOPED_TRACE(qPrintable(declaration.name + ": " + node.parent + "/" + name));
        // A path is resolved from the screen down, so a parent must already stand in the built
        // tree under that path.
        const DisplayObject* parent = node.parent.isEmpty() ? &screen : screen.ChildAtPath(node.parent);
        // A failed ASSERT returns from this function only: the remaining nodes go unchecked, but
        // the caller carries on.
        ASSERT_NE(parent, nullptr) << "no parent";
        // A reference into the map, so that moving it on at the end of the loop is remembered for
        // the next node with this parent.
        int& from = next[parent];
        int found = -1;
        // Takes the first match at or after the index and passes over children that do not match.
        // That is what lets a screen add children of its own, and why a declared child standing
        // too early is not found.
        for (int i = from; i < parent->NumChildren() && found < 0; ++i) {
            const DisplayObject& child = *parent->GetChildAt(i);
            if (child.Name() == name && IsOfKind(child, node)) found = i;
        }
        ASSERT_GE(found, 0) << "not found after child " << from << " in order, or of another kind";
        // The member normally belongs to the screen itself. An owner is given when the children of
        // a part are held by the members of another object.
        if (node.bind) {
            EXPECT_EQ(node.bind.Get(owner ? *owner : screen), parent->GetChildAt(found)) << "member";
        }
        // The backdrop is three children: the background and its two corners.
        from = found + (node.kind == Kind::Backdrop ? 3 : 1);
    }
}

// A renamed or deleted element would draw nothing, or put what it anchors at the art's origin.
void ExpectOnlyElementsOfItsArt(const Screen::Declaration& declaration) {
    // A node may name no element and no anchor, so empty ones are left out. The ids of frames are
    // all looked up, so an empty one there has to pass the same check.
    for (const Screen::Node& node : declaration.nodes) {
        std::vector<QString> ids;
        for (const QString& id : {node.element, node.anchor})
            if (!id.isEmpty()) ids.push_back(id);
        for (const ArtFrames::Frame& frame : node.frames) ids.push_back(frame.elementId);
        for (const QString& id : ids) EXPECT_TRUE(Art::HasElement(declaration.art, id)) << qPrintable(declaration.name + ": " + id);
    }
}

// The declaration is kept as a function, so it is asked for only when a test runs. The name
// becomes the last part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct Screen_ {
    const char* name;
    const Screen::Declaration& (*declaration)();
    const char* owner = nullptr;  // whose members its children are bound to, when not its own
};

class DeclaredScreens : public ::testing::TestWithParam<Screen_> {};
}  // namespace

// The check itself: a tree built from one declaration fails against a declaration that differs
// in order, parent, kind or name.
TEST(DeclaredTree, TellsEveryDifferenceFromTheDeclaration) {
    const Screen::Node card{.kind = Kind::Clip, .name = "card_mc"};
    const Screen::Node title{.kind = Kind::Text, .name = "title_txt", .parent = "card_mc"};
    const Screen::Node tap{.kind = Kind::Hit, .name = "tap_btn", .parent = "card_mc", .area = {0, 0, 10, 10}};
    Clip screen;
    ScreenBuilder::Build(screen, {"card", "", {card, title, tap}});

    // Runs the check and returns how many failures it reported. While the reporter lives, failures
    // on this thread go into results and not to the test itself; the inner block ends it before
    // they are counted, so the expectations below report as usual.
    const auto failures = [&screen](std::vector<Screen::Node> nodes) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            ExpectBuiltAsDeclared(screen, {"card", "", std::move(nodes)});
        }
        return results.size();
    };
    EXPECT_EQ(failures({card, title, tap}), 0);
    EXPECT_EQ(failures({card, tap}), 0) << "a child the declaration leaves out is the screen's own";
    // The title is really inside the card, so a declaration that puts it on the screen itself
    // finds nothing there.
    Screen::Node elsewhere = title;
    elsewhere.parent = "";
    Screen::Node otherKind = tap;
    otherKind.kind = Kind::Clip;
    Screen::Node renamed = tap;
    renamed.name = "press_btn";
    // In the first case tap is found at index 1 of the card, which moves the index to 2. The title
    // at index 0 is then behind it and no longer found. The other three change one property of one
    // node each.
    for (const auto& nodes : std::vector<std::vector<Screen::Node>>{
             {card, tap, title}, {card, elsewhere, tap}, {card, title, otherKind}, {card, title, renamed}})
        EXPECT_GT(failures(nodes), 0);
}

namespace {
// A screen whose members are bound to its children; `late` is declared after the build, so its
// own initialiser clears what the build put there.
struct BoundCard : Clip {
    // Members are initialised in the order they are declared, so title and tap must stay above
    // built. Below it, their own nullptr would wipe out what the build had just stored, as happens
    // to late.
    explicit BoundCard(const Screen::Declaration& declaration) : built(ScreenBuilder::Build(*this, declaration)) {}
    TextField* title = nullptr;
    HitArea* tap = nullptr;
    BuiltScreen built;
    TextField* late = nullptr;
};
}  // namespace

TEST(DeclaredTree, TellsAMemberThatDoesNotHoldItsChild) {
    const Screen::Declaration declaration{
        "card", "",
        {{.kind = Kind::Text, .name = "title_txt", .bind = &BoundCard::title},
         {.kind = Kind::Hit, .name = "tap_btn", .bind = &BoundCard::tap, .area = {0, 0, 10, 10}}}};
    const BoundCard card(declaration);
    ExpectBuiltAsDeclared(card, declaration);

    Screen::Declaration cleared = declaration;
    // The build does store the child in late, but the member's initialiser then sets it to null.
    // The child still stands in its place in the tree and only the member is wrong, hence exactly
    // one failure.
    cleared.nodes[0].bind = &BoundCard::late;
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        ExpectBuiltAsDeclared(BoundCard(cleared), cleared);
    }
    EXPECT_EQ(results.size(), 1);
}

// A child of another class than its member's, or bound to a member of another screen's class, is
// a fault in the program: the build stops with the child's path.
TEST(DeclaredTreeDeathTest, StopsOnAChildOfAnotherClassThanItsMember) {
    // The member is a TextField pointer and the child a plain Clip. It sits inside a box so that
    // the message has to give the whole path and not only the child's name.
    const Screen::Declaration wrongChild{
        "card", "", {{.kind = Kind::Clip, .name = "box_mc"}, {.kind = Kind::Clip, .name = "title_txt",
                                                              .bind = &BoundCard::title, .parent = "box_mc"}}};
    // The statement runs in a process of its own, so the stop does not end the test program. The
    // text is a pattern to be found in what that process writes to its error output.
    EXPECT_DEATH(BoundCard{wrongChild}, "box_mc/title_txt");
    // Here the child is of the right class, but the screen is a plain Clip, which has no such
    // member.
    const Screen::Declaration wrongScreen{"card", "", {{.kind = Kind::Text, .name = "title_txt",
                                                        .bind = &BoundCard::title}}};
    Clip other;
    EXPECT_DEATH(ScreenBuilder::Build(other, wrongScreen), "title_txt");
}

// A text takes its box, its wrapping and its sizing from its line, and a field that sizes itself
// about its centre keeps the place it is declared at.
TEST(DeclaredText, TakesItsBoxWrappingAndSizing) {
    // One field for each way of sizing: body wraps in a fixed width, label grows with its text,
    // and plain keeps the box it is given.
    const Screen::Declaration declaration{
        "card", "",
        {{.kind = Kind::Text, .name = "body_txt", .size = {200, 0}, .wrap = true, .autoSize = TextAutoSize::Center,
          .at = QPointF(10, 20)},
         {.kind = Kind::Text, .name = "label_txt", .autoSize = TextAutoSize::Left},
         {.kind = Kind::Text, .name = "plain_txt", .size = {300, 40}}}};
    Clip screen;
    ScreenBuilder::Build(screen, declaration);
    auto& body = *screen.At<TextField>(u"body_txt");
    auto& label = *screen.At<TextField>(u"label_txt");
    auto& plain = *screen.At<TextField>(u"plain_txt");
    EXPECT_TRUE(body.WordWrap());
    EXPECT_EQ(body.AutoSize(), TextAutoSize::Center);
    EXPECT_EQ(body.FieldWidth(), 200);
    EXPECT_EQ(QPointF(body.X(), body.Y()), QPointF(10, 20));
    // Wrapped text adds lines and leaves the width at 200.
    body.SetText("a lesson long enough to break onto a second line in a box of two hundred");
    EXPECT_GT(body.NumLines(), 1);
    EXPECT_EQ(body.FieldWidth(), 200);
    EXPECT_FALSE(label.WordWrap());
    label.SetText("Distance");
    // Without wrapping, the field is as wide as its text plus a gutter on either side.
    EXPECT_EQ(label.FieldWidth(), label.TextWidth() + 2 * TextField::GUTTER);
    EXPECT_FALSE(plain.WordWrap());
    EXPECT_EQ(plain.AutoSize(), TextAutoSize::None);
    EXPECT_EQ(QSizeF(plain.FieldWidth(), plain.FieldHeight()), QSizeF(300, 40));
}

// The photo's two covers stand on the root only while a photo is taken: checked as built.
TEST(DeclaredPhotoCovers, AreBuiltAsDeclared) {
    LumavoApp app;
    // The covers are temporaries that live until the end of the statement, long enough for the
    // check to walk them.
    ExpectBuiltAsDeclared(ShutterCurtain(), ShutterCurtain::Declaration());
    ExpectBuiltAsDeclared(ProcessingPhotoWait(), ProcessingPhotoWait::Declaration());
}

// Parts that other screens make: the figure's found in the scene by name, the unnamed ones and
// the photo's grain made on their own.
TEST(DeclaredParts, AreBuiltAsDeclared) {
    LumavoApp app;
    const BlinkingEyes eyes(SubjectFigure::ART, "eyesOpen", "eyesHalf", "eyesClosed");
    const DrawnCircle circle("circleRound");
    const IsoNoise grain;
    // The declaration is held by value, since several of these are put together for the arguments
    // given and are not one fixed object of a class.
    const struct {
        const DisplayObject* built;
        Screen::Declaration declaration;
    } parts[] = {
        {app.Find("girl"), SubjectFigure::Declaration()},
        {app.Find("ponytail"), SubjectFigure::PonytailDeclaration("ponytail")},
        {app.Find("ponytail2"), SubjectFigure::PonytailDeclaration("ponytail2")},
        {app.Find("pinwheel"), Pinwheel::Declaration()},
        {app.Find("pinwheelAnimation"), Pinwheel::AnimationDeclaration()},
        // The window it covers changes no child.
        {app.Find("sceneFadeCover_mc"), SceneFadeCover::Declaration({})},
        {&eyes, BlinkingEyes::Declaration(SubjectFigure::ART, "eyesOpen", "eyesHalf", "eyesClosed")},
        {&circle, DrawnStroke::Declaration(DrawnCircle::ART, "circleRound", DrawnCircle::LAST_FRAME)},
        {&grain, IsoNoise::Declaration()},
    };
    for (const auto& part : parts) {
        // Stops here with the part's name if it was not found, before the pointer is used.
        ASSERT_NE(part.built, nullptr) << qPrintable(part.declaration.name);
        ExpectBuiltAsDeclared(*part.built, part.declaration);
        ExpectOnlyElementsOfItsArt(part.declaration);
    }
}

TEST_P(DeclaredScreens, AreBuiltAsDeclared) {
    LumavoApp app;
    const Screen::Declaration& declaration = GetParam().declaration();
    const DisplayObject* screen = app.Find(declaration.name);
    ASSERT_NE(screen, nullptr);
    // The owner is looked up by name as well. The rail is found as an object of its own, while its
    // children are held by members of the menu's background.
    const DisplayObject* owner = GetParam().owner ? app.Find(GetParam().owner) : screen;
    ASSERT_NE(owner, nullptr);
    ExpectBuiltAsDeclared(*screen, declaration, owner);
}

// Needs no running app, because only the declaration and its art are read.
TEST_P(DeclaredScreens, NameOnlyElementsOfTheirArt) { ExpectOnlyElementsOfItsArt(GetParam().declaration()); }

// A screen is covered by both tests above once it is listed here. ControlsRail is the one entry
// that names another owner.
INSTANTIATE_TEST_SUITE_P(Screens, DeclaredScreens,
                         ::testing::Values(Screen_{"Overview", &Overview::Declaration},
                                           Screen_{"PinWheelGirlScene", &PinWheelGirlScene::Declaration},
                                           Screen_{"SnappedPhotoView", &SnappedPhotoView::Declaration},
                                           Screen_{"PhotoFeedback", &PhotoFeedback::Declaration},
                                           Screen_{"ShutterButton", &ShutterButton::Declaration},
                                           Screen_{"Examples", &Examples::Declaration},
                                           Screen_{"Explanations", &Explanations::Declaration},
                                           Screen_{"ExplanationsContent", &ExplanationsContent::Declaration},
                                           Screen_{"About", &About::Declaration},
                                           Screen_{"Languages", &Languages::Declaration},
                                           Screen_{"LanguageSelector", &LanguageSelector::Declaration},
                                           Screen_{"MainMenu", &MainMenu::Declaration},
                                           Screen_{"MenuControlsBg", &MenuControlsBg::Declaration},
                                           Screen_{"ControlsRail", &MenuControlsBg::RailDeclaration, "menuControlsBg_mc"},
                                           Screen_{"BlackMenuCover", &BlackMenuCover::Declaration},
                                           Screen_{"CompactControls", &CompactControls::Declaration},
                                           Screen_{"CameraScreen", &LumavoView::Declaration},
                                           Screen_{"Viewfinder", &Viewfinder::Declaration},
                                           Screen_{"ViewfinderHUD", &ViewfinderHUD::Declaration},
                                           Screen_{"LightMeter", &LightMeter::Declaration},
                                           Screen_{"GestureArea", &DistanceFocalLengthControl::Declaration},
                                           Screen_{"DistanceAndZoomReadOuts", &DistanceFocalLengthHUD::Declaration},
                                           Screen_{"GestureHints", &GestureHints::Declaration}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// The button is what leads to the control, since the control cannot be found on the stage by name.
struct ExpandedControl_ {
    const char* name;
    CompactControls::Button button;
    const Screen::Declaration& (*declaration)();
};

class DeclaredExpandedControls : public ::testing::TestWithParam<ExpandedControl_> {};
}  // namespace

// Off the stage until their button opens them, so found through the strip.
TEST_P(DeclaredExpandedControls, AreBuiltAsDeclared) {
    LumavoApp app;
    const auto* strip = app.Find<CompactControls>("compactControls_mc");
    ASSERT_NE(strip, nullptr);
    ExpectBuiltAsDeclared(*strip->ExpandedControl(GetParam().button), GetParam().declaration());
}

// Each button is paired with the declaration of the control it opens, so a button that led to
// another control would fail on the name or the children.
INSTANTIATE_TEST_SUITE_P(
    Controls, DeclaredExpandedControls,
    ::testing::Values(ExpandedControl_{"Lighting", CompactControls::LIGHTING, &LightingControl::Declaration},
                      ExpandedControl_{"Mode", CompactControls::MODE, &ModeControl::Declaration},
                      ExpandedControl_{"Aperture", CompactControls::APERTURE, &ApertureControl::Declaration},
                      ExpandedControl_{"ShutterSpeed", CompactControls::SHUTTER_SPEED,
                                       &ShutterSpeedControl::Declaration},
                      ExpandedControl_{"Iso", CompactControls::ISO, &IsoControl::Declaration}),
    [](const auto& info) { return std::string(info.param.name); });

// These buttons are reached through the ISO control. Their declaration takes the two x positions,
// but the walk compares names, order, kinds and members, so a change of position would not show
// here.
TEST(DeclaredStepButtons, AreBuiltAsDeclared) {
    LumavoApp app;
    const auto* strip = app.Find<CompactControls>("compactControls_mc");
    ASSERT_NE(strip, nullptr);
    ExpectBuiltAsDeclared(*strip->ExpandedControl(CompactControls::ISO)->Child("minusPlusButtons_mc"),
                          MinusPlusButtons::Declaration(SteppedControl::MINUS_X, SteppedControl::PLUS_X));
}
