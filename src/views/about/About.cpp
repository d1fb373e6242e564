#include "views/about/About.h"

#include "WebAddresses.h"
#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"

#include <algorithm>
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
constexpr double COLUMN_GAP = 40;
constexpr double CARD_TEXT_X = 186, CARD_TEXT_WIDTH = 548;
// Between a card's heading and its text, which stand together in the middle of the card.
constexpr double CARD_TEXT_GAP = 4;
constexpr double RATE_HEIGHT = 200;  // the question and the thumbs
constexpr double THUMB_SPREAD = 85;  // from the block's middle to each thumb's centre
constexpr double THUMB_Y = 128;      // thumbs' centres below the question's top
constexpr double NOTE_TEXT_X = 52, NOTE_HEIGHT = 200;
constexpr double WIDE_WIDTH = 2 * CARD_WIDTH + COLUMN_GAP;
constexpr double WIDE_HEIGHT = CARD_HEIGHT + COLUMN_GAP + NOTE_HEIGHT;
constexpr double STACK_CARD_GAP = 20, STACK_RATE_GAP = 32, STACK_NOTE_GAP = 24;
constexpr double STACK_RATE_Y = 2 * CARD_HEIGHT + STACK_CARD_GAP + STACK_RATE_GAP;
constexpr double STACK_NOTE_Y = STACK_RATE_Y + RATE_HEIGHT + STACK_NOTE_GAP;
constexpr double STACK_HEIGHT = STACK_NOTE_Y + NOTE_HEIGHT;

// Dialog units: a 760 x 470 card.
constexpr double DIALOG_TEXT_X = 50, DIALOG_TEXT_WIDTH = 660;
constexpr double BUTTON_Y = 382, BUTTON_HEIGHT = 60;
constexpr double GO_X = 380, GO_WIDTH = 300, CANCEL_X = 80, CANCEL_WIDTH = 250;
constexpr double LABEL_SIZE = 23;

// The stage width the bokeh corners are drawn for.
constexpr double BOKEH_STAGE = 1600;

template <class T>
T* Named(T* object, const QString& name) {
    object->SetName(name);
    return object;
}

std::unique_ptr<ArtFrames> Frames(const QString& art, const QString& defaultId, const QString& pressId) {
    return std::make_unique<ArtFrames>(
        art, std::vector<ArtFrames::Frame>{{defaultId, "default"}, {pressId, "press"}});
}

void FitHeightToText(TextField* field) { field->SetFieldHeight(field->TextHeight() + 2 * TextField::GUTTER); }
}  // namespace

