#include "views/camera/Viewfinder.h"

#include "platform/Art.h"
#include "views/screen/ScreenBuilder.h"

// The window's place is read from the art, so moving it there moves the capture too.
const Screen::Declaration& Viewfinder::Declaration() {
    using Screen::Kind;
    static const QRectF window = Art::ElementBounds(ART, "viewfinderWindow");
    static const Screen::Declaration declaration{
        "viewfinderComplete_mc", ART,
        {
            {.kind = Kind::Art, .element = "viewfinder"},
            {.kind = Kind::Hit, .name = "viewfinderWindow_mc", .bind = &Viewfinder::window,
             .area = QRectF(QPointF(), window.size()), .at = window.topLeft(), .inert = true},
        }};
    return declaration;
}

Viewfinder::Viewfinder() {
    ScreenBuilder::Build(*this, Declaration());
}
