#include "platform/DisplayObject.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BlitImage.h"
#include "platform/DrawLimit.h"
#include "platform/Filter.h"
#include "platform/ImageSpans.h"
#include "platform/PixelMemory.h"
#include "platform/ScreenBlend.h"
#include "platform/Clock.h"
#include "platform/Stage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    DisposeChildren();
    if (stage && static_cast<DisplayObject*>(stage) != this) stage->ForgetObject(this);
    Clock::Current().ForgetOwner(this);
}

void DisplayObject::DisposeChildren() {
    // Children go first and quietly: a dying tree announces nothing.
    for (auto& child : children) child->parent = nullptr;
    children.clear();
}

Stage* DisplayObject::GetStage() const { return stage; }

bool DisplayObject::IsShown() const {
    if (!stage) return false;
    for (const DisplayObject* node = this; node; node = node->parent)
        if (!node->visible) return false;
    return true;
}

DisplayObject* DisplayObject::Root() const {
    const DisplayObject* node = this;
    while (node->parent && !dynamic_cast<const Stage*>(node->parent)) node = node->parent;
    return const_cast<DisplayObject*>(node);
}

void DisplayObject::InsertChild(std::unique_ptr<DisplayObject> child, int index) {
    if (!child) return;
    index = std::clamp(index, 0, NumChildren());
    DisplayObject* raw = child.get();
    raw->parent = this;
    children.insert(children.begin() + index, std::move(child));
    raw->Invalidate();
    if (stage) {
        stage->NoteArrival(raw);
        raw->AttachToStage(stage);
    }
}

void DisplayObject::Reparent(DisplayObject* child, int index) {
    if (!child || child == this || child->Contains(this)) return;
    DisplayObject* oldParent = child->parent;
    if (!oldParent) return;
    if (oldParent == this) {
        SetChildIndex(child, index < 0 ? NumChildren() - 1 : index);
        return;
    }
    std::unique_ptr<DisplayObject> owned = oldParent->RemoveChild(child);
    InsertChild(std::move(owned), index < 0 ? NumChildren() : index);
}

std::unique_ptr<DisplayObject> DisplayObject::RemoveChild(DisplayObject* child) {
    auto it = std::find_if(children.begin(), children.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children.end()) return nullptr;
    child->Invalidate();
    std::unique_ptr<DisplayObject> owned = std::move(*it);
    children.erase(it);
    owned->parent = nullptr;
    if (owned->stage) owned->DetachFromStage();
    return owned;
}

DisplayObject* DisplayObject::GetChildAt(int index) const {
    if (index < 0 || index >= NumChildren()) return nullptr;
    return children[static_cast<size_t>(index)].get();
}

int DisplayObject::GetChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < NumChildren(); ++i)
        if (children[static_cast<size_t>(i)].get() == child) return i;
    return -1;
}

void DisplayObject::SetChildIndex(DisplayObject* child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0) return;
    index = std::clamp(index, 0, NumChildren() - 1);
    if (from == index) return;
    child->Invalidate();
    std::unique_ptr<DisplayObject> owned = std::move(children[static_cast<size_t>(from)]);
    children.erase(children.begin() + from);
    children.insert(children.begin() + index, std::move(owned));
    Invalidate();
}

bool DisplayObject::Contains(const DisplayObject* other) const {
    for (const DisplayObject* node = other; node; node = node->parent)
        if (node == this) return true;
    return false;
}

