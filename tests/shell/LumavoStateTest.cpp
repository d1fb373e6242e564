/*
 * Builds a whole LumavoState inside a Harness and checks which view it opens on, what it announces
 * and in what order, and what ends up in the language store. A test prepares or damages the store
 * if it needs to, then calls Start or StartIn, which fill harness and root; both are null before
 * that. The log is hooked in during construction, so it holds startup events, and tests of later
 * ones clear it first. Time is moved by hand with Advance, in seconds.
 */
#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "harness/Harness.h"
#include "models/CameraSettings.h"
#include "platform/InputEvents.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "strings/EN.h"
#include "views/LumavoState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {
// Records the root's announcements, each with the current view at the moment it was heard.
struct Announcements {
    std::vector<QString> entries;
    void Listen(LumavoState* root) {
        for (const auto& type : {LVEvent::VIEW_CHANGE, LVEvent::VIEW_QUEUED, LVEvent::FADEOUT_COMPLETE,
                                 LVEvent::MAIN_MENU_ACTION, LVEvent::LANGUAGE_CHANGED, LVEvent::APP_OPEN_OVERVIEW})
            root->AddEventListener(type, this, [this, root](Event& e) {
                // The view is read when the event arrives, so an entry also tells whether the
                // announcement came before or after the view changed.
                entries.push_back(e.Type() + " / " + root->CurrentView());
            });
    }
};

class LumavoStateTest : public ::testing::Test {
protected:
    // Stores the language before the root exists, because the root picks it up while it is built.
    // An empty argument writes nothing, and in a fresh storeDir that means a first launch.
    void Start(const QString& storedLanguage = {}) {
        if (!storedLanguage.isEmpty()) {
            LocalStore::SetDirectory(storeDir.path());
            LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, storedLanguage);
        }
        StartIn(storeDir.path());
    }
    // The log listens from inside the construction, as the root's own child views do.
    void StartIn(const QString& directory) {
        Harness::Options options;
        options.storeDirectory = directory;
        harness = std::make_unique<Harness>(options, [this] {
            return std::make_unique<LumavoState>([this](LumavoState& state) { log.Listen(&state); });
        });
        // The harness owns the root, so this pointer is good only until the harness is reset or
        // replaced.
        root = static_cast<LumavoState*>(harness->Root());
    }
    QString StoreFile() const { return storeDir.filePath(QString(StringManager::STORE_NAME) + ".ini"); }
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
    EXPECT_EQ(log.entries, std::vector<QString>{"view change / languages view"});
    // The defaults are loaded and the calculator has set the automatic pair.
    EXPECT_EQ(root->cameraSettings->ApertureValue(), 8);
    EXPECT_EQ(root->cameraSettings->ShutterSpeedValue(), 400);
}

