#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

// The full-screen wait shown while a photo is being rendered: a dark background with an
// hourglass in the middle that runs while it is on the stage.
class ProcessingPhotoWait : public Clip {
public:
    static constexpr int HOURGLASS_PICTURES = 8;
    // Timeline frames per picture: the sand runs at 10 pictures a second.
    static constexpr int FRAMES_PER_PICTURE = 3;

    ProcessingPhotoWait();
    static const Screen::Declaration& Declaration();

    Clip* HourGlass() const { return hourGlass_mc; }

private:
    void Layout();

    DisplayObject* bg_mc = nullptr;
    Clip* hourGlass_mc = nullptr;
};
