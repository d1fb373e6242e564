#include "platform/Clip.h"

#include "platform/Clock.h"

#include <algorithm>

Clip::Clip(int totalFrames) : totalFrames(std::max(totalFrames, 1)) {}

Clip::~Clip() { Clock::Current().RemoveFrameListener(this); }

QString Clip::CurrentLabel() const {
    auto it = labels.upper_bound(currentFrame);
    if (it == labels.begin()) return {};
    return std::prev(it)->second;
}

void Clip::SetTotalFrames(int frames) {
    totalFrames = std::max(frames, 1);
    if (currentFrame > totalFrames) EnterFrame(totalFrames);
}

void Clip::AddLabel(int frame, const QString& label) {
    labels[frame] = label;
    totalFrames = std::max(totalFrames, frame);
}

int Clip::FrameOfLabel(const QString& label) const {
    for (const auto& [frame, name] : labels)
        if (name == label) return frame;
    return 0;
}

void Clip::AddFrameScript(int frame, std::function<void()> script) {
    scripts[frame].push_back(std::move(script));
    totalFrames = std::max(totalFrames, frame);
}

void Clip::PlaceOnFrames(DisplayObject* child, int firstFrame, int lastFrame) {
    placements.push_back({child, firstFrame, lastFrame});
    totalFrames = std::max(totalFrames, lastFrame);
    ApplyPlacements();
}

void Clip::ApplyPlacements() {
    // A child placed on several spans shows on any of them.
    std::map<DisplayObject*, bool> shown;
    for (const Placement& p : placements) shown[p.child] |= currentFrame >= p.first && currentFrame <= p.last;
    for (const auto& [child, visible] : shown) child->SetVisible(visible);
}

void Clip::Play() {
    if (playing) return;
    playing = true;
    // Behind a covering screen the scene goes on playing, but need not keep the window ticking.
    Clock::Current().OnFrame(this, [this] { Tick(); }, [this] { return IsShown(); });
}

void Clip::Stop() {
    if (!playing) return;
    playing = false;
    Clock::Current().RemoveFrameListener(this);
}

void Clip::Tick() { EnterFrame(currentFrame >= totalFrames ? 1 : currentFrame + 1); }

void Clip::EnterFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames);
    if (frame == currentFrame) return;
    currentFrame = frame;
    ApplyPlacements();
    Invalidate();
    FrameChanged();
    auto it = scripts.find(frame);
    if (it == scripts.end()) return;
    // A script may jump elsewhere; the rest of this frame's scripts still run, as they were queued.
    auto toRun = it->second;
    for (auto& script : toRun) script();
}

void Clip::GotoAndStop(int frame) {
    Stop();
    EnterFrame(frame);
}

void Clip::GotoAndStop(const QString& label) {
    if (const int frame = FrameOfLabel(label)) GotoAndStop(frame);
}

void Clip::GotoAndPlay(int frame) {
    // Playing first, so that a stop() in the frame's script holds.
    Play();
    EnterFrame(frame);
}

void Clip::GotoAndPlay(const QString& label) {
    if (const int frame = FrameOfLabel(label)) GotoAndPlay(frame);
}

void Clip::NextFrame() { GotoAndStop(std::min(currentFrame + 1, totalFrames)); }
void Clip::PrevFrame() { GotoAndStop(std::max(currentFrame - 1, 1)); }
