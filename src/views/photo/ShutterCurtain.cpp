/*
 * Builds a clip from the single "shutterCurtain" art element and stretches it over the stage's
 * full width and height once it has been added there, when the stage's size can be read.
 */
#include "views/photo/ShutterCurtain.h"

#include "platform/Stage.h"
#include "views/screen/ScreenBuilder.h"

const Screen::Declaration& ShutterCurtain::Declaration() {
    static const Screen::Declaration declaration{
        "shutterCurtain_mc", "camera", {{.kind = Screen::Kind::Art, .element = "shutterCurtain"}}};
    return declaration;
}

ShutterCurtain::ShutterCurtain() {
    ScreenBuilder::Build(*this, Declaration());
    AddEventListener(ADDED_TO_STAGE, this, [this](Event&) { Layout(); });
}

void ShutterCurtain::Layout() {
    const Stage* stage = GetStage();
    StretchOver(QRectF(0, 0, stage->StageWidth(), stage->StageHeight()));
}
