#include "views/scene/DerivedArt.h"

#include "platform/ArtDerivation.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/PixelFile.h"
#include "views/scene/DerivedPictures.h"

#include <cstdio>

namespace {
class DerivedBitmap : public Bitmap {
public:
    explicit DerivedBitmap(const DerivedPictures::Picture& picture)
        : Bitmap(std::make_shared<BitmapData>(0, 0)), path(DerivedArt::ResourcePath(picture.name)),
          size(ArtDerivation::Size(picture.recipe)) {
        const QRectF area = ArtDerivation::Area(picture.recipe);
        SetPosition(area.x(), area.y());
        SetScale(1.0 / picture.recipe.pixelsPerUnit);
    }

    QRectF ContentBounds() const override { return {QPointF(0, 0), QSizeF(size)}; }

    void ReleaseKeptPixels() const override {
        Bitmap::ReleaseKeptPixels();
        GetBitmapData()->Image() = QImage();
    }
    bool HoldsKeptPixels() const override {
        return !GetBitmapData()->Image().isNull() || Bitmap::HoldsKeptPixels();
    }

protected:
    void DrawContent(QPainter& painter) const override {
        if (GetBitmapData()->Image().isNull()) Load();
        Bitmap::DrawContent(painter);
    }

private:
    void Load() const {
        QImage pixels = PixelFile::LoadResource(path);
        if (pixels.size() != size) {
            // A build that left the picture out, or made it from other art: nothing to show.
            if (!missing) std::fprintf(stderr, "lumavo: no picture of the right size at %s\n", qPrintable(path));
            missing = true;
            return;
        }
        GetBitmapData()->Image() = std::move(pixels);
    }

    const QString path;
    const QSize size;
    mutable bool missing = false;
};
}  // namespace

std::unique_ptr<Bitmap> DerivedArt::Show(const DerivedPictures::Picture& picture) {
    return std::make_unique<DerivedBitmap>(picture);
}

QString DerivedArt::ResourcePath(const QString& name) { return QStringLiteral(":/derived/%1.pixels").arg(name); }
