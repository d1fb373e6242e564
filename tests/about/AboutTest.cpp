/*
 * Drives the About screen inside a headless app, with simulated taps, keys and time steps, and
 * checks its links, its two dialogs, its layout and its texts. AboutScreen starts the app and
 * finds the screen; a test calls Open to reach it, acts through Tap or Press, steps the clock and
 * then reads frames, alphas and opened addresses. Time is stepped by Advance, so a test can look
 * one millisecond before a deadline and again exactly at it. Tables of cases run the same steps
 * for each link, dialog, stage shape and language.
 */
#include "app/Headless.h"
#include "controllers/StringManager.h"
#include "platform/ArtFrames.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "support/LumavoApp.h"
#include "views/about/About.h"
#include "views/FontRule.h"
#include "views/languages/LanguageSelector.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {
// `app` must stay declared before `screen`, whose initialiser searches the running app: members
// are initialised in declaration order. A test makes its own AboutScreen, so no opened address or
// dialog carries over from another test.
struct AboutScreen {
    LumavoApp app;
    About* screen;
    explicit AboutScreen(const LumavoApp::Options& options = {})
        : app(options), screen(app.Find<About>("aboutView_mc")) {}

    // As from the menu, once the Overview that follows the start-up has been dismissed.
    void Open() {
        app.H().Advance(2);
        GoToViewfinder(app.H());
        app.Root().SetQueuedView(LumavoState::ABOUT_VIEW);
        app.H().Advance(0.5);
    }
    // "likeModal_mc/head_txt": a child of a named part of this screen.
    DisplayObject* Part(const QString& path) const {
        DisplayObject* object = screen;
        // Each name is looked up below the object found before it; one miss makes the rest of the
        // walk null, so a wrong path gives nullptr.
        for (const QString& name : path.split('/')) object = object ? object->FindByName(name) : nullptr;
        return object;
    }
    TextField* Text(const QString& path) const { return dynamic_cast<TextField*>(Part(path)); }
    std::string Frame(const QString& path) const {
        return static_cast<Clip*>(Part(path))->CurrentLabel().toStdString();
    }
    // Taps the middle of a part, checking that nothing lies over it.
    void Tap(const QString& path) {
        // A failed ASSERT ends only this helper, not the test that called it, so the test goes on
        // without the tap.
        DisplayObject* target = Part(path);
        ASSERT_NE(target, nullptr) << path.toStdString();
        const QPointF point = target->GetBounds(&app.H().GetStage()).center();
        DisplayObject* hit = app.H().GetStage().HitTest(point);
        // The hit may be the part itself or something inside it, such as its tap area; anything
        // else means the part is covered.
        ASSERT_TRUE(hit && target->Contains(hit)) << path.toStdString() << " is covered";
        app.H().Tap(point);
    }
    // A touch straight on a page button's hit area, as if nothing covered it.
    void Press(const QString& button) {
        Part(button + "/button_btn")->DispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {}));
    }
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        for (const QString& url : app.H().OpenedUrls()) urls.push_back(url.toStdString());
        return urls;
    }
    const DisplayObject* Backdrop() const { return Part("modalBg_mc"); }
};

const char* const PAGE_BUTTONS[] = {"feedbackButton_mc", "emailListButton_mc", "thumbsUp_mc", "thumbsDown_mc"};

// Compared with the whole list of opened addresses, so the check also fails when one opens twice.
std::vector<std::string> Only(const char* url) { return {url}; }
}  // namespace

TEST(AboutLinks, TwoSupportTapsOpenTheContactFormOnceAfterTheSecond) {
    AboutScreen s;
    s.Open();
    s.Tap("feedbackButton_mc");
    EXPECT_EQ(s.Frame("feedbackButton_mc"), "press");
    s.app.H().Advance(0.1);
    // The second tap comes 0.1 s after the first and starts the 0.2 s wait afresh, so the address
    // is due 0.3 s after the first tap. The check at 0.299 s would catch a first tap that still
    // counted, as that would have opened it at 0.2 s.
    s.Tap("feedbackButton_mc");
    s.app.H().Advance(0.199);
    EXPECT_TRUE(s.Urls().empty());
    EXPECT_EQ(s.Frame("feedbackButton_mc"), "press");
    s.app.H().Advance(0.001);
    EXPECT_EQ(s.Urls(), Only(About::WEB_CONTACT));
    EXPECT_EQ(s.Frame("feedbackButton_mc"), "default");
    s.app.H().Advance(1);
    EXPECT_EQ(s.Urls().size(), 1u);
}

