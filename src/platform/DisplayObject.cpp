/*
 * Handles ownership, placement, bounds, hit testing and stage membership for a tree of nodes.
 * Placement setters call Invalidate before they write, while the old place can still be measured;
 * it raises drawVersion up to the root and tells the stage. Bounds are gathered upwards from
 * content and visible children through Matrix, while a hit test carries its point downwards
 * through the inverse matrices. InsertChild and RemoveChild settle `parent` first and only then
 * walk the subtree to set or clear `stage`, sending the added and removed events on the way.
 */
#include "platform/DisplayObject.h"

#include "platform/BlitImage.h"
#include "platform/Clock.h"
#include "platform/Filter.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

#include <algorithm>

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    DisposeChildren();
    // When the stage itself is being destroyed, its Stage part is already gone by the time this
    // base destructor runs, so it must not be called here.
    if (stage && static_cast<DisplayObject*>(stage) != this) stage->ForgetObject(this);
    Clock::Current().ForgetOwner(this);
}

void DisplayObject::DisposeChildren() {
    // Children go first and quietly: a dying tree announces nothing.
    for (auto& child : children) child->parent = nullptr;
    // Each child's destructor takes down its own subtree in the same way. With `parent` already
    // null, none of them can walk up into this dying object.
    children.clear();
}

Stage* DisplayObject::GetStage() const { return stage; }

bool DisplayObject::IsShown() const {
    if (!stage) return false;
    // Alpha plays no part: an object faded to 0 still counts as shown.
    for (const DisplayObject* node = this; node; node = node->parent)
        if (!node->visible) return false;
    return true;
}

DisplayObject* DisplayObject::Root() const {
    // With stage > screen > panel > button, the button's root is the screen: the climb stops at
    // the node whose parent is the stage.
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
    // A new or removed child has no stage yet, so this only raises the draw versions from the
    // child up through its new ancestors; NoteArrival below tells the stage.
    raw->Invalidate();
    if (stage) {
        stage->NoteArrival(raw);
        raw->AttachToStage(stage);
    }
}

void DisplayObject::Reparent(DisplayObject* child, int index) {
    // Moving an object into itself or its own descendant would make a cycle, so such a call does
    // nothing. Neither does one for a child without a parent, as there is no owner to take it
    // from.
    if (!child || child == this || child->Contains(this)) return;
    DisplayObject* oldParent = child->parent;
    if (!oldParent) return;
    if (oldParent == this) {
        // Within the same parent only the order changes, so no removed or added event is sent. A
        // negative index means the top: 2 among three children.
        SetChildIndex(child, index < 0 ? NumChildren() - 1 : index);
        return;
    }
    std::unique_ptr<DisplayObject> owned = oldParent->RemoveChild(child);
    InsertChild(std::move(owned), index < 0 ? NumChildren() : index);
}

