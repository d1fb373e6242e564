#pragma once

#include <QImage>
#include <QString>

#include <future>
#include <vector>

// Decodes the pictures of `paths` (files or the resource) on the pixel threads at once, each as
// premultiplied ARGB; a null image for one that cannot be read.
std::vector<QImage> DecodeImages(const std::vector<QString>& paths);

// The pictures of `paths` decoded, as DecodeImages decodes them, on a thread of its own from
// now on, so that they are ready by the time they are needed.
class ImagesDecoding {
public:
    explicit ImagesDecoding(std::vector<QString> paths);
    // Waits for the pictures; for one call only.
    std::vector<QImage> Take();

private:
    std::future<std::vector<QImage>> images;
};
