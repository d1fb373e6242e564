#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

// A bar in a groove: the fill grows from the left with the amount, in blue while its setting is
// being changed and in grey at rest.
class AmountMeter : public Clip {
public:
    static constexpr unsigned ACTIVE_COLOR = 0x4FBAFF;
    static constexpr unsigned INACTIVE_COLOR = 0x636366;
    // An empty meter still shows this much of the bar.
    static constexpr double STUB = 0.06;
    static constexpr double FADE_SECONDS = 1;

    AmountMeter();
    // Unnamed: the read-outs name each of their two meters.
    static const Screen::Declaration& Declaration();

    void SetPercent(double p);
    void Activate();
    void Deactivate();
    void Init();

    double MeterWidth() const { return meterWidth; }
    DisplayObject* Fill() const { return fill; }

private:
    DisplayObject* fill = nullptr;
    double meterWidth = 0;
};
