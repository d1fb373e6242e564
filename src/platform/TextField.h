#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"

#include <QString>

#include <memory>

class QTextLayout;

enum class TextAutoSize { None, Left, Center };

// A box of text in one format, drawn with the embedded fonts. Its content is the box
// (0, 0, FieldWidth(), FieldHeight()); the text sits GUTTER inside it and is clipped to it.
// Width()/Height() and their setters scale the field like any display object; SetFieldWidth and
// SetFieldHeight resize the box without scaling the text. Takes no input unless enabled.
class TextField : public DisplayObject {
public:
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    // The format that texts set from now on take; the text already shown keeps its own, so a
    // view sets the format first and the text after it.
    const TextFormat& DefaultTextFormat() const { return defaultTextFormat; }
    void SetDefaultTextFormat(const TextFormat& format) { defaultTextFormat = format; }

    const QString& Text() const { return text; }
    // "\n", "\r\n" and "\r" break lines.
    void SetText(const QString& value);

    bool WordWrap() const { return wordWrap; }
    // Wraps at word boundaries within the box width, inside long words when they do not fit.
    void SetWordWrap(bool value);

    // With auto-size the box fits the text whenever it is laid out. Without word wrap both sides
    // fit, and the left edge or the centre stays where it was; with word wrap the width stays
    // and only the height follows. The top edge always stays.
    TextAutoSize AutoSize() const { return autoSize; }
    void SetAutoSize(TextAutoSize value);

    double FieldWidth() const { return fieldWidth; }
    double FieldHeight() const { return fieldHeight; }
    void SetFieldWidth(double value);
    void SetFieldHeight(double value);

    // The laid-out text's extent, without the gutters: the widest line and the stacked lines.
    double TextWidth() const { return textWidth; }
    double TextHeight() const { return textHeight; }
    int NumLines() const;
    // Where the laid-out lines lie in the box, alignment included; empty without text.
    QRectF TextBounds() const;

    QRectF ContentBounds() const override { return {0, 0, fieldWidth, fieldHeight}; }

protected:
    void DrawContent(QPainter& painter) const override;

private:
    void Relayout();
    void DrawLines(QPainter& painter) const;
    // Draws the text faded through a picture of its own; false when the painter is not one
    // that can take it.
    bool DrawFaded(QPainter& painter) const;

    TextFormat defaultTextFormat;
    TextFormat textFormat;  // the format the current text took when it was set
    QString text;
    bool wordWrap = false;
    TextAutoSize autoSize = TextAutoSize::None;
    double fieldWidth = 100, fieldHeight = 100;
    double textWidth = 0, textHeight = 0;
    std::unique_ptr<QTextLayout> layout;  // null while there is no text
};
