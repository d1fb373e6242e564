#pragma once

#include "harness/Harness.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class LumavoState;

// The whole application on an offscreen stage, started as if `language` were stored (empty:
// a first launch), with the clock advanced past its start-up.
class LumavoApp {
public:
    struct Options {
        int width = 1280;
        int height = 800;
        double dpi = 160;
        QString language = "en";
        // The device the app is made for; a desktop without one is the exception.
        bool touchScreen = true;
    };

    LumavoApp();
    explicit LumavoApp(const Options& options);

    Harness& H() { return *harness; }
    LumavoState& Root() const { return *root; }
    template <class T = DisplayObject>
    T* Find(const QString& name) const {
        return dynamic_cast<T*>(name == "lumavoState" ? harness->Root() : harness->Root()->FindByName(name));
    }
    // The bounds of a named object on the stage.
    QRectF StageRect(const QString& name) const;

private:
    QTemporaryDir store;
    std::unique_ptr<Harness> harness;
    LumavoState* root = nullptr;
};
