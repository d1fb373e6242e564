#include "views/scene/DerivedArt.h"

#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BoxBlur.h"
#include "platform/RowBands.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <malloc.h>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace {
// Three box passes give a soft, round-looking blur; each takes a third of the spread.
constexpr int BLUR_PASSES = 3;
// Sweeps are sampled at least every this many degrees, so no single vane shows through.
constexpr double SWEEP_STEP_DEGREES = 1.5;
// Enough to have every picture within a few frames of the start, leaving cores to the rest.
constexpr int MAX_PREPARING_THREADS = 4;

// What a picture is made from: the element, where the picture lies in document units, its
// resolution, and the blur in document units or the sweep in degrees.
struct Recipe {
    QString file;
    QString elementId;
    QRectF bounds;
    QRectF area;
    double pixelsPerUnit = 1;
    double amount = 0;
    bool swept = false;

    QSize Size() const {
        return {std::max(1, int(std::ceil(area.width() * pixelsPerUnit))),
                std::max(1, int(std::ceil(area.height() * pixelsPerUnit)))};
    }
};

QImage Blank(const Recipe& recipe) {
    QImage image(recipe.Size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The element drawn at its resolution into the picture's area, rotated about the origin.
QImage Sharp(const Recipe& recipe, QSvgRenderer& renderer) {
    QImage image = Blank(recipe);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(recipe.pixelsPerUnit, recipe.pixelsPerUnit);
    painter.translate(-recipe.area.topLeft());
    renderer.render(&painter, recipe.elementId, recipe.bounds);
    return image;
}

QImage MakeBlurred(const Recipe& recipe, QSvgRenderer& renderer) {
    QImage image = Sharp(recipe, renderer);
    const double pass = recipe.amount * recipe.pixelsPerUnit / std::sqrt(double(BLUR_PASSES));
    for (int i = 0; i < BLUR_PASSES; ++i) BoxBlur(image, pass, pass);
    return image;
}

QImage MakeSwept(const Recipe& recipe, QSvgRenderer& renderer) {
    const double degrees = recipe.amount;
    const int samples = std::max(1, int(std::ceil(degrees / SWEEP_STEP_DEGREES)));
    const QImage sharp = Sharp(recipe, renderer);
    if (samples == 1) return sharp;
    const QImage blank = Blank(recipe);
    const size_t values = size_t(blank.width()) * blank.height() * 4;
    std::vector<float> sum(values, 0.0f);
    std::mutex summing;
    const QPointF centre(blank.width() / 2.0, blank.height() / 2.0);
    // The turns share out over the cores, each band adding into sums of its own. The sums are
    // whole numbers far below 2^24, which floats hold exactly, so the order of adding is free.
    RowBands::Run(samples, 1, [&](int first, int end) {
        std::vector<float> part(values, 0.0f);
        for (int s = first; s < end; ++s) {
            // Turning the sharp picture about its centre, which is the document origin.
            QImage turn = Blank(recipe);
            {
                QPainter painter(&turn);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.translate(centre);
                painter.rotate(degrees * s / (samples - 1) - degrees / 2);
                painter.translate(-centre);
                painter.drawImage(QPointF(0, 0), sharp);
            }
            for (int y = 0; y < turn.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(turn.constScanLine(y));
                float* out = &part[size_t(y) * turn.width() * 4];
                for (int x = 0; x < turn.width(); ++x) {
                    out[4 * x + 0] += qAlpha(line[x]);
                    out[4 * x + 1] += qRed(line[x]);
                    out[4 * x + 2] += qGreen(line[x]);
                    out[4 * x + 3] += qBlue(line[x]);
                }
            }
        }
        const std::lock_guard lock(summing);
        for (size_t i = 0; i < values; ++i) sum[i] += part[i];
    });
    QImage image = blank;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float* in = &sum[size_t(y) * image.width() * 4];
        for (int x = 0; x < image.width(); ++x) {
            auto channel = [&](int i) { return std::clamp(int(std::lround(in[4 * x + i] / samples)), 0, 255); };
            const int a = channel(0);
            // Averaged premultiplied values stay premultiplied; rounding must not lift colour above alpha.
            line[x] = qRgba(std::min(channel(1), a), std::min(channel(2), a), std::min(channel(3), a), a);
        }
    }
    return image;
}

QImage Make(const Recipe& recipe, QSvgRenderer& renderer) {
    return recipe.swept ? MakeSwept(recipe, renderer) : MakeBlurred(recipe, renderer);
}

// One picture, made once by whichever thread comes to it first; the others wait for it.
class Picture {
public:
    explicit Picture(Recipe recipe) : recipe(std::move(recipe)) {}

    const Recipe& GetRecipe() const { return recipe; }
    // Shown by every bitmap of the picture; empty until the main thread has needed the pixels.
    const std::shared_ptr<BitmapData>& Data() const { return data; }

    // On a preparing thread, with a renderer of its own.
    void Prepare(QSvgRenderer& renderer) {
        if (!Claim()) return;
        Finish(Make(recipe, renderer));
    }

    // On the main thread: the pixels into Data(), made here unless another thread has them.
    void Resolve() {
        if (!data->Image().isNull()) return;
        if (Claim()) {
            QSvgRenderer* renderer = Art::Renderer(recipe.file);
            Finish(renderer ? Make(recipe, *renderer) : Blank(recipe));
        }
        std::unique_lock lock(mutex);
        made.wait(lock, [this] { return state == State::Made; });
        data->Image() = std::move(image);
    }

private:
    enum class State { Waiting, Making, Made };

    bool Claim() {
        const std::lock_guard lock(mutex);
        if (state != State::Waiting) return false;
        state = State::Making;
        return true;
    }

    void Finish(QImage pixels) {
        const std::lock_guard lock(mutex);
        image = std::move(pixels);
        state = State::Made;
        made.notify_all();
    }

    const Recipe recipe;
    const std::shared_ptr<BitmapData> data = std::make_shared<BitmapData>(0, 0);
    std::mutex mutex;
    std::condition_variable made;
    State state = State::Waiting;
    QImage image;
};

// A bitmap of a picture that may not have been made yet: it has its size from the start, and
// its pixels from its first drawing on.
class DerivedBitmap : public Bitmap {
public:
    explicit DerivedBitmap(std::shared_ptr<Picture> picture) : Bitmap(picture->Data()), picture(std::move(picture)) {
        const Recipe& recipe = this->picture->GetRecipe();
        SetPosition(recipe.area.x(), recipe.area.y());
        SetScale(1.0 / recipe.pixelsPerUnit);
    }

    const std::shared_ptr<Picture>& GetPicture() const { return picture; }
    QRectF ContentBounds() const override { return {QPointF(0, 0), QSizeF(picture->GetRecipe().Size())}; }

protected:
    void DrawContent(QPainter& painter) const override {
        picture->Resolve();
        Bitmap::DrawContent(painter);
    }

private:
    std::shared_ptr<Picture> picture;
};

// Every screen built in one process shares the pictures: they depend only on the art. Used by
// the main thread only.
using Key = std::tuple<QString, QString, double, double, bool>;
std::map<Key, std::shared_ptr<Picture>>& Pictures() {
    static std::map<Key, std::shared_ptr<Picture>> pictures;
    return pictures;
}

std::unique_ptr<Bitmap> Show(Recipe recipe) {
    const Key key(recipe.file, recipe.elementId, recipe.pixelsPerUnit, recipe.amount, recipe.swept);
    std::shared_ptr<Picture>& picture = Pictures()[key];
    if (!picture) picture = std::make_shared<Picture>(std::move(recipe));
    return std::make_unique<DerivedBitmap>(picture);
}

// The pictures not yet made that `object` shows where it is visible.
void AddShown(const DisplayObject& object, std::vector<std::shared_ptr<Picture>>& pictures) {
    if (!object.Visible()) return;
    if (const auto* bitmap = dynamic_cast<const DerivedBitmap*>(&object);
        bitmap && bitmap->GetPicture()->Data()->Image().isNull())
        pictures.push_back(bitmap->GetPicture());
    for (int i = 0; i < object.NumChildren(); ++i) AddShown(*object.GetChildAt(i), pictures);
}

// The pictures the preparing threads share out among themselves.
struct Work {
    std::vector<std::shared_ptr<Picture>> pictures;
    std::atomic<size_t> next = 0;
    std::atomic<int> finished = 0;
};
}  // namespace

