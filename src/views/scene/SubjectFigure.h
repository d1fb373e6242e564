#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

#include <functional>
#include <utility>

class Pinwheel;

// The girl with the pinwheel. Her timeline loops from "startLoop" (frame 15) to 64, swaying from
// side to side; scripts on its frames report how fast she moves, slowing to 0.3 at the two
// turning points of the sway.
class SubjectFigure : public Clip {
public:
    static constexpr const char* ART = "girl";
    static constexpr int TOTAL_FRAMES = 64;
    static constexpr int START_LOOP = 15;

    // `reportSpeed` receives every speed the timeline sets.
    explicit SubjectFigure(std::function<void(double)> reportSpeed);
    static const Screen::Declaration& Declaration();
    // A ponytail's, named as its art element: the hair it swings.
    static Screen::Declaration PonytailDeclaration(const QString& name);
    void ReportSpeedTo(std::function<void(double)> report) { reportSpeed = std::move(report); }

    Pinwheel* GetPinwheel() const { return pinwheel; }
    Clip* Ponytail() const { return ponytail; }
    Clip* Ponytail2() const { return ponytail2; }
    // The sway angle of the upper body at a frame, in degrees.
    static double SwayAt(int frame);

protected:
    void FrameChanged() override;

private:
    std::function<void(double)> reportSpeed;
    Clip* pants = nullptr;
    Clip* torso = nullptr;
    Clip* arm = nullptr;
    Clip* head = nullptr;
    Clip* ponytail = nullptr;
    Clip* ponytail2 = nullptr;
    Pinwheel* pinwheel = nullptr;
};
