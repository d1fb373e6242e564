/*
 * Drives the language screen inside a headless app, from the start with no language chosen to the
 * later visits from the viewfinder. LanguageScreen builds the app from its options, looks up the
 * screen and offers helpers that open it, tap its parts and read the stored choice. Announcements
 * listens on the root, so a test can check which events were heard, in what order and in which
 * view. Steps that take time are run with Advance, so a check belongs to the moment reached by the
 * sum of the advances before it. The parameterised suites run one scenario over the ways out of
 * the screen and over several stage shapes.
 */
#include "app/Headless.h"
#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "support/EmbeddedGlyphs.h"
#include "support/LumavoApp.h"
#include "views/languages/Languages.h"
#include "views/languages/LanguageSelector.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Records the root's navigation announcements, each with the view current when it was heard.
struct Announcements {
    std::vector<std::string> entries;
    // The listeners capture the address of this object, so a copy or a moved log would receive no
    // entries. What was dispatched before construction is missing from the log, which makes the
    // place of the declaration in a test significant.
    explicit Announcements(LumavoState& root) {
        for (const auto& type : {LVEvent::VIEW_CHANGE, LVEvent::VIEW_QUEUED, LVEvent::FADEOUT_COMPLETE,
                                 LVEvent::LANGUAGE_CHANGED, LVEvent::APP_OPEN_OVERVIEW})
            root.AddEventListener(type, this, [this, &root](Event& e) {
                // The view is read at the moment of the event, not afterwards. This is how
                // "fadeout complete / languages view" shows that the fade-out ended before the
                // current view was switched.
                entries.push_back((e.Type() + " / " + root.CurrentView()).toStdString());
            });
    }
};

struct LanguageScreen {
    LumavoApp app;
    Languages* screen;
    // The app must stay declared before the pointer: members are initialised in declaration order,
    // and the screen is looked up in the finished app.
    explicit LanguageScreen(const LumavoApp::Options& options)
        : app(options), screen(app.Find<Languages>("languagesView_mc")) {}

    // As from the menu, once the Overview that follows the start-up has been dismissed.
    void Open() {
        // Two seconds carry the app past its start-up, so the Overview is there to be dismissed.
        // The last half second lets the screen fade run its course, so callers find the language
        // screen current.
        app.H().Advance(2);
        GoToViewfinder(app.H());
        app.Root().SetQueuedView(LumavoState::LANGUAGES_VIEW);
        app.H().Advance(0.5);
    }

    DisplayObject* Child(const QString& name) const { return screen->FindByName(name); }
    std::string Frame(const char* code) const {
        // The background of a button is named after its code, "de" giving "de_bg". The cast is
        // unchecked, so the code must belong to an existing button.
        return static_cast<ArtFrames*>(Child(QString(code) + "_bg"))->CurrentLabel().toStdString();
    }
    // Taps the middle of a part of this screen, checking that nothing lies over it.
    void Tap(const QString& name) {
        DisplayObject* target = Child(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        // The point is taken in stage coordinates because the hit test works on the stage. The hit
        // may be a descendant of the target, hence Contains rather than a comparison of pointers.
        // A failing ASSERT returns from this helper only; the calling test runs on.
        const QPointF point = target->GetBounds(&app.H().GetStage()).center();
        DisplayObject* hit = app.H().GetStage().HitTest(point);
        ASSERT_TRUE(hit && target->Contains(hit)) << name.toStdString() << " is covered";
        app.H().Tap(point);
    }
    // Opens the store by its name on each call instead of asking the app's string manager, so it
    // shows what was written and not just what is in use.
    std::string Stored() const {
        return LocalStore(StringManager::STORE_NAME).Value(StringManager::LANGUAGE_KEY).toStdString();
    }
};
}  // namespace

