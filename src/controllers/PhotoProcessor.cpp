#include "controllers/PhotoProcessor.h"

#include "events/CameraSettingEvent.h"
#include "events/LVEvent.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BlitImage.h"
#include "platform/BlurFilter.h"
#include "platform/ChannelCurveFilter.h"
#include "platform/Clock.h"
#include "platform/PixelMemory.h"
#include "platform/RowBands.h"
#include "platform/ScreenBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {
constexpr QRgb OPAQUE_BLACK = 0xFF000000;
constexpr QRgb TRANSPARENT = 0x00000000;
// Background and subject; the later steps draw on their pixels.
constexpr int PHOTO_BUFFERS = 2;

// A drawing takes the source as it stands, whatever the screens around it do to hide or fade
// it: the camera screen is hidden while the shutter is open, and that is when it is captured.
void DrawWhole(BitmapData& into, DisplayObject& source, const QTransform& matrix) {
    const bool visible = source.Visible();
    const double alpha = source.Alpha();
    const ColorTransform transform = source.GetColorTransform();
    source.SetVisible(true);
    source.SetAlpha(1);
    source.SetColorTransform({});
    into.Draw(source, matrix, true);
    source.SetColorTransform(transform);
    source.SetAlpha(alpha);
    source.SetVisible(visible);
}

// Pixel memory that has been written before fills fastest in bands on the processor's cores;
// on fresh memory the bands would queue up for the page faults.
void FillInBands(BitmapData& buffer, QRgb fillColor) {
    QImage& image = buffer.Image();
    const QRgb value = buffer.Transparent() ? qPremultiply(fillColor) : (fillColor | 0xFF000000u);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    RowBands::Run(image.height(), RowBands::MinimumRows(width), [&](int first, int end) {
        for (int y = first; y < end; ++y) std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride), width, value);
    });
}

// A transparent buffer on the pixels of one the photo no longer needs, as they are.
std::shared_ptr<BitmapData> TakenOver(std::shared_ptr<BitmapData>& spent) {
    auto buffer = std::make_shared<BitmapData>(0, 0, true, TRANSPARENT);
    buffer->Image() = std::move(spent->Image());
    spent.reset();
    return buffer;
}

// Rows of `image` as an image of its own, on the same pixels.
QImage Rows(const QImage& image, int top, int count) {
    return QImage(const_cast<uchar*>(image.constBits()) + top * image.bytesPerLine(), image.width(), count,
                  image.bytesPerLine(), image.format());
}

// What follows the drawing of a photo, in one pass over bands of rows, so that each band is
// still in the cache for the next step: the subject's blur, the subject blended over the
// background into the composite, the filters, the grain screened on, and the result copied over
// the subject and blended onto that copy, as drawing the flattened photo over a copy of itself
// does. Every step works on each row apart (the blurs are along x only), so each pixel comes out
// as from whole-image steps in this order. `subject` comes out holding the final image.
void FinishInBands(QImage& composite, QImage& subject, const Filter* subjectBlur,
                   const std::vector<const Filter*>& filters, const QImage& grain, double grainAlpha) {
    constexpr int BAND_ROWS = 16;
    const int width = composite.width();
    const int height = composite.height();
    // Bits taken once: each thread asking would touch the images' shared state.
    uchar* const compositeBits = composite.bits();
    uchar* const subjectBits = subject.bits();
    const qsizetype compositeStride = composite.bytesPerLine();
    const qsizetype subjectStride = subject.bytesPerLine();
    const auto row = [](uchar* bits, qsizetype stride, int y) { return reinterpret_cast<uint32_t*>(bits + y * stride); };
    const int bands = (height + BAND_ROWS - 1) / BAND_ROWS;
    RowBands::Run(bands, RowBands::MinimumRows(width) / BAND_ROWS + 1, [&](int first, int end) {
        for (int top = first * BAND_ROWS; top < std::min(end * BAND_ROWS, height); top += BAND_ROWS) {
            const int bottom = std::min(top + BAND_ROWS, height);
            if (subjectBlur) {
                QImage subjectBand = Rows(subject, top, bottom - top);
                subjectBlur->Apply(subjectBand);
            }
            for (int y = top; y < bottom; ++y)
                BlendRow(row(subjectBits, subjectStride, y), row(compositeBits, compositeStride, y), width);
            QImage band = Rows(composite, top, bottom - top);
            for (const Filter* filter : filters) filter->Apply(band);
            if (grainAlpha > 0) ScreenBlend(band, Rows(grain, top, bottom - top), {}, grainAlpha);
            for (int y = top; y < bottom; ++y) {
                uint32_t* const flattened = row(compositeBits, compositeStride, y);
                uint32_t* const final = row(subjectBits, subjectStride, y);
                std::memcpy(final, flattened, size_t(width) * 4);
                BlendRow(flattened, final, width);
            }
        }
    });
}

