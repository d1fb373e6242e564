#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

// Eyes that blink by themselves: open on frame 1, a blink from the label "blink", every 0.6 to
// 3.6 seconds at random.
class BlinkingEyes : public Clip {
public:
    BlinkingEyes(const QString& file, const QString& openId, const QString& halfId, const QString& closedId);

    // The three faces of the file on the six frames of a blink.
    static Screen::Declaration Declaration(const QString& file, const QString& openId, const QString& halfId,
                                           const QString& closedId);

private:
    void ScheduleBlink();
};
