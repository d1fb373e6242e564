#pragma once

#include "platform/Clip.h"
#include "views/photo/FeedbackComposer.h"
#include "views/screen/ScreenBuilder.h"

class ArtFrames;
class Event;
class LumavoState;
class TextField;

// The critique panel of the photo view: each time a photo shows it composes the critique, tells
// the photo view which face to show and slides up from the bottom edge; a tab at the right edge
// closes and reopens it. A short praise closes by itself.
class PhotoFeedback : public Clip {
public:
    static constexpr double OPEN_DELAY = 0.3;
    static constexpr double SLIDE_SECONDS = 0.4;
    static constexpr double ONE_LINER_SECONDS = 3;
    static constexpr double BUTTON_WIDTH_INCHES = 0.3;
    // In the panel's art units (1000 wide, scaled to the stage width).
    static constexpr double MARGIN = 26;
    static constexpr double TEXT_X = 48;
    static constexpr double TEXT_WIDTH = 860;
    static constexpr double TEXT_SIZE = 19;

    PhotoFeedback();
    static const Screen::Declaration& Declaration();
    // Subscribes to the root and, once there, to the stage. The photo view calls it before it
    // subscribes itself: it places its back-to-examples button from the open height that the
    // panel computes on the same "view change".
    void Start(LumavoState* root);

    // The keys of the text shown last.
    const std::vector<QString>& FragmentKeys() const { return fragmentKeys; }
    // The face the photo view shows for the last photo: "happy", "meh" or "sad".
    const QString& Face() const { return face; }
    // The critique shown last, in the language it was shown in.
    const QString& Text() const;
    int FeedbackY() const { return feedbackY; }
    double MinButtonY() const { return minButtonY; }
    bool FeedbackOpen() const { return feedbackOpen; }
    bool ButtonListens() const;

private:
    void ViewChangeHandler(Event& event);
    void LanguageChangedHandler(Event& event);
    void ButtonPressHandler(Event& event);
    void StageResizeHandler(Event& event);
    void Show();
    void Hide();
    void Layout();
    void OpeningSlide();
    void ClosingSlide();
    void SlideEnded(bool open);
    void EnableButton();
    void DisableButton();
    double StageHeight() const;
    // The panel's y when open, for the text shown and the stage as it is now.
    int OpenY() const;

    LumavoState* lumavoState = nullptr;
    FeedbackComposer composer;
    Clip* wrapper = nullptr;
    Clip* feedbackContent = nullptr;
    TextField* feedback_txt = nullptr;
    Clip* openCloseButton_mc = nullptr;
    ArtFrames* bg_mc = nullptr;
    Clip* arrowAnimated_mc = nullptr;
    BuiltScreen built;
    std::vector<QString> fragmentKeys;
    QString face;
    int feedbackY = 0;
    double minButtonY = 0;
    bool feedbackOpen = false;
};