About::About(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("aboutView_mc");
    backdrop.AddTo(*this, ART);
    logo = Named(AddChild(std::make_unique<ArtShape>(ART, "logo")), "logo_mc");
    BuildContent();
    modalBg = Named(AddChild(std::make_unique<ArtShape>(ART, "modalBackdrop")), "modalBg_mc");
    // Over the backdrop, so the screen can be left while a dialog is open, as with Back.
    close.AddTo(*this, ART);
    likeModal = BuildDialog("likeModal_mc", "likeDialog", "gotoAppStoreButton_mc", 284, "cancelAppStoreButton_mc");
    dislikeModal =
        BuildDialog("dislikeModal_mc", "dislikeDialog", "gotoConactFormButton_mc", 280, "cancelDislikeButton_mc");
    texts.push_back({likeModal.head, {.size = 38, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center}, true,
                     &LVStrings::ABOUT_RATE_HEAD});
    texts.push_back({likeModal.body, {.size = 25, .color = BODY_COLOR, .align = TextAlign::Center}, false,
                     &LVStrings::ABOUT_RATE_BODY});
    texts.push_back({likeModal.internet, {.size = 19, .color = INTERNET_NOTE_COLOR, .align = TextAlign::Center}, false,
                     &LVStrings::ABOUT_INTERNET_REQUIRED});
    texts.push_back({dislikeModal.head, {.size = 38, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center},
                     true, &LVStrings::ABOUT_CONTACT_HEAD});
    texts.push_back({dislikeModal.body, {.size = 25, .color = BODY_COLOR, .align = TextAlign::Center}, false,
                     &LVStrings::ABOUT_CONTACT_BODY});
    texts.push_back({dislikeModal.internet, {.size = 19, .color = INTERNET_NOTE_COLOR, .align = TextAlign::Center}, false,
                     &LVStrings::ABOUT_INTERNET_REQUIRED});
    const TextFormat primary{.size = LABEL_SIZE, .color = PRIMARY_LABEL_COLOR, .bold = true, .align = TextAlign::Center};
    const TextFormat secondary{.size = LABEL_SIZE, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center};
    texts.push_back({likeModal.go.label, primary, true, &LVStrings::ABOUT_RATE_BUTTON_YES});
    texts.push_back({likeModal.cancel.label, secondary, true, &LVStrings::ABOUT_RATE_BUTTON_NO});
    texts.push_back({dislikeModal.go.label, primary, true, &LVStrings::ABOUT_CONTACT_BUTTON_YES});
    texts.push_back({dislikeModal.cancel.label, secondary, true, &LVStrings::ABOUT_CONTACT_BUTTON_NO});

    // Start: hidden, every field in an embedded font, and no dialog.
    SetVisible(false);
    for (const Text& text : texts)
        text.field->SetDefaultTextFormat(text.header ? FontRule::Header(text.format, StringManager::ENGLISH)
                                                     : FontRule::Body(text.format, StringManager::ENGLISH));
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &About::ViewChangeHandler);
    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &About::LanguageChangedHandler);
    lumavoState->WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        Layout();
    });
    modalBg->SetVisible(false);
    likeModal.clip->SetVisible(false);
    dislikeModal.clip->SetVisible(false);
    EnablePageButtons();
}

void About::BuildContent() {
    content = Named(AddChild(std::make_unique<Clip>()), "aboutContent_mc");
    contentFrame = Named(content->AddChild(std::make_unique<HitArea>()), "contentFrame_mc");
    contentFrame->SetMouseEnabled(false);
    const auto pageButton = [this](const QString& name, const QString& defaultId, const QString& pressId) {
        PageButton button;
        button.clip = Named(content->AddChild(Frames(ART, defaultId, pressId)), name);
        const QRectF area = Art::ElementBounds(ART, defaultId);
        button.hit = Named(button.clip->AddChild(std::make_unique<HitArea>(area)), "button_btn");
        return button;
    };
    feedbackButton = pageButton("feedbackButton_mc", "supportCard_default", "supportCard_press");
    emailListButton = pageButton("emailListButton_mc", "emailCard_default", "emailCard_press");
    thumbsUp = pageButton("thumbsUp_mc", "thumbsUp_default", "thumbsUp_press");
    thumbsDown = pageButton("thumbsDown_mc", "thumbsDown_default", "thumbsDown_press");

    const TextFormat head{.size = 34, .color = TEXT_COLOR, .bold = true};
    const TextFormat body{.size = 22, .color = BODY_COLOR};
    supportFeedbackHead =
        AddText(content, "supportFeedbackHead_txt", head, true, &LVStrings::ABOUT_SUPPORT_FEEDBACK_HEAD);
    supportFeedbackBody =
        AddText(content, "supportFeedbackBody_txt", body, false, &LVStrings::ABOUT_SUPPORT_FEEDBACK_BODY);
    joinEmailHead = AddText(content, "joinEmailHead_txt", head, true, &LVStrings::ABOUT_JOIN_EMAIL_HEAD);
    joinEmailBody = AddText(content, "joinEmailBody_txt", body, false, &LVStrings::ABOUT_JOIN_EMAIL_BODY);
    for (TextField* field : {supportFeedbackHead, supportFeedbackBody, joinEmailHead, joinEmailBody})
        field->SetFieldWidth(CARD_TEXT_WIDTH);
    supportFeedbackBody->SetWordWrap(true);
    joinEmailBody->SetWordWrap(true);
    rateApp = AddText(content, "rateApp_txt",
                      {.size = 34, .color = TEXT_COLOR, .bold = true, .align = TextAlign::Center}, true,
                      &LVStrings::ABOUT_RATE_APP_QUESTION);
    rateApp->SetFieldWidth(CARD_WIDTH);

    thankYouNote = Named(content->AddChild(std::make_unique<Clip>()), "thankYouNote_mc");
    thankYouNote->AddChild(std::make_unique<ArtShape>(ART, "noteHeart"))->SetPosition(20, 22);
    thankYouText = AddText(thankYouNote, "text_txt", {.size = 23, .color = NOTE_COLOR, .leading = 2}, false,
                           &LVStrings::ABOUT_VANTO_MESSAGE);
    thankYouText->SetPosition(NOTE_TEXT_X, 0);
    thankYouText->SetFieldWidth(CARD_WIDTH - NOTE_TEXT_X);
    thankYouText->SetFieldHeight(NOTE_HEIGHT);
    thankYouText->SetWordWrap(true);
    Arrange(false);
}

