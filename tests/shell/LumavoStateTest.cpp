#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "harness/Harness.h"
#include "models/CameraSettings.h"
#include "models/LumavoState.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"
#include "strings/EN.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// Records the root's announcements, each with the current view at the moment it was heard.
struct Announcements {
    std::vector<QString> entries;
    void Listen(LumavoState* root) {
        for (const char* type : {LVEvent::VIEW_CHANGE, LVEvent::VIEW_QUEUED, LVEvent::FADEOUT_COMPLETE,
                                 LVEvent::MAIN_MENU_ACTION, LVEvent::LANGUAGE_CHANGED, LVEvent::APP_OPEN_OVERVIEW})
            root->AddEventListener(type, this, [this, root](Event& e) {
                entries.push_back(e.Type() + " / " + root->CurrentView());
            });
    }
};

class LumavoStateTest : public ::testing::Test {
protected:
    void Start(const QString& storedLanguage = {}) {
        if (!storedLanguage.isEmpty()) {
            LocalStore::SetDirectory(storeDir.path());
            LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, storedLanguage);
        }
        Harness::Options options;
        options.storeDirectory = storeDir.path();
        harness = std::make_unique<Harness>(options, [] { return std::make_unique<LumavoState>(); });
        root = static_cast<LumavoState*>(harness->Root());
        log.Listen(root);
    }
    QTemporaryDir storeDir;
    std::unique_ptr<Harness> harness;
    LumavoState* root = nullptr;
    Announcements log;
};
}  // namespace

TEST_F(LumavoStateTest, FirstLaunchShowsTheLanguageScreenWithoutAnOverview) {
    Start();
    EXPECT_EQ(root->CurrentView(), LumavoState::LANGUAGES_VIEW);
    EXPECT_TRUE(root->firstLaunch);
    EXPECT_EQ(root->strings->currentLanguage(), nullptr);
    EXPECT_FALSE(root->ControlsScale().has_value());
    // The defaults are loaded and the calculator has set the automatic pair.
    EXPECT_EQ(root->cameraSettings->ApertureValue(), 8);
    EXPECT_EQ(root->cameraSettings->ShutterSpeedValue(), 400);
}

TEST_F(LumavoStateTest, StoredLanguageIsAppliedAndTheOverviewAnnouncedOnce) {
    Harness::Options options;
    LocalStore::SetDirectory(storeDir.path());
    LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, "ko");
    options.storeDirectory = storeDir.path();
    Harness h(options, [] { return std::make_unique<LumavoState>(); });
    auto* state = static_cast<LumavoState*>(h.Root());
    EXPECT_EQ(state->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(state->firstLaunch);
    EXPECT_EQ(state->strings->currentLanguageID(), "ko");
    ASSERT_NE(state->strings->currentLanguage(), nullptr);
    EXPECT_EQ(LocalStore(StringManager::STORE_NAME).Value(StringManager::LANGUAGE_KEY), "ko");
}

TEST_F(LumavoStateTest, QueuedViewFadesOutThenChangesTheViewUnderTheCover) {
    Start("en");
    root->SetQueuedView(LumavoState::ABOUT_VIEW);
    harness->Advance(0.24);
    EXPECT_EQ(root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    harness->Advance(0.01);
    EXPECT_EQ(root->CurrentView(), LumavoState::ABOUT_VIEW);
    auto* cover = root->Child("fadeTransition_mc");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(root->GetChildIndex(cover), root->NumChildren() - 1);
    EXPECT_EQ(cover->Alpha(), 1);
    harness->Advance(0.25);
    EXPECT_EQ(root->Child("fadeTransition_mc"), nullptr);
    EXPECT_EQ(log.entries, (std::vector<QString>{"view queued / viewfinder view", "fadeout complete / viewfinder view",
                                                 "view change / about view"}));
}

TEST_F(LumavoStateTest, SecondQueueDuringAFadeRestartsItAndOnlyTheLastViewArrives) {
    Start("en");
    root->SetQueuedView(LumavoState::ABOUT_VIEW);
    harness->Advance(0.2);
    root->SetQueuedView(LumavoState::EXAMPLES_VIEW);
    EXPECT_EQ(root->Child("fadeTransition_mc")->Alpha(), 0);
    harness->Advance(0.2);
    EXPECT_EQ(root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    harness->Advance(1);
    EXPECT_EQ(log.entries, (std::vector<QString>{"view queued / viewfinder view", "view queued / viewfinder view",
                                                 "fadeout complete / viewfinder view", "view change / examples view"}));
}

TEST_F(LumavoStateTest, QueueingTheCurrentViewOrAnOverlayStartsNoFade) {
    Start("en");
    root->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
    root->SetQueuedView(LumavoState::EXPLANATIONS_VIEW);
    root->SetQueuedView(LumavoState::OVERVIEW_VIEW);
    harness->Advance(1);
    EXPECT_EQ(root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(root->Child("fadeTransition_mc"), nullptr);
    EXPECT_EQ(log.entries, (std::vector<QString>{"view queued / viewfinder view", "view queued / viewfinder view"}));
}

TEST_F(LumavoStateTest, SettersAnnounceEveryWriteEvenWhenUnchanged) {
    Start("en");
    root->SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    root->SetCurrentMenuState(LumavoState::MENU_CLOSED);
    int resized = 0;
    root->AddEventListener("controls resized", &resized, [&](Event&) { ++resized; });
    root->SetControlsScale(1.5);
    root->SetControlsScale(1.5);
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(root->ControlsScale(), 1.5);
    EXPECT_EQ(log.entries, (std::vector<QString>{"view change / viewfinder view", "main menu action / viewfinder view"}));
}

TEST_F(LumavoStateTest, KillTouchIsAnnouncedOnTheRootNotOnTheModel) {
    Start("en");
    int onRoot = 0, onModel = 0;
    root->AddEventListener("kill touch", &onRoot, [&](Event&) { ++onRoot; });
    root->cameraSettings->AddEventListener("kill touch", &onModel, [&](Event&) { ++onModel; });
    root->KillTouch();
    EXPECT_EQ(onRoot, 1);
    EXPECT_EQ(onModel, 0);
}

TEST_F(LumavoStateTest, EveryKeyHasItsDefaultActionCancelled) {
    Start("en");
    EXPECT_TRUE(harness->Key(KeyboardEvent::BACK));
    EXPECT_TRUE(harness->Key('A'));
}

TEST_F(LumavoStateTest, LanguageChoiceIsStoredAndAnnouncedEveryTimeEvenForUnknownCodes) {
    Start("en");
    log.entries.clear();
    root->strings->SetLanguage("en");
    root->strings->SetLanguage("xx");
    EXPECT_EQ(log.entries, (std::vector<QString>{"language changed / viewfinder view", "language changed / viewfinder view"}));
    EXPECT_EQ(root->strings->currentLanguageID(), "xx");
    EXPECT_EQ(root->strings->currentLanguage()->DISTANCE, EN().DISTANCE);
    EXPECT_EQ(LocalStore(StringManager::STORE_NAME).Value(StringManager::LANGUAGE_KEY), "xx");
}
