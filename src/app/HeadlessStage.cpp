/*
 * Swaps the process-wide services for a run's own, builds an offscreen stage on them and puts the
 * services back when the run ends. The public constructor delegates to the protected one, which
 * installs everything, and only then makes the root, so the application finds its clock, store and
 * sound in place while it is being built.
 */
#include "app/HeadlessStage.h"

#include "platform/Browser.h"
#include "platform/LocalStore.h"
#include "platform/PicturesFolder.h"
#include "platform/Random.h"
#include "platform/ScreenDensity.h"
#include "platform/SoundPlayer.h"
#include "platform/TouchScreen.h"

#include <QDir>

namespace {
// A run nobody watches makes no sound.
class Silence : public SoundPlayer {
public:
    void Play(const QString&, double) override {}
};
}  // namespace

HeadlessStage::HeadlessStage(Options options, const RootFactory& makeRoot) : HeadlessStage(std::move(options)) {
    // The delegated constructor has finished by now, so if the factory throws, the destructor
    // still runs and restores the services.
    MakeRoot(makeRoot);
}

HeadlessStage::HeadlessStage(Options options) {
    Clock::Install(&clock);
    Random::Seed(options.seed);
    ScreenDensity::SetOverride(options.dpi);
    if (options.touchScreen) TouchScreen::SetOverride(*options.touchScreen);
    if (options.storeDirectory.isEmpty()) {
        // The directory is removed with this member, which happens after the destructor's body has
        // already released the stage.
        tempStore = std::make_unique<QTemporaryDir>();
        storeDirectory = tempStore->path();
    } else {
        storeDirectory = options.storeDirectory;
    }
    LocalStore::SetDirectory(storeDirectory);
    PicturesFolder::SetOverride(QDir(storeDirectory).filePath("Pictures"));
    SoundPlayer::Install(std::make_unique<Silence>());
    stage = std::make_unique<Stage>(options.width, options.height);
}

void HeadlessStage::MakeRoot(const RootFactory& makeRoot) {
    // An empty factory leaves the root null.
    if (makeRoot) root = stage->AddChild(makeRoot());
}

HeadlessStage::~HeadlessStage() {
    // The tree goes before the clock it schedules on.
    stage.reset();
    Clock::Install(nullptr);
    // With whatever sound and browser were installed for the run.
    SoundPlayer::Reset();
    Browser::Reset();
    ScreenDensity::ClearOverride();
    TouchScreen::ClearOverride();
    LocalStore::SetDirectory(QString());
    PicturesFolder::ClearOverride();
}
