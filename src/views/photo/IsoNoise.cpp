#include "views/photo/IsoNoise.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"

#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// A fixed stream, so every run shows the same grain and the app's shared random numbers are
// left alone.
class GrainStream {
public:
    double Uniform() {
        // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    // Close enough to a unit normal for grain, and cheap.
    double Normal() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0) * std::sqrt(3.0); }

private:
    std::uint64_t state = 0x4C554D41564F;
};

// Screened over a photo, the mean lifts the shadows, the spread makes the grain; log-normal
// brightness gives the occasional bright speck of a sensor pushed hard, and a little chroma per
// channel keeps it from looking like a printed halftone.
constexpr double MEAN_LEVEL = 0.24;
constexpr double LEVEL_SPREAD = 0.6;
constexpr double CHROMA_SPREAD = 0.22;

int Channel(double value) { return std::clamp(static_cast<int>(std::lround(value * 255)), 0, 255); }

std::shared_ptr<BitmapData> MakeTexture() {
    auto texture = std::make_shared<BitmapData>(IsoNoise::TEXTURE_WIDTH, IsoNoise::TEXTURE_HEIGHT, false, 0xFF000000);
    GrainStream stream;
    QImage& image = texture->Image();
    // Every pixel is drawn independently, so the picture tiles without a seam.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double level = MEAN_LEVEL * std::exp(LEVEL_SPREAD * stream.Normal() - 0.5 * LEVEL_SPREAD * LEVEL_SPREAD);
            const double r = level * (1 + CHROMA_SPREAD * stream.Normal());
            const double g = level * (1 + CHROMA_SPREAD * stream.Normal());
            const double b = level * (1 + CHROMA_SPREAD * stream.Normal());
            row[x] = qRgb(Channel(r), Channel(g), Channel(b));
        }
    }
    return texture;
}
}  // namespace

IsoNoise::IsoNoise() {
    SetName("isoNoise_mc");
    AddChild(std::make_unique<Bitmap>(Texture()))->SetSmoothing(true);
    SetMouseEnabled(false);
    SetMouseChildren(false);
}

const std::shared_ptr<BitmapData>& IsoNoise::Texture() {
    static const std::shared_ptr<BitmapData> texture = MakeTexture();
    return texture;
}