DisplayObject* DisplayObject::GetChildByName(const QString& childName) const {
    for (const auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

DisplayObject* DisplayObject::FindByName(const QString& childName) const {
    for (const auto& c : children)
        if (c->name == childName) return c.get();
    for (const auto& c : children)
        if (DisplayObject* found = c->FindByName(childName)) return found;
    return nullptr;
}

namespace {
// Writes a changed value, telling the object first so that the stage learns where it was.
// Setting what is already there must not spoil the kept pictures of the groups around the
// object, which layouts do every frame.
template <class T>
void Change(const DisplayObject& object, T& field, T value) {
    if (field == value) return;
    object.Invalidate();
    field = value;
}
}  // namespace

void DisplayObject::SetX(double value) { MoveTo(value, y); }
void DisplayObject::SetY(double value) { MoveTo(x, value); }
void DisplayObject::SetPosition(double px, double py) { MoveTo(px, py); }

void DisplayObject::MoveTo(double px, double py) {
    if (x == px && y == py) return;
    if (pixelSnapping && stage) {
        // A move within the same whole pixel draws nothing new.
        const QTransform parentToStage = parent ? parent->ConcatenatedMatrix() : QTransform();
        const QPointF from = parentToStage.map(QPointF(x, y));
        const QPointF to = parentToStage.map(QPointF(px, py));
        if (NearestPixel(from.x()) == NearestPixel(to.x()) && NearestPixel(from.y()) == NearestPixel(to.y())) {
            x = px;
            y = py;
            return;
        }
    }
    Invalidate();
    x = px;
    y = py;
}

void DisplayObject::SetPixelSnapping(bool value) { Change(*this, pixelSnapping, value); }
void DisplayObject::SetScaleX(double value) { Change(*this, scaleX, value); }
void DisplayObject::SetScaleY(double value) { Change(*this, scaleY, value); }
void DisplayObject::SetScale(double value) {
    Change(*this, scaleX, value);
    Change(*this, scaleY, value);
}
void DisplayObject::SetRotation(double degrees) { Change(*this, rotation, degrees); }
void DisplayObject::SetAlpha(double value) { Change(*this, alpha, value); }
void DisplayObject::SetVisible(bool value) { Change(*this, visible, value); }
void DisplayObject::SetBlend(BlendMode mode) { Change(*this, blendMode, mode); }
void DisplayObject::SetColorTransform(const ColorTransform& transform) { Change(*this, colorTransform, transform); }
void DisplayObject::SetFilters(std::vector<std::shared_ptr<Filter>> value) {
    Invalidate();
    filters = std::move(value);
}

QTransform DisplayObject::Matrix() const {
    QTransform m;
    m.translate(x, y);
    m.rotate(rotation);
    m.scale(scaleX, scaleY);
    return m;
}

QTransform DisplayObject::ConcatenatedMatrix() const {
    QTransform m = Matrix();
    for (const DisplayObject* p = parent; p; p = p->parent) m = m * p->Matrix();
    return m;
}

QPointF DisplayObject::LocalToGlobal(QPointF point) const { return ConcatenatedMatrix().map(point); }
QPointF DisplayObject::GlobalToLocal(QPointF point) const { return ConcatenatedMatrix().inverted().map(point); }

namespace {
QRectF Unite(const QRectF& a, const QRectF& b) {
    if (a.isNull()) return b;
    if (b.isNull()) return a;
    return a.united(b);
}

// Bounds in the object's own space: content plus visible children.
QRectF LocalBounds(const DisplayObject& object) {
    QRectF bounds = object.ContentBounds();
    for (int i = 0; i < object.NumChildren(); ++i) {
        const DisplayObject* c = object.GetChildAt(i);
        if (!c->Visible()) continue;
        const QRectF childBounds = LocalBounds(*c);
        if (!childBounds.isNull()) bounds = Unite(bounds, c->Matrix().mapRect(childBounds));
    }
    return bounds;
}
}  // namespace

QRectF DisplayObject::GetBounds(const DisplayObject* space) const {
    const QRectF local = LocalBounds(*this);
    if (local.isNull()) return {};
    if (!space) return Matrix().mapRect(local);
    if (space == this) return local;
    const QTransform toSpace = ConcatenatedMatrix() * space->ConcatenatedMatrix().inverted();
    return toSpace.mapRect(local);
}

double DisplayObject::Width() const { return GetBounds().width(); }
double DisplayObject::Height() const { return GetBounds().height(); }

// Without rotation the scale is set from the unscaled bounds, so it is exact whatever the
// scale was; with rotation the transformed bounds are scaled proportionally.
void DisplayObject::SetWidth(double value) {
    if (rotation == 0) {
        const double natural = LocalBounds(*this).width();
        if (natural > 0) SetScaleX(value / natural);
        return;
    }
    const double current = Width();
    if (current > 0) SetScaleX(scaleX * value / current);
}

void DisplayObject::SetHeight(double value) {
    if (rotation == 0) {
        const double natural = LocalBounds(*this).height();
        if (natural > 0) SetScaleY(value / natural);
        return;
    }
    const double current = Height();
    if (current > 0) SetScaleY(scaleY * value / current);
}

DisplayObject* DisplayObject::HitTestStagePoint(QPointF stagePoint) {
    const QPointF parentPoint = parent ? parent->GlobalToLocal(stagePoint) : stagePoint;
    return HitTestLocal(parentPoint);
}

DisplayObject* DisplayObject::HitTestLocal(QPointF parentPoint) {
    if (!visible) return nullptr;
    bool invertible = false;
    const QTransform inverse = Matrix().inverted(&invertible);
    if (!invertible) return nullptr;
    const QPointF local = inverse.map(parentPoint);
    for (int i = NumChildren() - 1; i >= 0; --i) {
        DisplayObject* hit = children[static_cast<size_t>(i)]->HitTestLocal(local);
        if (!hit) continue;
        // A container that keeps its children from the mouse takes their hits itself.
        if (!mouseChildren) return mouseEnabled ? this : nullptr;
        return hit;
    }
    if (mouseEnabled && HitContent(local)) return this;
    return nullptr;
}

namespace {
// Drawn as it is: no blend mode, filter or colour transform.
bool Plain(const DisplayObject& object) {
    return object.Blend() == BlendMode::Normal && object.Filters().empty() && object.GetColorTransform().IsIdentity();
}

// Whether a child puts an opaque picture, moved by whole pixels, over the whole of the image the
// painter paints on: nothing drawn before it can show.
bool CoversTarget(const DisplayObject& child, const QTransform& parentToDevice, double parentAlpha,
                  const QPainter& painter) {
    if (!child.Visible() || parentAlpha * child.Alpha() != 1 || !Plain(child) || child.NumChildren() != 0) return false;
    const auto* bitmap = dynamic_cast<const Bitmap*>(&child);
    const auto* target = dynamic_cast<const QImage*>(painter.device());
    if (!bitmap || !bitmap->GetBitmapData() || !target || painter.hasClipping() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QImage& image = bitmap->GetBitmapData()->Image();
    const QTransform device = child.Matrix() * parentToDevice;
    if (image.isNull() || !MovesByWholePixels(device)) return false;
    const QPoint at(NearestPixel(device.dx()), NearestPixel(device.dy()));
    if (at.x() > 0 || at.y() > 0 || at.x() + image.width() < target->width() ||
        at.y() + image.height() < target->height())
        return false;
    if (image.format() == QImage::Format_RGB32) return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) return false;
    for (int y = 0; y < target->height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y - at.y())) - at.x();
        if (!std::all_of(row, row + target->width(), [](QRgb p) { return p >= 0xFF000000u; })) return false;
    }
    return true;
}

// A screened picture and nothing else (the grain over a photo) needs no layer of its own: its
// pixels, as the layer would hold them, are screened straight onto the target.
bool ScreenShownPixels(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                       const QRect& deviceRect, double accumulated) {
    auto* target = dynamic_cast<QImage*>(painter.device());
    if (object.Blend() != BlendMode::Screen || !object.Filters().empty() || !object.GetColorTransform().IsIdentity() ||
        !target || painter.hasClipping() || !object.ContentBounds().isNull())
        return false;
    const DisplayObject* only = nullptr;
    for (int i = 0; i < object.NumChildren(); ++i) {
        const DisplayObject* child = object.GetChildAt(i);
        if (!child->Visible()) continue;
        if (only) return false;
        only = child;
    }
    const auto* bitmap = dynamic_cast<const Bitmap*>(only);
    if (!bitmap || bitmap->Alpha() != 1 || bitmap->NumChildren() != 0 || !Plain(*bitmap)) return false;
    QPoint at;
    const QImage pixels = bitmap->ShownPixels(bitmap->Matrix() * toDevice, &at);
    if (pixels.isNull() || pixels.format() != QImage::Format_ARGB32_Premultiplied) return false;
    // Only what the layer would have held.
    const QRect shown = QRect(at, pixels.size()).intersected(deviceRect);
    if (shown.isEmpty()) return true;
    const QImage part(pixels.constBits() + (shown.top() - at.y()) * pixels.bytesPerLine() + (shown.left() - at.x()) * 4,
                      shown.width(), shown.height(), pixels.bytesPerLine(), pixels.format());
    ScreenBlend(*target, part, shown.topLeft(), accumulated);
    return true;
}
}  // namespace

