#pragma once

#include "models/CameraSettings.h"
#include "support/LumavoApp.h"
#include "views/LumavoState.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

// The whole application with the start-up hint dismissed and the read-outs settled in the
// viewfinder view, and a log of what is announced, each entry "type" or "type: control name".
class HudTest : public ::testing::Test {
protected:
    explicit HudTest(LumavoApp::Options options = {});

    // Starts recording the announcements of these types on `source`.
    void Record(EventDispatcher& source, std::initializer_list<AnyEventType> types);
    int Count(const QString& entry) const;
    void Tap(const QString& name) { app.H().TapNamed(name); }
    QPointF Centre(const QString& name) const { return app.StageRect(name).center(); }

    LumavoApp app;
    LumavoState& root = app.Root();
    CameraSettings& settings = *root.cameraSettings;
    std::vector<QString> log;
};
