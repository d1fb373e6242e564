// Pixel costs of a 1920x1080 frame, each also given as a ratio to copying the frame with memcpy
// in the same run. Run with --benchmark_repetitions=5 for medians.
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BoxBlur.h"
#include "platform/ColorMatrix.h"
#include "platform/ColorMatrixFilter.h"
#include "platform/ColorTransformFilter.h"
#include "platform/PixelSimd.h"

#include "FrameCopyRatio.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 1920, HEIGHT = 1080;

// An opaque photo-like frame: gradients with noise, so no two neighbours are alike.
QImage Photo() {
    QImage image(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(1);
    for (int y = 0; y < HEIGHT; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < WIDTH; ++x) {
            const int noise = int(random() % 32);
            row[x] = qRgb(x * 200 / WIDTH + noise, y * 200 / HEIGHT + noise, 128 + noise);
        }
    }
    return image;
}

// A layer with soft translucent edges, as rasterised art has.
std::shared_ptr<BitmapData> Layer(int width, int height, QColor color) {
    auto data = std::make_shared<BitmapData>(width, height, true, 0);
    QPainter painter(&data->Image());
    QRadialGradient gradient(width / 2.0, height / 2.0, std::max(width, height) / 2.0);
    gradient.setColorAt(0, color);
    gradient.setColorAt(0.7, QColor(color.red(), color.green(), color.blue(), 160));
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(0, 0, width, height), gradient);
    return data;
}


// One opaque full-frame background and six translucent layers that each cover a quarter of the
// frame; two of them are larger bitmaps scaled down with smoothing. With the argument 1 those two
// change their scale every frame, as under a tween, so their resampled pixels cannot be kept.
void BM_CompositeCachedBitmaps(benchmark::State& state) {
    const bool rescaled = state.range(0) == 1;
    DisplayObject root;
    auto background = std::make_shared<BitmapData>(WIDTH, HEIGHT, false, 0);
    background->Image() = Photo();
    root.AddChild(std::make_unique<Bitmap>(background));
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    const QPointF places[] = {{0, 0}, {960, 0}, {0, 540}, {960, 540}, {480, 270}, {241.5, 135.25}};
    std::vector<Bitmap*> scaledLayers;
    for (int i = 0; i < 6; ++i) {
        const bool scaled = i >= 4;
        auto data = Layer(scaled ? 1280 : 960, scaled ? 720 : 540, colors[i]);
        auto* layer = root.AddChild(std::make_unique<Bitmap>(data));
        layer->SetPosition(places[i].x(), places[i].y());
        if (!scaled) continue;
        layer->SetScale(0.75);
        scaledLayers.push_back(layer);
    }
    QImage frame(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (auto _ : state) {
        if (rescaled) {
            const double scale = 0.75 + 0.0001 * (++count % 2);
            for (Bitmap* layer : scaledLayers) layer->SetScale(scale);
        }
        QPainter painter(&frame);
        root.Render(painter, QTransform(), 1.0);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_CompositeCachedBitmaps)->ArgName("rescaled")->Arg(0)->Arg(1);

// The argument picks the loops: 1 the AVX2 ones where the processor has them, 0 the portable ones.
void BM_BoxBlur60(benchmark::State& state) {
    PixelSimd::SetAvx2Allowed(state.range(0) == 1);
    QImage image = Photo();
    for (auto _ : state) {
        BoxBlur(image, 60, 60);
        benchmark::DoNotOptimize(image.constBits());
    }
    PixelSimd::SetAvx2Allowed(true);
}
BENCHMARK(BM_BoxBlur60)->ArgName("avx2")->Arg(1)->Arg(0);

void BM_ColorMatrix(benchmark::State& state) {
    PixelSimd::SetAvx2Allowed(state.range(0) == 1);
    QImage image = Photo();
    // The look of the highest ISO.
    const ColorMatrixFilter filter(ColorMatrix().AdjustColor(-24, 24, 0, 0));
    for (auto _ : state) {
        filter.Apply(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    PixelSimd::SetAvx2Allowed(true);
}
BENCHMARK(BM_ColorMatrix)->ArgName("avx2")->Arg(1)->Arg(0);

void BM_ColorTransform(benchmark::State& state) {
    QImage image = Photo();
    // One stop of over-exposure.
    ColorTransform lift;
    lift.redOffset = lift.greenOffset = lift.blueOffset = 51;
    for (auto _ : state) {
        ApplyColorTransform(image, lift);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ColorTransform);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FrameCopyRatioReporter reporter({{"BM_CompositeCachedBitmaps", 8}, {"BM_BoxBlur60", 12}, {"BM_ColorMatrix", 6}},
                                    {"avx2:0", "rescaled:1"});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
