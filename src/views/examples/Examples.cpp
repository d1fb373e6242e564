#include "views/examples/Examples.h"

#include "controllers/StringManager.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clock.h"
#include "platform/InputEvents.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/examples/ExamplePresets.h"
#include "views/FontRule.h"
#include "views/LumavoState.h"
#include "views/menu/FittedText.h"

#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {
// The bokeh corners are drawn for a stage this high (or wide, when narrower), and stay in the
// corners, clear of the pictures, on any shape.
constexpr double BOKEH_STAGE = 1300;

// The grid of pictures, in content units about the content's centre.
constexpr int COLUMNS = 3;
constexpr double GRID_GAP = 28;
constexpr double PITCH_X = Examples::PICTURE_WIDTH + GRID_GAP;
constexpr double PITCH_Y = Examples::PICTURE_HEIGHT + GRID_GAP;
constexpr double GRID_LEFT = -PITCH_X - Examples::PICTURE_WIDTH / 2;
constexpr double GRID_RIGHT = -GRID_LEFT;

// The step texts: the first above the grid from its left edge, the second below it ending at
// its right edge, each behind its icon.
constexpr double STEP1_MIDDLE_Y = -470;
constexpr double STEP2_MIDDLE_Y = 470;
constexpr double ICON_RADIUS = 26;
constexpr double ICON_GAP = 16;
constexpr double STEP_TEXT_ROOM = GRID_RIGHT - GRID_LEFT - 2 * ICON_RADIUS - ICON_GAP;
constexpr double STEP_TEXT_SIZE = 44;
constexpr unsigned CREAM = 0xF4F1E8;

// The opening, in timeline frames: the first step slides in, the pictures pop up one after the
// other, then the second step follows.
constexpr int STEP1_FRAMES = 8;
constexpr int EXAMPLE_FIRST_FRAME = 2;
constexpr int EXAMPLE_FRAMES = 9;
constexpr int STEP2_FIRST_FRAME = 11;
constexpr int STEP2_FRAMES = 8;
constexpr int OPENING_FRAMES = std::max(EXAMPLE_FIRST_FRAME + ExamplePresets::COUNT - 1 + EXAMPLE_FRAMES,
                                        STEP2_FIRST_FRAME + STEP2_FRAMES) + 1;
constexpr double STEP_SLIDE = 24;
constexpr double EXAMPLE_START_SCALE = 0.8;

template <class T>
T* Named(T* object, const QString& name) {
    object->SetName(name);
    return object;
}

// How far a part of the opening is at `frame` (frames counted from 0), from 0 to 1.
double Progress(int frame, int first, int frames) {
    return std::clamp(double(frame - first) / frames, 0.0, 1.0);
}
}  // namespace

