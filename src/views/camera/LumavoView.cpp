#include "views/camera/LumavoView.h"

#include "events/LVEvent.h"
#include "models/Round.h"
#include "platform/Art.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"
#include "platform/Tween.h"
#include "views/camera/Viewfinder.h"
#include "views/controls/CompactControls.h"
#include "views/explanations/Explanations.h"
#include "views/gestures/DistanceFocalLengthControl.h"
#include "views/gestures/DistanceFocalLengthHUD.h"
#include "views/gestures/GestureHints.h"
#include "views/hud/ViewfinderHUD.h"
#include "views/LumavoState.h"
#include "views/menu/BlackMenuCover.h"
#include "views/menu/MainMenu.h"
#include "views/menu/MenuControlsBg.h"
#include "views/overview/Overview.h"
#include "views/photo/ShutterButton.h"
#include "views/scene/PinWheelGirlScene.h"
#include "views/scene/SceneFadeCover.h"
#include "views/screen/ScreenBuilder.h"

#include <utility>

namespace {
constexpr const char* COVER_NAMES[] = {"viewfinderCoverTop_mc", "viewfinderCoverRight_mc", "viewfinderCoverBottom_mc",
                                       "viewfinderCoverLeft_mc"};

double R(double v) { return Round::Nearest(v); }

// The scene holder sits at (Vw/2, Vh/2.15) of the viewfinder and takes its scales, so the
// window's place in scene units follows from the viewfinder art alone.
QRectF WindowInSceneUnits() {
    const QRectF frame = Art::ElementBounds(Viewfinder::ART, "viewfinder");
    const QRectF window = Art::ElementBounds(Viewfinder::ART, "viewfinderWindow");
    return window.translated(-frame.width() / 2, -frame.height() / 2.15);
}
}  // namespace

// Stacking, bottom to top: the scene, the covers over it, the viewfinder frame, the gesture area
// over its window, then the controls. The strip is made before this screen subscribes, so it
// lays itself out first on every resize: this layout reads the strip's width. The hints take no
// input, so touches reach the gesture area under them; the tour and the hint lie above the
// controls they point at.
const Screen::Declaration& LumavoView::Declaration() {
    using Screen::Kind, Screen::WithState;
    static const Screen::Declaration declaration = [] {
        Screen::Declaration d{"lumavo_mc", "", {}};
        const auto add = [&d](const char* name, Screen::StateMaker made, Screen::Binding bind = {},
                              const char* parent = "") {
            d.nodes.push_back({.kind = Kind::Made, .name = name, .bind = std::move(bind), .parent = parent,
                               .withState = std::move(made)});
        };
        d.nodes.push_back({.kind = Kind::Clip, .name = "scenesWrapper_mc", .bind = &LumavoView::scenesWrapper});
        add("scene_mc", WithState<PinWheelGirlScene>(), {}, "scenesWrapper_mc");
        add("sceneFadeCover_mc", WithState<SceneFadeCover>(WindowInSceneUnits()), {}, "scenesWrapper_mc");
        for (const char* name : COVER_NAMES)
            d.nodes.push_back(
                {.kind = Kind::Made, .name = name, .make = [] { return std::make_unique<Swatch>(COVER_COLOR); }});
        d.nodes.push_back({.kind = Kind::Made, .name = "viewfinderComplete_mc", .bind = &LumavoView::viewfinder,
                           .make = [] { return std::make_unique<Viewfinder>(); }});
        add("viewfinderHUD_mc", WithState<ViewfinderHUD>(), {}, "viewfinderComplete_mc");
        add("gestureButton_mc", WithState<DistanceFocalLengthControl>(), &LumavoView::gestureButton);
        add("distanceZoomHUD_mc", WithState<DistanceFocalLengthHUD>(), &LumavoView::distanceZoomHUD);
        add("shutterButtonWrapper_mc", WithState<ShutterButton>(), &LumavoView::shutterButton);
        add("compactControls_mc", WithState<CompactControls>(), &LumavoView::compactControls);
        add("menuControlsBg_mc", WithState<MenuControlsBg>(), &LumavoView::menuButton);
        add("gestureHints_mc", WithState<GestureHints>());
        add("explanations_mc", WithState<Explanations>(), &LumavoView::explanations);
        add("overview_mc", WithState<Overview>());
        add("blackMenuCover_mc", WithState<BlackMenuCover>());
        add("mainMenu_mc", WithState<MainMenu>(), &LumavoView::mainMenu);
        return d;
    }();
    return declaration;
}