namespace {
// Every way to an address, and the one it opens 0.2 s after the last tap.
struct LinkCase {
    const char* name;
    const char* thumb;   // nullptr: a page block is the link itself
    const char* button;  // the block, or the dialog's link button
    // Points at the constant in About, so its text is read when the test runs, not when the table
    // is filled.
    const char* const* url;
};

class AboutLink : public ::testing::TestWithParam<LinkCase> {};
}  // namespace

TEST_P(AboutLink, OpensItsAddressAfterTheDelay) {
    const LinkCase& c = GetParam();
    AboutScreen s;
    s.Open();
    if (c.thumb) {
        s.Tap(c.thumb);
        s.app.H().Advance(0.4);
    }
    s.Tap(c.button);
    // Checked on both sides of the deadline: with a delay of 0.2 s, nothing at 0.199 s and the
    // address at 0.2 s.
    s.app.H().Advance(About::delay - 0.001);
    EXPECT_TRUE(s.Urls().empty());
    s.app.H().Advance(0.001);
    EXPECT_EQ(s.Urls(), Only(*c.url));
    s.app.H().Advance(1);
    EXPECT_EQ(s.Urls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutLink, ::testing::Values(
    LinkCase{"SupportBlock", nullptr, "feedbackButton_mc", &About::WEB_CONTACT},
    LinkCase{"EmailBlock", nullptr, "emailListButton_mc", &About::WEB_EMAIL_LIST},
    LinkCase{"LikeDialog", "thumbsUp_mc", "likeModal_mc/gotoAppStoreButton_mc", &About::WEB_APP_STORE},
    LinkCase{"DislikeDialog", "thumbsDown_mc", "dislikeModal_mc/gotoConactFormButton_mc", &About::WEB_CONTACT}),
    [](const auto& info) { return std::string(info.param.name); });

// The link tests tell the three addresses apart only while they differ.
TEST(AboutLinks, AddressesAreDistinctWebAddresses) {
    for (const char* url : {About::WEB_CONTACT, About::WEB_EMAIL_LIST, About::WEB_APP_STORE})
        EXPECT_TRUE(QString(url).startsWith("https://") || QString(url).startsWith("http://")) << url;
    EXPECT_NE(QString(About::WEB_CONTACT), QString(About::WEB_EMAIL_LIST));
    EXPECT_NE(QString(About::WEB_CONTACT), QString(About::WEB_APP_STORE));
}

namespace {
// `thumb` opens `dialog`; `decline` is a child of that dialog, so the tests join the two names
// with a slash.
struct DialogCase {
    const char* name;
    const char* thumb;
    const char* dialog;
    const char* decline;
};

class AboutDialog : public ::testing::TestWithParam<DialogCase> {};
}  // namespace

TEST_P(AboutDialog, FadesInOverTheBackdropAndDeclineClosesItWithoutALink) {
    const DialogCase& c = GetParam();
    AboutScreen s;
    s.Open();
    const DisplayObject* dialog = s.Part(c.dialog);
    s.Tap(c.thumb);
    EXPECT_EQ(s.Frame(c.thumb), "press");
    // The dialog is visible from the tap on but starts at alpha 0; its fade and the backdrop's
    // begin together 0.2 s later and end at 0.4 s. The checks fall at 0, 0.2, 0.3 and 0.4 s.
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(dialog->Alpha(), 0);
    EXPECT_FALSE(s.Backdrop()->Visible());
    s.app.H().Advance(0.2);
    EXPECT_EQ(dialog->Alpha(), 0);
    EXPECT_TRUE(s.Backdrop()->Visible());
    EXPECT_EQ(s.Backdrop()->Alpha(), 0);
    s.app.H().Advance(0.1);
    EXPECT_GT(dialog->Alpha(), 0);
    EXPECT_LT(dialog->Alpha(), 1);
    EXPECT_GT(s.Backdrop()->Alpha(), 0);
    s.app.H().Advance(0.1);
    EXPECT_EQ(dialog->Alpha(), 1);
    EXPECT_EQ(s.Backdrop()->Alpha(), About::modalBgAlpha);

    s.Tap(QString(c.dialog) + "/" + c.decline);
    EXPECT_EQ(s.Frame(QString(c.dialog) + "/" + c.decline + "/bg_mc"), "press");
    // Closing keeps the same times: for the first 0.2 s the dialog stays at full alpha, and at 0.4
    // s it is gone.
    s.app.H().Advance(0.2);
    EXPECT_EQ(dialog->Alpha(), 1);
    EXPECT_EQ(s.Frame(c.thumb), "press");
    s.app.H().Advance(0.199);
    EXPECT_TRUE(dialog->Visible());
    // One millisecond before the end the page is still blocked, so this press must open nothing,
    // even in the second that follows.
    s.Press("emailListButton_mc");
    s.app.H().Advance(0.001);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(s.Backdrop()->Visible());
    EXPECT_EQ(s.Frame(c.thumb), "default");
    EXPECT_EQ(s.Frame(QString(c.dialog) + "/" + c.decline + "/bg_mc"), "default");
    s.app.H().Advance(1);
    EXPECT_TRUE(s.Urls().empty());
    // The page reacts again.
    s.Tap("emailListButton_mc");
    s.app.H().Advance(0.2);
    EXPECT_EQ(s.Urls(), Only(About::WEB_EMAIL_LIST));
}

TEST_P(AboutDialog, PageButtonsDoNothingWhileItIsOpen) {
    const DialogCase& c = GetParam();
    AboutScreen s;
    s.Open();
    s.Tap(c.thumb);
    // The presses fall 0.1, 0.4 and 1.4 s after the tap: before the fade begins, as it ends and
    // long after. Press bypasses the hit test, so the screen's own handling must ignore them; a
    // backdrop lying over the buttons would not be enough.
    for (double step : {0.1, 0.3, 1.0}) {
        s.app.H().Advance(step);
        for (const char* button : PAGE_BUTTONS) s.Press(button);
    }
    // Longer than the link delay, so a press in the last round would have opened its address by
    // now.
    s.app.H().Advance(1);
    EXPECT_TRUE(s.Urls().empty());
    for (const char* button : PAGE_BUTTONS)
        EXPECT_EQ(s.Frame(button), button == std::string(c.thumb) ? "press" : "default") << button;
    EXPECT_FALSE(s.Part("likeModal_mc")->Visible() && s.Part("dislikeModal_mc")->Visible());
}

TEST_P(AboutDialog, DeclinedBeforeTheBackdropCameUpLeavesNoBackdrop) {
    const DialogCase& c = GetParam();
    AboutScreen s;
    s.Open();
    s.Tap(c.thumb);
    // The backdrop comes up 0.2 s after the tap. Declining at 0.1 s falls before that, and no
    // backdrop may be left standing once opening and closing have both run out.
    s.app.H().Advance(0.1);
    s.Tap(QString(c.dialog) + "/" + c.decline);
    s.app.H().Advance(1);
    EXPECT_FALSE(s.Backdrop()->Visible());
    EXPECT_FALSE(s.Part(c.dialog)->Visible());
    s.Tap("feedbackButton_mc");
    s.app.H().Advance(0.2);
    EXPECT_EQ(s.Urls(), Only(About::WEB_CONTACT));
}

TEST_P(AboutDialog, LeavingTheScreenKeepsTheDialogOpenForTheNextVisit) {
    const DialogCase& c = GetParam();
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "Back key" : "close button");
        AboutScreen s;
        s.Open();
        s.Tap(c.thumb);
        s.app.H().Advance(0.4);
        if (back)
            s.app.H().Key(KeyboardEvent::BACK);
        else
            s.Tap("closeX_btn");
        // By now the page must be hidden and the camera's view current; the next 0.25 s lets the
        // rest of the change pass before the screen is opened again.
        s.app.H().Advance(0.25);
        EXPECT_FALSE(s.screen->Visible());
        EXPECT_EQ(s.app.Root().CurrentView(), LumavoState::VIEWFINDER_VIEW);
        s.app.H().Advance(0.25);

        s.Open();
        EXPECT_TRUE(s.screen->Visible());
        EXPECT_TRUE(s.Part(c.dialog)->Visible());
        // Read right after Open, without another tap on the thumb: the dialog stands at full alpha
        // because leaving did not close it.
        EXPECT_EQ(s.Part(c.dialog)->Alpha(), 1);
        s.Press("feedbackButton_mc");
        s.app.H().Advance(0.5);
        EXPECT_TRUE(s.Urls().empty());
        s.Tap(QString(c.dialog) + "/" + c.decline);
        s.app.H().Advance(0.4);
        EXPECT_FALSE(s.Part(c.dialog)->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Both, AboutDialog, ::testing::Values(
    DialogCase{"Like", "thumbsUp_mc", "likeModal_mc", "cancelAppStoreButton_mc"},
    DialogCase{"Dislike", "thumbsDown_mc", "dislikeModal_mc", "cancelDislikeButton_mc"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct AboutShape {
    int width, height;
    bool expectStacked;
};

class AboutLayout : public ::testing::TestWithParam<AboutShape> {};
}  // namespace

TEST_P(AboutLayout, PlacesEveryPartFromTheStageSize) {
    const AboutShape& c = GetParam();
    AboutScreen s({.width = c.width, .height = c.height});
    s.Open();
    const double W = c.width, H = c.height;
    const Stage& stage = s.app.H().GetStage();
    const auto rect = [&](const QString& path) { return s.Part(path)->GetBounds(&stage); };
    EXPECT_EQ(s.screen->Stacked(), c.expectStacked);
    EXPECT_EQ(rect("bg_mc"), QRectF(0, 0, W, H));
    const QRectF close = rect("closeXBtn_mc");
    EXPECT_NEAR(close.width(), 0.06 * W, 1e-6);
    EXPECT_NEAR(close.right(), W, 1e-6);
    EXPECT_NEAR(close.top(), 0, 1e-6);
    const DisplayObject* content = s.Part("aboutContent_mc");
    const QRectF page = rect("aboutContent_mc");
    // On a stage 1000 by 800 the page is 920 wide with 40 free on each side; a page 260 high would
    // start at 400 - 100 = 300, a little lower than centred.
    EXPECT_NEAR(page.width(), 0.92 * W, 1e-6);
    EXPECT_NEAR(page.center().x(), W / 2, 1e-6);
    EXPECT_NEAR(page.top(), H / 2 - page.height() / 2.6, 1e-6);
    const DisplayObject* logo = s.Part("logo_mc");
    EXPECT_DOUBLE_EQ(logo->ScaleX(), content->ScaleX());
    EXPECT_NEAR(logo->X(), content->X(), 1e-6);
    EXPECT_NEAR(logo->Y(), 0.06 * H, 1e-6);
    // The arrangement keeps the page on the stage and clear of the logo.
    EXPECT_LT(rect("logo_mc").bottom(), page.top());
    EXPECT_LE(page.bottom(), H);
    for (const char* dialog : {"likeModal_mc", "dislikeModal_mc"}) {
        // Shown directly, without the tap and the fade, since only the placing is measured here.
        s.Part(dialog)->SetVisible(true);
        const QRectF box = rect(dialog);
        EXPECT_DOUBLE_EQ(s.Part(dialog)->ScaleX(), content->ScaleX()) << dialog;
        EXPECT_NEAR(box.center().x(), W / 2, 1e-6) << dialog;
        EXPECT_NEAR(box.center().y(), H / 2, 1e-6) << dialog;
        EXPECT_TRUE(QRectF(0, 0, W, H).contains(box)) << dialog;
    }
}

// The wide shapes expect Stacked() to be false, the tall ones true; 1024 by 768 and its turned
// twin test the switch with the same two sides.
INSTANTIATE_TEST_SUITE_P(Shapes, AboutLayout, ::testing::Values(
    AboutShape{1920, 1080, false}, AboutShape{2340, 1080, false}, AboutShape{1024, 768, false},
    AboutShape{768, 1024, true}, AboutShape{1080, 1920, true}));

// Each language's texts in their fields: the right face for the role, nothing cut off, the
// link labels centred in their buttons.
namespace {
class AboutTexts : public ::testing::TestWithParam<LanguageSelector::Language> {};
}  // namespace

TEST_P(AboutTexts, FitTheirFieldsInTheirRoleFont) {
    const QString code = GetParam().code;
    AboutScreen s({.language = code});
    s.Open();
    // `header` picks the font expected and `wraps` frees a text from the one-line checks; the
    // height is checked either way.
    struct Field {
        const char* path;
        bool header;
        bool wraps;
    };
    const Field fields[] = {
        {"supportFeedbackHead_txt", true, false}, {"supportFeedbackBody_txt", false, true},
        {"joinEmailHead_txt", true, false},       {"joinEmailBody_txt", false, true},
        {"rateApp_txt", true, false},             {"thankYouNote_mc/text_txt", false, true},
        {"likeModal_mc/head_txt", true, false},   {"likeModal_mc/body_txt", false, true},
        {"likeModal_mc/internet_txt", false, false},
        {"likeModal_mc/cancelAppStoreButton_mc/label_txt", true, false},
        {"dislikeModal_mc/head_txt", true, false}, {"dislikeModal_mc/body_txt", false, true},
        {"dislikeModal_mc/internet_txt", false, false},
        {"dislikeModal_mc/cancelDislikeButton_mc/label_txt", true, false},
    };
    // The link cards' texts stand together inside their card, whatever their length.
    for (auto [card, head, body] : {std::tuple{"feedbackButton_mc", "supportFeedbackHead_txt", "supportFeedbackBody_txt"},
                                    std::tuple{"emailListButton_mc", "joinEmailHead_txt", "joinEmailBody_txt"}}) {
        // Measured in the units of aboutContent_mc, which the texts' Y must share, with 12 kept
        // free at the card's top and 16 at its bottom.
        const QRectF inside = s.Part(card)->GetBounds(s.Part("aboutContent_mc")).adjusted(0, 12, 0, -16);
        EXPECT_GE(s.Text(head)->Y(), inside.top()) << head;
        EXPECT_LE(s.Text(body)->Y() + s.Text(body)->TextHeight() + TextField::GUTTER, inside.bottom()) << body;
    }
    for (const Field& f : fields) {
        const TextField* text = s.Text(f.path);
        ASSERT_NE(text, nullptr) << f.path;
        EXPECT_FALSE(text->Text().isEmpty()) << f.path;
        EXPECT_EQ(text->DefaultTextFormat().font, f.header ? FontRule::HeaderFont(code) : FontRule::BodyFont(code))
            << f.path;
        EXPECT_LE(text->TextHeight() + 2 * TextField::GUTTER, text->FieldHeight() + 1e-6) << f.path;
        if (!f.wraps) {
            EXPECT_EQ(text->NumLines(), 1) << f.path;
            EXPECT_LE(text->TextWidth() + 2 * TextField::GUTTER, text->FieldWidth() + 1e-6) << f.path;
        }
    }
    for (auto [path, width] : {std::pair{"likeModal_mc/gotoAppStoreButton_mc", 284.0},
                               std::pair{"dislikeModal_mc/gotoConactFormButton_mc", 280.0}}) {
        const TextField* label = s.Text(QString(path) + "/label_txt");
        EXPECT_EQ(label->DefaultTextFormat().font, FontRule::HeaderFont(code)) << path;
        EXPECT_DOUBLE_EQ(label->FieldWidth(), width) << path;
        // The label is centred on y = 30 whatever its height: one 40 high sits at 10. At most 60
        // high, it cannot start above 0.
        EXPECT_DOUBLE_EQ(label->Y(), 30 - label->FieldHeight() / 2) << path;
        EXPECT_LE(label->FieldHeight(), 60) << path;
    }
}

// The language code becomes part of the test's name, so GoogleTest needs it to be unique and to
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, AboutTexts, ::testing::ValuesIn(LanguageSelector::LANGUAGES),
                         [](const auto& info) { return std::string(info.param.code); });