TEST_F(LumavoStateTest, StoredLanguageIsAppliedAndTheOverviewAnnouncedOnce) {
    Start("ko");
    EXPECT_EQ(root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_FALSE(root->firstLaunch);
    EXPECT_EQ(root->strings->currentLanguageID(), "ko");
    ASSERT_NE(root->strings->currentLanguage(), nullptr);
    // The order matters: the language is announced before the overview. No view change is logged,
    // and the viewfinder is already current when both arrive.
    EXPECT_EQ(log.entries, (std::vector<QString>{"language changed / viewfinder view",
                                                 "app open overview / viewfinder view"}));
    EXPECT_EQ(LocalStore(StringManager::STORE_NAME).Value(StringManager::LANGUAGE_KEY), "ko");
}

TEST_F(LumavoStateTest, CorruptStoreStartsAsAFirstLaunchAndKeepsTheDamagedFile) {
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The pair ahead of the garbage is readable, yet it must not be taken for a choice: the file
    // is refused as a whole.
    const QByteArray damaged("[General]\nlang=de\n\x01\x02 garbage without equals\n[broken");
    file.write(damaged);
    file.close();
    StartIn(storeDir.path());
    EXPECT_EQ(root->CurrentView(), LumavoState::LANGUAGES_VIEW);
    EXPECT_TRUE(root->firstLaunch);
    bool kept = false;
    for (const QString& name : QDir(storeDir.path()).entryList(QDir::Files)) {
        QFile candidate(storeDir.filePath(name));
        // Files are compared by content, not by name, so the damaged one may have been moved aside
        // under another name.
        kept = kept || (candidate.open(QIODevice::ReadOnly) && candidate.readAll() == damaged);
    }
    EXPECT_TRUE(kept);
    root->strings->SetLanguage("sv");
    EXPECT_EQ(LocalStore(StringManager::STORE_NAME).Value(StringManager::LANGUAGE_KEY), "sv");
}

TEST_F(LumavoStateTest, AbsurdStoredLanguagesStartInEnglishAndAreKeptAsTheyWere) {
    // None of these is a known code. They try sheer length, characters that an ini file uses for
    // its own syntax, a lone blank, and the English code in capitals.
    const QString absurd[] = {QString(100000, QChar('x')), QString::fromUtf8("\u2603 \xe2\x80\xae;=[]"), " ", "EN"};
    for (const QString& code : absurd) {
        Start(code);
        ASSERT_NE(root->strings->currentLanguage(), nullptr);
        EXPECT_EQ(root->strings->currentLanguage()->DISTANCE, EN().DISTANCE);
        EXPECT_EQ(root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
        EXPECT_EQ(LocalStore(StringManager::STORE_NAME).Value(StringManager::LANGUAGE_KEY), code);
        harness->Advance(2);
        // The old harness goes before the next Start. Without this, the assignment in StartIn
        // would build the new harness while the old one was still alive.
        harness.reset();
    }
}

TEST_F(LumavoStateTest, HugeDamagedStoreStartsAsAFirstLaunch) {
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray junk(8 << 20, '\0');
    for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919) & 0xFF);
    file.write(junk);
    file.close();
    StartIn(storeDir.path());
    EXPECT_EQ(root->CurrentView(), LumavoState::LANGUAGES_VIEW);
    root->strings->SetLanguage("fr");
    EXPECT_EQ(LocalStore(StringManager::STORE_NAME).Value(StringManager::LANGUAGE_KEY), "fr");
}

TEST_F(LumavoStateTest, UnwritableStoreStillAppliesTheChosenLanguageForTheRun) {
    // A directory path that is a regular file cannot hold the store, even for root.
    const QString blocked = storeDir.filePath("not-a-directory");
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartIn(blocked);
    EXPECT_EQ(root->CurrentView(), LumavoState::LANGUAGES_VIEW);
    root->strings->SetLanguage("de");
    EXPECT_EQ(root->strings->currentLanguageID(), "de");
    EXPECT_EQ(root->strings->currentLanguage()->DISTANCE, StringManager::TableFor("de")->DISTANCE);
}

// A fade takes 0.25 s out and 0.25 s back in. At 0.24 s the old view is still there; at 0.25 s the
// cover is opaque and the view changes beneath it; at 0.5 s the cover is gone.
TEST_F(LumavoStateTest, QueuedViewFadesOutThenChangesTheViewUnderTheCover) {
    Start("en");
    log.entries.clear();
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
    // The fadeout is announced while the old view is still current, so its listeners run before
    // the change.
    EXPECT_EQ(log.entries, (std::vector<QString>{"view queued / viewfinder view", "fadeout complete / viewfinder view",
                                                 "view change / about view"}));
}

