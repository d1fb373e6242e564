/*
 * Builds the about page, lays it out and runs its links and rating dialogs. Nodes describes the
 * display tree and binds it to members; Arrange places the content in its own units, in two
 * columns or one, and Fit scales the result to the stage. Tapping a card opens an address after a
 * short delay, while a thumb opens a dialog over the backdrop. Page buttons and dialog buttons
 * take turns: OpenDialog removes the listeners of the first and adds those of the second, and
 * CloseDialog hands back once the dialog has faded out.
 */
#include "views/about/About.h"

#include "WebAddresses.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/LumavoState.h"

#include <functional>
#include <tuple>

const char* const About::WEB_CONTACT = LUMAVO_WEB_CONTACT;
const char* const About::WEB_EMAIL_LIST = LUMAVO_WEB_EMAIL_LIST;
const char* const About::WEB_APP_STORE = LUMAVO_WEB_APP_STORE;

namespace {
constexpr unsigned TEXT_COLOR = 0xF4F1E8;
constexpr unsigned BODY_COLOR = 0xC5CAD3;
constexpr unsigned NOTE_COLOR = 0xE2DCCD;
constexpr unsigned INTERNET_NOTE_COLOR = 0x9AA0AA;
constexpr unsigned PRIMARY_LABEL_COLOR = 0x25282E;

// Content units. The two link cards, then the rating block and the note: side by side in two
// columns, or stacked in one.
constexpr double CARD_WIDTH = 780, CARD_HEIGHT = 200;
// Used both between the columns and between the rows of the wide layout.
constexpr double COLUMN_GAP = 40;
// Between a card's heading and its text, which stand together in the middle of the card.
constexpr double CARD_TEXT_GAP = 4;
constexpr double RATE_HEIGHT = 200;  // the question and the thumbs
constexpr double THUMB_SPREAD = 85;  // from the block's middle to each thumb's centre
constexpr double THUMB_Y = 128;      // thumbs' centres below the question's top
constexpr double NOTE_TEXT_X = 52, NOTE_HEIGHT = 200;
// The wide layout comes to 2 x 780 + 40 = 1600 by 200 + 40 + 200 = 440.
constexpr double WIDE_WIDTH = 2 * CARD_WIDTH + COLUMN_GAP;
constexpr double WIDE_HEIGHT = CARD_HEIGHT + COLUMN_GAP + NOTE_HEIGHT;
constexpr double STACK_CARD_GAP = 20, STACK_RATE_GAP = 32, STACK_NOTE_GAP = 24;
// From top to bottom: the cards end at 420, the rating block starts at 452, the note at 676, and
// the column is 876 high.
constexpr double STACK_RATE_Y = 2 * CARD_HEIGHT + STACK_CARD_GAP + STACK_RATE_GAP;
constexpr double STACK_NOTE_Y = STACK_RATE_Y + RATE_HEIGHT + STACK_NOTE_GAP;
constexpr double STACK_HEIGHT = STACK_NOTE_Y + NOTE_HEIGHT;

// Dialog units: a 760 x 470 card.
constexpr double DIALOG_TEXT_X = 50, DIALOG_TEXT_WIDTH = 660;
constexpr double BUTTON_Y = 382, BUTTON_HEIGHT = 60;
constexpr double GO_X = 380, CANCEL_X = 80;
constexpr double LABEL_SIZE = 23;

// The stage width the bokeh corners are drawn for.
constexpr double BOKEH_STAGE = 1600;

// The column a card's heading and text take, in the card's units.
QRectF CardText() { return Art::ElementBounds(About::ART, "cardText"); }

}  // namespace

using Screen::Font, Screen::Kind, Screen::Node;

// Holds keys into LVStrings, not the words themselves. It is filled by position, so the order of
// heading, text, accepting label and declining label has to match the calls in Nodes.
struct About::DialogTexts {
    QString LVStrings::*head;
    QString LVStrings::*body;
    QString LVStrings::*yes;
    QString LVStrings::*no;
};

