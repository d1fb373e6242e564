#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

#include <QRectF>
#include <QString>

#include <vector>

class ArtShape;
class Event;
class LumavoState;
class TextField;

// The tour's text panel: a control's heading and its lesson on a dark card that grows with the
// lesson, centred in the room beside the control strip.
class ExplanationsContent : public Clip {
public:
    static constexpr const char* ART = "explanations";

    ExplanationsContent();
    static const Screen::Declaration& Declaration();

    // From then on the panel follows the app's language and the stage's size.
    void Listen(LumavoState* lumavoState);

    void ShowContent(const QString& name);
    void ClearContent();
    void Place();
    // Where the controls sit on the stage: the panel keeps clear of them, so that a lesson never
    // hides what it is about nor takes the taps meant for it.
    void SetControls(std::vector<QRectF> stageRects) { controls = std::move(stageRects); }

private:
    void FitCard();

    LumavoState* lumavoState = nullptr;
    ArtShape* middle = nullptr;
    ArtShape* top = nullptr;
    ArtShape* bottom = nullptr;
    TextField* heading = nullptr;
    TextField* body = nullptr;
    BuiltScreen built;
    std::vector<QRectF> controls;
};