LumavoView::LumavoView(LumavoState* lumavoState) : lumavoState(lumavoState) {
    ScreenBuilder::Build(*this, Declaration(), lumavoState);
    for (size_t i = 0; i < covers.size(); ++i) covers[i] = At<Swatch>(QString(COVER_NAMES[i]));
    // Only the window shows the scene; what lies under the frame and covers need not be drawn.
    scenesWrapper->SetClipRect(WindowInSceneUnits());
    // The menu button's rail is a clip of its own, made with the button: it lies under the strip
    // that sits on it.
    AddChildAt(menuButton->TakeRail(), GetChildIndex(compactControls));
    lumavoState->AddEventListener(LVEvent::MAIN_MENU_ACTION, this, &LumavoView::MainMenuActionHandler);
    // Subscribed before the root's start-up, which may show the Language screen at once.
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &LumavoView::ViewChangeHandler);
    lumavoState->WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        viewfinder->Window()->SetVisible(false);
        Layout();
        stage.AddEventListener(Stage::ACTIVATE, this, [this](Event&) {
            Clock::Current().DelayedCall(1, this, "layout", [this] { Layout(); });
        });
    });
}

// While the menu is out, the dimming cover lies over everything but the menu button and panel;
// while it is closed, the tour and the hints lie over the button, as their circles and arrows
// may reach past it.
void LumavoView::MainMenuActionHandler(Event&) {
    if (lumavoState->CurrentMenuState() == LumavoState::MENU_CLOSED)
        SetChildIndex(menuButton, GetChildIndex(compactControls) + 1);
    else
        SetChildIndex(menuButton, GetChildIndex(mainMenu) - 1);
}

void LumavoView::ViewChangeHandler(Event&) {
    const QString& view = lumavoState->CurrentView();
    const bool curtain = view == LumavoState::SHUTTER_CURTAIN_VIEW;
    viewfinder->SetVisible(!curtain);
    shutterButton->SetVisible(!curtain);
    const bool camera = view == LumavoState::VIEWFINDER_VIEW || view == LumavoState::EXPLANATIONS_VIEW ||
                        view == LumavoState::OVERVIEW_VIEW;
    if (camera) Layout();
    SetVisible(camera);
}

void LumavoView::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage || stage->StageWidth() <= 0 || stage->StageHeight() <= 0) return;
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();
    const double A = W / H;
    const double c = compactControls->StripWidth();

    double Vx = 0, Vy = 0;
    if (A >= WIDE_ASPECT) {
        viewfinder->ScaleToHeight(R(0.95 * H));
        viewfinder->SetWidth(R(viewfinder->Width()));
        Vx = R(W / 2 - viewfinder->Width() / 2);
        Vy = 0.03 * H;
        shutterButton->ScaleToWidth(R(1.4 * c));
        shutterButton->SetPosition(R(W - (W - (Vx + 0.985 * viewfinder->Width())) / 2),
                                   R(H - 0.55 * shutterButton->Height()));
    } else {
        if (A > NARROW_ASPECT) {
            viewfinder->ScaleToHeight(R(H - 0.08 * H));
        } else {
            viewfinder->ScaleToWidth(R(0.95 * (W - c)));
            viewfinder->SetHeight(R(viewfinder->Height()));
        }
        Vx = R((W - c) / 2 - viewfinder->Width() / 2 + c) - 1;
        Vy = 0.08 * H;
        shutterButton->ScaleToWidth(R(1.4 * c));
        shutterButton->SetPosition(R(W - 0.55 * shutterButton->Width()), R(H - 0.55 * shutterButton->Height()));
    }
    viewfinder->SetPosition(Vx, Vy);
    const double Vw = viewfinder->Width();
    const double Vh = viewfinder->Height();
    PlaceReadOuts(A >= WIDE_ASPECT, W, H, Vx, Vy, Vw);

    // Each cover overlaps the viewfinder's outer edge by 5 px.
    covers[0]->StretchOver(QRectF(0, 0, W, Vy + 5));
    covers[1]->StretchOver(QRectF(Vx + Vw - 5, Vy, W - (Vx + Vw) + 5, Vh));
    covers[2]->StretchOver(QRectF(0, Vy + Vh - 5, W, H - (Vy + Vh - 5) + 5));
    const double leftWidth = W - (Vx + Vw) + 5;
    covers[3]->StretchOver(QRectF(Vx + 5 - leftWidth, Vy, leftWidth, Vh));

    const DisplayObject* window = viewfinder->Window();
    const double sx = viewfinder->ScaleX();
    const double sy = viewfinder->ScaleY();
    gestureButton->StretchOver(
        QRectF(Vx + window->X() * sx, Vy + window->Y() * sy, window->Width() * sx, window->Height() * sy));

    scenesWrapper->SetPosition(Vx + Vw / 2, Vy + Vh / 2.15);
    scenesWrapper->SetScaleX(sx);
    scenesWrapper->SetScaleY(sy);

    ReportPositions();
}