// A card or a thumb of the page: its frames, and a tap area over the whole default frame.
std::vector<Node> About::PageButtonNodes(PageButton About::*button, const QString& name, const QString& art) {
    // The hit area is a child of the frames clip, so it moves with the card or thumb. Its bounds
    // come from the default art, so both frames share one tap area.
    return {{.kind = Kind::Frames, .name = name, .bind = {button, &PageButton::clip}, .parent = "aboutContent_mc",
             .frames = Screen::PressFrames(art)},
            {.kind = Kind::Hit, .name = "button_btn", .bind = {button, &PageButton::hit},
             .parent = "aboutContent_mc/" + name, .element = art + "_default"}};
}

// A dialog card with its heading, text and note, the link button on the right and the decline
// button on the left, each a pill of the art with its label and a tap area of the pill's size.
std::vector<Node> About::DialogNodes(Dialog About::*dialog, const QString& name, const QString& art,
                                     const QString& goName, double goLabelWidth, const QString& cancelName,
                                     const DialogTexts& texts) {
    // Makes the four nodes of one pill. `which` picks the go or cancel member of the dialog, and
    // each bind path runs from the page through the dialog to the part.
    const auto button = [&name, dialog](DialogButton Dialog::*which, const QString& buttonName, const QString& pill,
                                        double x, const TextFormat& format, QString LVStrings::*key, QSizeF size,
                                        QPointF at, bool sizedToText) {
        const QString path = name + "/" + buttonName;
        const double width = Art::ElementBounds(About::ART, pill + "_default").width();
        return std::vector<Node>{
            {.kind = Kind::Clip, .name = buttonName, .bind = {dialog, which, &DialogButton::clip}, .parent = name,
             .at = QPointF(x, BUTTON_Y)},
            {.kind = Kind::Frames, .name = "bg_mc", .bind = {dialog, which, &DialogButton::bg}, .parent = path,
             .frames = Screen::PressFrames(pill)},
            {.kind = Kind::Text, .name = "label_txt", .bind = {dialog, which, &DialogButton::label}, .parent = path,
             .format = format, .font = Font::Header, .text = key, .size = size, .wrap = sizedToText,
             .autoSize = sizedToText ? TextAutoSize::Center : TextAutoSize::None, .at = at},
            {.kind = Kind::Hit, .name = "button_btn", .bind = {dialog, which, &DialogButton::hit}, .parent = path,
             .area = QRectF(0, 0, width, BUTTON_HEIGHT)},
        };
    };
    // Both widths feed the label boxes below: a link label 284 wide on a pill of 300 would start
    // at x 8, and the decline label leaves 8 on each side.
    const double goWidth = Art::ElementBounds(About::ART, "primaryButton_default").width();
    const double cancelWidth = Art::ElementBounds(About::ART, "secondaryButton_default").width();
    std::vector<Node> nodes{
        {.kind = Kind::Clip, .name = name, .bind = {dialog, &Dialog::clip}, .hidden = true},
        {.kind = Kind::Art, .parent = name, .element = art},
        {.kind = Kind::Text, .name = "head_txt", .bind = {dialog, &Dialog::head}, .parent = name,
         .format = {.size = 38, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center}, .font = Font::Header,
         .text = texts.head, .size = {DIALOG_TEXT_WIDTH, 62}, .at = QPointF(DIALOG_TEXT_X, 134)},
        {.kind = Kind::Text, .name = "body_txt", .bind = {dialog, &Dialog::body}, .parent = name,
         .format = {.size = 25, .color = BODY_COLOR, .align = TextAlign::Center}, .text = texts.body,
         .size = {DIALOG_TEXT_WIDTH, 112}, .wrap = true, .at = QPointF(DIALOG_TEXT_X, 198)},
        {.kind = Kind::Text, .name = "internet_txt", .bind = {dialog, &Dialog::internet}, .parent = name,
         .format = {.size = 19, .color = INTERNET_NOTE_COLOR, .align = TextAlign::Center},
         .text = &LVStrings::ABOUT_INTERNET_REQUIRED, .size = {DIALOG_TEXT_WIDTH, 32},
         .at = QPointF(DIALOG_TEXT_X, 318)},
    };
    // The link label centres itself on its pill as it sizes to its text; the decline label keeps
    // its box.
    for (const std::vector<Node>& part :
         {button(&Dialog::go, goName, "primaryButton", GO_X,
                 {.size = LABEL_SIZE, .color = PRIMARY_LABEL_COLOR, .bold = true, .align = TextAlign::Center},
                 texts.yes, {goLabelWidth, 0}, {(goWidth - goLabelWidth) / 2, 0}, true),
          button(&Dialog::cancel, cancelName, "secondaryButton", CANCEL_X,
                 {.size = LABEL_SIZE, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center}, texts.no,
                 {cancelWidth - 16, 36}, {8, 12}, false)})
        nodes.insert(nodes.end(), part.begin(), part.end());
    return nodes;
}

