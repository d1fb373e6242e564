#pragma once

#include "platform/ImageSpans.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DisplayObject;

// The picture of an object and its children kept for a group drawn as one (SetCacheAsBitmap).
// The node owns it so that it dies with the node; only the renderer reads or writes it.
struct KeptPicture {
    QImage image;
    std::optional<ImageSpans> spans;
    QTransform shape;  // the device transform without its whole-pixel move
    QPoint offset;     // where the image goes, before that move
    std::uint64_t version = 0;
    // What the last frame showed, kept or not; nothing before the first.
    bool seen = false;
    QTransform seenShape;
    std::uint64_t seenVersion = 0;
    std::uint64_t seenFrame = 0;  // the stage's frame number; 0 off the stage
    // Made before the frame in place of a drawing that may still show beside it.
    bool noteWhenShown = false;
};

// Draws the display tree. Nodes hold their state and draw only their own content; how the
// state becomes pixels (layers for filters, colour transforms and blends, clips, snapping, kept
// pictures) and the fast paths that write pixels straight onto an image are all here, so this
// is the one place that tells a picture (Bitmap) from other content.
class Renderer {
public:
    // How the stage is drawn, and so how the pictures made for it ahead of a frame are.
    static constexpr QPainter::RenderHints STAGE_HINTS =
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;
    // Draws `object` and its children; the painter carries the device transform and the
    // accumulated opacity.
    static void Draw(const DisplayObject& object, QPainter& painter, const QTransform& parentToDevice,
                     double parentAlpha);
    class Preparations;
    // The pictures that drawing the children of `stage` onto it would make one after the other,
    // for the pixel threads to make at once before the drawing, which then finds them; null
    // when there are none.
    static std::shared_ptr<Preparations> Preparation(const DisplayObject& stage, QSize stageSize);
    // Makes, on the pixel threads at once, the pictures that drawing the children of `object`,
    // hidden, would make if it were shown where it stands.
    static void PrepareHidden(const DisplayObject& object, QSize stageSize);
    // The pictures PrepareHidden makes, for threads to make together; null when there are none.
    // Until all are made, nothing may draw the object or let go of its pictures.
    static std::shared_ptr<Preparations> HiddenPreparation(const DisplayObject& object, QSize stageSize);

    class Preparations {
    public:
        Preparations(std::vector<std::function<void()>> jobs, qsizetype bytes) : jobs(std::move(jobs)), bytes(bytes) {}
        // Makes the pictures nobody has begun, one after the other, until none is left.
        void Make();
        // The same on the pixel threads at once.
        void MakeOnPool();
        // About how many bytes the pictures will hold, so that room can be made for them first.
        qsizetype Bytes() const { return bytes; }

    private:
        std::vector<std::function<void()>> jobs;
        qsizetype bytes;
        std::atomic<size_t> next{0};
    };

private:
    // Where an object is drawn and how opaque; nothing when it cannot be seen.
    struct Placement {
        QTransform toDevice;
        double alpha;
    };
    static std::optional<Placement> Placed(const DisplayObject& object, const QTransform& parentToDevice,
                                           double parentAlpha);
    struct Collected {
        std::vector<std::function<void()>> jobs;
        qsizetype bytes = 0;
    };
    // `unclipped`: the drawing reaches the object through a painter without a clip, as a kept
    // picture needs.
    static void CollectPreparations(const DisplayObject& object, const QTransform& parentToDevice, double parentAlpha,
                                    std::optional<QRect> view, bool unclipped, Collected& collected);
    // The picture DrawKept would make of a text kept as one, made by a job instead.
    static void CollectKept(const DisplayObject& object, const QTransform& toDevice, Collected& collected);
    static std::shared_ptr<Preparations> Made(Collected collected);
    static void DrawBody(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                         double accumulated);
    static void DrawOwn(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                        double accumulated);
    static void DrawLayer(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                          double accumulated);
    static bool DrawKept(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                         double accumulated);
    static bool DrawWhole(const DisplayObject& object, QPainter& painter, const QTransform& toDevice,
                          double accumulated);
    // Makes `c` the picture of the object drawn through `shape`, moved so that its pixels start
    // at whole ones; false, leaving it empty, when it cannot be kept.
    static bool MakeKept(const DisplayObject& object, QPainter::RenderHints hints, const QTransform& shape,
                         KeptPicture& c);
};