std::unique_ptr<DisplayObject> DisplayObject::RemoveChild(DisplayObject* child) {
    auto it = std::find_if(children.begin(), children.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children.end()) return nullptr;
    // Must come before the parent link is cut, or the old ancestors would not have their draw
    // versions raised.
    child->Invalidate();
    std::unique_ptr<DisplayObject> owned = std::move(*it);
    children.erase(it);
    owned->parent = nullptr;
    // Listeners of the removed event find Parent() already null on this object, but GetStage()
    // still answers.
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
    // The child is taken out before it is put back, so `index` is its final position: moving A to
    // 2 in [A, B, C] leaves [B, C], then gives [B, C, A].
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
    // When siblings share a name, the lowest in the stacking order wins.
    for (const auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

DisplayObject* DisplayObject::ChildAtPath(QStringView path) const {
    const DisplayObject* at = this;
    // Empty parts are kept by the split, so "a//b" looks for a child with an empty name between
    // the two.
    for (QStringView part : path.split(u'/')) {
        at = at->GetChildByName(part.toString());
        if (!at) return nullptr;
    }
    return const_cast<DisplayObject*>(at);
}

void DisplayObject::MissingAt(QStringView path) const {
    qFatal("no child \"%s\" of the right class below \"%s\"", qPrintable(path.toString()), qPrintable(name));
}

DisplayObject* DisplayObject::FindByName(const QString& childName) const {
    // All direct children are compared before any is searched, so a direct child wins over a
    // deeper namesake inside an earlier sibling.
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
    // Has to precede the write: the stage can work out the old area only from the old value.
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
        // Going from 10.1 to 10.4 on the stage stays at pixel 10. The exact position is still
        // stored, so small steps add up until they reach the next pixel, but no version is raised
        // and kept pictures stay valid.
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
    // Filters are not compared with the old ones, so setting the same list again still causes a
    // redraw.
    Invalidate();
    filters = std::move(value);
}

QTransform DisplayObject::Matrix() const {
    QTransform m;
    // QTransform applies the last call first: a point is scaled, then rotated, then moved. With x
    // = 10, rotation 90 and scaleX 2, the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    m.translate(x, y);
    m.rotate(rotation);
    m.scale(scaleX, scaleY);
    return m;
}

QTransform DisplayObject::ConcatenatedMatrix() const {
    QTransform m = Matrix();
    // In Qt's order the left factor applies first, so each ancestor's matrix is multiplied on the
    // right.
    for (const DisplayObject* p = parent; p; p = p->parent) m = m * p->Matrix();
    return m;
}

QPointF DisplayObject::LocalToGlobal(QPointF point) const { return ConcatenatedMatrix().map(point); }
// A matrix that cannot be inverted, as at scale 0, gives the identity in Qt, and the point comes
// back unchanged.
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
        // Each level maps an upright box that is already a bound, so with rotated descendants the
        // result can be larger than their tight outline.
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
    // Goes up to the root and down again into `space`, which therefore has to be in the same tree
    // for the result to mean anything.
    const QTransform toSpace = ConcatenatedMatrix() * space->ConcatenatedMatrix().inverted();
    return toSpace.mapRect(local);
}

double DisplayObject::Width() const { return GetBounds().width(); }
double DisplayObject::Height() const { return GetBounds().height(); }

// Without rotation the scale is set from the unscaled bounds, so it is exact whatever the
// scale was; with rotation the transformed bounds are scaled proportionally.
void DisplayObject::SetWidth(double value) {
    if (rotation == 0) {
        // Content 200 wide set to 100 gets scaleX 0.5, whatever it was before. Without any width
        // there is nothing to divide by and the scale stays.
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

void DisplayObject::ScaleToWidth(double value) {
    SetWidth(value);
    // An unrotated 200 by 100 object scaled to width 50 gets 0.25 on both axes and ends up 25
    // high.
    SetScaleY(scaleX);
}

void DisplayObject::ScaleToHeight(double value) {
    SetHeight(value);
    SetScaleX(scaleY);
}

void DisplayObject::StretchOver(const QRectF& area) {
    SetPosition(area.x(), area.y());
    SetWidth(area.width());
    SetHeight(area.height());
}

DisplayObject* DisplayObject::HitTestStagePoint(QPointF stagePoint) {
    // HitTestLocal expects the point in the parent's space and applies this object's own matrix
    // itself.
    const QPointF parentPoint = parent ? parent->GlobalToLocal(stagePoint) : stagePoint;
    return HitTestLocal(parentPoint);
}

DisplayObject* DisplayObject::HitTestLocal(QPointF parentPoint) {
    if (!visible) return nullptr;
    bool invertible = false;
    const QTransform inverse = Matrix().inverted(&invertible);
    // An object squashed to scale 0 covers no area, so neither it nor its children can be hit.
    if (!invertible) return nullptr;
    const QPointF local = inverse.map(parentPoint);
    // Runs backwards because the last child is drawn on top and must get the first chance.
    for (int i = NumChildren() - 1; i >= 0; --i) {
        DisplayObject* hit = children[static_cast<size_t>(i)]->HitTestLocal(local);
        if (!hit) continue;
        // A container that keeps its children from the mouse takes their hits itself.
        if (!mouseChildren) return mouseEnabled ? this : nullptr;
        return hit;
    }
    // Own content is drawn beneath the children, so it is tried last. Turning mouseEnabled off
    // does not keep the children from being hit.
    if (mouseEnabled && HitContent(local)) return this;
    return nullptr;
}

void DisplayObject::Render(QPainter& painter, const QTransform& parentToDevice, double parentAlpha) const {
    Renderer::Draw(*this, painter, parentToDevice, parentAlpha);
}

void DisplayObject::Invalidate() const {
    // A kept picture of any ancestor contains this object, so each version on the way up has to
    // change.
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
        // Stops here because the border added below would turn an empty area into a small visible
        // one.
        if (area.isEmpty()) return {};
    }
    // Room for antialiased edges and glyphs that reach past the bounds.
    return area.toAlignedRect().adjusted(-2, -2, 2, 2);
}

void DisplayObject::SetClipRect(const QRectF& local) { Change(*this, clipRect, local); }

void DisplayObject::SetCacheAsBitmap(bool value) {
    cacheAsBitmap = value;
    // The picture is dropped even when the flag does not change, so repeated calls cost a new
    // drawing each time.
    kept.reset();
    Invalidate();
}

void DisplayObject::SetDrawnWholeWhileTweened(bool value) {
    drawnWholeWhileTweened = value;
    kept.reset();
    Invalidate();
}

void DisplayObject::ReleaseKeptPixels() const { kept.reset(); }

bool DisplayObject::HoldsKeptPixels() const { return kept && !kept->image.isNull(); }

qsizetype DisplayObject::KeptPixelBytes() const { return kept ? kept->image.sizeInBytes() : 0; }

std::function<void()> DisplayObject::PreparePixels(const QTransform&, const std::optional<QRect>&) const { return {}; }

EventDispatcher* DisplayObject::BubbleParent() const { return parent; }

void DisplayObject::SetStage(Stage* value) { stage = value; }

void DisplayObject::AttachToStage(Stage* value) {
    // Set before the event, so that listeners can already use the stage; parents hear of it before
    // their children.
    SetStage(value);
    Event added(ADDED_TO_STAGE);
    DispatchEvent(added);
    // A listener may have removed the object again.
    if (stage != value) return;
    // Listeners may add or remove children, so the loop goes by index and reads the size anew. A
    // child added meanwhile was attached by InsertChild and is skipped, or it would be told twice.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->stage != value) children[i]->AttachToStage(value);
}

void DisplayObject::DetachFromStage() {
    Event removed(REMOVED_FROM_STAGE);
    DispatchEvent(removed);
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->stage) children[i]->DetachFromStage();
    if (stage) stage->ForgetObject(this);
    // Cleared last, so that the listeners above could still reach the stage.
    SetStage(nullptr);
}
