#include "views/camera/LumavoView.h"

#include "controllers/Round.h"
#include "events/LVEvent.h"
#include "models/LumavoState.h"
#include "platform/Art.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/Swatch.h"
#include "views/camera/Viewfinder.h"
#include "views/controls/CompactControls.h"
#include "views/scene/PinWheelGirlScene.h"
#include "views/scene/SceneFadeCover.h"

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

template <class T>
T* Named(T* object, const QString& name) {
    object->SetName(name);
    return object;
}
}  // namespace

LumavoView::LumavoView(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("lumavo_mc");
    // Stacking, bottom to top: the scene, the covers over it, the viewfinder frame, the
    // gesture area over its window, then the controls.
    scenesWrapper = Named(AddChild(std::make_unique<Clip>()), "scenesWrapper_mc");
    scenesWrapper->AddChild(std::make_unique<PinWheelGirlScene>(lumavoState));
    scenesWrapper->AddChild(std::make_unique<SceneFadeCover>(lumavoState, WindowInSceneUnits()));
    for (size_t i = 0; i < covers.size(); ++i)
        covers[i] = Named(AddChild(std::make_unique<Swatch>(COVER_COLOR)), COVER_NAMES[i]);
    viewfinder = AddChild(std::make_unique<Viewfinder>());
    gestureButton = Named(AddChild(std::make_unique<Clip>()), "gestureButton_mc");
    Named(gestureButton->AddChild(std::make_unique<HitArea>(QRectF(0, 0, 100, 100))), "gesture_btn");
    shutterButton = Named(AddChild(std::make_unique<Clip>()), "shutterButtonWrapper_mc");
    shutterButton->AddChild(std::make_unique<ArtShape>("camera", "shutterButton1x"));
    // Created after the scene and before this screen subscribes, so the strip lays itself out
    // first on every resize: this layout reads the strip's width.
    compactControls = AddChild(std::make_unique<CompactControls>(lumavoState));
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
    const double c = compactControls->Width();

    double Vx = 0, Vy = 0;
    if (A >= WIDE_ASPECT) {
        viewfinder->SetHeight(R(0.95 * H));
        viewfinder->SetScaleX(viewfinder->ScaleY());
        viewfinder->SetWidth(R(viewfinder->Width()));
        Vx = R(W / 2 - viewfinder->Width() / 2);
        Vy = 0.03 * H;
        shutterButton->SetWidth(R(1.4 * c));
        shutterButton->SetScaleY(shutterButton->ScaleX());
        shutterButton->SetPosition(R(W - (W - (Vx + 0.985 * viewfinder->Width())) / 2),
                                   R(H - 0.55 * shutterButton->Height()));
    } else {
        if (A > NARROW_ASPECT) {
            viewfinder->SetHeight(R(H - 0.08 * H));
            viewfinder->SetScaleX(viewfinder->ScaleY());
        } else {
            viewfinder->SetWidth(R(0.95 * (W - c)));
            viewfinder->SetScaleY(viewfinder->ScaleX());
            viewfinder->SetHeight(R(viewfinder->Height()));
        }
        Vx = R((W - c) / 2 - viewfinder->Width() / 2 + c) - 1;
        Vy = 0.08 * H;
        shutterButton->SetWidth(R(1.4 * c));
        shutterButton->SetScaleY(shutterButton->ScaleX());
        shutterButton->SetPosition(R(W - 0.55 * shutterButton->Width()), R(H - 0.55 * shutterButton->Height()));
    }
    viewfinder->SetPosition(Vx, Vy);
    const double Vw = viewfinder->Width();
    const double Vh = viewfinder->Height();

    // Each cover overlaps the viewfinder's outer edge by 5 px.
    auto place = [](Swatch* cover, double x, double y, double w, double h) {
        cover->SetPosition(x, y);
        cover->SetWidth(w);
        cover->SetHeight(h);
    };
    place(covers[0], 0, 0, W, Vy + 5);
    place(covers[1], Vx + Vw - 5, Vy, W - (Vx + Vw) + 5, Vh);
    place(covers[2], 0, Vy + Vh - 5, W, H - (Vy + Vh - 5) + 5);
    const double leftWidth = W - (Vx + Vw) + 5;
    place(covers[3], Vx + 5 - leftWidth, Vy, leftWidth, Vh);

    const DisplayObject* window = viewfinder->Window();
    const double sx = viewfinder->ScaleX();
    const double sy = viewfinder->ScaleY();
    gestureButton->SetPosition(Vx + window->X() * sx, Vy + window->Y() * sy);
    gestureButton->SetWidth(window->Width() * sx);
    gestureButton->SetHeight(window->Height() * sy);

    scenesWrapper->SetPosition(Vx + Vw / 2, Vy + Vh / 2.15);
    scenesWrapper->SetScaleX(sx);
    scenesWrapper->SetScaleY(sy);
}
