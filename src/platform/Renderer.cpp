#include "platform/Renderer.h"

#include "platform/Art.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/BlitImage.h"
#include "platform/DisplayObject.h"
#include "platform/DrawLimit.h"
#include "platform/Filter.h"
#include "platform/PixelMemory.h"
#include "platform/RowBands.h"
#include "platform/ScreenBlend.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Where a picture of the object and its children drawn through `shape` lies, with room for
// antialiased edges and glyphs that reach past the bounds.
QRect KeptArea(const DisplayObject& object, const QTransform& shape) {
    return shape.mapRect(object.GetBounds(&object)).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// A kept picture's place: the whole pixels it is moved by, and the rest of the transform, its
// shape. A whole pixel that comes out a hair below itself stays that pixel.
struct KeptPlace {
    QPoint move;
    QTransform shape;
};
KeptPlace PlaceKept(const QTransform& toDevice) {
    const QPoint move(int(std::floor(toDevice.dx() + 1e-6)), int(std::floor(toDevice.dy() + 1e-6)));
    return {move, toDevice * QTransform::fromTranslate(-move.x(), -move.y())};
}

// A scale or opacity of 1, give or take the rounding of an eased value that ends there.
bool AtRest(double value) { return std::abs(value - 1) < 1e-9; }

// A part of the stage drawn on its own moves the transform by whole pixels, which leaves the
// fraction a few units of the last place apart: still the same picture.
bool SameShape(const QTransform& a, const QTransform& b) {
    constexpr double CLOSE = 1e-6;
    return std::abs(a.m11() - b.m11()) < CLOSE && std::abs(a.m12() - b.m12()) < CLOSE &&
           std::abs(a.m21() - b.m21()) < CLOSE && std::abs(a.m22() - b.m22()) < CLOSE &&
           std::abs(a.dx() - b.dx()) < CLOSE && std::abs(a.dy() - b.dy()) < CLOSE && a.type() == b.type();
}

// Whether the picture is of the object as it stands, drawn through `shape`.
bool Holds(const KeptPicture& c, std::uint64_t version, const QTransform& shape) {
    return !c.image.isNull() && c.version == version && SameShape(c.shape, shape);
}

// Whether the last frame showed the object as it stands: it holds still.
bool Settled(const KeptPicture& c, std::uint64_t version, const QTransform& shape) {
    return c.seen && c.seenVersion == version && SameShape(c.seenShape, shape);
}
// What a picture of the object's own content made for `toDevice` holds: the part of it the
// view shows, with room to move, as art keeps it when unturned, or all of it.
qsizetype PreparedBytes(const DisplayObject& object, const QTransform& toDevice, const std::optional<QRect>& view) {
    const QRect placed = toDevice.mapRect(object.ContentBounds()).toAlignedRect();
    const QRect whole(QPoint(0, 0), placed.size());
    const QRect kept = toDevice.type() <= QTransform::TxScale
        ? WithRoomToMove(ShownPart(view, whole, placed.topLeft()), whole)
        : whole;
    return qsizetype(kept.width()) * kept.height() * 4;
}
}  // namespace

std::optional<Renderer::Placement> Renderer::Placed(const DisplayObject& object, const QTransform& parentToDevice,
                                                    double parentAlpha) {
    if (!object.visible) return std::nullopt;
    const double alpha = parentAlpha * object.alpha;
    if (alpha <= 0) return std::nullopt;
    QTransform toDevice = object.Matrix() * parentToDevice;
    if (!toDevice.isInvertible()) return std::nullopt;
    if (object.pixelSnapping)
        toDevice *= QTransform::fromTranslate(NearestPixel(toDevice.dx()) - toDevice.dx(),
                                              NearestPixel(toDevice.dy()) - toDevice.dy());
    return Placement{toDevice, alpha};
}

void Renderer::Draw(const DisplayObject& object, QPainter& painter, const QTransform& parentToDevice,
                    double parentAlpha) {
    const auto placed = Placed(object, parentToDevice, parentAlpha);
    if (!placed) return;
    const auto& [toDevice, accumulated] = *placed;
    if (object.clipRect.isNull()) return DrawBody(object, painter, toDevice, accumulated);
    const DrawLimitScope limit(painter, object.clipRect, toDevice);
    DrawBody(object, painter, toDevice, accumulated);
}