std::vector<Node> About::Nodes() {
    const TextFormat head{.size = 34, .color = TEXT_COLOR, .bold = true};
    const TextFormat body{.size = 22, .color = BODY_COLOR};
    const double textWidth = CardText().width();
    std::vector<Node> nodes{
        {.kind = Kind::Backdrop},
        {.kind = Kind::Art, .name = "logo_mc", .bind = &About::logo, .element = "logo"},
        {.kind = Kind::Clip, .name = "aboutContent_mc", .bind = &About::content},
        {.kind = Kind::Hit, .name = "contentFrame_mc", .bind = &About::contentFrame, .parent = "aboutContent_mc",
         .inert = true},
    };
    // The four page buttons differ here in member, name and art, and go in before the texts that
    // lie on the cards.
    for (const auto& [button, name, art] :
         {std::tuple{&About::feedbackButton, "feedbackButton_mc", "supportCard"},
          {&About::emailListButton, "emailListButton_mc", "emailCard"}, {&About::thumbsUp, "thumbsUp_mc", "thumbsUp"},
          {&About::thumbsDown, "thumbsDown_mc", "thumbsDown"}}) {
        const std::vector<Node> parts = PageButtonNodes(button, name, art);
        nodes.insert(nodes.end(), parts.begin(), parts.end());
    }
    // The card texts belong to the content and not to the cards, so they don't move with them;
    // PlaceCardTexts keeps them together. Fields with a height of 0 get their height in TextsSet.
    const std::vector<Node> rest{
        {.kind = Kind::Text, .name = "supportFeedbackHead_txt", .bind = &About::supportFeedbackHead,
         .parent = "aboutContent_mc", .format = head, .font = Font::Header,
         .text = &LVStrings::ABOUT_SUPPORT_FEEDBACK_HEAD, .size = {textWidth, 0}},
        {.kind = Kind::Text, .name = "supportFeedbackBody_txt", .bind = &About::supportFeedbackBody,
         .parent = "aboutContent_mc", .format = body, .text = &LVStrings::ABOUT_SUPPORT_FEEDBACK_BODY,
         .size = {textWidth, 0}, .wrap = true},
        {.kind = Kind::Text, .name = "joinEmailHead_txt", .bind = &About::joinEmailHead, .parent = "aboutContent_mc",
         .format = head, .font = Font::Header, .text = &LVStrings::ABOUT_JOIN_EMAIL_HEAD, .size = {textWidth, 0}},
        {.kind = Kind::Text, .name = "joinEmailBody_txt", .bind = &About::joinEmailBody, .parent = "aboutContent_mc",
         .format = body, .text = &LVStrings::ABOUT_JOIN_EMAIL_BODY, .size = {textWidth, 0}, .wrap = true},
        {.kind = Kind::Text, .name = "rateApp_txt", .bind = &About::rateApp, .parent = "aboutContent_mc",
         .format = {.size = 34, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center}, .font = Font::Header,
         .text = &LVStrings::ABOUT_RATE_APP_QUESTION, .size = {CARD_WIDTH, 0}},
        {.kind = Kind::Clip, .name = "thankYouNote_mc", .bind = &About::thankYouNote, .parent = "aboutContent_mc"},
        {.kind = Kind::Art, .parent = "aboutContent_mc/thankYouNote_mc", .element = "noteHeart", .at = QPointF(20, 22)},
        {.kind = Kind::Text, .name = "text_txt", .bind = &About::thankYouText,
         .parent = "aboutContent_mc/thankYouNote_mc", .format = {.size = 23, .color = NOTE_COLOR, .leading = 2},
         .text = &LVStrings::ABOUT_VANTO_MESSAGE,
         .size = {CARD_WIDTH - NOTE_TEXT_X, NOTE_HEIGHT}, .wrap = true, .at = QPointF(NOTE_TEXT_X, 0)},
        // The close button lies over the backdrop, so the screen can be left while a dialog is
        // open, as with Back.
        {.kind = Kind::Art, .name = "modalBg_mc", .bind = &About::modalBg, .element = "modalBackdrop", .hidden = true},
        {.kind = Kind::Close},
    };
    nodes.insert(nodes.end(), rest.begin(), rest.end());
    for (const std::vector<Node>& dialog :
         {DialogNodes(&About::likeModal, "likeModal_mc", "likeDialog", "gotoAppStoreButton_mc", 284,
                      "cancelAppStoreButton_mc",
                      {&LVStrings::ABOUT_RATE_HEAD, &LVStrings::ABOUT_RATE_BODY, &LVStrings::ABOUT_RATE_BUTTON_YES,
                       &LVStrings::ABOUT_RATE_BUTTON_NO}),
          DialogNodes(&About::dislikeModal, "dislikeModal_mc", "dislikeDialog", "gotoConactFormButton_mc", 280,
                      "cancelDislikeButton_mc",
                      {&LVStrings::ABOUT_CONTACT_HEAD, &LVStrings::ABOUT_CONTACT_BODY,
                       &LVStrings::ABOUT_CONTACT_BUTTON_YES, &LVStrings::ABOUT_CONTACT_BUTTON_NO})})
        nodes.insert(nodes.end(), dialog.begin(), dialog.end());
    return nodes;
}

