#include "views/explanations/Explanations.h"

#include "events/LVControlEvent.h"
#include "platform/Art.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "views/explanations/Arrow.h"
#include "views/explanations/ControlPlaces.h"
#include "views/explanations/DrawnCircle.h"
#include "views/explanations/ExplanationsContent.h"
#include "views/LumavoState.h"

#include <QTransform>

#include <algorithm>
#include <vector>

namespace {
struct CircleArt {
    const char* name;
    const char* shape;
    double startScale;  // as placed over the controls at their own scale 1
};
// In the order of the Circle enumeration.
const CircleArt CIRCLE_ART[] = {
    {"lightControlCircle_mc", "circleRound", 1.0},
    {"modeControlCircle_mc", "circleRound", 1.0},
    {"apertureControlCircle_mc", "circleRound", 1.0},
    {"shutterSpeedControlCircle_mc", "circleRound", 1.0},
    {"isoControlCircle_mc", "circleRound", 1.0},
    {"tripodControlCircle_mc", "circleRound", 1.0},
    {"shutterButtonCircle_mc", "circleRound", 1.45},
    {"distanceCircle_mc", "circleOval", 1.05},
    {"zoomCircle_mc", "circleOval", 1.05},
    {"shutterSpeedHudCircle_mc", "circleOval", 1.0},
    {"apertureHudCircle_mc", "circleOval", 0.88},
    {"lightMeterCircle_mc", "circleLong", 1.0},
    {"isoHudCircle_mc", "circleOval", 1.08},
};

const char* const ARROW_NAMES[] = {"controlsArrow_mc", "viewfinderHUDArrow_mc", "shutterButtonArrow_mc",
                                   "distanceZoomArrow_mc"};
const char* const ARROW_STEMS[] = {"controls", "viewfinderHUD", "shutterButton", "distanceZoom"};
constexpr double ARROW_DELAYS[] = {0.2, 0.3, 0.4, 0.6};

// Where each drawing of a set starts and where its head points, in the art's units, in the
// order of the arrow names.
struct ArrowSetArt {
    struct Line {
        QPointF tail, tip;
    };
    const char* name;
    const char* stem;
    Line lines[4];
};
const ArrowSetArt ARROW_SET_ART[] = {
    {"explanationArrows_mc",
     "arrowWide",
     {{{-476.9, -21.2}, {-647.2, -91.1}},
      {{-31.2, 169.0}, {-60.6, 302.4}},
      {{464.4, 111.4}, {591.7, 296.8}},
      {{479.2, -59.0}, {555.8, -192.3}}}},
    {"explanationArrows4x3_mc",
     "arrow4x3",
     {{{-476.9, -31.1}, {-642.3, -95.8}},
      {{-41.2, 174.0}, {-70.4, 327.4}},
      {{464.1, 131.3}, {536.0, 377.3}},
      {{331.5, -159.4}, {299.8, -427.5}}}},
};

// The area that steps through the pages, cut back from each control that it would cover so
// that a tap on the control still reaches it. Each cut keeps the whole panel inside the area
// and takes the side that leaves the most; a control over the panel itself cannot be cleared.
QRectF AdvanceArea(QRectF area, const QRectF& panel, const std::vector<QRectF>& controls) {
    for (const QRectF& control : controls) {
        if (!control.intersects(area)) continue;
        QRectF best;
        const auto consider = [&](bool possible, QRectF cut) {
            if (possible && cut.width() * cut.height() > best.width() * best.height()) best = cut;
        };
        consider(control.bottom() <= panel.top(), QRectF(QPointF(area.left(), control.bottom()), area.bottomRight()));
        consider(control.top() >= panel.bottom(), QRectF(area.topLeft(), QPointF(area.right(), control.top())));
        consider(control.right() <= panel.left(), QRectF(QPointF(control.right(), area.top()), area.bottomRight()));
        consider(control.left() >= panel.right(), QRectF(area.topLeft(), QPointF(control.left(), area.bottom())));
        if (!best.isEmpty()) area = best;
    }
    return area;
}

const char* const ADVANCE_CYCLE[] = {ControlNames::INTRO,         ControlNames::LIGHTING,      ControlNames::MODE,
                                     ControlNames::APERTURE,      ControlNames::SHUTTER_SPEED, ControlNames::ISO,
                                     ControlNames::TRIPOD,        ControlNames::LIGHT_METER,   ControlNames::SHUTTER_BUTTON,
                                     ControlNames::FOCAL_LENGTH,  ControlNames::DISTANCE};
}  // namespace

