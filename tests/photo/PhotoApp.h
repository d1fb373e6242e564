/*
 * Starts the app, gives it a second to settle, moves it to the viewfinder and only then listens
 * for view changes, so the record starts empty and holds just what the test sets off.
 */
#pragma once

#include "app/Headless.h"
#include "controllers/PhotoProcessor.h"
#include "events/LVEvent.h"
#include "platform/BitmapData.h"
#include "support/LumavoApp.h"
#include "views/LumavoState.h"

#include <QString>

#include <vector>

// The whole application settled in the viewfinder, with a record of the views it goes through.
class PhotoApp {
public:
    explicit PhotoApp(const LumavoApp::Options& options = {}) : app(options) {
        app.H().Advance(1);
        GoToViewfinder(app.H());
        Root().AddEventListener(LVEvent::VIEW_CHANGE, this, [this](Event&) { views.push_back(Root().CurrentView()); });
    }
    // The listener holds this object's address, so a copy would never get the views recorded.
    PhotoApp(const PhotoApp&) = delete;
    PhotoApp& operator=(const PhotoApp&) = delete;

    LumavoState& Root() const { return app.Root(); }
    Harness& H() { return app.H(); }
    template <class T = DisplayObject>
    T* Find(const QString& name) const { return app.Find<T>(name); }
    PhotoProcessor& Processor() const { return *Root().photoProcessor; }
    bool PressShutter() { return app.H().TapNamed("shutterButtonWrapper_mc"); }
    // Being found by name is not enough: the object must sit directly on the root.
    bool OnRoot(const QString& name) const {
        const DisplayObject* object = Root().GetChildByName(name);
        return object && object->Parent() == &Root();
    }
    // The last child is drawn on top. An empty root gives false instead of asking for index -1.
    bool Topmost(const QString& name) const {
        return Root().NumChildren() > 0 && Root().GetChildAt(Root().NumChildren() - 1)->Name() == name;
    }

    LumavoApp app;
    std::vector<QString> views;
};
