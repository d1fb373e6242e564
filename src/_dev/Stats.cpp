/*
 * Shows the screen density and a measured frame rate in one line of text, centred at the top of
 * the stage. Once on a stage, the overlay handles each rendered frame by counting it and rewriting
 * the text.
 */
#include "_dev/Stats.h"

#include "controllers/DeviceInfo.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

Stats::Stats() {
    SetName("stats_mc");
    SetMouseChildren(false);
    dev_txt = AddChild(std::make_unique<TextField>());
    dev_txt->SetName("dev_txt");
    dev_txt->SetAutoSize(TextAutoSize::Center);
    dev_txt->SetDefaultTextFormat({.font = Fonts::BODY, .size = 14, .color = 0x00ff66, .bold = true,
                                   .align = TextAlign::Center});
    dev_txt->SetText("0 dpi, 0 fps");
    dev_txt->SetX(-dev_txt->FieldWidth() / 2);
    startTime = Clock::Current().Now();
    // Counts the frames the window really draws; its own text change asks for the next one.
    AddEventListener(ADDED_TO_STAGE, this, [this](Event&) {
        GetStage()->AddEventListener(Stage::FRAME_RENDERED, this, [this](Event&) { FrameHandler(); });
        FrameHandler();
    });
}

Stats::~Stats() {
    // The stage's listener captures this object, so it has to go before the object does.
    if (Stage* stage = GetStage()) stage->RemoveListenersOf(this);
}

void Stats::FrameHandler() {
    ++frames;
    const double now = Clock::Current().Now();
    if (now - startTime > 1.0) {
        // Divides by the time really elapsed and drops the fraction: 90 frames in 1.5 s give 60.
        fps = static_cast<int>(frames / (now - startTime));
        startTime = now;
        frames = 0;
    }
    dev_txt->SetText(QString("%1 dpi, %2 fps").arg(DeviceInfo::Dpi()).arg(fps));
    if (const Stage* stage = GetStage()) SetPosition(stage->StageWidth() / 2.0, 0);
}