void DisplayObject::Render(QPainter& painter, const QTransform& parentToDevice, double parentAlpha) const {
    if (!visible) return;
    const double accumulated = parentAlpha * alpha;
    if (accumulated <= 0) return;
    QTransform toDevice = Matrix() * parentToDevice;
    if (!toDevice.isInvertible()) return;
    if (pixelSnapping)
        toDevice *= QTransform::fromTranslate(NearestPixel(toDevice.dx()) - toDevice.dx(),
                                              NearestPixel(toDevice.dy()) - toDevice.dy());
    if (clipRect.isNull()) return RenderBody(painter, toDevice, accumulated);
    const DrawLimitScope limit(painter, clipRect, toDevice);
    RenderBody(painter, toDevice, accumulated);
}

void DisplayObject::RenderBody(QPainter& painter, const QTransform& toDevice, double accumulated) const {
    if (!filters.empty() || !colorTransform.IsIdentity() || blendMode != BlendMode::Normal) {
        RenderLayer(painter, toDevice, accumulated);
        return;
    }
    if (cacheAsBitmap && RenderCached(painter, toDevice, accumulated)) return;
    RenderOwn(painter, toDevice, accumulated);
}

void DisplayObject::RenderOwn(QPainter& painter, const QTransform& toDevice, double accumulated) const {
    painter.setTransform(toDevice);
    painter.setOpacity(accumulated);
    // A flattened picture laid over everything beneath it (a photo's final image) spares drawing
    // what it hides; the first child hides nothing, so it is not looked at.
    size_t first = 0;
    for (size_t i = children.size(); i-- > 1;) {
        if (!CoversTarget(*children[i], toDevice, accumulated, painter)) continue;
        first = i;
        break;
    }
    if (first == 0) DrawContent(painter);
    for (size_t i = first; i < children.size(); ++i) children[i]->Render(painter, toDevice, accumulated);
}