// The panel over the circles and the arrows: the circles and arrows take no taps, nor does the
// panel, so a tap anywhere round a lesson reaches the advance area under them all.
const Screen::Declaration& Explanations::Declaration() {
    using Screen::Kind;
    static const Screen::Declaration declaration = [] {
        std::vector<Screen::Node> nodes{{.kind = Kind::Hit, .name = "advance_btn",
                                         .bind = &Explanations::advanceButton, .area = QRectF(-50, -50, 100, 100)}};
        for (size_t i = 0; const CircleArt& art : CIRCLE_ART)
            nodes.push_back({.kind = Kind::Made, .name = art.name, .bind = {&Explanations::circles, i++},
                             .hidden = true, .make = [art] {
                auto circle = std::make_unique<DrawnCircle>(art.shape);
                circle->SetScale(art.startScale);
                return circle;
            }});
        for (const ArrowSetArt& set : ARROW_SET_ART) {
            nodes.push_back({.kind = Kind::Clip, .name = set.name, .inert = true, .hidden = true});
            for (size_t i = 0; i < std::size(set.lines); ++i)
                nodes.push_back({.kind = Kind::Made, .name = ARROW_NAMES[i], .parent = set.name, .make = [&set, i] {
                    const QString stem = QString(set.stem) + "_" + ARROW_STEMS[i];
                    return std::make_unique<Arrow>(ART, stem, set.lines[i].tail, set.lines[i].tip);
                }});
        }
        nodes.push_back({.kind = Kind::Made, .name = "explanationsContent_mc", .bind = &Explanations::content,
                         .inert = true, .make = [] { return std::make_unique<ExplanationsContent>(); }});
        nodes.push_back({.kind = Kind::Close});
        return Screen::Declaration{"explanations_mc", ART, std::move(nodes)};
    }();
    return declaration;
}

Explanations::Explanations(LumavoState* lumavoState)
    : Page(lumavoState, {.view = LumavoState::EXPLANATIONS_VIEW, .arrival = Arrival::OverCamera,
                         .anyKeyCloses = true}) {
    Build(Declaration());
    arrowsWide = FindArrowSet(u"explanationArrows_mc");
    arrows4x3 = FindArrowSet(u"explanationArrows4x3_mc");
    // Before the strip, which answers "menu closed" by taking taps: the tour's view comes first.
    // The tour's layout is heard before the panel's own resize, so that the tour sizes the panel
    // before anything places it, and places it itself before it centres what goes round it.
    Start();
    content->Listen(lumavoState);
    lumavoState->AddEventListener(LVControlEvent::EXPLANATION, this, &Explanations::ExplanationHandler);
    advanceButton->AddEventListener(MouseEvent::MOUSE_DOWN, this, [this](Event&) { Advance(); });
}

Explanations::ArrowSet Explanations::FindArrowSet(QStringView name) const {
    ArrowSet set{At<Clip>(name), {}};
    for (size_t i = 0; i < set.arrows.size(); ++i) set.arrows[i] = set.clip->At<Arrow>(QString(ARROW_NAMES[i]));
    return set;
}

// While the tour is shown, what goes round the panel follows each control as it is reported.
void Explanations::Place(Circle circle, QPointF point, double scale) {
    circles[circle]->SetPosition(point.x(), point.y());
    circles[circle]->SetScale(CIRCLE_ART[circle].startScale * scale);
    if (Visible()) FitToControls();
}

void Explanations::Showing() {
    for (DrawnCircle* circle : circles) circle->SetVisible(false);
    content->ShowContent(INTRO);
    currentExample = INTRO;
    StartArrows();
}

bool Explanations::Wide() const {
    const Stage* stage = lumavoState->GetStage();
    return stage && stage->StageHeight() > 0 && double(stage->StageWidth()) / stage->StageHeight() >= 1.6;
}

void Explanations::StartArrows() {
    arrowsWide.clip->SetVisible(false);
    arrows4x3.clip->SetVisible(false);
    (Wide() ? arrowsWide : arrows4x3).clip->SetVisible(true);
    // The hidden set draws along, so that a turn of the stage that shows it finds it drawn.
    for (ArrowSet* set : {&arrowsWide, &arrows4x3})
        for (size_t i = 0; i < set->arrows.size(); ++i) {
            Arrow* arrow = set->arrows[i];
            arrow->GotoAndStop(1);
            Clock::Current().DelayedCall(ARROW_DELAYS[i], this, "arrow", [arrow] { arrow->GotoAndPlay(Arrow::DRAW); });
        }
}

void Explanations::ExplanationHandler(LVControlEvent& event) {
    if (event.controlName) ShowPage(*event.controlName);
}

