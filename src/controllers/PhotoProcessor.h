#pragma once

#include "controllers/PhotoScreens.h"
#include "platform/ColorMatrix.h"
#include "platform/ColorTransform.h"
#include "platform/EventDispatcher.h"
#include "platform/Sound.h"

#include <QImage>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class Bitmap;
class BitmapData;
class CameraSettings;
class DisplayObject;
class Event;

// Takes the photo: exposes behind the shutter curtain for the shutter time, then renders what
// the viewfinder window shows, with the blur, shake, ISO look, brightness and grain of the
// settings, into the photo container, and writes the shake and blur it used into the model.
// The screens it draws from and shows come from the view side; the photo lives until Discard.
class PhotoProcessor : public EventDispatcher {
public:
    static constexpr double MIN_EXPOSURE_TIME = 0.1;
    static constexpr double WAIT_TIME = 0.05;
    // Shutter positions above this (shorter than 1/40 s) freeze the subject.
    static constexpr int LAST_FROZEN_POSITION = 16;
    // Blur is measured in this fraction of the photo's width.
    static constexpr double BLUR_UNIT = 0.0015;
    static constexpr double MAX_CAMERA_SHAKE = 10;
    static constexpr double MAX_GRAIN_ALPHA = 0.6;
    static constexpr double LEVELS_PER_STOP = 51;
    static constexpr double ISO_ADJUSTMENT_PER_STEP = 4;
    static constexpr double SPARE_SECONDS = 60;
    // After start-up, when the app is likely idle and no photo has been asked for yet.
    static constexpr double WARM_UP_SECONDS = 1;
    // Settings left alone this long are likely the next photo's.
    static constexpr double SETTLED_SECONDS = 0.25;

    PhotoProcessor(CameraSettings& settings, PhotoScreens& screens);
    ~PhotoProcessor() override;

    // Opens the shutter for the exposure time, then develops and shows the photo; a new exposure
    // replaces one still under way.
    void Expose();
    // Gives the current photo's memory back, if there is one.
    void Discard();

    // How fast the subject moves now, as a fraction of its full speed.
    void SetSubjectSpeed(double speed) { subjectSpeed = speed; }
    // The final image of the current photo; nullptr when no photo exists.
    BitmapData* FinalPhoto() const;

    // The arithmetic of a photo.
    static double ExposureTime(double shutterSpeedValue);
    static double SubjectBlur(int shutterPosition, double subjectSpeed);
    static double CameraShake(bool tripod, int focalLength, double shutterSpeedValue);
    // `unit` is BLUR_UNIT of the photo's width; `zoom` runs from 0 (far, wide) to 2 (near, long).
    static double SubjectBlurPixels(double subjectBlur, double zoom, double unit);
    static double ShakeBlurPixels(double cameraShake, double unit);
    static ColorMatrix IsoLook(int isoIndex);
    static double GrainAlpha(int isoIndex);
    // The container's own colour transform with every colour channel lifted by the stops.
    ColorTransform Brightness(double exposureValue) const;

private:
    struct Photo {
        DisplayObject* container = nullptr;
        QTransform capture;
        std::shared_ptr<BitmapData> background, subject, flattening, final;
        Bitmap* flatteningBitmap = nullptr;
        Bitmap* finalBitmap = nullptr;
    };

    // Makes ahead what the first photo would pay for on its own: its buffers' memory, faulted in
    // at the photo's size and kept as spare pixels, and what the screens make on first use.
    void WarmUp();
    const QImage& StretchGrain(QSize size);
    void SettingsChangeHandler(Event& event);
    // Asks the screens for what a photo with the settings as they stand draws from.
    void PrepareForSettings();
    void ShutterClosed();
    void Render();
    void MakePhoto(DisplayObject& container, const PhotoScreens::CameraLayers& layers);
    void DeletePhoto();
    // The size of a photo of the window as the camera screen shows it now.
    static QSize PhotoSize(const PhotoScreens::CameraLayers& layers);
    std::shared_ptr<BitmapData> NewBuffer(int width, int height, bool transparent, QRgb fillColor);
    // Moves the pixels of a spare image of that size into `into`, if there is one.
    bool TakeSpareImage(QSize size, QImage& into);
    void ReleaseSpareImages();

    CameraSettings& settings;
    PhotoScreens& screens;
    double subjectSpeed = 1;
    Sound shutterPart1{":/sounds/ShutterPart1.wav"};
    Sound shutterPart2{":/sounds/ShutterPart2.wav"};
    Sound silentSound{":/sounds/SilentSound.wav"};
    ColorTransform brightness;
    std::optional<Photo> photo;
    // The pixels of the last photo, for the next one while it is likely to come.
    std::vector<QImage> spareImages;
    // The grain stretched to the last photo's size, kept as long as the spare pixels.
    QImage grain;
};