TEST_F(LumavoStateTest, SecondQueueDuringAFadeRestartsItAndOnlyTheLastViewArrives) {
    Start("en");
    log.entries.clear();
    root->SetQueuedView(LumavoState::ABOUT_VIEW);
    harness->Advance(0.2);
    root->SetQueuedView(LumavoState::EXAMPLES_VIEW);
    EXPECT_EQ(root->Child("fadeTransition_mc")->Alpha(), 0);
    // That is 0.4 s after the first call but only 0.2 s after the second. Had the first fade kept
    // running, the view would have changed at 0.25 s.
    harness->Advance(0.2);
    EXPECT_EQ(root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    harness->Advance(1);
    EXPECT_EQ(log.entries, (std::vector<QString>{"view queued / viewfinder view", "view queued / viewfinder view",
                                                 "fadeout complete / viewfinder view", "view change / examples view"}));
}

TEST_F(LumavoStateTest, QueueingTheCurrentViewOrAnOverlayStartsNoFade) {
    Start("en");
    log.entries.clear();
    root->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
    root->SetQueuedView(LumavoState::EXPLANATIONS_VIEW);
    root->SetQueuedView(LumavoState::OVERVIEW_VIEW);
    // One second is twice the length of a full fade, so a fade started by any of the three calls
    // would have shown up in the log.
    harness->Advance(1);
    EXPECT_EQ(root->CurrentView(), LumavoState::VIEWFINDER_VIEW);
    EXPECT_EQ(root->Child("fadeTransition_mc"), nullptr);
    EXPECT_EQ(log.entries, (std::vector<QString>{"view queued / viewfinder view", "view queued / viewfinder view"}));
}

// The setters announce without comparing with the old value, so a listener can't take an
// announcement as proof that something changed.
TEST_F(LumavoStateTest, SettersAnnounceEveryWriteEvenWhenUnchanged) {
    Start("en");
    log.entries.clear();
    root->SetCurrentView(LumavoState::VIEWFINDER_VIEW);
    root->SetCurrentMenuState(LumavoState::MENU_CLOSED);
    int resized = 0;
    root->AddEventListener(LVControlEvent::CONTROLS_RESIZED, &resized, [&](Event&) { ++resized; });
    root->SetControlsScale(1.5);
    root->SetControlsScale(1.5);
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(root->ControlsScale(), 1.5);
    EXPECT_EQ(log.entries, (std::vector<QString>{"view change / viewfinder view", "main menu action / viewfinder view"}));
}

// A scale is followed only once there is one, above 0, with the root on the stage; and from then
// on until its owner lets go.
TEST_F(LumavoStateTest, FollowingTheControlsScaleHearsEachUsableScaleWithTheStageHeight) {
    Start("en");
    std::vector<std::pair<double, double>> heard;
    // Only the address counts: it is the key by which RemoveListenersOf finds the callback.
    const int owner = 0;
    root->FollowControlsScale(&owner, [&](double scale, double height) { heard.emplace_back(scale, height); });
    EXPECT_TRUE(heard.empty());
    root->SetControlsScale(1.5);
    // Zero is not a usable scale, so this write never reaches the follower and heard keeps its
    // single 1.5 entry.
    root->SetControlsScale(0);
    const double height = root->GetStage()->StageHeight();
    EXPECT_EQ(heard, (std::vector<std::pair<double, double>>{{1.5, height}}));
    root->RemoveListenersOf(&owner);
    root->SetControlsScale(2);
    EXPECT_EQ(heard.size(), 1u);
    // The 2 was set while nobody followed, and it is heard inside this call. The height is ignored
    // and stored as 0 so that the pair can be compared.
    root->FollowControlsScale(&owner, [&](double scale, double) { heard.emplace_back(scale, 0); });
    EXPECT_EQ(heard.back(), std::make_pair(2.0, 0.0)) << "a scale already set is heard at once";
}

TEST_F(LumavoStateTest, KillTouchIsAnnouncedOnTheRootNotOnTheModel) {
    Start("en");
    int onRoot = 0, onModel = 0;
    root->AddEventListener(CameraSettingEvent::KILL_TOUCH, &onRoot, [&](Event&) { ++onRoot; });
    root->cameraSettings->AddEventListener(CameraSettingEvent::KILL_TOUCH, &onModel, [&](Event&) { ++onModel; });
    root->KillTouch();
    EXPECT_EQ(onRoot, 1);
    EXPECT_EQ(onModel, 0);
}

TEST_F(LumavoStateTest, EveryKeyHasItsDefaultActionCancelled) {
    Start("en");
    EXPECT_TRUE(harness->Key(KeyboardEvent::BACK));
    EXPECT_TRUE(harness->Key('A'));
}

// The chosen code and the table in use can differ: "xx" is kept as the ID and stored, while the
// texts fall back to English.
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
