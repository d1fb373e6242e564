#pragma once

#include "platform/ColorTransform.h"
#include "platform/EventDispatcher.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Filter;
class QPainter;
class Stage;
struct KeptPicture;

enum class BlendMode { Normal, Screen };

// A node of the display tree. A parent owns its children; index order is stacking order,
// the last child drawn on top. Width()/Height() are the bounds in the parent's space, and
// their setters change the scale to reach them.
class DisplayObject : public EventDispatcher {
public:
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};

    DisplayObject();
    ~DisplayObject() override;

    const QString& Name() const { return name; }
    void SetName(const QString& value) { name = value; }

    DisplayObject* Parent() const { return parent; }
    Stage* GetStage() const;
    // On the stage and visible all the way up: what moves in it can be seen.
    bool IsShown() const;
    // The topmost ancestor below the stage (the object itself when it has no parent).
    DisplayObject* Root() const;

    // Children.
    template <class T>
    T* AddChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        InsertChild(std::move(child), static_cast<int>(children.size()));
        return raw;
    }
    template <class T>
    T* AddChildAt(std::unique_ptr<T> child, int index) {
        T* raw = child.get();
        InsertChild(std::move(child), index);
        return raw;
    }
    // Moves an object from wherever it stands in the tree to this one, keeping it alive.
    void Reparent(DisplayObject* child, int index = -1);
    std::unique_ptr<DisplayObject> RemoveChild(DisplayObject* child);
    int NumChildren() const { return static_cast<int>(children.size()); }
    DisplayObject* GetChildAt(int index) const;
    int GetChildIndex(const DisplayObject* child) const;
    void SetChildIndex(DisplayObject* child, int index);
    bool Contains(const DisplayObject* other) const;  // itself or a descendant
    DisplayObject* GetChildByName(const QString& childName) const;
    template <class T = DisplayObject>
    T* Child(const QString& childName) const { return dynamic_cast<T*>(GetChildByName(childName)); }
    // The descendant at a path of instance names from this object ("content_mc/okButton_mc").
    // A screen's class finds the children its declaration made so; a wrong path or class is a
    // fault in the program, and stops it with the path's name.
    DisplayObject* ChildAtPath(QStringView path) const;
    template <class T = DisplayObject>
    T* At(QStringView path) const {
        T* found = dynamic_cast<T*>(ChildAtPath(path));
        if (!found) MissingAt(path);
        return found;
    }
    // Depth-first search below this object.
    DisplayObject* FindByName(const QString& childName) const;
    template <class T = DisplayObject>
    T* Find(const QString& childName) const { return dynamic_cast<T*>(FindByName(childName)); }

    // Placement.
    double X() const { return x; }
    double Y() const { return y; }
    double ScaleX() const { return scaleX; }
    double ScaleY() const { return scaleY; }
    double Rotation() const { return rotation; }  // degrees, clockwise
    double Alpha() const { return alpha; }
    bool Visible() const { return visible; }
    void SetX(double value);
    void SetY(double value);
    void SetPosition(double px, double py);
    void SetScaleX(double value);
    void SetScaleY(double value);
    void SetScale(double value);
    void SetRotation(double degrees);
    void SetAlpha(double value);
    void SetVisible(bool value);

    double Width() const;
    double Height() const;
    void SetWidth(double value);
    void SetHeight(double value);
    // Scales evenly, so that it is `value` wide or high and keeps its shape.
    void ScaleToWidth(double value);
    void ScaleToHeight(double value);
    // Places its origin at the area's top-left corner and stretches it to the area's size.
    void StretchOver(const QRectF& area);

    BlendMode Blend() const { return blendMode; }
    void SetBlend(BlendMode mode);
    const ColorTransform& GetColorTransform() const { return colorTransform; }
    void SetColorTransform(const ColorTransform& transform);
    const std::vector<std::shared_ptr<Filter>>& Filters() const { return filters; }
    void SetFilters(std::vector<std::shared_ptr<Filter>> value);

    // Geometry.
    QTransform Matrix() const;            // local to parent
    QTransform ConcatenatedMatrix() const;  // local to stage (or to the topmost ancestor)
    QPointF LocalToGlobal(QPointF point) const;
    QPointF GlobalToLocal(QPointF point) const;
    // Bounds of this object and its visible descendants in the space of `space` (nullptr: parent).
    QRectF GetBounds(const DisplayObject* space = nullptr) const;
    // Bounds of the object's own content, without children, in local space.
    virtual QRectF ContentBounds() const { return {}; }

    // Input.
    bool MouseEnabled() const { return mouseEnabled; }
    void SetMouseEnabled(bool value) { mouseEnabled = value; }
    bool MouseChildren() const { return mouseChildren; }
    void SetMouseChildren(bool value) { mouseChildren = value; }
    // The topmost visible, mouse-enabled object under a stage point, or nullptr.
    DisplayObject* HitTestStagePoint(QPointF stagePoint);

    // Draws the object and its children through the renderer: the painter carries the device
    // transform and the accumulated opacity.
    void Render(QPainter& painter, const QTransform& parentToDevice, double parentAlpha) const;

    // Asks the stage for a redraw of where the object is now, and spoils any kept picture of
    // it or its ancestors. Called before a change of place or size, so the old place is known.
    void Invalidate() const;
    // Where the object and its children can put pixels on the stage now, in stage pixels.
    QRect StageRect() const;

    // Keeps the drawn object and its children as one picture, drawn again only when something
    // in it changes or it is shown at another scale: for a group that rarely changes while the
    // scene beneath it moves every frame.
    void SetCacheAsBitmap(bool value);
    // While its own scale or opacity differs from 1 (an opening that pops it up), draws the
    // object and its children as one picture of them at scale 1, scaled and faded: its parts are
    // not each resampled and faded every frame. At rest it is drawn as it is and the picture let
    // go. For a group with no content of its own.
    void SetDrawnWholeWhileTweened(bool value);
    // Draws the object and its children only inside a rectangle of its own space; a null
    // rectangle draws everything.
    void SetClipRect(const QRectF& local);
    // Draws the object moved to the nearest whole stage pixel, so that moving it by fractions of
    // a pixel (a shaking camera) draws again only when it reaches another pixel. Its children
    // keep their places within it.
    void SetPixelSnapping(bool value);

    // Lets go of the pictures kept to draw the object's own content faster (not its children's);
    // drawing makes them again. The stage calls it for what has stayed hidden a while.
    virtual void ReleaseKeptPixels() const;
    virtual bool HoldsKeptPixels() const;
    // The bytes of those of them that grow with the window (rasters, resampled copies, kept
    // groups), which the stage holds to a limit.
    virtual qsizetype KeptPixelBytes() const;
    // The making of the pictures that drawing the own content through `device` would make
    // first, for another thread to run while nothing draws or changes; empty when there are
    // none. `view` is where the stage lies for that drawing, when it is known.
    virtual std::function<void()> PreparePixels(const QTransform& device, const std::optional<QRect>& view) const;