TEST(LanguageScreen, FirstStartLeavesOnlyThroughAChoiceAndThenAnnouncesTheOverview) {
    LanguageScreen s({.language = ""});
    Announcements log(s.app.Root());
    EXPECT_TRUE(s.screen->Visible());
    EXPECT_FALSE(s.Child("closeXBtn_mc")->Visible());
    // No language yet, so no heading: the name of the app stands in its place.
    EXPECT_TRUE(s.Child("headingLogo_mc")->Visible());
    EXPECT_FALSE(s.Child("headingMark_mc")->Visible());

    // The key press reports true although the screen stays. The full second afterwards is longer
    // than a screen fade, so a delayed departure would show up in the view or in the log.
    EXPECT_TRUE(s.app.H().Key(KeyboardEvent::BACK));
    s.app.H().Advance(1);
    EXPECT_EQ(s.app.Root().CurrentView(), LumavoState::LANGUAGES_VIEW);
    EXPECT_TRUE(log.entries.empty());

    s.Tap("de");
    EXPECT_EQ(s.app.Root().strings->currentLanguageID().toStdString(), "de");
    EXPECT_EQ(s.app.Find<TextField>("supportFeedbackHead_txt")->Text(),
              StringManager::TableFor("de")->ABOUT_SUPPORT_FEEDBACK_HEAD);
    EXPECT_EQ(s.Stored(), "de");
    EXPECT_EQ(s.Frame("de"), "selected");
    // A quarter of a second covers the fade-out, at whose end the view changes. With the 0.42 s
    // and 0.02 s below, the checks fall at 0.67 s and 0.69 s after the tap, on either side of 0.25
    // + 0.43 = 0.68 s.
    s.app.H().Advance(0.25);
    EXPECT_FALSE(s.screen->Visible());
    EXPECT_FALSE(s.app.Root().firstLaunch);
    // The selector closes the screen from within "language changed", so the queued view is
    // heard first by a listener that subscribed after the views.
    EXPECT_EQ(log.entries, (std::vector<std::string>{
                               "view queued / languages view", "language changed / languages view",
                               "fadeout complete / languages view", "app open overview / languages view",
                               "view change / viewfinder view"}));
    // The menu answers with the Overview, 0.43 s after the fade-out.
    s.app.H().Advance(0.42);
    EXPECT_EQ(s.app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    s.app.H().Advance(0.02);
    EXPECT_EQ(s.app.Root().CurrentView(), LumavoState::OVERVIEW_VIEW);
}

TEST(LanguageScreen, LaterStartStaysHiddenAndOpensWithTheStoredLanguageSelected) {
    LanguageScreen s({.language = "ko"});
    EXPECT_FALSE(s.screen->Visible());
    s.Open();
    ASSERT_TRUE(s.screen->Visible());
    EXPECT_TRUE(s.Child("closeXBtn_mc")->Visible());
    // Checks the whole list, so a second button left in the selected state fails as well as a
    // wrong one.
    for (const auto& language : LanguageSelector::LANGUAGES)
        EXPECT_EQ(s.Frame(language.code), QString(language.code) == "ko" ? "selected" : "default") << language.code;
    const auto* heading = static_cast<TextField*>(s.Child("languageHead_txt"));
    EXPECT_EQ(heading->Text(), StringManager::TableFor("ko")->LANGUAGES_HEADING);
    EXPECT_EQ(heading->DefaultTextFormat().font, Fonts::LOCALIZE);
    EXPECT_FALSE(s.Child("headingLogo_mc")->Visible());
}

namespace {
// Each way out of a screen opened from the menu, and what it leaves behind.
struct LeaveCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits or underscores.
    const char* name;
    const char* tap;  // nullptr: the Back key
    const char* expectLanguage;
    int expectLanguageChanges;
};

class LeavingTheLanguageScreen : public ::testing::TestWithParam<LeaveCase> {};
}  // namespace

TEST_P(LeavingTheLanguageScreen, ClosesToTheViewfinderWithoutAnOverview) {
    const LeaveCase& c = GetParam();
    LanguageScreen s({.language = "sv"});
    s.Open();
    // Subscribed after Open, so the entries come from leaving the screen and not from reaching it.
    Announcements log(s.app.Root());
    if (c.tap)
        s.Tap(c.tap);
    else
        s.app.H().Key(KeyboardEvent::BACK);
    s.app.H().Advance(0.5);
    EXPECT_EQ(s.app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(s.screen->Visible());
    EXPECT_EQ(s.app.Root().strings->currentLanguageID().toStdString(), c.expectLanguage);
    EXPECT_EQ(s.Stored(), c.expectLanguage);
    // The count matches whole entries, view included: an announcement heard after the view had
    // changed would not be counted here.
    EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "language changed / languages view"),
              c.expectLanguageChanges);
    EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "app open overview / languages view"), 0);
}

// Choosing the language already in use still counts one change, because a tap on any language
// closes the screen by way of that announcement. Back and the close button leave without it.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheLanguageScreen, ::testing::Values(
    LeaveCase{"BackKey", nullptr, "sv", 0},
    LeaveCase{"CloseButton", "closeX_btn", "sv", 0},
    LeaveCase{"AnotherLanguage", "pl", "pl", 1},
    LeaveCase{"TheLanguageInUse", "sv", "sv", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageScreen, AButtonWithAnUnknownNameChoosesEnglish) {
    LanguageScreen s({.language = "de"});
    s.Open();
    // Only the button is renamed. Its background keeps the name "da_bg", so the loop below can
    // still ask for the frame of every listed code and find "da" back at "default".
    s.Child("da")->SetName("xx");
    s.Tap("xx");
    EXPECT_EQ(s.app.Root().strings->currentLanguageID().toStdString(), "en");
    for (const auto& language : LanguageSelector::LANGUAGES)
        EXPECT_EQ(s.Frame(language.code), QString(language.code) == "en" ? "selected" : "default") << language.code;
}

