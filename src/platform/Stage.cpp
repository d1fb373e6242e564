#include "platform/Stage.h"

#include "platform/Clock.h"
#include "platform/DrawLimit.h"
#include "platform/InputEvents.h"
#include "platform/Renderer.h"
#include "platform/TextField.h"

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {
int SaneSide(int side) { return std::clamp(side, 0, Stage::MAX_SIDE); }
// More separate parts than this are drawn as their bounding rectangle: each part walks the tree.
constexpr int MAX_PARTS = 6;
constexpr double CLOCK_GRAIN_SECONDS = 1e-3;
constexpr const char* RELEASE_KEY = "release hidden pixels";

void CollectTextRects(const DisplayObject& object, std::vector<QRect>& out) {
    if (!object.Visible()) return;
    if (dynamic_cast<const TextField*>(&object))
        if (const QRect r = object.StageRect(); !r.isEmpty()) out.push_back(r);
    for (int i = 0; i < object.NumChildren(); ++i) CollectTextRects(*object.GetChildAt(i), out);
}
}  // namespace

Stage::Stage(int width, int height) : width(SaneSide(width)), height(SaneSide(height)) {
    DisplayObject::SetStage(this);
}

Stage::~Stage() {
    FinishAhead();
    if (releaseClock) releaseClock->KillDelayedCallsTo(this, RELEASE_KEY);
    // While the stage is still whole: dying children report to it.
    DisposeChildren();
}

void Stage::Resize(int newWidth, int newHeight) {
    newWidth = SaneSide(newWidth);
    newHeight = SaneSide(newHeight);
    const bool wasPortrait = IsPortrait();
    width = newWidth;
    height = newHeight;
    MarkAllChanged();
    if (wasPortrait != IsPortrait()) DispatchEvent(ORIENTATION_CHANGE);
    DispatchEvent(RESIZE);
}

void Stage::SetActive(bool active) { DispatchEvent(active ? ACTIVATE : DEACTIVATE); }

QPointF Stage::Clamp(QPointF point) const {
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return {};
    return {std::clamp(point.x(), 0.0, double(width)), std::clamp(point.y(), 0.0, double(height))};
}

DisplayObject* Stage::HitTest(QPointF point) {
    for (int i = NumChildren() - 1; i >= 0; --i)
        if (DisplayObject* hit = GetChildAt(i)->HitTestStagePoint(point)) return hit;
    return nullptr;
}

void Stage::DeliverMouse(const EventType<MouseEvent>& type, QPointF point, DisplayObject* target, double wheel) {
    MouseEvent event(type, point, wheel);
    (target ? static_cast<EventDispatcher*>(target) : this)->DispatchEvent(event);
}

void Stage::MouseDown(QPointF point) {
    point = Clamp(point);
    pressed = HitTest(point);
    DeliverMouse(MouseEvent::MOUSE_DOWN, point, pressed);
}

void Stage::MouseMove(QPointF point) {
    point = Clamp(point);
    DeliverMouse(MouseEvent::MOUSE_MOVE, point, HitTest(point));
}

void Stage::MouseUp(QPointF point) {
    point = Clamp(point);
    DisplayObject* target = HitTest(point);
    DisplayObject* down = pressed;
    pressed = nullptr;
    DeliverMouse(MouseEvent::MOUSE_UP, point, target);
    if (!down) return;
    // The down target may have died in a mouse-up listener; ForgetObject cleared it then.
    if (target && down->Contains(target))
        DeliverMouse(MouseEvent::CLICK, point, down);
    else
        DeliverMouse(MouseEvent::RELEASE_OUTSIDE, point, down);
}

void Stage::MouseWheel(QPointF point, double steps) {
    point = Clamp(point);
    DeliverMouse(MouseEvent::MOUSE_WHEEL, point, HitTest(point), steps);
}

void Stage::TouchBegin(int id, QPointF point) {
    point = Clamp(point);
    const bool primary = primaryTouch < 0;
    if (primary) primaryTouch = id;
    DisplayObject* target = HitTest(point);
    touchTargets[id] = target;
    if (touchPointInput) {
        TouchEvent event(TouchEvent::TOUCH_BEGIN, id, point, primary);
        (target ? static_cast<EventDispatcher*>(target) : this)->DispatchEvent(event);
    }
    if (primary) MouseDown(point);
}

void Stage::TouchMove(int id, QPointF point) {
    point = Clamp(point);
    const bool primary = id == primaryTouch;
    DisplayObject* target = HitTest(point);
    auto known = touchTargets.find(id);
    if (touchPointInput) {
        if (known != touchTargets.end() && known->second && known->second != target) {
            TouchEvent out(TouchEvent::TOUCH_OUT, id, point, primary);
            known->second->DispatchEvent(out);
        }
        TouchEvent move(TouchEvent::TOUCH_MOVE, id, point, primary);
        (target ? static_cast<EventDispatcher*>(target) : this)->DispatchEvent(move);
    }
    touchTargets[id] = target;
    if (primary) MouseMove(point);
}

