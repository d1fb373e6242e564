#pragma once

#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class Bitmap;
class DisplayObject;

// Pictures computed from the sharp vector art: the blur frames of the background and the still
// pictures of a spinning rotor. Each comes as a bitmap placed and scaled so that it covers the
// element's place in document units, like the vector element it stands for. A picture is made
// when it is first drawn, unless a Preparation has made it already.
namespace DerivedArt {
// The element box-blurred by `blurUnits` document units, rasterised at `pixelsPerUnit`.
std::unique_ptr<Bitmap> Blurred(const QString& file, const QString& elementId, double pixelsPerUnit,
                                double blurUnits);
// The element as a camera sees it turning about the document origin through `degrees` during
// the exposure: the average of evenly spaced turns over that sweep.
std::unique_ptr<Bitmap> Swept(const QString& file, const QString& elementId, double pixelsPerUnit, double degrees);

// Makes the pictures asked for so far on threads of its own, so that none has to be made while
// a frame waits for it: first those that `shown` shows now. Destroying it stops the threads
// after the pictures they are making.
class Preparation {
public:
    explicit Preparation(const DisplayObject& shown);
    ~Preparation();
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

private:
    std::atomic<bool> stopping = false;
    std::vector<std::thread> threads;
};
}  // namespace DerivedArt
