#pragma once

#include "platform/Clip.h"

#include <QString>

#include <functional>
#include <map>

#include <memory>
#include <optional>
#include <vector>

class Blinker;
class CameraSettings;
class Event;
class FadeTransition;
class PhotoProcessor;
class RootPhotoScreens;
class Stage;
class StringManager;

// The root of the display tree and the hub: it owns the model and the managers, keeps which
// view shows, which is asked for and the state of the menu, and announces every change of them
// on itself. Views navigate only through its properties.
class LumavoState : public Clip {
public:
    static constexpr const char* VIEWFINDER_VIEW = "viewfinder view";
    static constexpr const char* SHUTTER_CURTAIN_VIEW = "shutter curtain view";
    static constexpr const char* PHOTO_VIEW = "snapped photo view";
    static constexpr const char* EXAMPLES_VIEW = "examples view";
    static constexpr const char* EXPLANATIONS_VIEW = "explanations view";
    static constexpr const char* OVERVIEW_VIEW = "overview view";
    static constexpr const char* ABOUT_VIEW = "about view";
    static constexpr const char* LANGUAGES_VIEW = "languages view";

    static constexpr const char* MENU_CLOSED = "menu closed";
    static constexpr const char* MENU_OPENING = "menu opening";
    static constexpr const char* MENU_OPEN = "menu open";
    static constexpr const char* MENU_CLOSING = "menu closing";

    // Creates the child views, which subscribe to the root before its start-up runs.
    using ViewFactory = std::function<void(LumavoState&)>;

    explicit LumavoState(const ViewFactory& createViews = {});
    ~LumavoState() override;

    const QString& CurrentView() const { return currentView; }
    void SetCurrentView(const QString& view);
    const QString& QueuedView() const { return queuedView; }
    void SetQueuedView(const QString& view);
    // Called by the fade transition once the screen is covered.
    void FadeOutComplete();
    // The pictures of `shown` are made ahead while the fade covers the way to `view`.
    void PrepareWhenQueued(const QString& view, const DisplayObject& shown) { preparedViews[view] = &shown; }
    const QString& CurrentMenuState() const { return menuState; }
    void SetCurrentMenuState(const QString& state);
    std::optional<double> ControlsScale() const { return controlsScale; }
    void SetControlsScale(double value);
    // Calls `rescale` with the strip's scale and the stage's height now and after each change of
    // the scale, whenever there are both; `owner` holds the subscription.
    void FollowControlsScale(const void* owner, std::function<void(double scale, double stageHeight)> rescale);
    bool PhotoWasExamplePhoto() const { return photoWasExamplePhoto; }
    void SetPhotoWasExamplePhoto(bool value) { photoWasExamplePhoto = value; }
    void KillTouch();

    // Runs once per run, right after the settings model exists.
    CompletionSignal& ReadySignal() { return ready; }
    // Runs `fn` once the root is on the stage, at once if it already is. Views subscribe to the
    // stage through it while they are created, so their listeners run in creation order.
    void WhenOnStage(std::function<void(Stage&)> fn);
    // Lays a view out once the root is on the stage and again after every resize, through it.
    void LayOutOnStage(const void* owner, std::function<void()> layout);

    std::unique_ptr<StringManager> strings;
    std::unique_ptr<Blinker> blinker;
    std::unique_ptr<CameraSettings> cameraSettings;
    std::unique_ptr<RootPhotoScreens> photoScreens;
    std::unique_ptr<PhotoProcessor> photoProcessor;
    // The camera screen and the photo container, once those views exist.
    DisplayObject* scene = nullptr;
    DisplayObject* photo = nullptr;
    bool firstLaunch = true;

private:
    std::map<QString, const DisplayObject*> preparedViews;

    void StartUp();
    void KeyHandler(Event& event);

    QString currentView = VIEWFINDER_VIEW;
    QString queuedView;
    QString menuState = MENU_CLOSED;
    std::optional<double> controlsScale;
    bool photoWasExamplePhoto = false;
    CompletionSignal ready;
    std::vector<std::function<void(Stage&)>> onStage;
    FadeTransition* fadeTransition = nullptr;
    std::unique_ptr<FadeTransition> idleFadeTransition;
};
