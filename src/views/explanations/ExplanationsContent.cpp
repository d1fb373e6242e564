#include "views/explanations/ExplanationsContent.h"

#include "controllers/DeviceInfo.h"
#include "controllers/StringManager.h"
#include "models/Constants.h"
#include "platform/Art.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "strings/LVStrings.h"
#include "views/ControlNames.h"
#include "views/LumavoState.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr unsigned YELLOW = 0xFFD166;
constexpr unsigned CREAM = 0xF4F1E8;
constexpr double CAP_HEIGHT = 40;
constexpr double TEXT_ROOM = 800;
constexpr double ROOM_BELOW = 40;
// Kept between the panel and a control it had to make way for, in panel units: room for an arrow.
constexpr double CONTROL_MARGIN = 60;

struct Page {
    const char* name;
    QString LVStrings::*heading;
    QString LVStrings::*lesson;
};
const Page PAGES[] = {
    {ControlNames::INTRO, &LVStrings::MENU_EXPLANATIONS, &LVStrings::EXPLANATION_INTRO},
    {ControlNames::LIGHTING, &LVStrings::LIGHTING, &LVStrings::EXPLANATION_LIGHTING},
    {ControlNames::MODE, &LVStrings::EXPOSURE_MODES, &LVStrings::EXPLANATION_MODE},
    {ControlNames::APERTURE, &LVStrings::APERTURE, &LVStrings::EXPLANATION_APERTURE},
    {ControlNames::SHUTTER_SPEED, &LVStrings::SHUTTER_SPEED, &LVStrings::EXPLANATION_SHUTTER_SPEED},
    {ControlNames::ISO, &LVStrings::ISO, &LVStrings::EXPLANATION_ISO},
    {ControlNames::TRIPOD, &LVStrings::TRIPOD, &LVStrings::EXPLANATION_TRIPOD},
    {ControlNames::LIGHT_METER, &LVStrings::LIGHT_METER, &LVStrings::EXPLANATION_LIGHT_METER},
    {ControlNames::SHUTTER_BUTTON, &LVStrings::SHUTTER_BUTTON, &LVStrings::EXPLANATION_SHUTTER_BUTTON},
    {ControlNames::DISTANCE, &LVStrings::DISTANCE, &LVStrings::EXPLANATION_DISTANCE},
    {ControlNames::FOCAL_LENGTH, &LVStrings::FOCAL_LENGTH, &LVStrings::EXPLANATION_ZOOM},
};

// The place nearest to `wanted` at which the panel covers none of the controls and stays on the
// stage; `wanted` itself when there is no such place. Each way out lies along an edge of a
// control, so those edges are the places to try.
QPointF ClearPlace(QPointF wanted, QSizeF size, const std::vector<QRectF>& controls, double margin, QSizeF stage) {
    const auto covers = [&](QPointF at) {
        const QRectF room(at.x() - margin, at.y() - margin, size.width() + 2 * margin, size.height() + 2 * margin);
        return std::any_of(controls.begin(), controls.end(), [&](const QRectF& c) { return c.intersects(room); });
    };
    if (!covers(wanted)) return wanted;
    std::vector<double> lefts{wanted.x()}, tops{wanted.y()};
    for (const QRectF& c : controls) {
        lefts.insert(lefts.end(), {c.right() + margin, c.left() - margin - size.width()});
        tops.insert(tops.end(), {c.bottom() + margin, c.top() - margin - size.height()});
    }
    std::optional<QPointF> best;
    const auto away = [&](QPointF at) { return std::hypot(at.x() - wanted.x(), at.y() - wanted.y()); };
    for (const double left : lefts)
        for (const double top : tops) {
            const QPointF at(left, top);
            if (left < 0 || top < 0 || left + size.width() > stage.width() || top + size.height() > stage.height())
                continue;
            if ((!best || away(at) < away(*best)) && !covers(at)) best = at;
        }
    return best.value_or(wanted);
}
}  // namespace

