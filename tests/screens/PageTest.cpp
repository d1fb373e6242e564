/*
 * Tests the behaviour of Page with a minimal page, Sheet, that logs the calls it gets from its
 * base class. SheetApp puts the sheet into a real root inside a harness; the tests then queue
 * views, press keys, close the menu and advance time, and read the log, the visibility and the
 * root's current and queued view. Two ways of arriving are covered: by a fade between views, and
 * over the camera when the menu closes. The log only grows, so the counts include everything since
 * the sheet was made.
 */
#include "controllers/StringManager.h"
#include "harness/Harness.h"
#include "platform/Clip.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"
#include "platform/TextField.h"
#include "strings/EN.h"
#include "strings/RU.h"
#include "views/LumavoState.h"
#include "views/screen/Page.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {
// The smallest page: the backdrop, one declared text and the close button, and a log of what
// the page's own class is asked to do.
class Sheet : public Page {
public:
    // A view name of the sheet's own, so that no view of the app is involved.
    static constexpr const char* FADED_VIEW = "sheet view";

    Sheet(LumavoState* root, const Choices& choices) : Page(root, choices) {
        // Build sets head, which TextsSet reads, so it goes before Start. Both are called from
        // this body and not from Page's constructor: by now log and head are initialised, and
        // virtual calls reach the overrides below.
        Build(Declaration());
        Start();
    }
    static const Screen::Declaration& Declaration() {
        using Screen::Kind;
        // The text is a pointer to a member of the strings, not a fixed string, so the same
        // declaration serves each language.
        static const Screen::Declaration declaration{
            "sheet_mc", "about",
            {
                {.kind = Kind::Backdrop},
                {.kind = Kind::Text, .name = "head_txt", .bind = &Sheet::head, .text = &LVStrings::ABOUT_RATE_HEAD},
                {.kind = Kind::Close},
            }};
        return declaration;
    }

    std::vector<std::string> log;
    TextField* head = nullptr;
    QSizeF fitted;

    int Count(const std::string& entry) const { return int(std::count(log.begin(), log.end(), entry)); }

private:
    void Showing() override { log.push_back("showing"); }
    void Leaving() override { log.push_back("leaving"); }
    void Hidden() override { log.push_back("hidden"); }
    // Logs the text as it is at the moment of the call, which shows that the field already has its
    // new text when the page is told.
    void TextsSet() override { log.push_back("texts " + head->Text().toStdString()); }
    void Fit(double W, double H) override { fitted = {W, H}; }
};

// A root with a stored language, so it starts on the camera screen, and the sheet as its only view.
struct SheetApp {
    // Declared before the harness and therefore destroyed after it: the directory is deleted only
    // when the app that stores in it is gone. The two raw pointers refer to objects in the
    // harness's tree.
    QTemporaryDir store;
    std::unique_ptr<Harness> harness;
    LumavoState* root = nullptr;
    Sheet* sheet = nullptr;

    explicit SheetApp(const Page::Choices& choices) {
        LocalStore::SetDirectory(store.path());
        // The language has to be stored before the harness makes the root, which would otherwise
        // not start on the camera screen.
        LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, "en");
        Harness::Options options;
        options.storeDirectory = store.path();
        // The callbacks keep a pointer to this object and fill in sheet through it, so a SheetApp
        // has to stay where it was made. The choices are copied.
        harness = std::make_unique<Harness>(options, [this, choices] {
            return std::make_unique<LumavoState>([this, choices](LumavoState& state) {
                sheet = state.AddChild(std::make_unique<Sheet>(&state, choices));
            });
        });
        root = static_cast<LumavoState*>(harness->Root());
    }
    DisplayObject* Close() const { return sheet->FindByName("closeXBtn_mc"); }
};

struct FadeEndCase {
    const char* name;
    Page::FadeEnd fadeEnd;
    // How often the sheet has been hidden after one more fade between other views: twice if it
    // listens to every fade, once if only to its own.
    int hiddenAfterALaterFade;
};
// Found by GoogleTest through the type's namespace, so a failing case is printed by its name and
// not as raw bytes.
void PrintTo(const FadeEndCase& c, std::ostream* os) { *os << c.name; }

class FadedPage : public ::testing::TestWithParam<FadeEndCase> {};