void DisplayObject::RenderLayer(QPainter& painter, const QTransform& toDevice, double accumulated) const {
    // Filters, colour transforms and blend modes act on the flattened object, so draw it apart.
    QRectF deviceBounds = toDevice.mapRect(LocalBounds(*this));
    for (const auto& f : filters) deviceBounds = deviceBounds.marginsAdded(f->Spread());
    const QRect deviceRect = painter.device()
        ? deviceBounds.toAlignedRect().intersected(QRect(0, 0, painter.device()->width(), painter.device()->height())
                                                      .adjusted(-512, -512, 512, 512))
        : deviceBounds.toAlignedRect();
    if (deviceRect.isEmpty()) return;
    if (ScreenShownPixels(*this, painter, toDevice, deviceRect, accumulated)) return;
    bool cleared = false;
    QImage layer = NewPixelImage(deviceRect.width(), deviceRect.height(), &cleared);
    if (!cleared) layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(painter.renderHints());
        const QTransform shifted = toDevice * QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top());
        lp.setTransform(shifted);
        DrawContent(lp);
        for (const auto& c : children) c->Render(lp, shifted, 1.0);
    }
    for (const auto& f : filters) f->Apply(layer);
    if (!colorTransform.IsIdentity()) colorTransform.ApplyTo(layer);
    auto* target = dynamic_cast<QImage*>(painter.device());
    if (blendMode == BlendMode::Screen && target && !painter.hasClipping()) {
        // Screened directly: the painter's screen mode costs several times as much.
        ScreenBlend(*target, layer, deviceRect.topLeft(), accumulated);
        return;
    }
    painter.save();
    painter.resetTransform();
    painter.setOpacity(accumulated);
    if (blendMode == BlendMode::Screen) painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.drawImage(deviceRect.topLeft(), layer);
    painter.restore();
}

void DisplayObject::Invalidate() const {
    for (const DisplayObject* node = this; node; node = node->parent) ++node->drawVersion;
    if (stage) stage->NoteChange(this);
}

QRect DisplayObject::StageRect() const {
    if (!IsShown()) return {};
    const QRectF local = LocalBounds(*this);
    if (local.isNull()) return {};
    QRectF area = ConcatenatedMatrix().mapRect(local);
    // A filter spreads what lies beneath it; a clip then cuts everything drawn inside it.
    for (const DisplayObject* node = this; node; node = node->parent) {
        for (const auto& f : node->filters) area = area.marginsAdded(f->Spread());
        if (!node->clipRect.isNull()) area &= node->ConcatenatedMatrix().mapRect(node->clipRect);
        if (area.isEmpty()) return {};
    }
    // Room for antialiased edges and glyphs that reach past the bounds.
    return area.toAlignedRect().adjusted(-2, -2, 2, 2);
}

