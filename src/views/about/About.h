#pragma once

#include "views/screen/Page.h"

#include <vector>

class ArtFrames;
class HitArea;
class LumavoState;
class TextField;

// The About screen: links to the contact form and the e-mail sign-up, the question what the
// user thinks of Lumavo with a like and a dislike dialog, and the author's thank-you note.
class About : public Page {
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
        ArtFrames* clip = nullptr;
        HitArea* hit = nullptr;
    };
    struct DialogButton {
        Clip* clip = nullptr;
        ArtFrames* bg = nullptr;
        TextField* label = nullptr;
        HitArea* hit = nullptr;
    };
    struct Dialog {
        Clip* clip = nullptr;
        TextField* head = nullptr;
        TextField* body = nullptr;
        TextField* internet = nullptr;
        DialogButton go{};
        DialogButton cancel{};
        const char* url = nullptr;  // what the link button opens
    };
    struct DialogTexts;

    static std::vector<Screen::Node> Nodes();
    static std::vector<Screen::Node> PageButtonNodes(PageButton About::*button, const QString& name,
                                                     const QString& art);
    static std::vector<Screen::Node> DialogNodes(Dialog About::*dialog, const QString& name, const QString& art,
                                                 const QString& goName, double goLabelWidth,
                                                 const QString& cancelName, const DialogTexts& texts);

    void TextsSet() override;
    void Fit(double W, double H) override;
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

    DisplayObject* logo = nullptr;
    Clip* content = nullptr;
    HitArea* contentFrame = nullptr;
    DisplayObject* modalBg = nullptr;
    PageButton feedbackButton, emailListButton, thumbsUp, thumbsDown;
    TextField* supportFeedbackHead = nullptr;
    TextField* supportFeedbackBody = nullptr;
    TextField* joinEmailHead = nullptr;
    TextField* joinEmailBody = nullptr;
    TextField* rateApp = nullptr;
    Clip* thankYouNote = nullptr;
    TextField* thankYouText = nullptr;
    Dialog likeModal{.url = WEB_APP_STORE}, dislikeModal{.url = WEB_CONTACT};
    bool stacked = false;
};