const Screen::Declaration& About::Declaration() {
    static const Screen::Declaration declaration{"aboutView_mc", ART, Nodes()};
    return declaration;
}

About::About(LumavoState* lumavoState)
    : Page(lumavoState, {.view = LumavoState::ABOUT_VIEW, .preparedAhead = true, .bokehStage = BOKEH_STAGE}) {
    // Build has to come first, as it fills the bound pointers that Arrange and EnablePageButtons
    // use. The wide layout is just a start; Fit chooses again from the stage size.
    Build(Declaration());
    Arrange(false);
    Start();
    EnablePageButtons();
}

// Places everything in content units, so the numbers don't depend on the scale. The wide layout
// puts the email card at (820, 0), the rating block at y 240 and the note at (820, 240); the
// stacked one puts them at (0, 220), y 452 and (0, 676).
void About::Arrange(bool stack) {
    stacked = stack;
    const double rateY = stack ? STACK_RATE_Y : CARD_HEIGHT + COLUMN_GAP;
    const double noteX = stack ? 0 : CARD_WIDTH + COLUMN_GAP;
    const double noteY = stack ? STACK_NOTE_Y : CARD_HEIGHT + COLUMN_GAP;
    const double emailX = stack ? 0 : CARD_WIDTH + COLUMN_GAP;
    const double emailY = stack ? CARD_HEIGHT + STACK_CARD_GAP : 0;
    contentFrame->SetArea(stack ? QRectF(0, 0, CARD_WIDTH, STACK_HEIGHT) : QRectF(0, 0, WIDE_WIDTH, WIDE_HEIGHT));
    feedbackButton.clip->SetPosition(0, 0);
    emailListButton.clip->SetPosition(emailX, emailY);
    PlaceCardTexts();
    rateApp->SetPosition(0, rateY);
    thumbsUp.clip->SetPosition(CARD_WIDTH / 2 - THUMB_SPREAD, rateY + THUMB_Y);
    thumbsDown.clip->SetPosition(CARD_WIDTH / 2 + THUMB_SPREAD, rateY + THUMB_Y);
    thankYouNote->SetPosition(noteX, noteY);
}

