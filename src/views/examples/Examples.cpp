#include "views/examples/Examples.h"

#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "platform/Art.h"
#include "platform/ArtFrames.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clock.h"
#include "platform/ImageFiles.h"
#include "platform/InputEvents.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "strings/LVStrings.h"
#include "views/examples/ExamplePresets.h"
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

std::vector<QString> PicturePaths() {
    std::vector<QString> paths;
    for (int i = 0; i < ExamplePresets::COUNT; ++i) paths.push_back(ExamplePresets::PicturePath(i + 1));
    return paths;
}

// How far a part of the opening is at `frame` (frames counted from 0), from 0 to 1.
double Progress(int frame, int first, int frames) {
    return std::clamp(double(frame - first) / frames, 0.0, 1.0);
}
}  // namespace

// The grid of pictures between the two steps, each example over its shadow and under its frame.
const Screen::Declaration& Examples::Declaration() {
    using Screen::Kind, Screen::Font;
    static const Screen::Declaration declaration = [] {
        const TextFormat step{.font = Fonts::HEADER, .size = STEP_TEXT_SIZE, .color = CREAM, .bold = true};
        std::vector<Screen::Node> nodes{
            {.kind = Kind::Backdrop},
            {.kind = Kind::Clip, .name = "content_mc", .bind = &Examples::content_mc, .totalFrames = OPENING_FRAMES,
             .labels = {{1, "start"}}},
            // Spans the content's extent, so its size never follows the opening's moves.
            {.kind = Kind::Hit, .parent = "content_mc",
             .area = QRectF(-CONTENT_WIDTH / 2, -CONTENT_HEIGHT / 2, CONTENT_WIDTH, CONTENT_HEIGHT), .inert = true},
            {.kind = Kind::Clip, .name = "step1Text_mc", .bind = &Examples::step1Text_mc, .parent = "content_mc"},
            {.kind = Kind::Art, .parent = "content_mc/step1Text_mc", .element = "step1Icon",
             .at = QPointF(GRID_LEFT + ICON_RADIUS, STEP1_MIDDLE_Y)},
            {.kind = Kind::Text, .name = "text_txt", .bind = &Examples::step1Text,
             .parent = "content_mc/step1Text_mc", .format = step,
             .font = Font::Header, .text = &LVStrings::EXAMPLES_STEP1},
        };
        for (int i = 0; i < ExamplePresets::COUNT; ++i) {
            const QString name = QString("example%1_mc").arg(i + 1);
            const QString path = "content_mc/" + name;
            nodes.push_back({.kind = Kind::Clip, .name = name, .bind = {&Examples::example_mc, size_t(i)},
                             .parent = "content_mc",
                             .at = QPointF((i % COLUMNS - 1) * PITCH_X, (i / COLUMNS - 1) * PITCH_Y)});
            nodes.push_back({.kind = Kind::Art, .parent = path, .element = "exampleShadow"});
            nodes.push_back({.kind = Kind::Bitmap, .name = "picture", .parent = path,
                             .at = QPointF(-PICTURE_WIDTH / 2, -PICTURE_HEIGHT / 2)});
            nodes.push_back({.kind = Kind::Frames, .name = "frame_mc", .bind = {&Examples::frame_mc, size_t(i)},
                             .parent = path,
                             .frames = Screen::PressFrames("exampleFrame")});
        }
        nodes.insert(nodes.end(), {
            {.kind = Kind::Clip, .name = "step2Text_mc", .bind = &Examples::step2Text_mc, .parent = "content_mc"},
            {.kind = Kind::Art, .name = "icon", .bind = &Examples::step2Icon, .parent = "content_mc/step2Text_mc",
             .element = "step2Icon", .at = QPointF(0, STEP2_MIDDLE_Y)},
            {.kind = Kind::Text, .name = "text_txt", .bind = &Examples::step2Text,
             .parent = "content_mc/step2Text_mc", .format = step,
             .font = Font::Header, .text = &LVStrings::EXAMPLES_STEP2},
            {.kind = Kind::Close},
        });
        return Screen::Declaration{"examplesView_mc", ART, std::move(nodes)};
    }();
    return declaration;
}