Bitmap* AddBitmap(DisplayObject& container, std::shared_ptr<BitmapData> data) {
    auto* bitmap = container.AddChild(std::make_unique<Bitmap>(std::move(data)));
    bitmap->SetSmoothing(true);
    return bitmap;
}

bool HasFilters(const DisplayObject& object) {
    if (!object.Filters().empty()) return true;
    for (int i = 0; i < object.NumChildren(); ++i)
        if (HasFilters(*object.GetChildAt(i))) return true;
    return false;
}

// The children of `screen` that put no pixel inside `area` of its space: the controls around
// the viewfinder cost a photo as much as the scene's parts would. A filter spreads beyond the
// bounds, so what has one stays.
std::vector<DisplayObject*> ChildrenOutside(const DisplayObject& screen, const QRectF& area) {
    // Room for antialiased edges.
    const QRectF reach = area.adjusted(-2, -2, 2, 2);
    std::vector<DisplayObject*> outside;
    for (int i = 0; i < screen.NumChildren(); ++i) {
        DisplayObject* child = screen.GetChildAt(i);
        if (child->Visible() && !child->GetBounds().intersects(reach) && !HasFilters(*child)) outside.push_back(child);
    }
    return outside;
}

// Hides layers for one drawing and gives them back their own visibility afterwards.
class HiddenLayers {
public:
    explicit HiddenLayers(const std::vector<DisplayObject*>& layers) {
        for (DisplayObject* layer : layers) {
            hidden.push_back({layer, layer->Visible()});
            layer->SetVisible(false);
        }
    }
    ~HiddenLayers() {
        for (auto [layer, visible] : hidden) layer->SetVisible(visible);
    }
    HiddenLayers(const HiddenLayers&) = delete;
    HiddenLayers& operator=(const HiddenLayers&) = delete;

private:
    std::vector<std::pair<DisplayObject*, bool>> hidden;
};
}  // namespace

PhotoProcessor::PhotoProcessor(CameraSettings& settings, PhotoScreens& screens) : settings(settings), screens(screens) {
    // Wakes the audio output now, so the first shutter sound starts without a lag.
    silentSound.Play();
    if (DisplayObject* container = screens.PhotoContainer()) brightness = container->GetColorTransform();
    Clock::Current().DelayedCall(WARM_UP_SECONDS, this, &PhotoProcessor::WarmUp);
    for (const auto* type : {&CameraSettingEvent::SETTINGS_LOADED, &CameraSettingEvent::DISTANCE_CHANGE,
                             &CameraSettingEvent::FOCAL_LENGTH_CHANGE, &CameraSettingEvent::MODE_CHANGE,
                             &CameraSettingEvent::APERTURE_CHANGE, &CameraSettingEvent::SHUTTER_SPEED_CHANGE})
        settings.AddEventListener(*type, this, &PhotoProcessor::SettingsChangeHandler);
}

PhotoProcessor::~PhotoProcessor() {
    settings.RemoveListenersOf(this);
    Clock::Current().ForgetOwner(this);
}

void PhotoProcessor::SettingsChangeHandler(Event&) {
    // A drag through the settings comes as a stream of changes: only where it stops counts.
    Clock& clock = Clock::Current();
    clock.KillDelayedCallsTo(this, &PhotoProcessor::PrepareForSettings);
    clock.DelayedCall(SETTLED_SECONDS, this, &PhotoProcessor::PrepareForSettings);
}

void PhotoProcessor::PrepareForSettings() { DispatchEvent(LVEvent(LVEvent::PREPARE_PHOTO)); }

// Pixels of the photo before, or else pixel memory of its own (see NewPixelImage): the page
// faults of fresh memory cost more than drawing the photo, and a transparent one comes cleared.
std::shared_ptr<BitmapData> PhotoProcessor::NewBuffer(int width, int height, bool transparent, QRgb fillColor) {
    auto buffer = std::make_shared<BitmapData>(0, 0, transparent, fillColor);
    if (TakeSpareImage(QSize(width, height), buffer->Image())) {
        FillInBands(*buffer, fillColor);
        return buffer;
    }
    bool cleared = false;
    buffer->Image() = NewPixelImage(width, height, &cleared);
    if (!cleared || !transparent || qAlpha(fillColor) != 0) buffer->Fill(fillColor);
    return buffer;
}

bool PhotoProcessor::TakeSpareImage(QSize size, QImage& into) {
    const auto spare =
        std::find_if(spareImages.begin(), spareImages.end(), [&](const QImage& image) { return image.size() == size; });
    if (spare == spareImages.end()) return false;
    into = std::move(*spare);
    spareImages.erase(spare);
    return true;
}

