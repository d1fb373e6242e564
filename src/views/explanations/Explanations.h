#pragma once

#include "views/ControlNames.h"
#include "views/screen/Page.h"

#include <QPointF>
#include <QString>

#include <array>

class Arrow;
class DrawnCircle;
class Event;
class ExplanationsContent;
class HitArea;
class LumavoState;
class LVControlEvent;

// The tour over the live camera screen: a lesson per control, a hand-drawn circle round the
// control whose lesson shows, arrows from the panel to the groups of controls on the first page,
// and a large area round the panel that steps through all the controls.
class Explanations : public Page {
public:
    static constexpr const char* INTRO = ControlNames::INTRO;
    static constexpr const char* LIGHTING = ControlNames::LIGHTING;
    static constexpr const char* MODE = ControlNames::MODE;
    static constexpr const char* APERTURE = ControlNames::APERTURE;
    static constexpr const char* SHUTTER_SPEED = ControlNames::SHUTTER_SPEED;
    static constexpr const char* ISO = ControlNames::ISO;
    static constexpr const char* TRIPOD = ControlNames::TRIPOD;
    static constexpr const char* LIGHT_METER = ControlNames::LIGHT_METER;
    static constexpr const char* SHUTTER_BUTTON = ControlNames::SHUTTER_BUTTON;
    static constexpr const char* DISTANCE = ControlNames::DISTANCE;
    static constexpr const char* FOCAL_LENGTH = ControlNames::FOCAL_LENGTH;

    static constexpr const char* ART = "explanations";
    static constexpr double READOUT_CIRCLE_DELAY = 0.2;
    static constexpr double TEXT_DELAY = 0.3;

    explicit Explanations(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    // The circles in the order of the strip's buttons, then the rest of the camera screen's controls.
    enum Circle {
        LIGHT_CONTROL, MODE_CONTROL, APERTURE_CONTROL, SHUTTER_SPEED_CONTROL, ISO_CONTROL, TRIPOD_CONTROL,
        SHUTTER_BUTTON_CIRCLE, DISTANCE_CIRCLE, ZOOM_CIRCLE, SHUTTER_SPEED_HUD, APERTURE_HUD, LIGHT_METER_CIRCLE,
        ISO_HUD, CIRCLE_COUNT
    };
    // Puts a circle's centre on its control's stage point, at its start scale times `scale`.
    void Place(Circle circle, QPointF point, double scale);

    const QString& CurrentExample() const { return currentExample; }

private:
    struct ArrowSet {
        Clip* clip = nullptr;
        std::array<Arrow*, 4> arrows{};
    };

    void Showing() override;
    void Fit(double W, double H) override;
    void ExplanationHandler(LVControlEvent& event);
    void StartArrows();
    void ShowPage(const QString& name);
    void Advance();
    void FitToControls();
    ArrowSet FindArrowSet(QStringView name) const;
    bool Wide() const;

    HitArea* advanceButton = nullptr;
    ExplanationsContent* content = nullptr;
    std::array<DrawnCircle*, CIRCLE_COUNT> circles{};
    ArrowSet arrowsWide{};
    ArrowSet arrows4x3{};
    QString currentExample;
};
