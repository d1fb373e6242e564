/*
 * Creates the shared objects in a fixed order and turns state changes into events on the root. The
 * constructor runs the view factory before StartUp, so views are subscribed when the model appears
 * and when the first view is announced. SetQueuedView announces a request and, except for the
 * explanations and the overview, starts the fade; FadeOutComplete then makes the queued view
 * current. Work that needs the stage waits in `onStage` until the root is added.
 */
#include "views/LumavoState.h"

#include "controllers/PhotoProcessor.h"
#include "controllers/StringManager.h"
#include "events/CameraSettingEvent.h"
#include "events/LVControlEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/LoadableSettings.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "views/Blinker.h"
#include "views/FadeTransition.h"
#include "views/photo/RootPhotoScreens.h"

LumavoState::LumavoState(const ViewFactory& createViews) {
    SetName("lumavoState");
    AddEventListener(ADDED_TO_STAGE, this, [this](Event&) {
        // The queue is moved out before it runs, so each callback runs once even if the root is
        // added again.
        auto pending = std::move(onStage);
        onStage.clear();
        for (auto& fn : pending) fn(*GetStage());
    });
    // The managers and the model are still null here, so a view may subscribe now but must leave
    // its use of them to the ready signal.
    if (createViews) createViews(*this);
    StartUp();
}

LumavoState::~LumavoState() {
    // The views go before the model and managers they listen to.
    DisposeChildren();
}

void LumavoState::StartUp() {
    // The stage measures in screen pixels from its top-left corner already; every view lays
    // itself out from the stage size.
    strings = std::make_unique<StringManager>(this);
    blinker = std::make_unique<Blinker>(this);
    cameraSettings = std::make_unique<CameraSettings>();
    // Ready comes before Load, so views that start listening to the model here are in place for
    // what loading changes.
    ready.Dispatch();
    cameraSettings->Load(LoadableSettings());
    // The factory has set `scene` and `photo` already.
    photoScreens = std::make_unique<RootPhotoScreens>(*this);
    photoProcessor = std::make_unique<PhotoProcessor>(*cameraSettings, *photoScreens);
    idleFadeTransition = std::make_unique<FadeTransition>(this, &idleFadeTransition);
    fadeTransition = idleFadeTransition.get();
    WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(KeyboardEvent::KEY_DOWN, this, &LumavoState::KeyHandler);
    });
    const QString stored = strings->StoredLanguage();
    if (stored.isEmpty()) {
        SetCurrentView(LANGUAGES_VIEW);
    } else {
        strings->SetLanguage(stored);
        firstLaunch = false;
        DispatchEvent(LVEvent(LVEvent::APP_OPEN_OVERVIEW));
    }
}

void LumavoState::WhenOnStage(std::function<void(Stage&)> fn) {
    if (Stage* stage = GetStage())
        fn(*stage);
    else
        onStage.push_back(std::move(fn));
}

void LumavoState::LayOutOnStage(const void* owner, std::function<void()> layout) {
    WhenOnStage([owner, layout = std::move(layout)](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, owner, [layout](Event&) { layout(); });
        layout();
    });
}

void LumavoState::KeyHandler(Event& event) {
    // The Back key must never leave the application; screens answer it themselves.
    event.PreventDefault();
}

void LumavoState::SetCurrentView(const QString& view) {
    currentView = view;
    DispatchEvent(LVEvent(LVEvent::VIEW_CHANGE));
}

void LumavoState::SetQueuedView(const QString& view) {
    queuedView = view;
    // Asking for the view already shown records it but announces nothing and starts no fade.
    if (view == currentView) return;
    DispatchEvent(LVEvent(LVEvent::VIEW_QUEUED));
    // These two views are announced without the fade, so nothing here leads on to FadeOutComplete.
    if (view == EXPLANATIONS_VIEW || view == OVERVIEW_VIEW) return;
    fadeTransition->FadeOut();
    if (const auto prepared = preparedViews.find(view); prepared != preparedViews.end() && GetStage())
        GetStage()->PrepareAhead(*prepared->second);
}

void LumavoState::FadeOutComplete() {
    // Listeners of this event still read the old view from CurrentView(), since the switch follows
    // it.
    DispatchEvent(LVEvent(LVEvent::FADEOUT_COMPLETE));
    SetCurrentView(queuedView);
}

void LumavoState::SetCurrentMenuState(const QString& state) {
    menuState = state;
    DispatchEvent(LVEvent(LVEvent::MAIN_MENU_ACTION));
}

void LumavoState::SetControlsScale(double value) {
    controlsScale = value;
    DispatchEvent(LVControlEvent(LVControlEvent::CONTROLS_RESIZED));
}

void LumavoState::FollowControlsScale(const void* owner, std::function<void(double, double)> rescale) {
    const auto follow = [this, rescale = std::move(rescale)] {
        // Skips an unset or zero scale and a root off the stage. The direct call at the end serves
        // a subscriber that comes after the scale was set.
        if (controlsScale && *controlsScale > 0 && GetStage()) rescale(*controlsScale, GetStage()->StageHeight());
    };
    AddEventListener(LVControlEvent::CONTROLS_RESIZED, owner, [follow](Event&) { follow(); });
    follow();
}

void LumavoState::KillTouch() { DispatchEvent(CameraSettingEvent(CameraSettingEvent::KILL_TOUCH)); }
