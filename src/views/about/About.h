#pragma once

#include "platform/Clip.h"
#include "views/screen/ScreenBuilder.h"

#include <QStringView>

class ArtFrames;
class Event;
class HitArea;
class LumavoState;
class TextField;

// The About screen: links to the contact form and the e-mail sign-up, the question what the
// user thinks of Lumavo with a like and a dislike dialog, and the author's thank-you note.
class About : public Clip {
public:
    static constexpr const char* ART = "about";

    // Build settings: CMake cache variables of the same names, refused at configure time unless
    // they are http or https addresses.
    static const char* const WEB_CONTACT;
    static const char* const WEB_EMAIL_LIST;
    static const char* const WEB_APP_STORE;
    // Button feedback, dialog fade delay and fade time.
    static constexpr double delay = 0.2;
    static constexpr double modalBgAlpha = 1;

    static constexpr double CONTENT_WIDTH = 0.92;       // of the stage width
    // The content is stacked in one column when that still leaves it within this share of the
    // stage height, and laid out in two columns otherwise.
    static constexpr double CONTENT_MAX_HEIGHT = 0.78;

    explicit About(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    // Whether the content is in its one-column arrangement.
    bool Stacked() const { return stacked; }

private:
    struct PageButton {
        PageButton(const DisplayObject* content, QStringView name);
        ArtFrames* clip;
        HitArea* hit;
    };
    struct DialogButton {
        DialogButton(const DisplayObject* dialog, QStringView name);
        Clip* clip;
        ArtFrames* bg;
        TextField* label;
        HitArea* hit;
    };
    struct Dialog {
        Dialog(const DisplayObject* screen, QStringView name, QStringView goName, QStringView cancelName,
               const char* url);
        Clip* clip;
        TextField* head;
        TextField* body;
        TextField* internet;
        DialogButton go;
        DialogButton cancel;
        const char* url;  // what the link button opens
    };

    void ViewChangeHandler(Event& event);
    void LanguageChangedHandler(Event& event);
    void FadeOutCompleteHandler(Event& event);
    void Close();

    void Layout();
    void Arrange(bool stack);
    void PlaceCardTexts();
    void OpenLink(PageButton& button, const char* url);
    void Rate(PageButton& thumb, Dialog& dialog);
    void EnablePageButtons();
    void DisablePageButtons();
    void EnableDialogButtons(Dialog& dialog);
    void DisableDialogButtons(Dialog& dialog);
    void OpenDialog(Dialog& dialog);
    void CloseDialog(Dialog& dialog);
    void ResetButtonFrames();

    LumavoState* lumavoState;
    BuiltScreen built;
    DisplayObject* logo;
    Clip* content;
    HitArea* contentFrame;
    DisplayObject* modalBg;
    PageButton feedbackButton, emailListButton, thumbsUp, thumbsDown;
    TextField* supportFeedbackHead;
    TextField* supportFeedbackBody;
    TextField* joinEmailHead;
    TextField* joinEmailBody;
    TextField* rateApp;
    Clip* thankYouNote;
    TextField* thankYouText;
    Dialog likeModal, dislikeModal;
    bool stacked = false;
};