void Explanations::ShowPage(const QString& name) {
    for (DrawnCircle* circle : circles) circle->SetVisible(false);
    // Stopped on their empty frame, so that they do not show up already drawn while they wait.
    for (Circle c : {APERTURE_HUD, SHUTTER_SPEED_HUD, ISO_HUD}) circles[c]->GotoAndStop(1);
    currentExample = name;
    content->ClearContent();
    arrowsWide.clip->SetVisible(false);
    arrows4x3.clip->SetVisible(false);

    struct PageCircles {
        const char* page;
        Circle circle;
        int readout;  // -1: none
    };
    static const PageCircles PAGE_CIRCLES[] = {
        {LIGHTING, LIGHT_CONTROL, -1},
        {MODE, MODE_CONTROL, -1},
        {APERTURE, APERTURE_CONTROL, APERTURE_HUD},
        {SHUTTER_SPEED, SHUTTER_SPEED_CONTROL, SHUTTER_SPEED_HUD},
        {ISO, ISO_CONTROL, ISO_HUD},
        {TRIPOD, TRIPOD_CONTROL, -1},
        {LIGHT_METER, LIGHT_METER_CIRCLE, -1},
        {SHUTTER_BUTTON, SHUTTER_BUTTON_CIRCLE, -1},
        {DISTANCE, DISTANCE_CIRCLE, -1},
        {FOCAL_LENGTH, ZOOM_CIRCLE, -1},
    };
    const auto page = std::find_if(std::begin(PAGE_CIRCLES), std::end(PAGE_CIRCLES),
                                   [&](const PageCircles& p) { return name == p.page; });
    if (page == std::end(PAGE_CIRCLES)) return;
    circles[page->circle]->SetVisible(true);
    circles[page->circle]->GotoAndPlay(DrawnCircle::DRAW);
    if (page->readout >= 0) {
        DrawnCircle* readout = circles[page->readout];
        readout->SetVisible(true);
        Clock::Current().DelayedCall(READOUT_CIRCLE_DELAY, this, "readout",
                                     [readout] { readout->GotoAndPlay(DrawnCircle::DRAW); });
    }
    const QString shown = name;
    Clock::Current().DelayedCall(TEXT_DELAY, this, "text", [this, shown] {
        content->ShowContent(shown);
        FitToControls();
    });
}

void Explanations::Advance() {
    const auto here = std::find_if(std::begin(ADVANCE_CYCLE), std::end(ADVANCE_CYCLE),
                                   [this](const char* page) { return currentExample == page; });
    if (here == std::end(ADVANCE_CYCLE)) return;
    const auto next = std::next(here);
    // Past the last control the cycle starts again at the first; the intro page is not part of it.
    ShowPage(next == std::end(ADVANCE_CYCLE) ? LIGHTING : *next);
}

void Explanations::Fit(double W, double) {
    content->ScaleToWidth(0.6 * W);
    arrowsWide.clip->SetVisible(Wide());
    arrows4x3.clip->SetVisible(!Wide());
    FitToControls();
}

// The panel keeps clear of the controls, the advance area gives way to them and the arrows end
// at them, wherever the camera screen has just put them.
void Explanations::FitToControls() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage) return;
    const ControlPlaces places = ControlPlaces::Of(Parent(), this);
    const std::vector<QRectF> controls(places.controls.begin(), places.controls.end());
    content->SetControls(controls);
    content->Place();
    const QRectF panel = content->GetBounds(this);
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();
    const QRectF area(panel.center().x() - 0.3 * W, panel.center().y() - 0.3 * H, 0.6 * W, 0.6 * H);
    const QRectF advance = AdvanceArea(area, panel, controls);
    const QRectF hit = advanceButton->ContentBounds();
    advanceButton->SetScaleX(advance.width() / hit.width());
    advanceButton->SetScaleY(advance.height() / hit.height());
    advanceButton->SetPosition(advance.center().x(), advance.center().y());

    // The arrows in the order of the groups they point at.
    static_assert(ControlPlaces::STRIP == 0 && ControlPlaces::VIEWFINDER_READ_OUT == 1 &&
                  ControlPlaces::SHUTTER_BUTTON == 2 && ControlPlaces::DISTANCE_AND_ZOOM == 3);
    for (ArrowSet* set : {&arrowsWide, &arrows4x3}) {
        set->clip->SetScaleX(content->ScaleX());
        set->clip->SetScaleY(content->ScaleY());
        set->clip->SetPosition(panel.center().x(), panel.center().y());
        const QTransform toSet = set->clip->Matrix().inverted();
        for (size_t i = 0; i < set->arrows.size(); ++i) {
            if (places.groups[i].isEmpty()) continue;
            const auto group = static_cast<ControlPlaces::Group>(i);
            std::vector<QRectF> others = places.Besides(group);
            for (QRectF& other : others) other = toSet.mapRect(other);
            set->arrows[i]->PointFromTo(toSet.mapRect(panel), toSet.mapRect(places.groups[i]), others);
        }
    }
}