TextField* About::AddText(DisplayObject* parent, const QString& name, TextFormat format, bool header,
                          QString LVStrings::*key) {
    auto* field = Named(parent->AddChild(std::make_unique<TextField>()), name);
    texts.push_back({field, format, header, key});
    return field;
}

About::Dialog About::BuildDialog(const QString& name, const QString& art, const QString& goName,
                                 double goLabelWidth, const QString& cancelName) {
    Dialog dialog;
    dialog.clip = Named(AddChild(std::make_unique<Clip>()), name);
    dialog.clip->AddChild(std::make_unique<ArtShape>(ART, art));
    const auto field = [&](const QString& fieldName, double y, double height, bool wrap) {
        auto* text = Named(dialog.clip->AddChild(std::make_unique<TextField>()), fieldName);
        text->SetPosition(DIALOG_TEXT_X, y);
        text->SetFieldWidth(DIALOG_TEXT_WIDTH);
        text->SetFieldHeight(height);
        text->SetWordWrap(wrap);
        return text;
    };
    dialog.head = field("head_txt", 134, 62, false);
    dialog.body = field("body_txt", 198, 112, true);
    dialog.internet = field("internet_txt", 318, 32, false);
    dialog.go = BuildDialogButton(dialog.clip, goName, "primaryButton", GO_X);
    dialog.go.label->SetWordWrap(true);
    dialog.go.label->SetAutoSize(TextAutoSize::Center);
    dialog.go.label->SetFieldWidth(goLabelWidth);
    dialog.go.label->SetX((GO_WIDTH - goLabelWidth) / 2);
    dialog.cancel = BuildDialogButton(dialog.clip, cancelName, "secondaryButton", CANCEL_X);
    dialog.cancel.label->SetPosition(8, 12);
    dialog.cancel.label->SetFieldWidth(CANCEL_WIDTH - 16);
    dialog.cancel.label->SetFieldHeight(36);
    return dialog;
}

About::DialogButton About::BuildDialogButton(Clip* dialog, const QString& name, const QString& art, double x) {
    DialogButton button;
    button.clip = Named(dialog->AddChild(std::make_unique<Clip>()), name);
    button.clip->SetPosition(x, BUTTON_Y);
    button.bg = Named(button.clip->AddChild(Frames(ART, art + "_default", art + "_press")), "bg_mc");
    button.label = Named(button.clip->AddChild(std::make_unique<TextField>()), "label_txt");
    const double width = Art::ElementBounds(ART, art + "_default").width();
    button.hit = Named(button.clip->AddChild(std::make_unique<HitArea>(QRectF(0, 0, width, BUTTON_HEIGHT))), "button_btn");
    return button;
}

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

void About::PlaceCardTexts() {
    for (auto [card, head, body] : {std::tuple{feedbackButton.clip, supportFeedbackHead, supportFeedbackBody},
                                    std::tuple{emailListButton.clip, joinEmailHead, joinEmailBody}}) {
        const double block = head->FieldHeight() + CARD_TEXT_GAP + body->FieldHeight();
        const double top = card->Y() + (CARD_HEIGHT - block) / 2;
        head->SetPosition(card->X() + CARD_TEXT_X, top);
        body->SetPosition(card->X() + CARD_TEXT_X, top + head->FieldHeight() + CARD_TEXT_GAP);
    }
}

