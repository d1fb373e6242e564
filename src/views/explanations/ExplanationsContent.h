#pragma once

#include "platform/Clip.h"

#include <QString>

class ArtShape;
class Event;
class LumavoState;
class TextField;

// The tour's text panel: a control's heading and its lesson on a dark card that grows with the
// lesson, centred in the room beside the control strip.
class ExplanationsContent : public Clip {
public:
    static constexpr const char* ART = "explanations";
    static constexpr double PANEL_WIDTH = 900;

    explicit ExplanationsContent(LumavoState* lumavoState);

    void ShowContent(const QString& name);
    void ClearContent();
    void Place();

    TextField* Heading() const { return heading; }
    TextField* Body() const { return body; }

private:
    void LanguageChangedHandler(Event& event);
    void FitCard();

    LumavoState* lumavoState;
    ArtShape* top = nullptr;
    ArtShape* middle = nullptr;
    ArtShape* bottom = nullptr;
    TextField* heading = nullptr;
    TextField* body = nullptr;
};
