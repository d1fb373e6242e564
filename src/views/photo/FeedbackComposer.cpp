/*
 * Judges one photo and answers with a face and a list of string keys, which Text later joins into
 * the words of a language. Compose tests the faults in a fixed order and the first match decides;
 * a photo that passes them all is a good one. The counters of good, bad and program mode photos
 * live on between calls, so one composer should serve a whole series, with one Compose call per
 * photo. AppendTip relies on the good count that Compose has just updated.
 */
#include "views/photo/FeedbackComposer.h"

#include "models/CameraSettings.h"
#include "models/ExposureCalculator.h"
#include "models/Round.h"
#include "platform/Random.h"
#include "strings/LVStrings.h"

#include <cmath>
#include <map>

namespace {
// Below this much camera shake the photo still counts as sharp.
constexpr double SHAKE_LIMIT = 1.1;
constexpr double STRONG_SHAKE = 5;
constexpr double CONSIDERABLE_SHAKE = 2.8;
constexpr double STRONG_SUBJECT_BLUR = 5;
constexpr int HIGHEST_ISO = 6400;
constexpr int HIGH_ISO_ABOVE = 800;
constexpr double LOW_LIGHT = 0.4;
constexpr double MEDIUM_LIGHT = 0.7;
constexpr int SHAKE_PRONE_FOCAL_LENGTH = 35;
constexpr double FAST_SHUTTER_SPEED = 500;
constexpr double FROZE_MOTION_CHANCE_ABOVE = 0.7;
constexpr int PROGRAM_PHOTOS_BEFORE_HINT = 2;
constexpr int GOOD_PHOTOS_BEFORE_EXAMPLES_HINT = 2;

constexpr int BAD_PHRASES = 5;
constexpr int GOOD_PHRASES = 12;
constexpr int AGAIN_PHRASES = 21;
}  // namespace

FeedbackComposer::FeedbackComposer() : FeedbackComposer(&Random::Next) {}

// The source must yield numbers from 0 to 1, or RandomPhrase names phrases outside its family. A
// fixed sequence makes the feedback repeatable.
FeedbackComposer::FeedbackComposer(std::function<double()> random) : random(std::move(random)) {}

FeedbackComposer::Inputs FeedbackComposer::Read(const CameraSettings& settings) {
    Inputs in;
    in.lighting = settings.LightingPercent();
    in.distance = settings.DistancePercent();
    in.focalLength = settings.FocalLengthValue();
    in.aperture = settings.ApertureValue();
    in.shutterSpeed = settings.ShutterSpeedValue();
    in.iso = settings.IsoValue();
    // A shake or blur that has not been set counts as none.
    in.cameraShake = settings.cameraShake.value_or(0);
    in.subjectBlur = settings.subjectBlur.value_or(0);
    in.exposureValue = settings.exposureCalculator->ExposureValue();
    in.mode = settings.ModeValue();
    return in;
}

// The first and the last phrase are half as likely as the others: the index is rounded, halves up.
QString FeedbackComposer::RandomPhrase(const QString& family, int count) {
    // With 5 phrases a draw of 0.1 gives 0.4, index 0 and phrase 1; a draw of 0.9 gives 3.6, index
    // 4 and phrase 5.
    const int index = static_cast<int>(Round::Nearest(random() * (count - 1)));
    return family + QString::number(index + 1);
}

