#pragma once

#include "platform/Clip.h"

class TextField;

// A developer overlay with the screen density and the frame rate; never shown by default.
class Stats : public Clip {
public:
    Stats();
    ~Stats() override;
    int Fps() const { return fps; }

private:
    void FrameHandler();

    TextField* dev_txt = nullptr;
    double startTime = 0;
    int frames = 0;
    int fps = 0;
};
