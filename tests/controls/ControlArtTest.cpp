#include "ControlHarness.h"

#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "views/ApertureControl.h"
#include "views/IsoControl.h"
#include "views/LightingControl.h"
#include "views/ModeControl.h"
#include "views/LightingIcons.h"
#include "views/ShutterSpeedControl.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(ControlArt, EveryElementTheControlsDrawExists) {
    for (const char* id : {"panel", "sliderTrack", "sliderThumb", "minusButton_default", "minusButton_press",
                           "plusButton_default", "plusButton_press", "modeP_default", "modeP_active", "modeAv_default",
                           "modeAv_active", "modeTv_default", "modeTv_active", "modeM_default", "modeM_active"})
        EXPECT_TRUE(Art::HasElement("controls", id)) << id;
    for (const char* id : {"lightingSunny", "lightingPartlySunny", "lightingCloudy",
                           "lightingIndoorBright", "lightingIndoorDim"})
        EXPECT_TRUE(Art::HasElement("camera", id)) << id;
}

TEST(ControlArt, PanelFillsOneRowOfTheStrip) {
    const QRectF panel = Art::ElementBounds("controls", "panel");
    EXPECT_NEAR(panel.left(), 0, 0.01);
    EXPECT_NEAR(panel.top(), 0, 0.01);
    EXPECT_NEAR(panel.width(), ExpandedControlBase::PANEL_WIDTH, 0.01);
    EXPECT_NEAR(panel.height(), ExpandedControlBase::ROW_HEIGHT, 0.01);
}

// Writes a picture of each panel into $LUMAVO_SCREENSHOTS, at the strip's scale on a 160 dpi
// and on a 96 dpi screen, in English and in a language with long names.
TEST(ControlScreenshots, EachPanelOpenBesideTheStrip) {
    const QString directory = qEnvironmentVariable("LUMAVO_SCREENSHOTS");
    if (directory.isEmpty()) GTEST_SKIP() << "set LUMAVO_SCREENSHOTS to a directory to write them";
    const struct {
        const char* name;
        ControlHarness::Factory make;
    } panels[] = {
        {"lighting", [](LumavoState* s) { return std::make_unique<LightingControl>(s); }},
        {"mode", [](LumavoState* s) { return std::make_unique<ModeControl>(s); }},
        {"aperture", [](LumavoState* s) { return std::make_unique<ApertureControl>(s); }},
        {"shutterspeed", [](LumavoState* s) { return std::make_unique<ShutterSpeedControl>(s); }},
        {"iso", [](LumavoState* s) { return std::make_unique<IsoControl>(s); }},
    };
    for (double dpi : {160.0, 96.0}) {
        for (const char* language : {"en", "pl"}) {
            for (const auto& panel : panels) {
                // The strip's buttons are 0.625 inch wide and drawn 90 units wide.
                const double scale = 0.625 * dpi / 90;
                Harness::Options options;
                options.width = int(std::ceil((90 + ExpandedControlBase::PANEL_WIDTH + 20) * scale));
                options.height = int(std::ceil((ExpandedControlBase::ROW_HEIGHT + 20) * scale));
                ControlHarness app(panel.make, options);
                // The open control's button, pressed, as the strip shows it.
                app.holder->AddChildAt(std::make_unique<ArtShape>("camera", "stripButtonBg_press"), 0);
                if (QString(panel.name) == "lighting") {
                    auto* icon = app.holder->AddChild(std::make_unique<LightingIcons>());
                    icon->SetPosition(45, 40);
                    icon->SetIcon(0.6);
                }
                app.holder->SetScale(scale);
                app.holder->SetPosition(10 * scale, 10 * scale);
                app.control->SetX(90);
                auto* scene = app.root->AddChildAt(std::make_unique<ArtShape>("scene", "background"), 0);
                scene->SetWidth(options.width);
                scene->SetScaleY(scene->ScaleX());
                const QRectF placed = scene->GetBounds();
                scene->SetPosition(-placed.left(), -placed.center().y() + options.height / 2.0);
                app.root->cameraSettings->Load(LoadableSettings(0.6, 0.5, 0.5, CameraSettings::MANUAL, 5.6, 60, 400));
                app.root->strings->SetLanguage(language);
                app.harness->Advance(1);
                const QString file = QString("%1/controls-%2-%3-%4dpi.png").arg(directory, panel.name, language).arg(int(dpi));
                EXPECT_TRUE(app.harness->SavePng(file)) << file.toStdString();
            }
        }
    }
}
