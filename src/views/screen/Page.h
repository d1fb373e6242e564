#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

#include <QString>

class Event;
class LumavoState;

// A full-screen view's way on and off, the same for every page: it shows on its view, listens
// to its close button and the Back key while shown, queues the way out and hides when that way
// has covered it; it lays out the backdrop and the close button and sets the declared texts in
// each language. The page's own class holds the rest, in the hooks below.
class Page : public Clip {
public:
    // The fade a page that fades itself over the camera takes in and out.
    static constexpr double FADE_TIME = 0.2;

    enum class Arrival {
        // Behind the app's fade: shown as its view becomes current, hidden at the end of the fade
        // that takes it away.
        Fade,
        // Over the live camera, once the menu has closed with its view queued; it fades itself in
        // and out, and the camera screen stays current under it.
        OverCamera,
    };
    // Which ends of the app's fade hide a page once it has been left.
    enum class FadeEnd {
        Every,  // it stays subscribed: the page hides behind every later cover too
        Own,    // it unsubscribes at the end of the fade its way out queued
    };
    enum class Side { Longer, Shorter };

    struct Choices {
        const char* view = nullptr;  // the view the page shows on
        Arrival arrival = Arrival::Fade;
        // Its pictures are made while the fade covers the way to it.
        bool preparedAhead = false;
        FadeEnd fadeEnd = FadeEnd::Every;
        // The stage size the backdrop's bokeh corners are drawn for, along this side of the stage.
        double bokehStage = 0;
        Side bokehSide = Side::Longer;
        // Any key leaves the page, not only Back.
        bool anyKeyCloses = false;
    };

    // Leaves the page as its close button does, to `view`.
    void Close(const QString& view);
    void Close();

protected:
    Page(LumavoState* lumavoState, const Choices& choices);

    // Builds the page from its table, in the constructor's body: the members the build sets
    // have been initialised by then.
    void Build(const Screen::Declaration& declaration);
    // Subscribes the page to its view, the language and the stage's size; called where those
    // subscriptions belong among the page's own.
    void Start();
    // Stops listening to the ways out and waits for the fade, for a page that queues its way
    // out itself.
    void Leave();
    // The backdrop and the close button, then the page's own parts.
    void Layout();
    // The declared texts in the current language, then the page's own.
    void SetTexts();

    // As the page shows, before it listens to its close button and is laid out.
    virtual void Showing() {}
    // As it stops listening to its ways out.
    virtual void Leaving() {}
    // At the end of a fade that hides it.
    virtual void Hidden() {}
    // After the declared texts have taken the language.
    virtual void TextsSet() {}
    // Lays the page's own parts out on a stage of W by H, both above 0.
    virtual void Fit(double W, double H) = 0;

    LumavoState* const lumavoState;
    BuiltScreen built;

private:
    void ViewChangeHandler(Event& event);
    void MainMenuActionHandler(Event& event);
    void FadeOutCompleteHandler(Event& event);
    void Show();
    void ListenToClose();

    const Choices choices;
    // Whether the close button and the keys are listened to.
    bool listening = false;
};