FeedbackComposer::Feedback FeedbackComposer::Compose(const Inputs& in) {
    Feedback out;
    auto& keys = out.keys;
    const bool manual = in.mode == CameraSettings::MANUAL;
    const double E = in.exposureValue;
    const double C = in.cameraShake;
    const double B = in.subjectBlur;
    const double L = in.lighting;

    _oneLiner = false;
    // Counts program mode photos in a row, good or bad, and any other mode starts over. It is
    // updated before the branches because the good one reads it.
    programModeCount = in.mode == CameraSettings::PROGRAM ? programModeCount + 1 : 0;

    // Wrong exposure together with blur comes first; the later branches can then take each fault
    // as standing alone. The exposure is compared with exactly 0, so the smallest remainder counts
    // as wrong.
    if (E != 0 && (C > SHAKE_LIMIT || B > 0)) {
        _okNum = 0;
        // Only this branch raises the count and only a good photo clears it, so other faults in
        // between do not break the series.
        ++_badNum;
        out.face = SAD;
        keys.push_back(RandomPhrase("RANDOM_BAD_PHRASE_", BAD_PHRASES));
        keys.push_back(manual ? "EXPOSURE_BLUR_MANUAL" : "EXPOSURE_BLUR");
        if (_badNum > 1) keys.push_back("EXPOSURE_BLUR_MULTIPLE");
    } else if (C > SHAKE_LIMIT) {
        _okNum = 0;
        out.face = SAD;
        // A shake of 3 gives the second key; one above 1.1 and up to 2.8 gives the third.
        keys.push_back(C > STRONG_SHAKE ? "CAMERASHAKE_1" : C > CONSIDERABLE_SHAKE ? "CAMERASHAKE_2" : "CAMERASHAKE_3");
        AppendRemedies("CAMERASHAKE_", in, keys);
        if (in.focalLength > SHAKE_PRONE_FOCAL_LENGTH) keys.push_back("CAMERASHAKE_MM");
        if (C > STRONG_SHAKE) keys.push_back("CAMERASHAKE_COFFEE");
    } else if (B > 0) {
        _okNum = 0;
        out.face = SAD;
        keys.push_back(B > STRONG_SUBJECT_BLUR ? "SUBJECT_BLUR_1" : "SUBJECT_BLUR_2");
        AppendRemedies("SUBJECT_BLUR_", in, keys);
    } else if (E != 0) {
        // Too bright and too dark are told alike, each in its own words.
        _okNum = 0;
        const QString family = E > 0 ? "OVER_EXPOSURE_" : "UNDER_EXPOSURE_";
        const double off = std::abs(E);
        // An exposure of -1.5 gives UNDER_EXPOSURE_2 and the sad face; exactly 1 off still gets
        // the third key and the milder face.
        keys.push_back(family + (off > 2 ? "1" : off > 1 ? "2" : "3"));
        out.face = off > 1 ? SAD : MEH;
        if (off > 2) keys.push_back(family + "4");
        keys.push_back(family + (manual ? "MANUAL_1" : "MANUAL_2"));
    } else if (in.iso > HIGH_ISO_ABOVE) {
        _okNum = 0;
        out.face = MEH;
        keys.push_back(L < LOW_LIGHT ? "ISO_2" : "ISO_1");
    } else {
        _badNum = 0;
        // The first good photo gets a fresh phrase, the second an "again" phrase, and from the
        // third on the examples hint joins it. A third program mode photo in a row gets its own
        // hint instead.
        ++_okNum;
        out.face = HAPPY;
        // Holds as long as the single phrase stays alone; whatever adds a further key must clear
        // it.
        _oneLiner = true;
        if (programModeCount > PROGRAM_PHOTOS_BEFORE_HINT) {
            keys.push_back(RandomPhrase("RANDOM_GOOD_AGAIN_", AGAIN_PHRASES));
            keys.push_back("ADDL_GOOD_1");
            _oneLiner = false;
        } else if (_okNum > GOOD_PHOTOS_BEFORE_EXAMPLES_HINT) {
            keys.push_back(RandomPhrase("RANDOM_GOOD_AGAIN_", AGAIN_PHRASES));
            keys.push_back("ADDL_GOOD_2");
            _oneLiner = false;
        } else if (_okNum > 1) {
            keys.push_back(RandomPhrase("RANDOM_GOOD_AGAIN_", AGAIN_PHRASES));
        } else {
            keys.push_back(RandomPhrase("RANDOM_GOOD_PHRASE_", GOOD_PHRASES));
            // The chance is drawn only for a fast shutter speed.
            if (in.shutterSpeed > FAST_SHUTTER_SPEED && random() > FROZE_MOTION_CHANCE_ABOVE) {
                keys.push_back("ADDL_GOOD_3");
                _oneLiner = false;
            }
        }
    }
    // Called for bad photos too: their branches have set _okNum to 0, which turns the tip away. A
    // new fault branch has to do the same.
    AppendTip(in, keys);
    return out;
}

// What a blurred photo's advice goes on with, the same for the shake and for the subject's blur:
// the shutter priority, the ISO and the light.
void FeedbackComposer::AppendRemedies(const QString& family, const Inputs& in, std::vector<QString>& keys) {
    // Adds exactly three keys. For the shake in shutter priority, at ISO 400 and light 0.5, they
    // end in SHUTTER_PRIORITY_2, ISO_1 and LIGHTING_2.
    keys.push_back(family + "SHUTTER_PRIORITY_" + (in.mode == CameraSettings::SHUTTER_PRIORITY ? "2" : "1"));
    keys.push_back(family + "ISO_" + (in.iso < HIGHEST_ISO ? "1" : "2"));
    keys.push_back(family + "LIGHTING_" + (in.lighting < LOW_LIGHT ? "1" : in.lighting < MEDIUM_LIGHT ? "2" : "3"));
}

// Only the first and second good photo in a row get a tip, the first row that matches.
void FeedbackComposer::AppendTip(const Inputs& in, std::vector<QString>& keys) {
    if (_okNum < 1 || _okNum > 2) return;
    const bool far = in.distance > 0.9;
    const bool near = in.distance < 0.1;
    const bool wide = in.focalLength < 20;
    const bool tele = in.focalLength > 53;
    const size_t before = keys.size();
    // The order matters for a near subject at a long focal length: the wide aperture is tested
    // before the general case, which would otherwise swallow it. A far one at 55 gets EXTRA_4 at
    // aperture 2.8 and no tip at 5.6.
    if (far && wide) {
        keys.push_back("EXTRA_1");
    } else if (near && wide) {
        keys.push_back("EXTRA_2");
        if (in.lighting <= LOW_LIGHT) keys.push_back("EXTRA_3");
    } else if (far && tele && in.aperture < 3.5) {
        keys.push_back("EXTRA_4");
    } else if (far && tele && in.aperture > 10) {
        keys.push_back("EXTRA_5");
    } else if (near && tele && in.aperture < 3.5) {
        keys.push_back("EXTRA_6");
    } else if (near && tele) {
        keys.push_back("EXTRA_7");
    }
    if (keys.size() != before) _oneLiner = false;
}

QString FeedbackComposer::Text(const LVStrings& table, const std::vector<QString>& keys) {
    // Built once, on the first call. It maps names to members rather than to texts, so the same
    // map serves the table of any language.
    static const std::map<QString, QString LVStrings::*> fields = [] {
        std::map<QString, QString LVStrings::*> byName;
        for (const auto& [name, field] : LVStrings::Keys()) byName[name] = field;
        return byName;
    }();
    // The texts are joined without a separator, so spacing has to come from the strings. A key
    // missing from the map is skipped silently, which makes a mistyped key show up only as absent
    // words.
    QString text;
    for (const QString& key : keys)
        if (auto it = fields.find(key); it != fields.end()) text += table.*(it->second);
    return text;
}