std::shared_ptr<Renderer::Preparations> Renderer::Preparation(const DisplayObject& stage, QSize stageSize) {
    Collected collected;
    for (const auto& child : stage.children)
        CollectPreparations(*child, {}, 1, QRect(QPoint(0, 0), stageSize), true, collected);
    return Made(std::move(collected));
}

void Renderer::PrepareHidden(const DisplayObject& object, QSize stageSize) {
    if (const auto preparations = HiddenPreparation(object, stageSize)) preparations->MakeOnPool();
}

std::shared_ptr<Renderer::Preparations> Renderer::HiddenPreparation(const DisplayObject& object, QSize stageSize) {
    Collected collected;
    const QTransform toDevice = object.ConcatenatedMatrix();
    bool unclipped = true;
    for (const DisplayObject* at = &object; at; at = at->parent) unclipped = unclipped && at->clipRect.isNull();
    for (const auto& child : object.children)
        CollectPreparations(*child, toDevice, 1, QRect(QPoint(0, 0), stageSize), unclipped, collected);
    return Made(std::move(collected));
}

std::shared_ptr<Renderer::Preparations> Renderer::Made(Collected collected) {
    if (collected.jobs.empty()) return nullptr;
    return std::make_shared<Preparations>(std::move(collected.jobs), collected.bytes);
}

void Renderer::Preparations::Make() {
    for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
}

void Renderer::Preparations::MakeOnPool() {
    const size_t begun = std::min(next.load(), jobs.size());
    // Each thread takes the next picture when it is done with one, and no more threads than
    // there are renderers of a file to lend and the main thread's own, so that none loads its
    // file again.
    const size_t threads = std::min(jobs.size() - begun, size_t(Art::SPARE_RENDERERS + 1));
    RowBands::Run(int(threads), 1, [this](int, int) { Make(); });
}

// Follows Draw: the same transforms, and the part of the stage each drawing can show. What is
// drawn into a layer or a kept picture of its own is left to the drawing.
void Renderer::CollectPreparations(const DisplayObject& object, const QTransform& parentToDevice, double parentAlpha,
                                   std::optional<QRect> view, bool unclipped, Collected& collected) {
    auto placed = Placed(object, parentToDevice, parentAlpha);
    // Drawn whole, it is drawn at scale 1 however it stands now, and an opening that pops it up
    // starts it unseen: what it holds is prepared as it will be drawn into its picture.
    if (object.drawnWholeWhileTweened && object.visible && object.scaleX != 0 && object.scaleY != 0 &&
        object.ContentBounds().isNull()) {
        const QTransform rest = QTransform::fromScale(1 / object.scaleX, 1 / object.scaleY) * object.Matrix();
        placed = Placement{rest * parentToDevice, 1};
        // Its picture is made by the drawing, but held beside what is prepared here.
        const bool tweened = !AtRest(object.scaleX) || !AtRest(object.scaleY) || !AtRest(object.alpha);
        // What it holds is drawn into its picture, not onto the stage.
        if (tweened) unclipped = false;
        if (!object.HoldsKeptPixels() && (tweened || !object.IsShown())) {
            const QRect area = KeptArea(object, placed->toDevice);
            collected.bytes += qsizetype(area.width()) * area.height() * 4;
        }
    }
    if (!placed) return;
    const auto& [toDevice, accumulated] = *placed;
    if (!Plain(object)) return;
    if (object.cacheAsBitmap) {
        if (unclipped && object.clipRect.isNull()) CollectKept(object, toDevice, collected);
        return;
    }
    if (!object.clipRect.isNull()) {
        unclipped = false;
        // As DrawLimitScope sets it: known only for an unturned clip.
        if (toDevice.type() > QTransform::TxScale || !view) {
            view.reset();
        } else {
            const QRectF mapped = toDevice.mapRect(object.clipRect);
            view = view->intersected(QRect(QPoint(NearestPixel(mapped.left()), NearestPixel(mapped.top())),
                                           QPoint(NearestPixel(mapped.right()) - 1, NearestPixel(mapped.bottom()) - 1)));
        }
    }
    if (auto job = object.PreparePixels(toDevice, view)) {
        collected.jobs.push_back(std::move(job));
        collected.bytes += PreparedBytes(object, toDevice, view);
    }
    for (const auto& child : object.children)
        CollectPreparations(*child, toDevice, accumulated, view, unclipped, collected);
}

