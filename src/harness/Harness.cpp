/*
 * Builds the headless application with recorders for sound and browser, and turns object names
 * into touches at their centres.
 */
#include "harness/Harness.h"

#include <QDir>
#include <QFileInfo>

Harness::Harness(RootFactory makeRoot) : Harness(Options{}, std::move(makeRoot)) {}

Harness::Harness(Options options, RootFactory makeRoot)
    : HeadlessStage(std::move(options)),
      sounds(&SoundPlayer::Install(std::make_unique<SoundRecorder>())),
      browser(&Browser::Install(std::make_unique<BrowserRecorder>())) {
    // Made after both recorders are installed, so a sound or link from the root's own construction
    // is recorded too.
    MakeRoot(makeRoot);
}

void Harness::Tap(QPointF point) {
    GetStage().TouchBegin(0, point);
    GetStage().TouchEnd(0, point);
}

QPointF Harness::CenterOf(const QString& name) const {
    const DisplayObject* object = Root() ? (Root()->Name() == name ? Root() : Root()->FindByName(name)) : nullptr;
    // An object that is absent or detached gives a negative x, which TapNamed reads as nothing to
    // tap.
    if (!object || object->GetStage() != &GetStage()) return {-1, -1};
    return object->GetBounds(object->GetStage()).center();
}

bool Harness::TapNamed(const QString& name) {
    const QPointF center = CenterOf(name);
    if (center.x() < 0) return false;
    Tap(center);
    return true;
}

bool Harness::SavePng(const QString& path) {
    // QImage::save does not create folders, so missing parents are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return Screenshot().save(path, "PNG");
}