Examples::Examples(LumavoState* lumavoState) : lumavoState(lumavoState) {
    SetName("examplesView_mc");
    backdrop.AddTo(*this, ART);

    content_mc = Named(AddChild(std::make_unique<Clip>(OPENING_FRAMES)), "content_mc");
    // Spans the content's extent, so its size never follows the opening's moves.
    auto* extent = content_mc->AddChild(std::make_unique<HitArea>(
        QRectF(-CONTENT_WIDTH / 2, -CONTENT_HEIGHT / 2, CONTENT_WIDTH, CONTENT_HEIGHT)));
    extent->SetMouseEnabled(false);

    step1Text_mc = Named(content_mc->AddChild(std::make_unique<Clip>()), "step1Text_mc");
    step1Text_mc->AddChild(std::make_unique<ArtShape>(ART, "step1Icon"))
        ->SetPosition(GRID_LEFT + ICON_RADIUS, STEP1_MIDDLE_Y);
    step1Text = Named(step1Text_mc->AddChild(std::make_unique<TextField>()), "text_txt");
    for (int i = 0; i < ExamplePresets::COUNT; ++i) {
        Clip* example = Named(content_mc->AddChild(std::make_unique<Clip>()), QString("example%1_mc").arg(i + 1));
        example->SetPosition((i % COLUMNS - 1) * PITCH_X, (i / COLUMNS - 1) * PITCH_Y);
        example->AddChild(std::make_unique<ArtShape>(ART, "exampleShadow"));
        picture[i] = example->AddChild(std::make_unique<Bitmap>());
        picture[i]->SetPosition(-PICTURE_WIDTH / 2, -PICTURE_HEIGHT / 2);
        frame_mc[i] = Named(example->AddChild(std::make_unique<ArtFrames>(
                                ART, std::vector<ArtFrames::Frame>{{"exampleFrame_default", "default"},
                                                                   {"exampleFrame_press", "press"}})),
                            "frame_mc");
        example_mc[i] = example;
    }
    step2Text_mc = Named(content_mc->AddChild(std::make_unique<Clip>()), "step2Text_mc");
    step2Icon = step2Text_mc->AddChild(std::make_unique<ArtShape>(ART, "step2Icon"));
    step2Icon->SetY(STEP2_MIDDLE_Y);
    step2Text = Named(step2Text_mc->AddChild(std::make_unique<TextField>()), "text_txt");
    for (TextField* text : {step1Text, step2Text})
        text->SetDefaultTextFormat({.font = Fonts::HEADER, .size = STEP_TEXT_SIZE, .color = CREAM, .bold = true});

    content_mc->AddLabel(1, "start");
    for (int frame = 1; frame <= OPENING_FRAMES; ++frame) {
        content_mc->AddFrameScript(frame, [this, frame] {
            const int t = frame - 1;
            const double in1 = Tweener::EaseValue(Ease::QuintOut, Progress(t, 0, STEP1_FRAMES));
            step1Text_mc->SetAlpha(in1);
            step1Text_mc->SetX(-STEP_SLIDE * (1 - in1));
            for (int i = 0; i < ExamplePresets::COUNT; ++i) {
                const double p = Progress(t, EXAMPLE_FIRST_FRAME + i, EXAMPLE_FRAMES);
                example_mc[i]->SetScale(EXAMPLE_START_SCALE +
                                        (1 - EXAMPLE_START_SCALE) * Tweener::EaseValue(Ease::BackOut, p));
                example_mc[i]->SetAlpha(std::min(1.0, 2 * p));
            }
            const double in2 = Tweener::EaseValue(Ease::QuintOut, Progress(t, STEP2_FIRST_FRAME, STEP2_FRAMES));
            step2Text_mc->SetAlpha(in2);
            step2Text_mc->SetX(STEP_SLIDE * (1 - in2));
            if (frame == OPENING_FRAMES) content_mc->Stop();
        });
    }

    close.AddTo(*this, ART);

    SetVisible(false);
    presets = ExamplePresets::All();
    lumavoState->AddEventListener(LVEvent::VIEW_CHANGE, this, &Examples::ViewChangeHandler);
    // The stored language is set in the root's start-up, before the root reaches the stage.
    lumavoState->AddEventListener(LVEvent::LANGUAGE_CHANGED, this, &Examples::LanguageChangedHandler);
    lumavoState->WhenOnStage([this](Stage& stage) {
        stage.AddEventListener(Stage::RESIZE, this, [this](Event&) { Layout(); });
        Layout();
    });
}

void Examples::ViewChangeHandler(Event&) {
    if (lumavoState->CurrentView() == LumavoState::EXAMPLES_VIEW) Show();
}

void Examples::Show() {
    if (!picturesLoaded) LoadPictures();
    SetVisible(true);
    content_mc->GotoAndPlay("start");
    Attach();
    for (ArtFrames* frame : frame_mc) frame->GotoAndStop("default");
    Layout();
}

// Decoded on the first showing: the start-up, and the build's own photos of the presets, do
// without them. Each is stretched over its frame's opening, whatever size it was rendered at.
void Examples::LoadPictures() {
    picturesLoaded = true;
    for (int i = 0; i < ExamplePresets::COUNT; ++i) {
        const QString path = ExamplePresets::PicturePath(i + 1);
        const QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "lumavo: the picture %s is missing from the resource\n", qPrintable(path));
            continue;
        }
        auto data = std::make_shared<BitmapData>(image.width(), image.height(), false);
        data->Image() = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        picture[i]->SetBitmapData(std::move(data));
        picture[i]->SetScaleX(PICTURE_WIDTH / image.width());
        picture[i]->SetScaleY(PICTURE_HEIGHT / image.height());
    }
}