INSTANTIATE_TEST_SUITE_P(FadeEnds, FadedPage,
                         ::testing::Values(FadeEndCase{"Every", Page::FadeEnd::Every, 2},
                                           FadeEndCase{"Own", Page::FadeEnd::Own, 1}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

TEST_P(FadedPage, ShowsOnItsViewListensWhileShownAndHidesWhenTheFadeHasCoveredIt) {
    SheetApp app({.view = Sheet::FADED_VIEW, .fadeEnd = GetParam().fadeEnd, .bokehStage = 1600});
    Sheet& sheet = *app.sheet;
    EXPECT_FALSE(sheet.Visible());
    EXPECT_EQ(sheet.head->Text(), EN().ABOUT_RATE_HEAD);

    // Hidden, it leaves nothing to Back and its button.
    app.harness->Key(KeyboardEvent::BACK);
    EXPECT_EQ(sheet.Count("leaving"), 0);
    EXPECT_TRUE(app.root->QueuedView().isEmpty());

    // Queuing only starts the fade. The view becomes current, and the sheet visible, during the
    // second that follows.
    app.root->SetQueuedView(Sheet::FADED_VIEW);
    EXPECT_FALSE(sheet.Visible());
    app.harness->Advance(1);
    ASSERT_EQ(app.root->CurrentView(), Sheet::FADED_VIEW);
    EXPECT_TRUE(sheet.Visible());
    EXPECT_EQ(sheet.Count("showing"), 1);
    const Stage& stage = app.harness->GetStage();
    EXPECT_EQ(sheet.fitted, QSizeF(stage.StageWidth(), stage.StageHeight()));
    EXPECT_EQ(sheet.FindByName("bg_mc")->Width(), stage.StageWidth());
    // The right edge is measured in the stage's coordinates, as the button may sit inside scaled
    // or moved parents.
    EXPECT_NEAR(app.Close()->GetBounds(&app.harness->GetStage()).right(), stage.StageWidth(), 0.5);

    // Back queues the way out; the sheet stays until the fade has covered it.
    app.harness->Key(KeyboardEvent::BACK);
    EXPECT_EQ(app.root->QueuedView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(sheet.Count("leaving"), 1);
    EXPECT_TRUE(sheet.Visible());
    app.harness->Advance(1);
    EXPECT_EQ(app.root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(sheet.Visible());
    EXPECT_EQ(sheet.Count("hidden"), 1);

    // Left, it no longer hears Back; a later fade elsewhere hides it again only if it stayed subscribed.
    app.harness->Key(KeyboardEvent::BACK);
    EXPECT_EQ(sheet.Count("leaving"), 1);
    app.root->SetQueuedView("another view");
    app.harness->Advance(1);
    EXPECT_EQ(sheet.Count("hidden"), GetParam().hiddenAfterALaterFade);

    // The sheet is hidden by now, and still gets its texts in the new language.
    app.root->strings->SetLanguage("ru");
    EXPECT_EQ(sheet.head->Text(), RU().ABOUT_RATE_HEAD);
    EXPECT_EQ(sheet.log.back(), "texts " + RU().ABOUT_RATE_HEAD.toStdString());
}

TEST(Page, BackGoesWithAHiddenCloseButton) {
    SheetApp app({.view = Sheet::FADED_VIEW, .bokehStage = 1600});
    app.root->SetQueuedView(Sheet::FADED_VIEW);
    app.harness->Advance(1);
    // Back follows the button: while the button is hidden the key does nothing, and it works again
    // as soon as the button is shown, without a new visit to the page.
    app.Close()->SetVisible(false);
    app.harness->Key(KeyboardEvent::BACK);
    EXPECT_EQ(app.sheet->Count("leaving"), 0);
    EXPECT_EQ(app.root->CurrentView(), Sheet::FADED_VIEW);

    app.Close()->SetVisible(true);
    app.harness->Key(KeyboardEvent::BACK);
    EXPECT_EQ(app.sheet->Count("leaving"), 1);
}

// A page over the camera comes when the menu has closed with it queued, takes the camera's
// place as the current view, and fades itself out again at once when left.
TEST(Page, OverTheCameraItComesWithTheClosedMenuAndLeavesByTheWayItsChoicesGive) {
    struct Case {
        bool anyKeyCloses;
        int key;
        bool closes;
    };
    // Space is ignored unless any key closes the page, while Back closes it even without that
    // choice.
    for (const Case& c : {Case{false, KeyboardEvent::SPACE, false}, Case{false, KeyboardEvent::BACK, true},
                          Case{true, KeyboardEvent::SPACE, true}}) {
        SCOPED_TRACE(testing::Message() << "any key " << c.anyKeyCloses << ", key " << c.key);
        SheetApp app({.view = LumavoState::OVERVIEW_VIEW, .arrival = Page::Arrival::OverCamera,
                      .anyKeyCloses = c.anyKeyCloses});
        Sheet& sheet = *app.sheet;
        // Being queued is not enough for this kind of page; it waits for the menu to close.
        app.root->SetQueuedView(LumavoState::OVERVIEW_VIEW);
        EXPECT_FALSE(sheet.Visible());
        app.root->SetCurrentMenuState(LumavoState::MENU_CLOSED);
        ASSERT_EQ(app.root->CurrentView(), LumavoState::OVERVIEW_VIEW);
        EXPECT_TRUE(sheet.Visible());
        // It is visible at once but starts fully transparent. The extra tenth of a second takes
        // the fade past its end.
        EXPECT_EQ(sheet.Alpha(), 0);
        app.harness->Advance(Page::FADE_TIME + 0.1);
        EXPECT_EQ(sheet.Alpha(), 1);

        app.harness->Key(c.key);
        EXPECT_EQ(sheet.Count("leaving"), c.closes ? 1 : 0);
        // A page that ignored the key is left by its close button, so the checks below hold for
        // all three cases.
        if (!c.closes) {
            EXPECT_EQ(app.root->CurrentView(), LumavoState::OVERVIEW_VIEW);
            ASSERT_TRUE(app.harness->TapNamed("closeXBtn_mc"));
        }
        // The camera is the current view again at once, while the page is still fading out.
        EXPECT_EQ(app.root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
        EXPECT_EQ(app.root->QueuedView(), LumavoState::VIEWFINDER_VIEW);
        app.harness->Advance(Page::FADE_TIME + 0.1);
        EXPECT_FALSE(sheet.Visible());
        // Hidden is not called on this way out, unlike after a fade between views.
        EXPECT_EQ(sheet.Count("hidden"), 0);

        // The queued page was cleared on the way out: the next closed menu keeps the camera.
        app.root->SetCurrentMenuState(LumavoState::MENU_CLOSED);
        EXPECT_FALSE(sheet.Visible());
        EXPECT_EQ(sheet.Count("showing"), 1);
    }
}