void PhotoProcessor::ReleaseSpareImages() {
    spareImages.clear();
    grain = QImage();
}

QSize PhotoProcessor::PhotoSize(const PhotoScreens::CameraLayers& layers) {
    const DisplayObject& viewfinder = *layers.viewfinder;
    const DisplayObject& window = *layers.window;
    return {static_cast<int>(window.Width() * viewfinder.ScaleX()), static_cast<int>(window.Height() * viewfinder.ScaleY())};
}

void PhotoProcessor::WarmUp() {
    const Clock& clock = Clock::Current();
    const bool underWay = clock.HasDelayedCall(this, MethodKey(&PhotoProcessor::ShutterClosed)) ||
                          clock.HasDelayedCall(this, MethodKey(&PhotoProcessor::Render));
    const PhotoScreens::CameraLayers layers = screens.Camera();
    if (photo || underWay || !spareImages.empty() || !layers.Complete()) return;
    const QSize size = PhotoSize(layers);
    if (size.isEmpty()) return;
    for (int i = 0; i < PHOTO_BUFFERS; ++i) {
        // One pass on one thread: bands on other cores would only queue up for the page faults.
        QImage image = NewPixelImage(size.width(), size.height());
        image.fill(Qt::transparent);
        spareImages.push_back(std::move(image));
    }
    StretchGrain(size);
    screens.Prepare(size);
    PrepareForSettings();
    Clock::Current().DelayedCall(SPARE_SECONDS, this, &PhotoProcessor::ReleaseSpareImages);
}

// The grain as a screened layer of its own would hold: stretched once for photos of one size, it
// is then screened straight onto each of them.
const QImage& PhotoProcessor::StretchGrain(QSize size) {
    if (grain.size() == size) return grain;
    grain = QImage();
    BitmapData buffer(0, 0, true, TRANSPARENT);
    bool cleared = false;
    buffer.Image() = NewPixelImage(size.width(), size.height(), &cleared);
    if (!cleared) buffer.Fill(TRANSPARENT);
    const std::unique_ptr<DisplayObject> stretched = screens.NewGrain();
    stretched->SetWidth(size.width());
    stretched->SetHeight(size.height());
    buffer.Draw(*stretched, stretched->Matrix(), true);
    grain = std::move(buffer.Image());
    return grain;
}

BitmapData* PhotoProcessor::FinalPhoto() const { return photo ? photo->final.get() : nullptr; }

double PhotoProcessor::ExposureTime(double shutterSpeedValue) {
    return std::max(MIN_EXPOSURE_TIME, 1 / shutterSpeedValue);
}

double PhotoProcessor::SubjectBlur(int shutterPosition, double subjectSpeed) {
    return shutterPosition <= LAST_FROZEN_POSITION ? (LAST_FROZEN_POSITION - shutterPosition) * subjectSpeed : 0;
}

double PhotoProcessor::CameraShake(bool tripod, int focalLength, double shutterSpeedValue) {
    if (tripod || !(focalLength > shutterSpeedValue)) return 0;
    // In this order: 55 mm at 1/40 s must come out as exactly 1.1.
    return std::min(focalLength / shutterSpeedValue * 0.8, MAX_CAMERA_SHAKE);
}

double PhotoProcessor::SubjectBlurPixels(double subjectBlur, double zoom, double unit) {
    return (subjectBlur + subjectBlur * zoom) * unit;
}

double PhotoProcessor::ShakeBlurPixels(double cameraShake, double unit) {
    return std::max(0.0, (5 * cameraShake - 5) * unit);
}

ColorMatrix PhotoProcessor::IsoLook(int isoIndex) {
    return ColorMatrix().AdjustColor(-ISO_ADJUSTMENT_PER_STEP * isoIndex, ISO_ADJUSTMENT_PER_STEP * isoIndex, 0, 0);
}

double PhotoProcessor::GrainAlpha(int isoIndex) { return isoIndex / 6.0 * MAX_GRAIN_ALPHA; }

ColorTransform PhotoProcessor::Brightness(double exposureValue) const {
    const double lift = exposureValue * LEVELS_PER_STOP;
    ColorTransform lifted = brightness;
    lifted.redOffset += lift;
    lifted.greenOffset += lift;
    lifted.blueOffset += lift;
    return lifted;
}

void PhotoProcessor::Discard() {
    if (photo) DeletePhoto();
}

void PhotoProcessor::Expose() {
    Clock& clock = Clock::Current();
    // A new exposure replaces one still under way.
    clock.KillDelayedCallsTo(this, &PhotoProcessor::ShutterClosed);
    clock.KillDelayedCallsTo(this, &PhotoProcessor::Render);
    screens.HideDeveloping();
    shutterPart1.Play();
    screens.ShowCurtain();
    clock.DelayedCall(ExposureTime(settings.ShutterSpeedValue()), this, &PhotoProcessor::ShutterClosed);
}

