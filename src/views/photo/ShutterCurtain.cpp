#include "views/photo/ShutterCurtain.h"

#include "platform/Art.h"
#include "platform/Stage.h"

ShutterCurtain::ShutterCurtain() {
    SetName("shutterCurtain_mc");
    AddChild(std::make_unique<ArtShape>("camera", "shutterCurtain"));
    AddEventListener(ADDED_TO_STAGE, this, [this](Event&) { Layout(); });
}

void ShutterCurtain::Layout() {
    const Stage* stage = GetStage();
    SetPosition(0, 0);
    SetWidth(stage->StageWidth());
    SetHeight(stage->StageHeight());
}
