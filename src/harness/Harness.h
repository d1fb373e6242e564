#pragma once

#include "app/HeadlessStage.h"
#include "platform/BrowserRecorder.h"
#include "platform/SoundRecorder.h"

#include <QPointF>
#include <QString>

#include <vector>

// The headless application of the tests, the stress and the benchmarks: a HeadlessStage with
// a recording sound player and browser, and the touches, keys and wheel a user would give.
class Harness : public HeadlessStage {
public:
    explicit Harness(RootFactory makeRoot);
    Harness(Options options, RootFactory makeRoot);

    // A quick tap of one finger: touch down and up at the same point, no time passing.
    void Tap(QPointF point);
    // Taps the centre of the named object's visible bounds; false when it is not on the stage.
    bool TapNamed(const QString& name);
    QPointF CenterOf(const QString& name) const;
    void TouchBegin(int id, QPointF point) { GetStage().TouchBegin(id, point); }
    void TouchMove(int id, QPointF point) { GetStage().TouchMove(id, point); }
    void TouchEnd(int id, QPointF point) { GetStage().TouchEnd(id, point); }
    void Wheel(QPointF point, double steps) { GetStage().MouseWheel(point, steps); }
    // The pointer moving with no button down, as over a desktop window.
    void Hover(QPointF point) { GetStage().MouseMove(point); }
    // Returns true when the application cancelled the key's default action.
    bool Key(int keyCode) { return GetStage().KeyDown(keyCode); }
    void Resize(int width, int height) { GetStage().Resize(width, height); }
    void SetActive(bool active) { GetStage().SetActive(active); }

    const std::vector<SoundRecorder::Played>& Sounds() const { return sounds->Plays(); }
    const std::vector<QString>& OpenedUrls() const { return browser->Urls(); }

    bool SavePng(const QString& path);

private:
    SoundRecorder* sounds = nullptr;
    BrowserRecorder* browser = nullptr;
};
