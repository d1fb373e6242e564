#pragma once

#include "platform/Clip.h"

#include <memory>

class LumavoState;

// The full-screen cover that hides a change of view: 0.25 s to cover, the view changes under
// it, 0.25 s to uncover.
class FadeTransition : public Clip {
public:
    static constexpr double fadeSpeed = 0.25;
    static constexpr unsigned COVER_COLOR = 0x10161d;

    // `home` keeps the cover while it is off the screen; the root owns both.
    FadeTransition(LumavoState* lumavoState, std::unique_ptr<FadeTransition>* home);
    void FadeOut();
    QRectF ContentBounds() const override { return {0, 0, coverWidth, coverHeight}; }

protected:
    void DrawContent(QPainter& painter) const override;

private:
    void FadeIn();
    void Remove();
    void SetLayout();

    LumavoState* lumavoState;
    std::unique_ptr<FadeTransition>* home;
    double coverWidth = 0;
    double coverHeight = 0;
};