void About::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() != LumavoState::ABOUT_VIEW) return;
    SetVisible(true);
    close.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::CloseHandler);
    lumavoState->WhenOnStage(
        [this](Stage& stage) { stage.AddEventListener(KeyboardEvent::KEY_DOWN, this, &About::KeyHandler); });
    Layout();
}

void About::CloseHandler(Event&) {
    close.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::CloseHandler);
    if (Stage* stage = lumavoState->GetStage())
        stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &About::KeyHandler);
    lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &About::FadeOutCompleteHandler);
    lumavoState->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
}

void About::KeyHandler(KeyboardEvent& event) {
    if (event.KeyCode() == KeyboardEvent::BACK) CloseHandler(event);
}

void About::FadeOutCompleteHandler(Event&) { SetVisible(false); }

void About::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage || stage->StageWidth() <= 0 || stage->StageHeight() <= 0) return;
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();

    modalBg->SetPosition(0, 0);
    modalBg->SetWidth(W);
    modalBg->SetHeight(H);
    backdrop.Layout(W, H, std::max(W, H) / BOKEH_STAGE);
    close.Layout(W);

    Arrange(CONTENT_WIDTH * W * STACK_HEIGHT / CARD_WIDTH <= CONTENT_MAX_HEIGHT * H);
    content->SetWidth(CONTENT_WIDTH * W);
    content->SetScaleY(content->ScaleX());
    const double k = content->ScaleX();
    content->SetPosition(W / 2 - content->Width() / 2, H / 2 - content->Height() / 2.6);

    logo->SetScale(k);
    logo->SetPosition(content->X(), 0.06 * H);

    likeModal.clip->SetScale(k);
    likeModal.clip->SetPosition(W / 2 - likeModal.clip->Width() / 2, H / 2 - likeModal.clip->Height() / 2);
    dislikeModal.clip->SetScale(k);
    dislikeModal.clip->SetPosition(likeModal.clip->X(), likeModal.clip->Y());
}

void About::LanguageChangedHandler(Event&) {
    const QString& id = lumavoState->strings->currentLanguageID();
    const LVStrings* table = lumavoState->strings->currentLanguage();
    for (const Text& text : texts) {
        text.field->SetDefaultTextFormat(text.header ? FontRule::Header(text.format, id)
                                                     : FontRule::Body(text.format, id));
        text.field->SetText(table->*text.key);
    }
    for (TextField* field : {supportFeedbackHead, supportFeedbackBody, joinEmailHead, joinEmailBody, rateApp})
        FitHeightToText(field);
    PlaceCardTexts();
    for (Dialog* dialog : {&likeModal, &dislikeModal})
        dialog->go.label->SetY(BUTTON_HEIGHT / 2 - dialog->go.label->FieldHeight() / 2);
}

void About::EnablePageButtons() {
    feedbackButton.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::FeedbackButtonHandler);
    emailListButton.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::EmailListButtonHandler);
    thumbsUp.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::ThumbsUpHandler);
    thumbsDown.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::ThumbsDownHandler);
}

void About::DisablePageButtons() {
    feedbackButton.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::FeedbackButtonHandler);
    emailListButton.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::EmailListButtonHandler);
    thumbsUp.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::ThumbsUpHandler);
    thumbsDown.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::ThumbsDownHandler);
}

void About::EnableDialogButtons(Dialog& dialog) {
    if (&dialog == &likeModal) {
        dialog.go.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::GotoAppStoreHandler);
        dialog.cancel.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::CancelAppStoreHandler);
    } else {
        dialog.go.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::GotoContactFormHandler);
        dialog.cancel.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &About::CancelDislikeHandler);
    }
}

