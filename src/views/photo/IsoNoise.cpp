#include "views/photo/IsoNoise.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/RowBands.h"
#include "views/screen/ScreenBuilder.h"

#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// A fixed stream, so every run shows the same grain and the app's shared random numbers are
// left alone.
class GrainStream {
public:
    // The stream as it stands after `skipped` numbers: each number only adds a constant to the
    // state, so a band of rows can start its part of the stream on its own.
    explicit GrainStream(std::uint64_t skipped) : state(START + skipped * STEP) {}

    double Uniform() {
        // splitmix64
        std::uint64_t z = (state += STEP);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    // Close enough to a unit normal for grain, and cheap.
    double Normal() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0) * std::sqrt(3.0); }

private:
    static constexpr std::uint64_t START = 0x4C554D41564F;
    static constexpr std::uint64_t STEP = 0x9E3779B97F4A7C15ull;
    std::uint64_t state;
};

// Screened over a photo, the mean lifts the shadows, the spread makes the grain; log-normal
// brightness gives the occasional bright speck of a sensor pushed hard, and a little chroma per
// channel keeps it from looking like a printed halftone.
constexpr double MEAN_LEVEL = 0.24;
constexpr double LEVEL_SPREAD = 0.6;
constexpr double CHROMA_SPREAD = 0.22;

int Channel(double value) { return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255); }

// Four normals of four uniform numbers each.
constexpr std::uint64_t NUMBERS_PER_PIXEL = 16;
// Each pixel costs a few hundred instructions: bands of a few rows are worth their thread.
constexpr int MIN_BAND_ROWS = 8;

std::shared_ptr<BitmapData> MakeTexture() {
    auto texture = std::make_shared<BitmapData>(IsoNoise::TEXTURE_WIDTH, IsoNoise::TEXTURE_HEIGHT, false, 0xFF000000);
    QImage& image = texture->Image();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    // Every pixel is drawn independently, so the picture tiles without a seam.
    RowBands::Run(image.height(), MIN_BAND_ROWS, [&](int first, int end) {
        GrainStream stream(std::uint64_t(first) * std::uint64_t(width) * NUMBERS_PER_PIXEL);
        for (int y = first; y < end; ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = 0; x < width; ++x) {
                const double level =
                    MEAN_LEVEL * std::exp(LEVEL_SPREAD * stream.Normal() - 0.5 * LEVEL_SPREAD * LEVEL_SPREAD);
                const double r = level * (1 + CHROMA_SPREAD * stream.Normal());
                const double g = level * (1 + CHROMA_SPREAD * stream.Normal());
                const double b = level * (1 + CHROMA_SPREAD * stream.Normal());
                row[x] = qRgb(Channel(r), Channel(g), Channel(b));
            }
        }
    });
    return texture;
}
}  // namespace

const Screen::Declaration& IsoNoise::Declaration() {
    const auto grain = [] {
        auto bitmap = std::make_unique<Bitmap>(Texture());
        bitmap->SetSmoothing(true);
        return bitmap;
    };
    static const Screen::Declaration declaration{"isoNoise_mc", "", {{.kind = Screen::Kind::Made, .make = grain}}};
    return declaration;
}

IsoNoise::IsoNoise() {
    ScreenBuilder::Build(*this, Declaration());
    SetMouseEnabled(false);
    SetMouseChildren(false);
}

const std::shared_ptr<BitmapData>& IsoNoise::Texture() {
    static const std::shared_ptr<BitmapData> texture = MakeTexture();
    return texture;
}
