#pragma once

#include <QString>

// The short texts shown for setting values; the same in every language.
class LabelFormatter {
public:
    static QString FocalLength(int millimetres);
    static QString Aperture(double fNumber);
    // Slow speeds as seconds ("0.4''"), the others as a fraction ("1/125").
    static QString ShutterSpeedFull(double shutterSpeed);
    // As ShutterSpeedFull, but the fraction shows only its denominator ("125").
    static QString ShutterSpeedSimple(double shutterSpeed);
    static QString Iso(int iso);

private:
    static QString Number(double value);
    static QString Seconds(double shutterSpeed);
};