namespace {
// The selector keeps 84 % of the stage width, centred, and takes as many columns as it needs to
// stay clear of the top and bottom edges.
struct LanguageShape {
    int width, height, expectColumns;
};

class LanguageScreenLayout : public ::testing::TestWithParam<LanguageShape> {};
}  // namespace

TEST_P(LanguageScreenLayout, CentresTheSelectorAndPutsTheCloseButtonInTheCorner) {
    const LanguageShape& c = GetParam();
    LanguageScreen s({.width = 1280, .height = 800, .language = "en"});
    s.Open();
    // Resized while open, from a shape of the other kind.
    s.app.H().Resize(c.width, c.height);
    const double W = c.width, H = c.height;
    const QRectF selector = s.screen->Selector()->GetBounds(&s.app.H().GetStage());
    EXPECT_EQ(s.screen->Selector()->Columns(), c.expectColumns);
    EXPECT_NEAR(selector.width(), 0.84 * W, 1e-6);
    EXPECT_NEAR(selector.center().x(), W / 2, 1e-6);
    // Dividing by 1.85 instead of 2 puts the selector slightly above the middle. At a height of
    // 370 its top lies 200 above the stage's centre line and its own centre 15 above it.
    EXPECT_NEAR(selector.top(), H / 2 - selector.height() / 1.85, 1e-6);
    EXPECT_GE(selector.top(), 0);
    EXPECT_LE(selector.bottom(), H);
    const QRectF close = s.Child("closeXBtn_mc")->GetBounds(&s.app.H().GetStage());
    EXPECT_NEAR(close.width(), 0.06 * W, 1e-6);
    EXPECT_NEAR(close.right(), W, 1e-6);
    EXPECT_NEAR(close.top(), 0, 1e-6);
    EXPECT_EQ(s.Child("bg_mc")->GetBounds(&s.app.H().GetStage()), QRectF(0, 0, W, H));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LanguageScreenLayout, ::testing::Values(
    LanguageShape{1920, 1080, 4}, LanguageShape{2340, 1080, 4}, LanguageShape{1024, 768, 3},
    LanguageShape{768, 1024, 2}, LanguageShape{1080, 1920, 2}));

TEST(LanguageScreen, EveryLabelAndHeadingIsDrawnWithEmbeddedGlyphsAndFits) {
    LanguageScreen s({.language = "en"});
    for (const auto& language : LanguageSelector::LANGUAGES) {
        const auto* label = static_cast<TextField*>(s.Child(language.code)->FindByName("label_txt"));
        ASSERT_NE(label, nullptr) << language.code;
        EXPECT_EQ(label->Text(), QString::fromUtf8(language.name));
        const TextFormat& format = label->DefaultTextFormat();
        EXPECT_TRUE(MissingGlyphs(label->Text(), format.font, format.bold).empty()) << language.code;
        // The field keeps a gutter on both sides of its text, so the measured width plus two
        // gutters has to fit.
        EXPECT_LE(label->TextWidth() + 2 * TextField::GUTTER, label->FieldWidth()) << language.code;
        EXPECT_EQ(label->NumLines(), 1) << language.code;
    }
    // The heading in every language fits beside the mark over the narrowest grid.
    s.screen->Selector()->Arrange(2);
    const auto* heading = static_cast<TextField*>(s.Child("languageHead_txt"));
    // Two buttons with one gap between them, measured from the left edge of the grid at 0.
    const double gridRight = 2 * LanguageSelector::BUTTON_WIDTH + LanguageSelector::COLUMN_GAP;
    for (const auto& language : LanguageSelector::LANGUAGES) {
        s.app.Root().strings->SetLanguage(language.code);
        // Arranged again after each change of language, so that the heading is measured with its
        // new text and on two columns, whatever number the stage itself would call for.
        s.screen->Selector()->Arrange(2);
        EXPECT_GE(s.Child("headingMark_mc")->GetBounds(s.screen->Selector()).left(), 0) << language.code;
        EXPECT_LE(heading->X() + heading->FieldWidth(), gridRight) << language.code;
        EXPECT_EQ(heading->NumLines(), 1) << language.code;
    }
}