// Text is the slowest content to draw, glyph path by glyph path when large, and draws on any
// thread; the picture of other content is left to the drawing, which may share what it draws
// from. Made when DrawKept would make it in this frame: on its first showing, arriving on a
// screen, or once it holds still.
void Renderer::CollectKept(const DisplayObject& object, const QTransform& toDevice, Collected& collected) {
    if (!object.children.empty() || !dynamic_cast<const TextField*>(&object)) return;
    const QTransform shape = PlaceKept(toDevice).shape;
    if (!object.kept) object.kept = std::make_unique<KeptPicture>();
    KeptPicture& c = *object.kept;
    if (Holds(c, object.drawVersion, shape)) return;
    if (c.seen && !Settled(c, object.drawVersion, shape)) return;
    const QRect area = KeptArea(object, shape);
    if (area.isEmpty() || double(area.width()) * area.height() > MAX_KEPT_PIXELS) return;
    collected.bytes += qsizetype(area.width()) * area.height() * 4;
    collected.jobs.push_back([&object, &c, shape, version = object.drawVersion, shownDrawn = c.seen] {
        c.image = QImage();
        c.spans.reset();
        if (!MakeKept(object, STAGE_HINTS, shape, c)) return;
        c.version = version;
        c.seen = true;
        c.seenVersion = version;
        c.seenShape = shape;
        c.noteWhenShown = shownDrawn;
    });
}

void Renderer::DrawBody(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                        double accumulated) {
    if (!Plain(object)) {
        DrawLayer(object, painter, toDevice, accumulated);
        return;
    }
    if (object.drawnWholeWhileTweened && DrawWhole(object, painter, toDevice, accumulated)) return;
    if (object.cacheAsBitmap && DrawKept(object, painter, toDevice, accumulated)) return;
    DrawOwn(object, painter, toDevice, accumulated);
}

void Renderer::DrawOwn(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                       double accumulated) {
    painter.setTransform(toDevice);
    painter.setOpacity(accumulated);
    const auto& children = object.children;
    // A flattened picture laid over everything beneath it (a photo's final image) spares drawing
    // what it hides; the first child hides nothing, so it is not looked at.
    size_t first = 0;
    for (size_t i = children.size(); i-- > 1;) {
        if (!CoversTarget(*children[i], toDevice, accumulated, painter)) continue;
        first = i;
        break;
    }
    if (first == 0) object.DrawContent(painter);
    for (size_t i = first; i < children.size(); ++i) Draw(*children[i], painter, toDevice, accumulated);
}

void Renderer::DrawLayer(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                         double accumulated) {
    // Filters, colour transforms and blend modes act on the flattened object, so draw it apart.
    QRectF deviceBounds = toDevice.mapRect(object.GetBounds(&object));
    for (const auto& f : object.filters) deviceBounds = deviceBounds.marginsAdded(f->Spread());
    const QRect deviceRect = painter.device()
        ? deviceBounds.toAlignedRect().intersected(QRect(0, 0, painter.device()->width(), painter.device()->height())
                                                      .adjusted(-512, -512, 512, 512))
        : deviceBounds.toAlignedRect();
    if (deviceRect.isEmpty()) return;
    if (ScreenShownPixels(object, painter, toDevice, deviceRect, accumulated)) return;
    bool cleared = false;
    QImage layer = NewPixelImage(deviceRect.width(), deviceRect.height(), &cleared);
    if (!cleared) layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(painter.renderHints());
        const QTransform shifted = toDevice * QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top());
        lp.setTransform(shifted);
        object.DrawContent(lp);
        for (const auto& c : object.children) Draw(*c, lp, shifted, 1.0);
    }
    for (const auto& f : object.filters) f->Apply(layer);
    if (!object.colorTransform.IsIdentity()) object.colorTransform.ApplyTo(layer);
    auto* target = dynamic_cast<QImage*>(painter.device());
    if (object.blendMode == BlendMode::Screen && target && !painter.hasClipping()) {
        // Screened directly: the painter's screen mode costs several times as much.
        ScreenBlend(*target, layer, deviceRect.topLeft(), accumulated);
        return;
    }
    painter.save();
    painter.resetTransform();
    painter.setOpacity(accumulated);
    if (object.blendMode == BlendMode::Screen) painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.drawImage(deviceRect.topLeft(), layer);
    painter.restore();
}