void About::DisableDialogButtons(Dialog& dialog) {
    if (&dialog == &likeModal) {
        dialog.go.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::GotoAppStoreHandler);
        dialog.cancel.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::CancelAppStoreHandler);
    } else {
        dialog.go.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::GotoContactFormHandler);
        dialog.cancel.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &About::CancelDislikeHandler);
    }
}

void About::OpenLink(PageButton& button, const char* url) {
    button.clip->GotoAndStop("press");
    // A second tap within the delay replaces the pending opening, so the address opens once.
    const std::string key = "open " + button.clip->Name().toStdString();
    Clock::Current().KillDelayedCallsTo(this, key);
    Clock::Current().DelayedCall(delay, this, key, [&button, url] {
        button.clip->GotoAndStop("default");
        Browser::Open(QString::fromUtf8(url));
    });
}

void About::FeedbackButtonHandler(Event&) { OpenLink(feedbackButton, WEB_CONTACT); }

void About::EmailListButtonHandler(Event&) { OpenLink(emailListButton, WEB_EMAIL_LIST); }

void About::ThumbsUpHandler(Event&) {
    thumbsUp.clip->GotoAndStop("press");
    OpenDialog(likeModal);
}

void About::ThumbsDownHandler(Event&) {
    thumbsDown.clip->GotoAndStop("press");
    OpenDialog(dislikeModal);
}

void About::GotoAppStoreHandler(Event&) {
    likeModal.go.bg->GotoAndStop("press");
    CloseDialog(likeModal);
    Clock::Current().DelayedCall(delay, this, "open app store",
                                 [] { Browser::Open(QString::fromUtf8(WEB_APP_STORE)); });
}

void About::CancelAppStoreHandler(Event&) {
    likeModal.cancel.bg->GotoAndStop("press");
    CloseDialog(likeModal);
}

void About::GotoContactFormHandler(Event&) {
    dislikeModal.go.bg->GotoAndStop("press");
    CloseDialog(dislikeModal);
    Clock::Current().DelayedCall(delay, this, "open contact form",
                                 [] { Browser::Open(QString::fromUtf8(WEB_CONTACT)); });
}

void About::CancelDislikeHandler(Event&) {
    dislikeModal.cancel.bg->GotoAndStop("press");
    CloseDialog(dislikeModal);
}

void About::OpenDialog(Dialog& dialog) {
    DisablePageButtons();
    EnableDialogButtons(dialog);
    Tweener::KillTweensOf(dialog.clip);
    dialog.clip->SetVisible(true);
    dialog.clip->SetAlpha(0);
    Tweener::To(dialog.clip, delay, {.alpha = 1.0, .delay = delay});
    Clock::Current().DelayedCall(delay, this, "show backdrop", [this] {
        Tweener::KillTweensOf(modalBg);
        modalBg->SetVisible(true);
        modalBg->SetAlpha(0);
        Tweener::To(modalBg, delay, {.alpha = modalBgAlpha});
    });
}

void About::CloseDialog(Dialog& dialog) {
    DisableDialogButtons(dialog);
    // A dialog declined before its backdrop came up must not bring the backdrop up afterwards:
    // it would cover the page for good.
    Clock::Current().KillDelayedCallsTo(this, "show backdrop");
    Tweener::KillTweensOf(dialog.clip);
    Clip* clip = dialog.clip;
    Tweener::To(clip, delay, {.alpha = 0.0, .delay = delay, .onComplete = [this, clip] {
                                  clip->SetVisible(false);
                                  ResetButtonFrames();
                                  EnablePageButtons();
                              }});
    Tweener::To(modalBg, delay, {.alpha = 0.0, .delay = delay, .onComplete = [this] { modalBg->SetVisible(false); }});
}

void About::ResetButtonFrames() {
    for (PageButton* button : {&feedbackButton, &emailListButton, &thumbsUp, &thumbsDown})
        button->clip->GotoAndStop("default");
    for (Dialog* dialog : {&likeModal, &dislikeModal}) {
        dialog->go.bg->GotoAndStop("default");
        dialog->cancel.bg->GotoAndStop("default");
    }
}