// The card's caps and middle, which FitCard stretches round the lesson.
const Screen::Declaration& ExplanationsContent::Declaration() {
    using Screen::Kind, Screen::Font;
    static const Screen::Declaration declaration{
        "explanationsContent_mc", ART,
        {
            {.kind = Kind::Art, .name = "middle", .bind = &ExplanationsContent::middle, .element = "panelMiddle"},
            {.kind = Kind::Art, .name = "top", .bind = &ExplanationsContent::top, .element = "panelTop"},
            {.kind = Kind::Art, .name = "bottom", .bind = &ExplanationsContent::bottom, .element = "panelBottom"},
            {.kind = Kind::Text, .name = "heading_txt", .bind = &ExplanationsContent::heading,
             .format = {.font = Fonts::HEADER, .size = 44, .color = YELLOW, .bold = true}, .font = Font::Header,
             .autoSize = TextAutoSize::Left, .anchor = "headingPlace"},
            {.kind = Kind::Text, .name = "body_txt", .bind = &ExplanationsContent::body,
             .format = {.font = Fonts::BODY, .size = 28, .color = CREAM, .leading = 6}, .size = {TEXT_ROOM, 0},
             .wrap = true, .autoSize = TextAutoSize::Left, .anchor = "lessonPlace"},
        }};
    return declaration;
}

ExplanationsContent::ExplanationsContent()
    : built(ScreenBuilder::Build(*this, Declaration())) {
    FitCard();
    // Kept as pictures while the tour fades in and out over the moving camera screen.
    heading->SetCacheAsBitmap(true);
    body->SetCacheAsBitmap(true);
}

void ExplanationsContent::Listen(LumavoState* state) {
    lumavoState = state;
    built.FollowLanguage(*lumavoState, this);
    lumavoState->LayOutOnStage(this, [this] { Place(); });
}

void ExplanationsContent::ShowContent(const QString& name) {
    const LVStrings* strings = lumavoState->strings->currentLanguage();
    const auto page = std::find_if(std::begin(PAGES), std::end(PAGES), [&](const Page& p) { return name == p.name; });
    if (page == std::end(PAGES) || !strings) {
        heading->SetText("--");
        body->SetText("---");
    } else {
        heading->SetText(strings->*page->heading);
        // The lesson tells how to pinch; without a touch screen it names the wheel as well.
        const bool wheel = page->lesson == &LVStrings::EXPLANATION_ZOOM && !DeviceInfo::HasTouchScreen();
        body->SetText(wheel ? strings->*page->lesson + " " + strings->ZOOM_MOUSE_WHEEL : strings->*page->lesson);
    }
    // A heading longer than the card in some language shrinks rather than spill over the edge.
    heading->SetScale(std::min(1.0, TEXT_ROOM / std::max(1.0, heading->FieldWidth())));
    Place();
}

void ExplanationsContent::ClearContent() {
    heading->SetText(QString());
    body->SetText(QString());
}

void ExplanationsContent::FitCard() {
    const double cardHeight = body->Y() + body->FieldHeight() + ROOM_BELOW;
    // The middle reaches a unit under each cap, so no seam shows where they meet.
    top->SetY(0);
    middle->SetY(CAP_HEIGHT - 1);
    middle->SetHeight(std::max(1.0, cardHeight - 2 * CAP_HEIGHT) + 2);
    bottom->SetY(cardHeight - CAP_HEIGHT);
}

void ExplanationsContent::Place() {
    FitCard();
    const Stage* stage = lumavoState->GetStage();
    if (!stage || stage->StageHeight() <= 0) return;
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();
    // The strip's nominal width, which may differ from its actual one on short stages.
    const double k = Constants::COMPACT_CONTROLS_WIDTH_INCHES * DeviceInfo::Dpi();
    const QPointF wanted(W / H >= 1.6 ? W / 2 - Width() / 2 : (W - k) / 2 - Width() / 2 + k, H / 2 - Height() / 2);
    const QPointF at = ClearPlace(wanted, {Width(), Height()}, controls, CONTROL_MARGIN * ScaleY(), {W, H});
    SetPosition(at.x(), at.y());
}