// Where each control sits on the stage now, for the tour's circles: the point is the origin of
// the control's marker, carried through the strip's or the read-outs' current offset.
void LumavoView::ReportPositions() {
    using E = Explanations;
    const auto at = [](const DisplayObject* object) { return object->LocalToGlobal(QPointF(0, 0)); };
    // Each strip button's marker, in the order of the buttons.
    const std::pair<E::Circle, const char*> stripMarkers[] = {
        {E::LIGHT_CONTROL, "lightingIcons_mc"}, {E::MODE_CONTROL, "modeIcons_mc"},
        {E::APERTURE_CONTROL, "text_mc"},       {E::SHUTTER_SPEED_CONTROL, "text_mc"},
        {E::ISO_CONTROL, "text_mc"},            {E::TRIPOD_CONTROL, "tripodIcon_mc"}};
    const auto strip = compactControls->Buttons();
    for (size_t b = 0; b < strip.size(); ++b)
        if (const DisplayObject* m = strip[b]->Child(stripMarkers[b].second))
            explanations->Place(stripMarkers[b].first, at(m), strip[b]->ScaleX());
    const double groupScale = distanceZoomHUD->ScaleX();
    explanations->Place(E::DISTANCE_CIRCLE, at(distanceZoomHUD->DistancePanel()->At(u"hud_btn")), groupScale);
    explanations->Place(E::ZOOM_CIRCLE, at(distanceZoomHUD->ZoomPanel()->At(u"hud_btn")), groupScale);
    const DisplayObject* hud = viewfinder->At(u"viewfinderHUD_mc");
    for (const auto& [circle, button] : {std::pair{E::SHUTTER_SPEED_HUD, u"shutterSpeedHud_btn"},
                                         {E::APERTURE_HUD, u"apertureHud_btn"},
                                         {E::LIGHT_METER_CIRCLE, u"lightMeterHud_btn"}, {E::ISO_HUD, u"isoHud_btn"}})
        explanations->Place(circle, at(hud->At(button)), viewfinder->ScaleX());
    explanations->Place(E::SHUTTER_BUTTON_CIRCLE, at(shutterButton), shutterButton->ScaleX());
}

// The read-out group sits in the gap right of the viewfinder in the wide layout and above it
// otherwise. Its move by view replaces any move under way; during the tour the layout runs again
// at the end of each move, which keeps the positions reported to the tour at rest.
void LumavoView::PlaceReadOuts(bool wide, double W, double H, double Vx, double Vy, double Vw) {
    DisplayObject* distanceHUD = distanceZoomHUD->DistancePanel();
    DisplayObject* zoomHUD = distanceZoomHUD->ZoomPanel();
    const QString& view = lumavoState->CurrentView();
    const bool viewfinderView = view == LumavoState::VIEWFINDER_VIEW;
    const bool tour = view == LumavoState::EXPLANATIONS_VIEW;
    TweenVars move{.ease = Ease::QuintOut};
    if (wide) {
        const double g = W - (Vx + 0.982 * Vw);
        zoomHUD->SetPosition(0, 70);
        distanceZoomHUD->ScaleToWidth(0.8 * g);
        distanceZoomHUD->SetX(W - 0.9 * g);
        if (viewfinderView) {
            move.y = 0.03 * H;
            move.delay = 0.3;
        } else if (tour) {
            move.y = 0.18 * H;
        }
    } else {
        zoomHUD->SetPosition(distanceHUD->X() + distanceHUD->Width() + 30, 0);
        distanceZoomHUD->ScaleToHeight(Vy);
        // On a tall stage that height would make the group wider than the room above the
        // viewfinder and push its resting place under the strip; it then takes the room there is.
        const double room = Vx + Vw - 20 - compactControls->StripWidth();
        if (distanceZoomHUD->Width() > room && room > 0) distanceZoomHUD->ScaleToWidth(room);
        distanceZoomHUD->SetY(0.22 * Vy);
        const double T = Vx + Vw - distanceZoomHUD->Width() - 20;
        move.x = tour ? T - 0.04 * W : T;
    }
    if (!viewfinderView && !tour) return;
    if (tour) move.onComplete = [this] { Layout(); };
    Tweener::KillTweensOf(distanceZoomHUD);
    Tweener::To(distanceZoomHUD, 0.3, std::move(move));
}
