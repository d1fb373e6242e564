/*
 * Draws a plain full-stage background with a title and a note in the middle, sized from the stage.
 * Nothing is laid out until the object reaches a stage; from then on every resize lays it out
 * again.
 */
#include "app/Placeholder.h"

#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>

#include <algorithm>

Placeholder::Placeholder() {
    title = AddChild(std::make_unique<TextField>());
    note = AddChild(std::make_unique<TextField>());
    title->SetAutoSize(TextAutoSize::Center);
    note->SetAutoSize(TextAutoSize::Center);
    // The stage is not known in the constructor, so both the resize listener and the first layout
    // wait for this event.
    AddEventListener(ADDED_TO_STAGE, this, [this](Event&) {
        GetStage()->AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        Layout();
    });
}

QRectF Placeholder::ContentBounds() const {
    const Stage* stage = GetStage();
    // Off the stage the bounds are empty, so there is nothing to fill.
    return stage ? QRectF(0, 0, stage->StageWidth(), stage->StageHeight()) : QRectF();
}

void Placeholder::DrawContent(QPainter& painter) const {
    painter.fillRect(ContentBounds(), QColor(0x1d2733));
}

void Placeholder::Layout() {
    const Stage* stage = GetStage();
    const double w = stage->StageWidth();
    const double h = stage->StageHeight();
    // A twentieth of the shorter side, at least 8: a stage of 1280 by 800 gives 40, so a title of
    // size 80 and a note of 28.
    const double unit = std::max(8.0, std::min(w, h) / 20);
    title->SetDefaultTextFormat({.font = Fonts::HEADER, .size = unit * 2, .color = 0xffd166, .bold = true,
                                 .align = TextAlign::Center});
    title->SetText("Lumavo");
    // The field's width depends on its format and text, so the position is worked out after both
    // are set.
    title->SetX(w / 2 - title->FieldWidth() / 2);
    title->SetY(h / 2 - title->FieldHeight());
    note->SetDefaultTextFormat({.font = Fonts::BODY, .size = unit * 0.7, .color = 0xe6edf3, .align = TextAlign::Center});
    note->SetText("The camera screen is not built yet.\nThis window will host it.");
    note->SetX(w / 2 - note->FieldWidth() / 2);
    note->SetY(h / 2 + unit * 0.5);
    Invalidate();
}
