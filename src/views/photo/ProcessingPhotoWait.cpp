#include "views/photo/ProcessingPhotoWait.h"

#include "platform/Art.h"
#include "platform/Stage.h"

ProcessingPhotoWait::ProcessingPhotoWait() {
    SetName("processingPhotoWait_mc");
    bg_mc = AddChild(std::make_unique<ArtShape>("camera", "waitBg"));
    bg_mc->SetName("bg_mc");
    hourGlass_mc = AddChild(std::make_unique<Clip>(HOURGLASS_PICTURES * FRAMES_PER_PICTURE));
    hourGlass_mc->SetName("hourGlass_mc");
    for (int i = 0; i < HOURGLASS_PICTURES; ++i) {
        auto* picture = hourGlass_mc->AddChild(std::make_unique<ArtShape>("camera", QString("hourGlass%1").arg(i + 1)));
        hourGlass_mc->PlaceOnFrames(picture, i * FRAMES_PER_PICTURE + 1, (i + 1) * FRAMES_PER_PICTURE);
    }
    AddEventListener(ADDED_TO_STAGE, this, [this](Event&) {
        Layout();
        hourGlass_mc->GotoAndPlay(1);
    });
    AddEventListener(REMOVED_FROM_STAGE, this, [this](Event&) { hourGlass_mc->Stop(); });
}

void ProcessingPhotoWait::Layout() {
    const Stage* stage = GetStage();
    bg_mc->SetPosition(0, 0);
    bg_mc->SetWidth(stage->StageWidth());
    bg_mc->SetHeight(stage->StageHeight());
    hourGlass_mc->SetPosition(stage->StageWidth() / 2, stage->StageHeight() / 2);
}