void Stage::TouchEnd(int id, QPointF point) {
    point = Clamp(point);
    const bool primary = id == primaryTouch;
    DisplayObject* target = HitTest(point);
    touchTargets.erase(id);
    if (touchPointInput) {
        TouchEvent event(TouchEvent::TOUCH_END, id, point, primary);
        (target ? static_cast<EventDispatcher*>(target) : this)->DispatchEvent(event);
    }
    if (primary) {
        primaryTouch = -1;
        MouseUp(point);
    }
}

bool Stage::KeyDown(int keyCode) {
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, keyCode);
    return !DispatchEvent(event);
}

void Stage::NoteChange(const DisplayObject* object) {
    if (allChanged) return;
    if (object == this) {
        allChanged = true;
        return;
    }
    if (!changedObjects.contains(object)) changedObjects.emplace(object, object->StageRect());
}

void Stage::NoteArrival(const DisplayObject* object) {
    if (!allChanged) changedObjects.try_emplace(object, QRect());
}

QRegion Stage::TakeChangedRegion() {
    const QRect whole(0, 0, width, height);
    QRegion region = changedRegion;
    if (allChanged) {
        region = whole;
    } else {
        for (const auto& [object, before] : changedObjects) {
            region += before;
            region += object->StageRect();
        }
    }
    allChanged = false;
    changedObjects.clear();
    changedRegion = QRegion();
    return region & whole;
}

