#pragma once

#include "platform/DisplayObject.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

// A display object with a timeline: numbered frames from 1, frame labels and frame scripts.
// A playing clip advances one frame per tick of the movie frame rate and loops at the end.
// Children can be placed on a span of frames, as on a timeline layer; they are visible only there.
class Clip : public DisplayObject {
public:
    explicit Clip(int totalFrames = 1);
    ~Clip() override;

    int CurrentFrame() const { return currentFrame; }
    int TotalFrames() const { return totalFrames; }
    // The label of the current frame, or of the nearest labelled frame before it.
    QString CurrentLabel() const;
    bool IsPlaying() const { return playing; }

    void SetTotalFrames(int frames);
    void AddLabel(int frame, const QString& label);
    int FrameOfLabel(const QString& label) const;  // 0 when unknown
    // Runs each time the timeline enters the frame.
    void AddFrameScript(int frame, std::function<void()> script);
    // The child shows on frames first to last; placed on several spans, it shows on each.
    void PlaceOnFrames(DisplayObject* child, int firstFrame, int lastFrame);

    void Play();
    void Stop();
    void GotoAndStop(int frame);
    void GotoAndStop(const QString& label);
    void GotoAndPlay(int frame);
    void GotoAndPlay(const QString& label);
    void NextFrame();
    void PrevFrame();

protected:
    // Called after the frame changed, before the frame's script runs.
    virtual void FrameChanged() {}

private:
    void EnterFrame(int frame);
    void Tick();
    void ApplyPlacements();

    int totalFrames;
    int currentFrame = 1;
    bool playing = false;
    std::map<int, QString> labels;
    std::map<int, std::vector<std::function<void()>>> scripts;
    struct Placement {
        DisplayObject* child;
        int first, last;
    };
    std::vector<Placement> placements;
};