void Examples::Attach() {
    close.hit->AddEventListener(MouseEvent::MOUSE_DOWN, this, &Examples::CloseHandler);
    if (Stage* stage = lumavoState->GetStage())
        stage->AddEventListener(KeyboardEvent::KEY_DOWN, this, &Examples::KeyHandler);
    for (Clip* example : example_mc) example->AddEventListener(MouseEvent::MOUSE_DOWN, this, &Examples::ExampleHandler);
}

void Examples::Detach() {
    close.hit->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &Examples::CloseHandler);
    if (Stage* stage = lumavoState->GetStage())
        stage->RemoveEventListener(KeyboardEvent::KEY_DOWN, this, &Examples::KeyHandler);
    for (Clip* example : example_mc)
        example->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &Examples::ExampleHandler);
}

void Examples::ExampleHandler(Event& event) {
    const auto tapped = std::find(example_mc.begin(), example_mc.end(), event.CurrentTarget());
    if (tapped == example_mc.end()) return;
    const int index = int(tapped - example_mc.begin());
    lumavoState->SetPhotoWasExamplePhoto(true);
    lumavoState->cameraSettings->SetPhotoIsExamplePhoto(true);
    Detach();
    lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &Examples::FadeOutCompleteHandler);
    frame_mc[index]->GotoAndStop("press");
    Clock::Current().DelayedCall(LOAD_DELAY, this, "load", [this, index] { LoadPreset(index); });
}

void Examples::LoadPreset(int index) {
    lumavoState->cameraSettings->Load(presets[index]);
    lumavoState->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
}

void Examples::CloseHandler(Event&) {
    Detach();
    lumavoState->AddEventListener(LVEvent::FADEOUT_COMPLETE, this, &Examples::FadeOutCompleteHandler);
    lumavoState->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
}

void Examples::KeyHandler(KeyboardEvent& event) {
    if (event.KeyCode() == KeyboardEvent::BACK) CloseHandler(event);
}

void Examples::FadeOutCompleteHandler(Event&) {
    lumavoState->RemoveEventListener(LVEvent::FADEOUT_COMPLETE, this, &Examples::FadeOutCompleteHandler);
    SetVisible(false);
}

void Examples::LanguageChangedHandler(Event&) {
    const LVStrings* strings = lumavoState->strings->currentLanguage();
    if (!strings) return;
    const QString& language = lumavoState->strings->currentLanguageID();
    for (TextField* text : {step1Text, step2Text})
        text->SetDefaultTextFormat(FontRule::Header(text->DefaultTextFormat(), language));
    FittedText::LeftAligned(step1Text, strings->EXAMPLES_STEP1, GRID_LEFT + 2 * ICON_RADIUS + ICON_GAP,
                            STEP1_MIDDLE_Y, STEP_TEXT_ROOM);
    FittedText::LeftAligned(step2Text, strings->EXAMPLES_STEP2, 0, STEP2_MIDDLE_Y, STEP_TEXT_ROOM);
    step2Text->SetX(GRID_RIGHT - step2Text->Width());
    step2Icon->SetX(step2Text->X() - ICON_GAP - ICON_RADIUS);
}

void Examples::Layout() {
    const Stage* stage = lumavoState->GetStage();
    if (!stage || stage->StageWidth() <= 0 || stage->StageHeight() <= 0) return;
    const double W = stage->StageWidth();
    const double H = stage->StageHeight();

    backdrop.Layout(W, H, std::min(W, H) / BOKEH_STAGE);
    close.Layout(W);

    content_mc->SetPosition(W / 2, H / 2);
    if (W / H >= WIDE_STAGE) {
        content_mc->SetHeight(CONTENT_SHARE * H);
        content_mc->SetScaleX(content_mc->ScaleY());
    } else {
        content_mc->SetWidth(CONTENT_SHARE * W);
        content_mc->SetScaleY(content_mc->ScaleX());
    }
}