// Has to run after a move of the cards and after a change of the field heights, as both enter the
// result.
void About::PlaceCardTexts() {
    for (auto [card, head, body] : {std::tuple{feedbackButton.clip, supportFeedbackHead, supportFeedbackBody},
                                    std::tuple{emailListButton.clip, joinEmailHead, joinEmailBody}}) {
        // Heading and text are centred as one block: with heights of 50 and 60 it is 114 high, so
        // the heading starts 43 below the card's top and the text 97 below it.
        const double block = head->FieldHeight() + CARD_TEXT_GAP + body->FieldHeight();
        const double top = card->Y() + (CARD_HEIGHT - block) / 2;
        const double x = card->X() + CardText().left();
        head->SetPosition(x, top);
        body->SetPosition(x, top + head->FieldHeight() + CARD_TEXT_GAP);
    }
}

// The layout is chosen before scaling, because the scale depends on the width of the layout.
void About::Fit(double W, double H) {
    modalBg->StretchOver(QRectF(0, 0, W, H));

    // Stacks when the single column, scaled to the target width, stays within the height limit. At
    // a target width of 390 the scale is 0.5 and the column 438 high, so it stacks where the limit
    // is at least that; wider, lower stages get two columns.
    Arrange(CONTENT_WIDTH * W * STACK_HEIGHT / CARD_WIDTH <= CONTENT_MAX_HEIGHT * H);
    content->ScaleToWidth(CONTENT_WIDTH * W);
    const double k = content->ScaleX();
    // Dividing by 2.6 and not 2 sets the content below the middle, leaving more room above:
    // content 520 high on a stage of 1000 starts at 300, where true centring gives 240.
    content->SetPosition(W / 2 - content->Width() / 2, H / 2 - content->Height() / 2.6);

    logo->SetScale(k);
    logo->SetPosition(content->X(), 0.06 * H);

    likeModal.clip->SetScale(k);
    likeModal.clip->SetPosition(W / 2 - likeModal.clip->Width() / 2, H / 2 - likeModal.clip->Height() / 2);
    dislikeModal.clip->SetScale(k);
    // Reuses the first dialog's position, which centres this one as long as both cards have the
    // same size.
    dislikeModal.clip->SetPosition(likeModal.clip->X(), likeModal.clip->Y());
}

void About::TextsSet() {
    // The heights depend on the text now shown. Each field gets its text height plus the gutter
    // above and below, and the card texts are then centred again with the new heights.
    for (TextField* field : {supportFeedbackHead, supportFeedbackBody, joinEmailHead, joinEmailBody, rateApp})
        field->SetFieldHeight(field->TextHeight() + 2 * TextField::GUTTER);
    PlaceCardTexts();
    // Centres the link label on its pill: if 36 high, it sits at 30 - 18 = 12, level with the
    // decline label's fixed box.
    for (Dialog* dialog : {&likeModal, &dislikeModal})
        dialog->go.label->SetY(BUTTON_HEIGHT / 2 - dialog->go.label->FieldHeight() / 2);
}

void About::EnablePageButtons() {
    const auto listen = [this](PageButton& button, std::function<void()> tapped) {
        // Registered under `this`, by which DisablePageButtons finds it again. It acts on the
        // press, not on the click.
        button.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, [tapped](Event&) { tapped(); });
    };
    listen(feedbackButton, [this] { OpenLink(feedbackButton, WEB_CONTACT); });
    listen(emailListButton, [this] { OpenLink(emailListButton, WEB_EMAIL_LIST); });
    listen(thumbsUp, [this] { Rate(thumbsUp, likeModal); });
    listen(thumbsDown, [this] { Rate(thumbsDown, dislikeModal); });
}

void About::DisablePageButtons() {
    for (PageButton* button : {&feedbackButton, &emailListButton, &thumbsUp, &thumbsDown})
        button->hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this);
}

