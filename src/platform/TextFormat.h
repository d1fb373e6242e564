#pragma once

#include "platform/Fonts.h"

#include <QString>

enum class TextAlign { Left, Center, Right };

// How a text field draws its text: one format for the whole text.
struct TextFormat {
    QString font = Fonts::BODY;  // Fonts::HEADER, Fonts::BODY or Fonts::LOCALIZE
    double size = 12;            // pixels
    unsigned color = 0x000000;   // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra pixels between lines

    bool operator==(const TextFormat&) const = default;
};