void PhotoProcessor::ShutterClosed() {
    shutterPart2.Play();
    screens.HideCurtain();
    screens.ShowDeveloping();
    Clock::Current().DelayedCall(WAIT_TIME, this, &PhotoProcessor::Render);
}

void PhotoProcessor::Render() {
    DisplayObject* container = screens.PhotoContainer();
    const PhotoScreens::CameraLayers layers = screens.Camera();
    if (container && layers.screen) {
        if (photo) DeletePhoto();
        MakePhoto(*container, layers);
    }
    screens.HideDeveloping();
    screens.PhotoReady();
}

void PhotoProcessor::MakePhoto(DisplayObject& container, const PhotoScreens::CameraLayers& layers) {
    if (!layers.Complete()) return;
    DisplayObject& screen = *layers.screen;

    DispatchEvent(LVEvent(LVEvent::PROCESS_APERTURE));
    DispatchEvent(LVEvent(LVEvent::PROCESS_SHUTTER_SPEED));

    const DisplayObject& viewfinder = *layers.viewfinder;
    const DisplayObject& window = *layers.window;
    const double sx = viewfinder.ScaleX();
    const double sy = viewfinder.ScaleY();
    const QSize size = PhotoSize(layers);
    const int w = size.width();
    const int h = size.height();
    Photo& p = photo.emplace();
    p.container = &container;
    p.capture = QTransform::fromTranslate(-(viewfinder.X() + window.X() * sx), -(viewfinder.Y() + window.Y() * sy));

    const HiddenLayers outside(ChildrenOutside(screen, p.capture.inverted().mapRect(QRectF(0, 0, w, h))));

    p.background = NewBuffer(w, h, false, OPAQUE_BLACK);
    {
        const HiddenLayers hidden({layers.subject});
        DrawWhole(*p.background, screen, p.capture);
    }

    p.subject = NewBuffer(w, h, true, TRANSPARENT);
    {
        const HiddenLayers hidden({layers.darkness, layers.background});
        DrawWhole(*p.subject, screen, p.capture);
    }
    const double unit = window.Width() * sx * BLUR_UNIT;
    const double zoom = 1 - settings.DistancePercent() + settings.FocalLengthPercent();
    const double m = SubjectBlur(settings.ShutterSpeedIndex(), subjectSpeed);
    settings.subjectBlur = m;
    const BlurFilter subjectBlur(SubjectBlurPixels(m, zoom, unit), 0);

    const double k = CameraShake(settings.TripodValue(), settings.FocalLengthValue(), settings.ShutterSpeedValue());
    settings.cameraShake = k;
    const double shake = ShakeBlurPixels(k, unit);
    const BlurFilter shakeBlur(shake, 0);
    const int isoIndex = settings.IsoIndex();
    const ColorMatrix iso = IsoLook(isoIndex);
    const ColorTransform lift = Brightness(settings.exposureCalculator->ExposureValue());
    const ChannelCurveFilter look(iso, lift);
    std::vector<const Filter*> steps;
    if (shake > 0) steps.push_back(&shakeBlur);
    if (!iso.IsIdentity() || !lift.IsIdentity()) steps.push_back(&look);
    const double grainAlpha = GrainAlpha(isoIndex);

    // The composite, then the flattening, on the background's pixels; the final on the subject's.
    p.flattening = TakenOver(p.background);
    p.final = TakenOver(p.subject);
    FinishInBands(p.flattening->Image(), p.final->Image(), m > 0 ? &subjectBlur : nullptr, steps,
                  grainAlpha > 0 ? StretchGrain(size) : QImage(), grainAlpha);
    p.flatteningBitmap = AddBitmap(container, p.flattening);
    p.finalBitmap = AddBitmap(container, p.final);
}

void PhotoProcessor::DeletePhoto() {
    Photo& p = *photo;
    for (Bitmap* shown : {p.finalBitmap, p.flatteningBitmap})
        if (p.container->GetChildIndex(shown) >= 0) p.container->RemoveChild(shown);
    // Whoever else still holds a buffer holds an empty one from now on. The pixels stay a while
    // for the next photo, unless something else shares them.
    for (auto* buffer : {&p.background, &p.subject, &p.flattening, &p.final}) {
        if (!*buffer) continue;
        QImage& image = (*buffer)->Image();
        if (!image.isNull() && image.isDetached()) spareImages.push_back(std::move(image));
        (*buffer)->Dispose();
    }
    photo.reset();
    Clock& clock = Clock::Current();
    clock.KillDelayedCallsTo(this, &PhotoProcessor::ReleaseSpareImages);
    clock.DelayedCall(SPARE_SECONDS, this, &PhotoProcessor::ReleaseSpareImages);
}
