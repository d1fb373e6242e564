#include "views/camera/Viewfinder.h"

#include "platform/Art.h"

Viewfinder::Viewfinder() {
    SetName("viewfinderComplete_mc");
    AddChild(std::make_unique<ArtShape>(ART, "viewfinder"));
    // The window's place is read from the art, so moving it there moves the capture too.
    const QRectF area = Art::ElementBounds(ART, "viewfinderWindow");
    auto marker = std::make_unique<HitArea>(QRectF(0, 0, area.width(), area.height()));
    marker->SetName("viewfinderWindow_mc");
    marker->SetPosition(area.x(), area.y());
    marker->SetMouseEnabled(false);
    window = AddChild(std::move(marker));
}