std::unique_ptr<Bitmap> DerivedArt::Blurred(const QString& file, const QString& elementId, double pixelsPerUnit,
                                            double blurUnits) {
    const QRectF bounds = Art::ElementBounds(file, elementId);
    if (!Art::Renderer(file) || bounds.isEmpty()) return std::make_unique<Bitmap>();
    // The blur spreads past the edges; the margin keeps the halo instead of cutting it.
    const double margin = blurUnits;
    return Show({file, elementId, bounds, bounds.adjusted(-margin, -margin, margin, margin), pixelsPerUnit, blurUnits,
                 false});
}

std::unique_ptr<Bitmap> DerivedArt::Swept(const QString& file, const QString& elementId, double pixelsPerUnit,
                                          double degrees) {
    const QRectF bounds = Art::ElementBounds(file, elementId);
    if (!Art::Renderer(file) || bounds.isEmpty()) return std::make_unique<Bitmap>();
    // Any turn about the origin stays inside the circle through the farthest corner.
    double reach = 0;
    for (const QPointF& corner : {bounds.topLeft(), bounds.topRight(), bounds.bottomLeft(), bounds.bottomRight()})
        reach = std::max(reach, std::hypot(corner.x(), corner.y()));
    return Show({file, elementId, bounds, QRectF(-reach, -reach, 2 * reach, 2 * reach), pixelsPerUnit, degrees, true});
}

DerivedArt::Preparation::Preparation(const DisplayObject& shown) {
    auto work = std::make_shared<Work>();
    // What the first frame shows first, then the rest.
    AddShown(shown, work->pictures);
    for (const auto& [key, picture] : Pictures())
        if (picture->Data()->Image().isNull() &&
            std::find(work->pictures.begin(), work->pictures.end(), picture) == work->pictures.end())
            work->pictures.push_back(picture);
    const int count = std::min(int(work->pictures.size()),
                               std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, MAX_PREPARING_THREADS));
    for (int i = 0; i < count; ++i)
        threads.emplace_back([this, work, count] {
            // QSvgRenderer keeps drawing state, so each thread draws with renderers of its own.
            std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
            for (size_t next = 0; !stopping && (next = work->next++) < work->pictures.size();) {
                Picture& picture = *work->pictures[next];
                std::unique_ptr<QSvgRenderer>& renderer = renderers[picture.GetRecipe().file];
                if (!renderer) renderer = Art::LoadRenderer(picture.GetRecipe().file);
                // Without one the main thread makes the picture when it needs it.
                if (renderer) picture.Prepare(*renderer);
            }
            renderers.clear();
            // Each thread draws in a heap arena of its own, which keeps what it freed; the last
            // to finish gives it back, or the start-up would hold it for the rest of the run.
            if (++work->finished == count) malloc_trim(0);
        });
}

DerivedArt::Preparation::~Preparation() {
    stopping = true;
    for (std::thread& thread : threads) thread.join();
}
