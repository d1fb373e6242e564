/*
 * Starts the application in a harness with a temporary store of its own, so that a test neither
 * reads nor changes stored settings from elsewhere.
 */
#include "support/LumavoApp.h"

#include "app/Application.h"
#include "controllers/StringManager.h"
#include "platform/LocalStore.h"
#include "views/LumavoState.h"

LumavoApp::LumavoApp() : LumavoApp(Options{}) {}

LumavoApp::LumavoApp(const Options& options) {
    if (!options.language.isEmpty()) {
        // The language has to be stored before the harness creates the application, which would
        // otherwise start as on a first launch.
        LocalStore::SetDirectory(store.path());
        LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, options.language);
    }
    Harness::Options h;
    h.width = options.width;
    h.height = options.height;
    h.dpi = options.dpi;
    h.touchScreen = options.touchScreen;
    h.storeDirectory = store.path();
    harness = std::make_unique<Harness>(h, [] { return CreateLumavo(); });
    root = static_cast<LumavoState*>(harness->Root());
}

QRectF LumavoApp::StageRect(const QString& name) const {
    const DisplayObject* object = Find(name);
    return object ? object->GetBounds(&const_cast<LumavoApp*>(this)->H().GetStage()) : QRectF();
}