Examples::Examples(LumavoState* lumavoState)
    : Page(lumavoState, {.view = LumavoState::EXAMPLES_VIEW, .preparedAhead = true, .fadeEnd = FadeEnd::Own,
                         .bokehStage = BOKEH_STAGE, .bokehSide = Side::Shorter}) {
    Build(Declaration());
    // Each pops up as one picture: its shadow, picture and frame resampled and faded apart cost
    // three times as much, frame after frame of the opening.
    for (Clip* example : example_mc) example->SetDrawnWholeWhileTweened(true);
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

    presets = ExamplePresets::All();
    Start();
    lumavoState->AddEventListener(LVEvent::VIEW_QUEUED, this, [this](Event&) {
        if (!picturesLoaded && !picturesDecoding && this->lumavoState->QueuedView() == LumavoState::EXAMPLES_VIEW)
            picturesDecoding = std::make_unique<ImagesDecoding>(PicturePaths());
    });
}

void Examples::Showing() {
    if (!picturesLoaded) LoadPictures();
    content_mc->GotoAndPlay("start");
    for (Clip* example : example_mc) example->AddEventListener(MouseEvent::MOUSE_DOWN, this, &Examples::ExampleHandler);
    for (ArtFrames* frame : frame_mc) frame->GotoAndStop("default");
}

// Decoded on the first showing: the start-up, and the build's own photos of the presets, do
// without them. Each is stretched over its frame's opening, whatever size it was rendered at.
void Examples::LoadPictures() {
    picturesLoaded = true;
    const std::vector<QString> paths = PicturePaths();
    const std::vector<QImage> images = picturesDecoding ? picturesDecoding->Take() : DecodeImages(paths);
    picturesDecoding.reset();
    for (int i = 0; i < ExamplePresets::COUNT; ++i) {
        const QImage& image = images[size_t(i)];
        if (image.isNull()) {
            std::fprintf(stderr, "lumavo: the picture %s is missing from the resource\n", qPrintable(paths[size_t(i)]));
            continue;
        }
        // Empty until it takes the decoded pixels: a buffer of its own would be filled for nothing.
        auto data = std::make_shared<BitmapData>(0, 0, false);
        data->Image() = image;
        auto* picture = example_mc[i]->At<Bitmap>(u"picture");
        picture->SetBitmapData(std::move(data));
        picture->SetScaleX(PICTURE_WIDTH / image.width());
        picture->SetScaleY(PICTURE_HEIGHT / image.height());
    }
}

void Examples::Leaving() {
    for (Clip* example : example_mc)
        example->RemoveEventListener(MouseEvent::MOUSE_DOWN, this, &Examples::ExampleHandler);
}

void Examples::ExampleHandler(Event& event) {
    const auto tapped = std::find(example_mc.begin(), example_mc.end(), event.CurrentTarget());
    if (tapped == example_mc.end()) return;
    const int index = int(tapped - example_mc.begin());
    lumavoState->SetPhotoWasExamplePhoto(true);
    lumavoState->cameraSettings->SetPhotoIsExamplePhoto(true);
    Leave();
    frame_mc[index]->GotoAndStop("press");
    Clock::Current().DelayedCall(LOAD_DELAY, this, "load", [this, index] { LoadPreset(index); });
}

void Examples::LoadPreset(int index) {
    lumavoState->cameraSettings->Load(presets[index]);
    lumavoState->SetQueuedView(LumavoState::VIEWFINDER_VIEW);
}

void Examples::TextsSet() {
    FittedText::LeftAligned(step1Text, step1Text->Text(), GRID_LEFT + 2 * ICON_RADIUS + ICON_GAP, STEP1_MIDDLE_Y,
                            STEP_TEXT_ROOM);
    FittedText::LeftAligned(step2Text, step2Text->Text(), 0, STEP2_MIDDLE_Y, STEP_TEXT_ROOM);
    step2Text->SetX(GRID_RIGHT - step2Text->Width());
    step2Icon->SetX(step2Text->X() - ICON_GAP - ICON_RADIUS);
}

void Examples::Fit(double W, double H) {
    content_mc->SetPosition(W / 2, H / 2);
    if (W / H >= WIDE_STAGE)
        content_mc->ScaleToHeight(CONTENT_SHARE * H);
    else
        content_mc->ScaleToWidth(CONTENT_SHARE * W);
}
