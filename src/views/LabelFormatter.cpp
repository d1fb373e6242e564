#include "views/LabelFormatter.h"

#include "models/Round.h"

#include <QLocale>

namespace {
// From here on a shutter value reads as a fraction of a second.
constexpr double FRACTION_FROM = 4;
}  // namespace

QString LabelFormatter::FocalLength(int millimetres) { return QString::number(millimetres) + "mm"; }

QString LabelFormatter::Aperture(double fNumber) { return "f/" + Number(fNumber); }

QString LabelFormatter::ShutterSpeedFull(double shutterSpeed) {
    return shutterSpeed < FRACTION_FROM ? Seconds(shutterSpeed) : "1/" + Number(shutterSpeed);
}

QString LabelFormatter::ShutterSpeedSimple(double shutterSpeed) {
    return shutterSpeed < FRACTION_FROM ? Seconds(shutterSpeed) : Number(shutterSpeed);
}

QString LabelFormatter::Iso(int iso) { return "ISO " + QString::number(iso); }

// 'f' with the shortest precision never switches to an exponent and drops a trailing ".0".
QString LabelFormatter::Number(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Tenths of a second: 1/1.6 s is 0.625 s and shows as 0.6.
QString LabelFormatter::Seconds(double shutterSpeed) {
    return Number(Round::Nearest(10 / shutterSpeed) / 10) + "''";
}