bool Renderer::DrawKept(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                        double accumulated) {
    // Only where the picture goes on exactly as drawing would have put it. Faded, only the
    // picture of one object's own content does: a group's children fade one by one.
    if ((accumulated != 1 && !object.children.empty()) || painter.hasClipping() ||
        !dynamic_cast<QImage*>(painter.device()) ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const auto [move, shape] = PlaceKept(toDevice);
    if (!object.kept) object.kept = std::make_unique<KeptPicture>();
    KeptPicture& c = *object.kept;
    Stage* stage = object.GetStage();
    if (!Holds(c, object.drawVersion, shape)) {
        c.image = QImage();
        c.spans.reset();
        // An earlier part of this frame drew it as it is, so the rest of the frame does: seen
        // by that part, it would otherwise count as holding still and be drawn twice.
        const std::uint64_t frame = stage ? stage->FrameNumber() : 0;
        if (frame != 0 && c.seen && c.seenFrame == frame) return false;
        // While it changes from frame to frame it is drawn as it is; kept once it holds still.
        // Faded, it is kept from its first drawing on: the painter draws faded text and images
        // its slow way, span by span through its thread pool, and the picture goes on faded
        // for the cost of a copy.
        const bool settled = Settled(c, object.drawVersion, shape);
        const bool arrivingFaded = !c.seen && accumulated != 1;
        c.seen = true;
        c.seenVersion = object.drawVersion;
        c.seenShape = shape;
        c.seenFrame = frame;
        if (!settled && !arrivingFaded) return false;
        if (!MakeKept(object, painter.renderHints(), shape, c)) return false;
        c.version = object.drawVersion;
        c.noteWhenShown = true;
    }
    // The picture rounds a little differently from the drawing it replaces: where that drawing
    // still shows, it is drawn again from the picture.
    if (c.noteWhenShown) {
        c.noteWhenShown = false;
        if (stage) stage->NoteChange(&object);
    }
    painter.setTransform(QTransform::fromTranslate(move.x() + c.offset.x(), move.y() + c.offset.y()));
    painter.setOpacity(accumulated);
    if (!BlitImage(painter, c.image, &*c.spans)) painter.drawImage(QPointF(0, 0), c.image);
    return true;
}

bool Renderer::MakeKept(const DisplayObject& object, QPainter::RenderHints hints, const QTransform& shape,
                        KeptPicture& c) {
    const QRect area = KeptArea(object, shape);
    if (area.isEmpty() || double(area.width()) * area.height() > MAX_KEPT_PIXELS) return false;
    bool cleared = false;
    c.image = NewPixelImage(area.width(), area.height(), &cleared);
    if (!cleared) c.image.fill(Qt::transparent);
    QPainter own(&c.image);
    own.setRenderHints(hints);
    DrawOwn(object, own, shape * QTransform::fromTranslate(-area.left(), -area.top()), 1);
    own.end();
    c.spans.emplace(c.image);
    c.shape = shape;
    c.offset = area.topLeft();
    return true;
}

bool Renderer::DrawWhole(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                         double accumulated) {
    const bool unscaled = AtRest(object.scaleX) && AtRest(object.scaleY);
    if (unscaled && AtRest(object.alpha)) {
        if (!object.cacheAsBitmap) object.kept.reset();
        return false;
    }
    if (!object.ContentBounds().isNull() || !dynamic_cast<QImage*>(painter.device())) return false;
    // Where it is drawn at scale 1: the object's own scale is the first step of its transform.
    const QTransform rest = QTransform::fromScale(1 / object.scaleX, 1 / object.scaleY) * toDevice;
    const auto [move, shape] = PlaceKept(rest);
    // Its own version counts its own moves and fades, which leave the picture as it is.
    std::uint64_t inside = object.children.size();
    for (const auto& child : object.children)
        inside = inside * 1000003u ^ (reinterpret_cast<std::uintptr_t>(child.get()) + child->drawVersion);
    if (!object.kept) object.kept = std::make_unique<KeptPicture>();
    KeptPicture& c = *object.kept;
    if (!Holds(c, inside, shape)) {
        c.image = QImage();
        c.spans.reset();
        if (!MakeKept(object, painter.renderHints(), shape, c)) return false;
        c.version = inside;
    }
    painter.save();
    painter.setOpacity(accumulated);
    if (unscaled) {
        painter.setTransform(QTransform::fromTranslate(move.x() + c.offset.x(), move.y() + c.offset.y()));
        if (!BlitImage(painter, c.image, &*c.spans)) painter.drawImage(QPointF(0, 0), c.image);
    } else {
        painter.setTransform(QTransform::fromTranslate(c.offset.x(), c.offset.y()) * shape.inverted() * toDevice);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPointF(0, 0), c.image);
    }
    painter.restore();
    return true;
}
