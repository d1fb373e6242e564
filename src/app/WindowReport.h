#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class DisplayObject;
class Event;
class LumavoState;
class Stage;
class StageWindow;

// Lines on stderr, each starting with "lumavo-report", for a test that drives the real window
// and must find the buttons from the app instead of guessing pixels:
//   first-frame <ms>                      once, ms from the top of main to the first drawn frame
//   platform <name>                       the Qt platform plugin in use
//   view <view name>                      at start and on every view change
//   distance <0..1>                       at start and on every distance change
//   layout <seq> <w> <h> <view name>      a block, 1 s of app time after a view change or a resize
//   ratio <r>                               the window's device pixel ratio
//   button <path> <x> <y> <w> <h>           each hit area a click at its centre would reach
//   rect <path> <x> <y> <w> <h>             the viewfinder window and the distance read-out
//   layout-end <seq>
// Positions and sizes are in window coordinates (stage pixels over the ratio), rounded outwards;
// a path is the instance names from below the root down to the object, joined by '/'.
class WindowReport {
public:
    static constexpr const char* SWITCH = "LUMAVO_REPORT";
    // Long enough for every opening fade and tween to have finished.
    static constexpr double SETTLE_SECONDS = 1;

    // Nothing unless LUMAVO_REPORT=1: without it the app does not pay for a single listener.
    static std::unique_ptr<WindowReport> FromEnvironment(Stage& stage, LumavoState& root, const StageWindow& window,
                                                         const QElapsedTimer& sinceStart);

    WindowReport(Stage& stage, LumavoState& root, const StageWindow& window, const QElapsedTimer& sinceStart);
    ~WindowReport();
    WindowReport(const WindowReport&) = delete;
    WindowReport& operator=(const WindowReport&) = delete;

private:
    void FrameRenderedHandler(Event& event);
    void ViewChangeHandler(Event& event);
    void ResizeHandler(Event& event);
    void DistanceChangeHandler(Event& event);
    void ReportView();
    void ReportDistance();
    // Waits for the layout to settle; a newer change starts the wait again.
    void ScheduleLayout();
    void ReportLayout();
    void ReportButtons(DisplayObject& object);
    void ReportRect(const char* kind, const DisplayObject& object);

    Stage& stage;
    LumavoState& root;
    const StageWindow& window;
    QElapsedTimer sinceStart;
    int layouts = 0;
};
