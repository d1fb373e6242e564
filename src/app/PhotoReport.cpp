/*
 * Gathers the state of the application after a photo into plain values and turns those into JSON.
 * Read copies from the camera settings and from the photo view, so it has to run while that view
 * is up and before a setting changes. Json rounds only the computed measures, leaving the struct's
 * own values exact.
 */
#include "app/PhotoReport.h"

#include "app/CommandLineOptions.h"
#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "views/LabelFormatter.h"
#include "views/LumavoState.h"
#include "views/photo/PhotoFeedback.h"
#include "views/photo/SnappedPhotoView.h"

#include <QJsonArray>

#include <cmath>

namespace {
// Six decimals say all a measure means, without the float noise of its arithmetic (5.6, not
// 5.6000000000000005).
double Tidy(double value) { return std::round(value * 1e6) / 1e6; }
}  // namespace

PhotoReport PhotoReport::Read(const LumavoState& root) {
    const CameraSettings& settings = *root.cameraSettings;
    PhotoReport report;
    report.mode = CommandLineModeName(settings.ModeValue());
    report.aperture = settings.ApertureValue();
    report.shutter = settings.ShutterSpeedValue();
    report.shutterLabel = LabelFormatter::ShutterSpeedFull(report.shutter);
    report.iso = settings.IsoValue();
    report.lighting = settings.LightingPercent();
    report.distance = settings.DistancePercent();
    report.focalLength = settings.FocalLengthValue();
    report.tripod = settings.TripodValue();
    report.exposureValue = settings.exposureCalculator->ExposureValue();
    // A blur that has no value is reported as 0, so the report does not tell "not computed" from
    // "none".
    report.cameraShake = settings.cameraShake.value_or(0);
    report.subjectBlur = settings.subjectBlur.value_or(0);
    report.language = root.strings->currentLanguageID();
    // Without the photo view on the root, the settings line, face, keys and text stay empty while
    // the settings above are still filled. The file name is not set here: Shoot adds it once the
    // picture is written.
    if (const auto* view = root.Child<SnappedPhotoView>("snappedPhotoView_mc")) {
        report.settingsLine = view->SettingsLine();
        report.face = view->Feedback()->Face();
        report.keys = view->Feedback()->FragmentKeys();
        report.text = view->Feedback()->Text();
    }
    return report;
}

QJsonObject PhotoReport::Json() const {
    QJsonArray keyList;
    for (const QString& key : keys) keyList.append(key);
    // QJsonObject keeps its keys sorted, so the output starts with "aperture" whatever the order
    // of this list.
    return QJsonObject{
        {"mode", mode},
        {"aperture", aperture},
        {"shutter", shutter},
        {"shutterLabel", shutterLabel},
        {"iso", iso},
        {"lighting", lighting},
        {"distance", distance},
        {"focalLength", focalLength},
        {"tripod", tripod},
        {"exposureValue", Tidy(exposureValue)},
        {"cameraShake", Tidy(cameraShake)},
        {"subjectBlur", Tidy(subjectBlur)},
        {"face", face},
        // The panel joins its fragments with a space after each; the data ends with the last word.
        {"critique", QJsonObject{{"keys", keyList}, {"text", text.trimmed()}}},
        {"settingsLine", settingsLine},
        {"lang", language},
        {"file", file},
    };
}
