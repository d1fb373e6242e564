#pragma once

#include "platform/Clock.h"
#include "platform/Stage.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// An application on an offscreen stage of any size and density, with its own clock, its own
// store directory (which holds the Pictures folder too), a seeded random source and no sound.
// Only one may live at a time: it installs itself as the process's clock, store, Pictures
// folder, density and sound for as long as it lives.
class HeadlessStage {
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

    HeadlessStage(Options options, const RootFactory& makeRoot);
    ~HeadlessStage();
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    Stage& GetStage() { return *stage; }
    const Stage& GetStage() const { return *stage; }
    DisplayObject* Root() const { return root; }
    Clock& GetClock() { return clock; }
    const QString& StoreDirectory() const { return storeDirectory; }

    void Advance(double seconds) { clock.Advance(seconds); }
    QImage Screenshot() { return stage->Snapshot(); }

protected:
    // For whoever installs services of its own before the root is made.
    explicit HeadlessStage(Options options);
    void MakeRoot(const RootFactory& makeRoot);

private:
    Clock clock;
    std::unique_ptr<QTemporaryDir> tempStore;
    QString storeDirectory;
    std::unique_ptr<Stage> stage;
    DisplayObject* root = nullptr;
};
