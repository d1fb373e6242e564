/*
 * Builds, places and wires the two parts the full-screen pages share. AddTo must come first, since
 * the other methods use the pointers it sets without a check; Layout can then run for each new
 * stage size, and Listen is paired with Stop.
 */
#include "views/screen/ScreenChrome.h"

#include "platform/Art.h"
#include "platform/Clip.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"

void ScreenBackdrop::AddTo(DisplayObject& page, const QString& art) {
    background = page.AddChild(std::make_unique<ArtShape>(art, "screenBg"));
    background->SetName("bg_mc");
    bokehTopLeft = page.AddChild(std::make_unique<ArtShape>(art, "bokehTopLeft"));
    bokehBottomRight = page.AddChild(std::make_unique<ArtShape>(art, "bokehBottomRight"));
}

void ScreenBackdrop::Layout(double W, double H, double bokehScale) const {
    background->StretchOver(QRectF(0, 0, W, H));
    bokehTopLeft->SetScale(bokehScale);
    bokehBottomRight->SetScale(bokehScale);
    bokehBottomRight->SetPosition(W, H);
}

void CloseButton::AddTo(DisplayObject& page, const QString& art) {
    clip = page.AddChild(std::make_unique<Clip>());
    clip->SetName("closeXBtn_mc");
    clip->AddChild(std::make_unique<ArtShape>(art, "closeButton"));
    hit = clip->AddChild(std::make_unique<HitArea>(Art::ElementBounds(art, "closeButton")));
    hit->SetName("closeX_btn");
}

void CloseButton::Listen(Stage* stage, std::function<void()> closed, bool anyKey) {
    // Both listeners are registered under this object's address, which Stop uses to remove them,
    // so the struct must stay at one address in between.
    hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, [closed](Event&) { closed(); });
    if (stage)
        stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, [closed, anyKey](KeyboardEvent& event) {
            if (anyKey || event.KeyCode() == KeyboardEvent::BACK) closed();
        });
}

void CloseButton::Stop(Stage* stage) {
    hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this);
    if (stage) stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this);
}

void CloseButton::Layout(double W) const {
    // Scaled first, as the position uses the resulting width: on a stage 1000 wide the button
    // becomes 60 wide and starts at x = 940.
    clip->ScaleToWidth(WIDTH * W);
    clip->SetPosition(W - clip->Width(), 0);
}