protected:
    // Own content, drawn by the renderer before the children, in local coordinates.
    virtual void DrawContent(QPainter&) const {}
    // Whether a local point falls on the object's own content.
    virtual bool HitContent(QPointF local) const { return ContentBounds().contains(local); }
    EventDispatcher* BubbleParent() const override;
    virtual void SetStage(Stage* value);
    // Destroys the children without any announcement.
    void DisposeChildren();

private:
    [[noreturn]] void MissingAt(QStringView path) const;

    friend class Renderer;
    friend class Stage;
    void InsertChild(std::unique_ptr<DisplayObject> child, int index);
    void MoveTo(double px, double py);
    void DetachFromStage();
    void AttachToStage(Stage* value);
    DisplayObject* HitTestLocal(QPointF parentPoint);

    QString name;
    DisplayObject* parent = nullptr;
    Stage* stage = nullptr;
    std::vector<std::unique_ptr<DisplayObject>> children;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool pixelSnapping = false;
    BlendMode blendMode = BlendMode::Normal;
    ColorTransform colorTransform;
    std::vector<std::shared_ptr<Filter>> filters;
    QRectF clipRect;
    bool cacheAsBitmap = false;
    bool drawnWholeWhileTweened = false;
    mutable std::unique_ptr<KeptPicture> kept;
    // Counts every change to the object or anything in it, so a kept picture knows it is stale.
    mutable std::uint64_t drawVersion = 0;
    // Stage time at which the stage found the object hidden with kept pictures; below zero while
    // it is shown or holds none.
    double hiddenSince = -1;
};

// An invisible shape that takes input: the `_btn` of the art. Hiding it makes it unpressable.
class HitArea : public DisplayObject {
public:
    explicit HitArea(QRectF area = {}) : area(area) {}
    void SetArea(QRectF value) { area = value; }
    QRectF ContentBounds() const override { return area; }

private:
    QRectF area;
};
