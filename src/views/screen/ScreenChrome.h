#pragma once

#include <QString>

#include <functional>

class Clip;
class DisplayObject;
class HitArea;
class Stage;

// What the full-screen pages share, drawn from each page's art:
// the background with bokeh in two corners, and the close button in the top-right corner.
struct ScreenBackdrop {
    DisplayObject* background = nullptr;  // "bg_mc"
    DisplayObject* bokehTopLeft = nullptr;
    DisplayObject* bokehBottomRight = nullptr;

    // Adds the three, bottom to top, as the next children of `page`.
    void AddTo(DisplayObject& page, const QString& art);
    // The background over the whole stage, the corners at `bokehScale` in the stage's corners.
    void Layout(double W, double H, double bokehScale) const;
};

struct CloseButton {
    static constexpr double WIDTH = 0.06;  // of the stage width

    Clip* clip = nullptr;    // "closeXBtn_mc"
    HitArea* hit = nullptr;  // "closeX_btn", the whole button

    void AddTo(DisplayObject& page, const QString& art);
    // A tap on the button (at touch-down) and the device's Back key, or any key, each call
    // `closed`, until Stop: the two ways off every full-screen page.
    void Listen(Stage* stage, std::function<void()> closed, bool anyKey = false);
    void Stop(Stage* stage);
    // In the stage's top-right corner.
    void Layout(double W) const;
};
