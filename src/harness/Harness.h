#pragma once

#include "platform/BrowserRecorder.h"
#include "platform/Clock.h"
#include "platform/SoundRecorder.h"
#include "platform/Stage.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Builds an application on an offscreen stage of any size and density, with its own clock, a
// temporary store (which holds the Pictures folder too), recording sound and browser, and a
// seeded random source. Only one harness may live at a time: it installs itself as the process's
// clock, store, Pictures folder, sound and browser.
class Harness {
public:
    struct Options {
        int width = 1280;
        int height = 800;
        double dpi = 160;
        std::uint64_t seed = 1;
        // Whether the machine has a touch screen; nothing leaves the answer to the system.
        std::optional<bool> touchScreen;
        // Where the store keeps its files; empty gives a fresh temporary directory.
        QString storeDirectory;
    };
    using RootFactory = std::function<std::unique_ptr<DisplayObject>()>;

    explicit Harness(RootFactory makeRoot);
    Harness(Options options, RootFactory makeRoot);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Stage& GetStage() { return *stage; }
    DisplayObject* Root() const { return root; }
    Clock& GetClock() { return clock; }
    const QString& StoreDirectory() const { return storeDirectory; }

    void Advance(double seconds) { clock.Advance(seconds); }

    // A quick tap of one finger: touch down and up at the same point, no time passing.
    void Tap(QPointF point);
    // Taps the centre of the named object's visible bounds; false when it is not on the stage.
    bool TapNamed(const QString& name);
    QPointF CenterOf(const QString& name) const;
    void TouchBegin(int id, QPointF point) { stage->TouchBegin(id, point); }
    void TouchMove(int id, QPointF point) { stage->TouchMove(id, point); }
    void TouchEnd(int id, QPointF point) { stage->TouchEnd(id, point); }
    void Wheel(QPointF point, double steps) { stage->MouseWheel(point, steps); }
    // The pointer moving with no button down, as over a desktop window.
    void Hover(QPointF point) { stage->MouseMove(point); }
    // Returns true when the application cancelled the key's default action.
    bool Key(int keyCode) { return stage->KeyDown(keyCode); }
    void Resize(int width, int height) { stage->Resize(width, height); }
    void SetActive(bool active) { stage->SetActive(active); }

    const std::vector<SoundRecorder::Played>& Sounds() const { return sounds->Plays(); }
    const std::vector<QString>& OpenedUrls() const { return browser->Urls(); }

    QImage Screenshot() { return stage->Snapshot(); }
    bool SavePng(const QString& path);

private:
    Clock clock;
    std::unique_ptr<QTemporaryDir> tempStore;
    QString storeDirectory;
    SoundRecorder* sounds = nullptr;
    BrowserRecorder* browser = nullptr;
    std::unique_ptr<Stage> stage;
    DisplayObject* root = nullptr;
};