void About::EnableDialogButtons(Dialog& dialog) {
    // The reference stays valid because the dialogs passed in are members of this page.
    dialog.go.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, [this, &dialog](Event&) {
        dialog.go.bg->GotoAndStop("press");
        // Closing first removes these listeners, so one showing of the dialog can launch the
        // address once. The delayed call has its own key and isn't the one CloseDialog cancels.
        CloseDialog(dialog);
        Clock::Current().DelayedCall(delay, this, "open " + dialog.clip->Name().toStdString(),
                                     [url = dialog.url] { Browser::Open(QString::fromUtf8(url)); });
    });
    dialog.cancel.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, [this, &dialog](Event&) {
        dialog.cancel.bg->GotoAndStop("press");
        CloseDialog(dialog);
    });
}

void About::DisableDialogButtons(Dialog& dialog) {
    dialog.go.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this);
    dialog.cancel.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this);
}

void About::OpenLink(PageButton& button, const char* url) {
    button.clip->GotoAndStop("press");
    // A second tap within the delay replaces the pending opening, so the address opens once.
    const std::string key = "open " + button.clip->Name().toStdString();
    Clock::Current().KillDelayedCallsTo(this, key);
    // The card shows "press" for the length of the delay and goes back just before the browser
    // opens.
    Clock::Current().DelayedCall(delay, this, key, [&button, url] {
        button.clip->GotoAndStop("default");
        Browser::Open(QString::fromUtf8(url));
    });
}

// The thumb keeps its "press" frame while its dialog is open.
void About::Rate(PageButton& thumb, Dialog& dialog) {
    thumb.clip->GotoAndStop("press");
    OpenDialog(dialog);
}

// Swaps the listeners at once, while the pictures come later: dialog and backdrop both start
// fading in after one delay and are complete after two.
void About::OpenDialog(Dialog& dialog) {
    DisablePageButtons();
    EnableDialogButtons(dialog);
    // A tween left from an earlier closing could still hide the dialog, so it is dropped first.
    Tweener::KillTweensOf(dialog.clip);
    dialog.clip->SetVisible(true);
    dialog.clip->SetAlpha(0);
    Tweener::To(dialog.clip, delay, {.alpha = 1.0, .delay = delay});
    Clock::Current().DelayedCall(delay, this, "show backdrop", [this] {
        // The backdrop fades out in a tween of its own, whose end would hide the backdrop again.
        Tweener::KillTweensOf(modalBg);
        modalBg->SetVisible(true);
        modalBg->SetAlpha(0);
        Tweener::To(modalBg, delay, {.alpha = modalBgAlpha});
    });
}

void About::CloseDialog(Dialog& dialog) {
    // Taps during the fade do nothing: the dialog's listeners go now, and the page's come back
    // when the tween completes, two delays later.
    DisableDialogButtons(dialog);
    // A dialog declined before its backdrop came up must not bring the backdrop up afterwards:
    // it would cover the page for good.
    Clock::Current().KillDelayedCallsTo(this, "show backdrop");
    Tweener::KillTweensOf(dialog.clip);
    Clip* clip = dialog.clip;
    Tweener::To(clip, delay, {.alpha = 0.0, .delay = delay, .onComplete = [this, clip] {
                                  // Frames are reset once the dialog is out of sight, so its
                                  // pressed pill doesn't jump back in view.
                                  clip->SetVisible(false);
                                  ResetButtonFrames();
                                  EnablePageButtons();
                              }});
    // Hidden at the end as well as faded, so that a transparent backdrop doesn't stay over the
    // page.
    Tweener::To(modalBg, delay, {.alpha = 0.0, .delay = delay, .onComplete = [this] { modalBg->SetVisible(false); }});
}

// Clears the "press" left on the thumb by Rate and on the pill by the dialog's listeners,
// whichever dialog was open.
void About::ResetButtonFrames() {
    for (PageButton* button : {&feedbackButton, &emailListButton, &thumbsUp, &thumbsDown})
        button->clip->GotoAndStop("default");
    for (Dialog* dialog : {&likeModal, &dislikeModal}) {
        dialog->go.bg->GotoAndStop("default");
        dialog->cancel.bg->GotoAndStop("default");
    }
}
