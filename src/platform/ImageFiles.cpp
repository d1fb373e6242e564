/*
 * Decodes pictures through RowBands, sharing out list indices where rows would go, either on call
 * or ahead of need on an async thread.
 */
#include "platform/ImageFiles.h"

#include "platform/RowBands.h"

std::vector<QImage> DecodeImages(const std::vector<QString>& paths) {
    std::vector<QImage> images(paths.size());
    // Each thread decodes into its own slot.
    RowBands::Run(int(paths.size()), 1, [&](int first, int end) {
        for (int i = first; i < end; ++i) {
            const QImage image(paths[size_t(i)]);
            if (!image.isNull()) images[size_t(i)] = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    });
    return images;
}

// Destroying this without Take still waits for the decoding, as a future from std::async does.
ImagesDecoding::ImagesDecoding(std::vector<QString> paths)
    : images(std::async(std::launch::async, [paths = std::move(paths)] { return DecodeImages(paths); })) {}

std::vector<QImage> ImagesDecoding::Take() { return images.get(); }
