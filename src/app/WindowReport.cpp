/*
 * Watches the stage, the root and the camera settings and prints what changes as lines on stderr.
 * View and distance changes are printed at once; a layout block is put off until the app has been
 * quiet for the settling time, then walks the display tree for buttons and a few named places. It
 * uses the current clock for that delay and keeps references to the stage, root and window, so it
 * must be destroyed before them.
 */
#include "app/WindowReport.h"

#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/StageWindow.h"
#include "views/LumavoState.h"

#include <QGuiApplication>
#include <QRect>
#include <QStringList>

#include <cstdio>

namespace {
void Line(const QString& text) { std::fprintf(stderr, "lumavo-report %s\n", qPrintable(text)); }

QString Path(const DisplayObject& object, const DisplayObject& root) {
    QStringList names;
    // Nameless objects on the way up are skipped and the root's own name is left out. An object
    // outside the root is followed to the top of its tree.
    for (const DisplayObject* p = &object; p && p != &root; p = p->Parent())
        if (!p->Name().isEmpty()) names.prepend(p->Name());
    return names.join('/');
}
}  // namespace

std::unique_ptr<WindowReport> WindowReport::FromEnvironment(Stage& stage, LumavoState& root,
                                                            const StageWindow& window,
                                                            const QElapsedTimer& sinceStart) {
    // Any value but exactly "1", or none, gives null.
    if (qgetenv(SWITCH) != "1") return nullptr;
    return std::make_unique<WindowReport>(stage, root, window, sinceStart);
}

WindowReport::WindowReport(Stage& stage, LumavoState& root, const StageWindow& window,
                           const QElapsedTimer& sinceStart)
    : stage(stage), root(root), window(window), sinceStart(sinceStart) {
    Line("platform " + QGuiApplication::platformName());
    stage.AddEventListener(Stage::FRAME_RENDERED, this, &WindowReport::FrameRenderedHandler);
    stage.AddEventListener(Stage::RESIZE, this, &WindowReport::ResizeHandler);
    root.AddEventListener(LVEvent::VIEW_CHANGE, this, &WindowReport::ViewChangeHandler);
    root.cameraSettings->AddEventListener(CameraSettingEvent::DISTANCE_CHANGE, this,
                                          &WindowReport::DistanceChangeHandler);
    // The root chose the first view while it was built, before anyone could listen.
    ReportView();
    ReportDistance();
    // Gives a first layout block even if no view change or resize ever follows.
    ScheduleLayout();
}

WindowReport::~WindowReport() {
    // A layout call may still be pending, and it would run on a destroyed object.
    Clock::Current().ForgetOwner(this);
    stage.RemoveListenersOf(this);
    root.RemoveListenersOf(this);
    root.cameraSettings->RemoveListenersOf(this);
}

void WindowReport::FrameRenderedHandler(Event&) {
    // Removing itself here is what makes the line appear only once.
    stage.RemoveEventListener(Stage::FRAME_RENDERED, this, &WindowReport::FrameRenderedHandler);
    Line("first-frame " + QString::number(sinceStart.elapsed()));
}

void WindowReport::ViewChangeHandler(Event&) {
    ReportView();
    ScheduleLayout();
}

void WindowReport::ResizeHandler(Event&) { ScheduleLayout(); }

void WindowReport::DistanceChangeHandler(Event&) { ReportDistance(); }

void WindowReport::ReportView() { Line("view " + root.CurrentView()); }

void WindowReport::ReportDistance() {
    Line("distance " + QString::number(root.cameraSettings->DistancePercent(), 'f', 4));
}

void WindowReport::ScheduleLayout() {
    Clock& clock = Clock::Current();
    // Dropping the pending call merges a burst of changes: two resizes 0.4 s apart give one block,
    // 1 s after the second. Without it each would give its own, the first in mid-layout.
    clock.KillDelayedCallsTo(this, &WindowReport::ReportLayout);
    clock.DelayedCall(SETTLE_SECONDS, this, &WindowReport::ReportLayout);
}

void WindowReport::ReportLayout() {
    // The same number opens and closes the block, so a reader can tell a complete block from one
    // still being printed.
    const int seq = ++layouts;
    Line(QString("layout %1 %2 %3 %4").arg(seq).arg(window.width()).arg(window.height()).arg(root.CurrentView()));
    Line("ratio " + QString::number(window.devicePixelRatio()));
    // The walk starts at the stage's children, not at the root, so buttons outside the root are
    // found as well.
    for (int i = 0; i < stage.NumChildren(); ++i) ReportButtons(*stage.GetChildAt(i));
    // Looked up anew for each block, since either may be absent; the text is sought inside the
    // read-out, and a null entry is skipped below.
    const DisplayObject* distance = root.FindByName("distanceHUD_mc");
    const DisplayObject* places[] = {root.FindByName("viewfinderWindow_mc"), distance,
                                     distance ? distance->FindByName("text_txt") : nullptr};
    // The viewfinder window is an invisible marker: what counts is that the viewfinder shows.
    for (const DisplayObject* place : places)
        if (place && place->Parent() && place->Parent()->IsShown()) ReportRect("rect", *place);
    Line("layout-end " + QString::number(seq));
}

void WindowReport::ReportButtons(DisplayObject& object) {
    // Ends the walk for the whole branch: children of a hidden object are not reported, whatever
    // their own visibility.
    if (!object.Visible()) return;
    const auto* area = dynamic_cast<const HitArea*>(&object);
    if (area && !area->Name().isEmpty() && area->MouseEnabled()) {
        const QRectF bounds = area->GetBounds(&stage);
        // Only what a click at the centre reaches: a button under a cover is no button to a user.
        const DisplayObject* hit = bounds.isEmpty() ? nullptr : stage.HitTest(bounds.center());
        // The test is whether the object hit contains the area, not whether it is the area. Empty
        // bounds have no usable centre and count as not hit.
        if (hit && hit->Contains(area)) ReportRect("button", *area);
    }
    // Children are visited even when the object itself was not reported, for instance for having
    // no name.
    for (int i = 0; i < object.NumChildren(); ++i) ReportButtons(*object.GetChildAt(i));
}

void WindowReport::ReportRect(const char* kind, const DisplayObject& object) {
    const QRectF s = object.GetBounds(&stage);
    const double ratio = window.devicePixelRatio();
    // Rounding outwards keeps the whole object inside. At ratio 2, a stage x of 101 and width of
    // 51 become 50.5 and 25.5, so the span 50.5 to 76 is given as x 50, width 26.
    const QRect r = QRectF(s.x() / ratio, s.y() / ratio, s.width() / ratio, s.height() / ratio).toAlignedRect();
    Line(QString("%1 %2 %3 %4 %5 %6")
             .arg(QString(kind), Path(object, root))
             .arg(r.x())
             .arg(r.y())
             .arg(r.width())
             .arg(r.height()));
}
