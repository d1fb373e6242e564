#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenDeclaration.h"

// A hand stroke that draws itself, one picture a frame, played from its drawing label. It holds
// still on its first frame, where nothing is drawn, and on its last, where it is complete. It
// points at things and never takes a tap from them.
class DrawnStroke : public Clip {
public:
    static Screen::Declaration Declaration(const QString& file, const QString& stem, int lastFrame);

protected:
    // The frames 2 to `lastFrame` show the elements `stem`_1 to `stem`_(lastFrame − 1) of the
    // art file `file`; a hidden copy of the complete stroke, "placeholder_mc", gives its size.
    DrawnStroke(const QString& file, const QString& stem, int lastFrame, const char* drawLabel);

    DisplayObject* Placeholder() const { return placeholder; }

private:
    DisplayObject* placeholder = nullptr;
};
