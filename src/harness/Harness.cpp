#include "harness/Harness.h"

#include "platform/LocalStore.h"
#include "platform/PicturesFolder.h"
#include "platform/Random.h"
#include "platform/ScreenDensity.h"
#include "platform/TouchScreen.h"

#include <QDir>
#include <QFileInfo>

Harness::Harness(RootFactory makeRoot) : Harness(Options{}, std::move(makeRoot)) {}

Harness::Harness(Options options, RootFactory makeRoot) {
    Clock::Install(&clock);
    Random::Seed(options.seed);
    ScreenDensity::SetOverride(options.dpi);
    if (options.touchScreen) TouchScreen::SetOverride(*options.touchScreen);
    if (options.storeDirectory.isEmpty()) {
        tempStore = std::make_unique<QTemporaryDir>();
        storeDirectory = tempStore->path();
    } else {
        storeDirectory = options.storeDirectory;
    }
    LocalStore::SetDirectory(storeDirectory);
    PicturesFolder::SetOverride(QDir(storeDirectory).filePath("Pictures"));
    sounds = &SoundPlayer::Install(std::make_unique<SoundRecorder>());
    browser = &Browser::Install(std::make_unique<BrowserRecorder>());
    stage = std::make_unique<Stage>(options.width, options.height);
    if (makeRoot) root = stage->AddChild(makeRoot());
}

Harness::~Harness() {
    // The tree goes before the clock it schedules on.
    stage.reset();
    Clock::Install(nullptr);
    SoundPlayer::Reset();
    Browser::Reset();
    ScreenDensity::ClearOverride();
    TouchScreen::ClearOverride();
    LocalStore::SetDirectory(QString());
    PicturesFolder::ClearOverride();
}

void Harness::Tap(QPointF point) {
    stage->TouchBegin(0, point);
    stage->TouchEnd(0, point);
}

QPointF Harness::CenterOf(const QString& name) const {
    const DisplayObject* object = root ? (root->Name() == name ? root : root->FindByName(name)) : nullptr;
    if (!object || object->GetStage() != stage.get()) return {-1, -1};
    return object->GetBounds(stage.get()).center();
}

bool Harness::TapNamed(const QString& name) {
    const QPointF center = CenterOf(name);
    if (center.x() < 0) return false;
    Tap(center);
    return true;
}

bool Harness::SavePng(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return Screenshot().save(path, "PNG");
}
