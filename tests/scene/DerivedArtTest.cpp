#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "views/scene/DerivedArt.h"

#include <QTransform>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
struct Case {
    const char* name;
    std::function<std::unique_ptr<Bitmap>()> make;
};

// Coarse, so that the pictures are quick to make; each resolution makes pictures of its own.
std::vector<Case> Cases(double pixelsPerUnit) {
    const double r = pixelsPerUnit;
    return {
        {"faint blur", [r] { return DerivedArt::Blurred("scene", "background", r, 2.4); }},
        {"strong blur", [r] { return DerivedArt::Blurred("scene", "background", r, 28.8); }},
        {"sharp still", [r] { return DerivedArt::Swept("pinwheel", "pinwheelRotor", r, 0); }},
        {"swept still", [r] { return DerivedArt::Swept("pinwheel", "pinwheelRotor", r, 90); }},
    };
}

// The bitmap drawn in its own units, as large as it says it is.
QImage Drawn(const Bitmap& bitmap) {
    const QSize size = bitmap.ContentBounds().size().toSize();
    BitmapData target(size.width(), size.height(), true, 0);
    target.Draw(bitmap, QTransform(), true);
    return target.Image();
}

bool AnyOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) return true;
    return false;
}
}  // namespace

// The layout and the repaint of a changed frame use a picture's bounds before it is ever drawn.
TEST(DerivedArtTest, APictureHasItsSizeBeforeItsPixelsAreMade) {
    for (const Case& c : Cases(0.3)) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Bitmap> bitmap = c.make();
        const QRectF before = bitmap->ContentBounds();
        ASSERT_FALSE(before.isEmpty());
        const QImage drawn = Drawn(*bitmap);
        EXPECT_TRUE(AnyOpaque(drawn));
        EXPECT_EQ(bitmap->GetBitmapData()->Image().size(), before.size().toSize());
        EXPECT_EQ(bitmap->ContentBounds(), before);
    }
}

// Drawn while the threads make them, or after the preparation was stopped before reaching them,
// the pictures are what a second bitmap of the same art shows.
TEST(DerivedArtTest, PicturesDrawWhileAndAfterAPreparationMakesThem) {
    for (bool stopAtOnce : {false, true}) {
        SCOPED_TRACE(stopAtOnce ? "stopped at once" : "drawn meanwhile");
        const std::vector<Case> cases = Cases(stopAtOnce ? 0.25 : 0.2);
        Clip shown;
        std::vector<Bitmap*> bitmaps;
        for (const Case& c : cases) bitmaps.push_back(shown.AddChild(c.make()));
        std::vector<QImage> drawn;
        {
            const DerivedArt::Preparation preparation(shown);
            if (!stopAtOnce)
                for (const Bitmap* bitmap : bitmaps) drawn.push_back(Drawn(*bitmap));
        }
        if (stopAtOnce)
            for (const Bitmap* bitmap : bitmaps) drawn.push_back(Drawn(*bitmap));
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_TRUE(AnyOpaque(drawn[i]));
            EXPECT_EQ(drawn[i], Drawn(*cases[i].make()));
        }
    }
}
