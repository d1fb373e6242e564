#pragma once

#include "views/screen/Page.h"

class ArtShape;
class Event;
class KeyboardEvent;
class LumavoState;
class PhotoFeedback;
class TextField;

// The full-screen view of a snapped photo: the photo in its frame, its settings below it, the
// face that rates it, the critique panel, a close button and, after a photo of an example, a
// way back to the Examples.
class SnappedPhotoView : public Page {
public:
    static constexpr const char* ART = "photo";  // the art of the view and of its feedback panel
    static constexpr double FACE_DELAY = 0.66;
    static constexpr double FACE_POP_SECONDS = 0.3;
    static constexpr double BACK_TO_EXAMPLES_DELAY = 0.6;
    static constexpr double WIDE_ASPECT = 1.6;
    // The settings line's box in its own units, from where its text begins; the view scales it
    // to two thirds of the viewfinder's width.
    static constexpr double META_DATA_WIDTH = 760;
    static constexpr double META_DATA_HEIGHT = 40;
    // How far a label keeps from the edges of what it sits in, in that thing's units.
    static constexpr double LABEL_MARGIN = 12;
    // After a save: a flash over the photo, and a badge on its corner for BADGE_SECONDS.
    static constexpr double FLASH_SECONDS = 0.35;
    static constexpr double BADGE_SECONDS = 1.5;

    explicit SnappedPhotoView(LumavoState* lumavoState);
    static const Screen::Declaration& Declaration();

    // The top of the open feedback panel for the current photo.
    double FeedbackMaximizedY() const;
    // Hides the face now and shows the face "sad", "meh" or "happy" after FACE_DELAY.
    void SetFace(const QString& face);

    // The container the photo is rendered into.
    Clip* Container() const { return snappedPhotoContainer_mc; }
    PhotoFeedback* Feedback() const { return photoFeedback_mc; }
    // While hidden and empty: makes the art of the view as it lays itself out around a photo of
    // `photoSize`, so that its first frame with the photo finds it made.
    void PrepareFor(QSize photoSize);
    // The photo's settings as the line under it says them: "35mm      f/8      1/125      ISO 100".
    QString SettingsLine() const;

private:
    void Showing() override;
    void Leaving() override;
    void TextsSet() override;
    void Fit(double W, double H) override;
    void BackToExamplesHandler(Event& event);
    void KeyHandler(KeyboardEvent& event);
    // Writes the photo to the Pictures folder with its settings line, and shows how it went.
    void Save();
    void ShowSaved(bool saved);
    void HideBadge();
    void ShowFace(const QString& face);
    double FaceScale() const;
    void PlaceFace(double fullScale);
    void ShowBackToExamples();

    ArtShape* bg_mc = nullptr;
    ArtShape* photoFrameShadow_mc = nullptr;
    Clip* snappedPhotoContainer_mc = nullptr;
    DisplayObject* saveFlash_mc = nullptr;
    Clip* saveBadge_mc = nullptr;
    ArtShape* savedTick_mc = nullptr;
    ArtShape* saveFailed_mc = nullptr;
    Clip* photoMetaData_mc = nullptr;
    TextField* photoMetaData_txt = nullptr;
    Clip* backToExamples_mc = nullptr;
    Clip* arrow_mc = nullptr;
    TextField* backToExamples_txt = nullptr;
    PhotoFeedback* photoFeedback_mc = nullptr;
    Clip* faces_mc = nullptr;

    // From -1 to 1: where the face of this photo sits in its jitter.
    double faceJitter = 0;
    QString tripodString;
};
