#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <vector>

class LumavoState;

// What the photo view shows of the photo just taken, as data: the settings after the exposure
// calculator, the exposure and the two blurs, the face and the critique.
struct PhotoReport {
    QString mode;  // the command line's name: "program", "aperture", "shutter", "manual"
    double aperture = 0;
    double shutter = 0;  // V of 1/V s
    QString shutterLabel;
    int iso = 0;
    double lighting = 0;
    double distance = 0;
    int focalLength = 0;  // mm
    bool tripod = false;
    double exposureValue = 0;
    double cameraShake = 0;
    double subjectBlur = 0;
    QString face;
    std::vector<QString> keys;
    QString text;
    QString settingsLine;
    QString language;
    QString file;

    // Read from the application on its photo view.
    static PhotoReport Read(const LumavoState& root);
    QJsonObject Json() const;
};

// One photo taken headless: the picture and its report, or the one-line reason there is none.
struct TakenPhoto {
    QImage image;
    PhotoReport report;
    QString error;
};
