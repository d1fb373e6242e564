#pragma once

#include "platform/ImageFiles.h"
#include "views/examples/ExamplePresets.h"
#include "views/screen/Page.h"

#include <array>
#include <memory>
#include <vector>

class ArtFrames;
class Event;
class LumavoState;
class TextField;

// Nine pictures, each a ready-made set of camera settings: a tap loads one into the camera and
// returns to the viewfinder, where the user snaps the photo and sees what the settings give.
class Examples : public Page {
public:
    static constexpr const char* ART = "examples";
    static constexpr double LOAD_DELAY = 0.2;
    static constexpr double CONTENT_SHARE = 0.9;        // of the stage side the content is fitted to
    // Wider stages than this fit the content by height, the others by width.
    static constexpr double WIDE_STAGE = 1.6;
    // The content's extent in its own units, about its centre.
    static constexpr double CONTENT_WIDTH = 1500;
    static constexpr double CONTENT_HEIGHT = 1000;
    // The picture inside each example's frame, in content units.
    static constexpr double PICTURE_WIDTH = 396;
    static constexpr double PICTURE_HEIGHT = 264;

    explicit Examples(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

private:
    void Showing() override;
    void Leaving() override;
    void TextsSet() override;
    void Fit(double W, double H) override;
    void ExampleHandler(Event& event);
    void LoadPictures();
    void LoadPreset(int index);

    std::vector<LoadableSettings> presets;
    Clip* content_mc = nullptr;
    Clip* step1Text_mc = nullptr;
    Clip* step2Text_mc = nullptr;
    TextField* step1Text = nullptr;
    TextField* step2Text = nullptr;
    DisplayObject* step2Icon = nullptr;
    std::array<Clip*, ExamplePresets::COUNT> example_mc{};
    std::array<ArtFrames*, ExamplePresets::COUNT> frame_mc{};
    bool picturesLoaded = false;
    // Begun when the screen is asked for, while the fade covers the screen.
    std::unique_ptr<ImagesDecoding> picturesDecoding;
};