void Stage::RenderRegion(QImage& frame, const QRegion& region) {
    ++frameNumber;
    const QRegion inside = region & frame.rect();
    // The painter puts a glyph that starts left of the image about a pixel off where a whole
    // drawing puts it (cuts at the other edges draw true), so a part that cuts text is drawn
    // apart from the text's left edge on, and only its own pixels go on the frame.
    std::vector<QRect> texts;
    if (!inside.isEmpty() && inside != QRegion(frame.rect()))
        for (int i = 0; i < NumChildren(); ++i) CollectTextRects(*GetChildAt(i), texts);
    const auto draw = [&](const QRect& r) {
        QRect whole = r;
        for (const QRect& text : texts)
            if (text.intersects(r)) whole.setLeft(std::min(whole.left(), text.left()));
        whole &= frame.rect();
        // Drawn wider in place, with what it covers beside the part put back: a buffer of the
        // wider part's size would be written to for the first time, page by page, which costs
        // more than the drawing.
        const QRect beside(whole.topLeft(), QPoint(r.left() - 1, whole.bottom()));
        const QImage besidePixels = beside.isValid() ? frame.copy(beside) : QImage();
        QImage part(frame.bits() + whole.top() * frame.bytesPerLine() + whole.left() * 4, whole.width(),
                    whole.height(), frame.bytesPerLine(), frame.format());
        RenderPart(part, whole.topLeft());
        for (int y = 0; y < besidePixels.height(); ++y)
            std::memcpy(frame.scanLine(beside.top() + y) + beside.left() * 4, besidePixels.constScanLine(y),
                        size_t(beside.width()) * 4);
    };
    if (aheadObject && (ShowsObject(*aheadObject) || ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
        FinishAhead();
    if (!inside.isEmpty()) {
        if (const auto preparations = Renderer::Preparation(*this, QSize(width, height))) {
            // Room first: a screen that arrives while the one left a moment ago still keeps its
            // pictures would otherwise hold both at once.
            ReleaseHiddenPixels(preparations->Bytes());
            preparations->MakeOnPool();
        }
    }
    if (inside.rectCount() > MAX_PARTS)
        draw(inside.boundingRect());
    else
        for (const QRect& r : inside) draw(r);
    ReleaseHiddenPixels();
    DispatchEvent(FRAME_RENDERED);
}

void Stage::ReleaseHiddenPixels(qsizetype coming) {
    Clock& clock = Clock::Current();
    KeptTally tally;
    // The pictures being made ahead are not looked at while a thread makes them.
    tally.bytes = coming + (aheadJobs ? aheadJobs->Bytes() : 0);
    for (const auto& child : children) ReleaseHiddenPixels(*child, true, clock.Now(), tally, aheadObject);
    const qsizetype limit = KeptPixelLimit();
    if (tally.bytes > limit) {
        // Of those hidden at the same moment (one screen), the largest go first.
        std::sort(tally.hidden.begin(), tally.hidden.end(), [](const DisplayObject* a, const DisplayObject* b) {
            return a->hiddenSince != b->hiddenSince ? a->hiddenSince < b->hiddenSince
                                                    : a->KeptPixelBytes() > b->KeptPixelBytes();
        });
        for (DisplayObject* object : tally.hidden) {
            if (tally.bytes <= limit) break;
            tally.bytes -= object->KeptPixelBytes();
            object->ReleaseKeptPixels();
            object->hiddenSince = -1;
        }
    }
    const std::optional<double> soonest = tally.soonest;
    // Frames come far more often than releases: the call already waiting usually stands.
    if (soonest && releaseClock == &clock && clock.HasDelayedCall(this, RELEASE_KEY) &&
        std::abs(clock.Now() + *soonest - releaseDue) < CLOCK_GRAIN_SECONDS)
        return;
    if (releaseClock) releaseClock->KillDelayedCallsTo(this, RELEASE_KEY);
    releaseClock = nullptr;
    if (!soonest) return;
    releaseClock = &clock;
    releaseDue = clock.Now() + *soonest;
    clock.DelayedCall(*soonest, this, RELEASE_KEY, [this] { ReleaseHiddenPixels(); });
}

void Stage::ReleaseHiddenPixels(DisplayObject& object, bool shown, double now, KeptTally& tally,
                                const DisplayObject* busy) {
    // Another thread is making its pictures; it will be shown soon.
    if (&object == busy) return;
    shown = shown && object.visible;
    const qsizetype bytes = object.KeptPixelBytes();
    if (shown || !object.HoldsKeptPixels()) {
        object.hiddenSince = -1;
        tally.bytes += bytes;
    } else {
        if (object.hiddenSince < 0) object.hiddenSince = now;
        const double left = object.hiddenSince + KEEP_HIDDEN_SECONDS - now;
        // The call made for it comes a rounding early or late.
        if (left < CLOCK_GRAIN_SECONDS) {
            object.ReleaseKeptPixels();
            object.hiddenSince = -1;
        } else {
            tally.bytes += bytes;
            if (bytes > 0) tally.hidden.push_back(&object);
            if (!tally.soonest || left < *tally.soonest) tally.soonest = left;
        }
    }
    for (const auto& child : object.children) ReleaseHiddenPixels(*child, shown, now, tally, busy);
}

void Stage::RenderPart(QImage& part, QPoint origin) {
    // Row by row: QImage::fill hands a large image to a thread pool, and waking its threads
    // costs more than the fill of a part of a frame.
    for (int y = 0; y < part.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
        std::fill(row, row + part.width(), QRgb(0xff000000));
    }
    QPainter painter(&part);
    painter.setRenderHints(Renderer::STAGE_HINTS);
    // Pictures keep what the whole stage shows of them, not just this part.
    const StageViewScope view(painter, QRect(-origin, QSize(width, height)));
    const QTransform toPart = QTransform::fromTranslate(-origin.x(), -origin.y());
    for (int i = 0; i < NumChildren(); ++i) Renderer::Draw(*GetChildAt(i), painter, toPart, 1.0);
}

void Stage::RenderTo(QImage& target) { RenderRegion(target, target.rect()); }

QImage Stage::Snapshot() {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    RenderTo(image);
    return image;
}

void Stage::PrepareAhead(const DisplayObject& object) {
    FinishAhead();
    if (ShowsObject(object) || object.GetStage() != this) return;
    aheadJobs = Renderer::HiddenPreparation(object, QSize(width, height));
    if (!aheadJobs) return;
    aheadObject = &object;
    ReleaseHiddenPixels();
    ahead = std::async(std::launch::async, [jobs = aheadJobs] { jobs->Make(); });
}

void Stage::FinishAhead() {
    // What the thread has not begun is shared out, so that waiting costs no more than drawing.
    if (aheadJobs) aheadJobs->MakeOnPool();
    if (ahead.valid()) ahead.get();
    aheadJobs.reset();
    aheadObject = nullptr;
}

bool Stage::ShowsObject(const DisplayObject& object) const {
    const DisplayObject* at = &object;
    for (; at && at != this; at = at->Parent())
        if (!at->Visible()) return false;
    return at == this;
}

void Stage::ForgetObject(const DisplayObject* object) {
    if (aheadObject && object->Contains(aheadObject)) FinishAhead();
    if (auto it = changedObjects.find(object); it != changedObjects.end()) {
        changedRegion += it->second;
        changedObjects.erase(it);
    }
    if (pressed && object->Contains(pressed)) pressed = nullptr;
    for (auto& [id, target] : touchTargets)
        if (target && object->Contains(target)) target = nullptr;
}
