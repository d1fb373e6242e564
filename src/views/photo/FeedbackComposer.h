#pragma once

#include <QString>

#include <functional>
#include <vector>

class CameraSettings;
class LVStrings;

// Writes the critique of one photo from its settings and from the blur and exposure measured for
// it: the string-table keys of the fragments, in reading order, and the face that rates the
// photo. The counters it carries from photo to photo make repeated results draw other advice.
class FeedbackComposer {
public:
    static constexpr const char* SAD = "sad";
    static constexpr const char* MEH = "meh";
    static constexpr const char* HAPPY = "happy";

    struct Inputs {
        double lighting = 1;
        double distance = 0.5;
        int focalLength = 35;  // whole millimetres
        double aperture = 8;
        double shutterSpeed = 125;  // 500 is 1/500 s
        int iso = 100;
        double cameraShake = 0;
        double subjectBlur = 0;
        double exposureValue = 0;  // stops, positive too bright
        QString mode = "Program";
    };

    struct Feedback {
        QString face;
        std::vector<QString> keys;
    };

    // Draws from the platform's random source.
    FeedbackComposer();
    // `random` gives uniform numbers in [0, 1).
    explicit FeedbackComposer(std::function<double()> random);

    // The inputs of the photo just taken.
    static Inputs Read(const CameraSettings& settings);
    Feedback Compose(const Inputs& in);
    // The fragments' texts in one table, joined as they are: each fragment ends in its own space.
    static QString Text(const LVStrings& table, const std::vector<QString>& keys);

    int OkNum() const { return _okNum; }
    int BadNum() const { return _badNum; }
    int ProgramModeCount() const { return programModeCount; }
    // The last text is a short praise that closes by itself.
    bool OneLiner() const { return _oneLiner; }

private:
    QString RandomPhrase(const QString& family, int count);
    static void AppendRemedies(const QString& family, const Inputs& in, std::vector<QString>& keys);
    void AppendTip(const Inputs& in, std::vector<QString>& keys);

    std::function<double()> random;
    int _okNum = 0;
    int _badNum = 0;
    int programModeCount = 0;
    bool _oneLiner = false;
};
