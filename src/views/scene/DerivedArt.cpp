#include "views/scene/DerivedArt.h"

#include "platform/ArtDerivation.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/PixelFile.h"
#include "views/scene/DerivedPictures.h"

#include <cstdio>
#include <list>

namespace {
// The pictures of one element are frames of one clip, shown one at a time. Past the last few
// drawn, which a photo and the way back to the camera flip between, hidden ones go at once: a
// drag through the distances would otherwise hold all twelve backgrounds, 80 MB, for
// Stage::KEEP_HIDDEN_SECONDS.
constexpr size_t KEPT_PER_ELEMENT = 3;

bool Shown(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->Parent())
        if (!o->Visible()) return false;
    return true;
}

class DerivedBitmap;
// The loaded pictures, the latest drawn first. Main thread only.
std::list<const DerivedBitmap*>& Loaded() {
    static std::list<const DerivedBitmap*> loaded;
    return loaded;
}

class DerivedBitmap : public Bitmap {
public:
    explicit DerivedBitmap(const DerivedPictures::Picture& picture)
        : Bitmap(std::make_shared<BitmapData>(0, 0)), path(DerivedArt::ResourcePath(picture.name)),
          element(QString::fromLatin1(picture.recipe.file) + '#' + QString::fromLatin1(picture.recipe.elementId)),
          size(ArtDerivation::Size(picture.recipe)) {
        const QRectF area = ArtDerivation::Area(picture.recipe);
        SetPosition(area.x(), area.y());
        SetScale(1.0 / picture.recipe.pixelsPerUnit);
    }
    ~DerivedBitmap() override { Loaded().remove(this); }
    DerivedBitmap(const DerivedBitmap&) = delete;
    DerivedBitmap& operator=(const DerivedBitmap&) = delete;

    QRectF ContentBounds() const override { return {QPointF(0, 0), QSizeF(size)}; }

    void LoadAhead() const {
        if (GetBitmapData()->Image().isNull()) Load();
        if (!GetBitmapData()->Image().isNull()) Drawn();
    }

    void ReleaseKeptPixels() const override {
        Bitmap::ReleaseKeptPixels();
        GetBitmapData()->Image() = QImage();
        Loaded().remove(this);
    }
    bool HoldsKeptPixels() const override {
        return !GetBitmapData()->Image().isNull() || Bitmap::HoldsKeptPixels();
    }

protected:
    void DrawContent(QPainter& painter) const override {
        if (GetBitmapData()->Image().isNull()) Load();
        Bitmap::DrawContent(painter);
        if (!GetBitmapData()->Image().isNull()) Drawn();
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

    void Drawn() const {
        std::list<const DerivedBitmap*>& loaded = Loaded();
        if (!loaded.empty() && loaded.front() == this) return;
        loaded.remove(this);
        loaded.push_front(this);
        size_t kept = 0;
        for (auto it = loaded.begin(); it != loaded.end();) {
            const DerivedBitmap* other = *it++;
            if (other->element != element || other == this || Shown(*other)) continue;
            // A hidden picture keeps its pixels for a flip back, but not its resampled copy:
            // at the window's size that is three times the picture.
            if (++kept < KEPT_PER_ELEMENT) other->Bitmap::ReleaseKeptPixels();
            else other->ReleaseKeptPixels();
        }
    }

    const QString path;
    const QString element;
    const QSize size;
    mutable bool missing = false;
};
}  // namespace

std::unique_ptr<Bitmap> DerivedArt::Show(const DerivedPictures::Picture& picture) {
    return std::make_unique<DerivedBitmap>(picture);
}

void DerivedArt::Load(const DisplayObject& picture) {
    if (const auto* derived = dynamic_cast<const DerivedBitmap*>(&picture)) derived->LoadAhead();
}

QString DerivedArt::ResourcePath(const QString& name) { return QStringLiteral(":/derived/%1.pixels").arg(name); }
