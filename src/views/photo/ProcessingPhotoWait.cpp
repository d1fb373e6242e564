/*
 * Covers the stage with a background and plays an hourglass at its centre. The declaration lists
 * the hourglass pictures in order, the constructor gives each its own run of frames, and the two
 * stage events start and stop the clip, so it doesn't play while it is off the stage.
 */
#include "views/photo/ProcessingPhotoWait.h"

#include "platform/Stage.h"
#include "views/screen/ScreenBuilder.h"

const Screen::Declaration& ProcessingPhotoWait::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration = [] {
        Screen::Declaration screen{"processingPhotoWait_mc", "camera",
                                   {{.kind = Kind::Art, .name = "bg_mc", .bind = &ProcessingPhotoWait::bg_mc,
                                     .element = "waitBg"},
                                    {.kind = Kind::Clip, .name = "hourGlass_mc",
                                     .bind = &ProcessingPhotoWait::hourGlass_mc}}};
        // Element names count from 1 while child indices count from 0: "hourGlass1" becomes child
        // 0.
        for (int i = 1; i <= HOURGLASS_PICTURES; ++i)
            screen.nodes.push_back({.kind = Kind::Art, .parent = "hourGlass_mc", .element = QString("hourGlass%1").arg(i)});
        return screen;
    }();
    return declaration;
}

ProcessingPhotoWait::ProcessingPhotoWait() {
    ScreenBuilder::Build(*this, Declaration());
    // Picture 0 gets frames 1 to 3 and picture 7 frames 22 to 24, without gap or overlap. This
    // relies on the pictures being the clip's first children, in order.
    for (int i = 0; i < HOURGLASS_PICTURES; ++i)
        hourGlass_mc->PlaceOnFrames(hourGlass_mc->GetChildAt(i), i * FRAMES_PER_PICTURE + 1, (i + 1) * FRAMES_PER_PICTURE);
    AddEventListener(ADDED_TO_STAGE, this, [this](Event&) {
        Layout();
        hourGlass_mc->GotoAndPlay(1);
    });
    AddEventListener(REMOVED_FROM_STAGE, this, [this](Event&) { hourGlass_mc->Stop(); });
}

// Needs a stage, so it is called only from the added-to-stage listener.
void ProcessingPhotoWait::Layout() {
    const Stage* stage = GetStage();
    bg_mc->StretchOver(QRectF(0, 0, stage->StageWidth(), stage->StageHeight()));
    hourGlass_mc->SetPosition(stage->StageWidth() / 2, stage->StageHeight() / 2);
}