namespace {
// A part of the stage drawn on its own moves the transform by whole pixels, which leaves the
// fraction a few units of the last place apart: still the same picture.
bool SameShape(const QTransform& a, const QTransform& b) {
    constexpr double CLOSE = 1e-6;
    return std::abs(a.m11() - b.m11()) < CLOSE && std::abs(a.m12() - b.m12()) < CLOSE &&
           std::abs(a.m21() - b.m21()) < CLOSE && std::abs(a.m22() - b.m22()) < CLOSE &&
           std::abs(a.dx() - b.dx()) < CLOSE && std::abs(a.dy() - b.dy()) < CLOSE && a.type() == b.type();
}
}  // namespace

struct DisplayObject::CachedPicture {
    QImage image;
    std::optional<ImageSpans> spans;
    QTransform shape;  // the device transform without its whole-pixel move
    QPoint offset;     // where the image goes, before that move
    std::uint64_t version = 0;
    // What the last frame showed, kept or not.
    QTransform seenShape;
    std::uint64_t seenVersion = 0;
};

void DisplayObject::SetClipRect(const QRectF& local) { Change(*this, clipRect, local); }

void DisplayObject::SetCacheAsBitmap(bool value) {
    cacheAsBitmap = value;
    cached.reset();
    Invalidate();
}

void DisplayObject::ReleaseKeptPixels() const { cached.reset(); }

bool DisplayObject::HoldsKeptPixels() const { return cached && !cached->image.isNull(); }

bool DisplayObject::RenderCached(QPainter& painter, const QTransform& toDevice, double accumulated) const {
    // Only where the picture goes on exactly as drawing would have put it.
    if (accumulated != 1 || painter.hasClipping() || !dynamic_cast<QImage*>(painter.device()) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // A whole pixel that comes out a hair below itself stays that pixel.
    const QPoint move(int(std::floor(toDevice.dx() + 1e-6)), int(std::floor(toDevice.dy() + 1e-6)));
    const QTransform shape = toDevice * QTransform::fromTranslate(-move.x(), -move.y());
    if (!cached) cached = std::make_unique<CachedPicture>();
    CachedPicture& c = *cached;
    if (c.image.isNull() || c.version != drawVersion || !SameShape(c.shape, shape)) {
        c.image = QImage();
        c.spans.reset();
        // While it changes from frame to frame it is drawn as it is; kept once it holds still.
        const bool settled = c.seenVersion == drawVersion && SameShape(c.seenShape, shape);
        c.seenVersion = drawVersion;
        c.seenShape = shape;
        if (!settled) return false;
        // Room for antialiased edges and glyphs that reach past the bounds.
        const QRect area = shape.mapRect(LocalBounds(*this)).toAlignedRect().adjusted(-2, -2, 2, 2);
        if (area.isEmpty() || double(area.width()) * area.height() > MAX_KEPT_PIXELS) return false;
        bool cleared = false;
        c.image = NewPixelImage(area.width(), area.height(), &cleared);
        if (!cleared) c.image.fill(Qt::transparent);
        QPainter own(&c.image);
        own.setRenderHints(painter.renderHints());
        RenderOwn(own, shape * QTransform::fromTranslate(-area.left(), -area.top()), 1);
        own.end();
        c.spans.emplace(c.image);
        c.shape = shape;
        c.offset = area.topLeft();
        c.version = drawVersion;
        // The picture rounds a little differently from the drawing it replaces: where that
        // drawing still shows, it is drawn again from the picture.
        if (stage) stage->NoteChange(this);
    }
    painter.setTransform(QTransform::fromTranslate(move.x() + c.offset.x(), move.y() + c.offset.y()));
    painter.setOpacity(1);
    if (!BlitImage(painter, c.image, &*c.spans)) painter.drawImage(QPointF(0, 0), c.image);
    return true;
}

EventDispatcher* DisplayObject::BubbleParent() const { return parent; }

void DisplayObject::SetStage(Stage* value) { stage = value; }

void DisplayObject::AttachToStage(Stage* value) {
    SetStage(value);
    Event added(ADDED_TO_STAGE);
    DispatchEvent(added);
    // A listener may have removed the object again.
    if (stage != value) return;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->stage != value) children[i]->AttachToStage(value);
}

void DisplayObject::DetachFromStage() {
    Event removed(REMOVED_FROM_STAGE);
    DispatchEvent(removed);
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->stage) children[i]->DetachFromStage();
    if (stage) stage->ForgetObject(this);
    SetStage(nullptr);
}
