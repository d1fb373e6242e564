#pragma once

#include <QString>

#include <utility>
#include <vector>

// One text per key. A language table clears lineEndTest and then assigns every key as its
// wording followed by lineEndTest; a key that a table leaves out keeps the bare marker, and a
// table that keeps the marker shows it after every text, so either slip is visible on screen.
class LVStrings {
public:
    using Key = std::pair<const char*, QString LVStrings::*>;

    LVStrings();
    virtual ~LVStrings() = default;

    // Every key with its field, in declaration order.
    static const std::vector<Key>& Keys();

    // Control and setting names: single-line labels.
    QString DISTANCE;
    QString FOCAL_LENGTH;
    QString LIGHTING;
    QString EXPOSURE_MODES;
    QString PROGRAM;
    QString APERTURE_PRIORITY;
    QString SHUTTER_PRIORITY;
    QString MANUAL;
    QString APERTURE;
    QString SHUTTER_SPEED;
    QString ISO;
    QString TRIPOD;
    QString LIGHT_METER;
    QString SHUTTER_BUTTON;

    // Main menu entries.
    QString MENU_EXAMPLES;
    QString MENU_EXPLANATIONS;
    QString MENU_OVERVIEW;
    QString MENU_ABOUT;
    QString MENU_SETTINGS;

    // Screen labels.
    QString OVERVIEW_INSTRUCTION;
    QString OVERVIEW_BUTTON_LABEL;
    QString PHOTO_BACK_TO_EXAMPLES;
    QString EXAMPLES_STEP1;
    QString EXAMPLES_STEP2;

    // Explanations: the intro sentence and one lesson paragraph per control.
    QString EXPLANATION_INTRO;
    QString EXPLANATION_LIGHTING;
    QString EXPLANATION_MODE;
    QString EXPLANATION_APERTURE;
    QString EXPLANATION_SHUTTER_SPEED;
    QString EXPLANATION_ISO;
    QString EXPLANATION_TRIPOD;
    QString EXPLANATION_LIGHT_METER;
    QString EXPLANATION_DISTANCE;
    QString EXPLANATION_ZOOM;
    QString EXPLANATION_SHUTTER_BUTTON;

    // Beside every mention of the pinch, on a machine without a touch screen.
    QString ZOOM_MOUSE_WHEEL;

    // About screen and its two dialogs.
    QString ABOUT_SUPPORT_FEEDBACK_HEAD;
    QString ABOUT_SUPPORT_FEEDBACK_BODY;
    QString ABOUT_JOIN_EMAIL_HEAD;
    QString ABOUT_JOIN_EMAIL_BODY;
    QString ABOUT_RATE_APP_QUESTION;
    QString ABOUT_VANTO_MESSAGE;
    QString ABOUT_CONTACT_HEAD;
    QString ABOUT_CONTACT_BODY;
    QString ABOUT_CONTACT_BUTTON_YES;
    QString ABOUT_CONTACT_BUTTON_NO;
    QString ABOUT_RATE_HEAD;
    QString ABOUT_RATE_BODY;
    QString ABOUT_RATE_BUTTON_YES;
    QString ABOUT_RATE_BUTTON_NO;
    QString ABOUT_INTERNET_REQUIRED;

    // Language screen.
    QString LANGUAGES_HEADING;

    // Feedback fragments. They are joined with no separator, so each ends in one space.
    QString RANDOM_BAD_PHRASE_1;
    QString RANDOM_BAD_PHRASE_2;
    QString RANDOM_BAD_PHRASE_3;
    QString RANDOM_BAD_PHRASE_4;
    QString RANDOM_BAD_PHRASE_5;
    QString EXPOSURE_BLUR_MANUAL;
    QString EXPOSURE_BLUR;
    QString EXPOSURE_BLUR_MULTIPLE;
    QString CAMERASHAKE_1;
    QString CAMERASHAKE_2;
    QString CAMERASHAKE_3;
    QString CAMERASHAKE_SHUTTER_PRIORITY_1;
    QString CAMERASHAKE_SHUTTER_PRIORITY_2;
    QString CAMERASHAKE_ISO_1;
    QString CAMERASHAKE_ISO_2;
    QString CAMERASHAKE_LIGHTING_1;
    QString CAMERASHAKE_LIGHTING_2;
    QString CAMERASHAKE_LIGHTING_3;
    QString CAMERASHAKE_MM;
    QString CAMERASHAKE_COFFEE;
    QString SUBJECT_BLUR_1;
    QString SUBJECT_BLUR_2;
    QString SUBJECT_BLUR_SHUTTER_PRIORITY_1;
    QString SUBJECT_BLUR_SHUTTER_PRIORITY_2;
    QString SUBJECT_BLUR_ISO_1;
    QString SUBJECT_BLUR_ISO_2;
    QString SUBJECT_BLUR_LIGHTING_1;
    QString SUBJECT_BLUR_LIGHTING_2;
    QString SUBJECT_BLUR_LIGHTING_3;
    QString OVER_EXPOSURE_1;
    QString OVER_EXPOSURE_2;
    QString OVER_EXPOSURE_3;
    QString OVER_EXPOSURE_4;
    QString OVER_EXPOSURE_MANUAL_1;
    QString OVER_EXPOSURE_MANUAL_2;
    QString UNDER_EXPOSURE_1;
    QString UNDER_EXPOSURE_2;
    QString UNDER_EXPOSURE_3;
    QString UNDER_EXPOSURE_4;
    QString UNDER_EXPOSURE_MANUAL_1;
    QString UNDER_EXPOSURE_MANUAL_2;
    QString ISO_1;
    QString ISO_2;
    QString RANDOM_GOOD_PHRASE_1;
    QString RANDOM_GOOD_PHRASE_2;
    QString RANDOM_GOOD_PHRASE_3;
    QString RANDOM_GOOD_PHRASE_4;
    QString RANDOM_GOOD_PHRASE_5;
    QString RANDOM_GOOD_PHRASE_6;
    QString RANDOM_GOOD_PHRASE_7;
    QString RANDOM_GOOD_PHRASE_8;
    QString RANDOM_GOOD_PHRASE_9;
    QString RANDOM_GOOD_PHRASE_10;
    QString RANDOM_GOOD_PHRASE_11;
    QString RANDOM_GOOD_PHRASE_12;
    QString RANDOM_GOOD_AGAIN_1;
    QString RANDOM_GOOD_AGAIN_2;
    QString RANDOM_GOOD_AGAIN_3;
    QString RANDOM_GOOD_AGAIN_4;
    QString RANDOM_GOOD_AGAIN_5;
    QString RANDOM_GOOD_AGAIN_6;
    QString RANDOM_GOOD_AGAIN_7;
    QString RANDOM_GOOD_AGAIN_8;
    QString RANDOM_GOOD_AGAIN_9;
    QString RANDOM_GOOD_AGAIN_10;
    QString RANDOM_GOOD_AGAIN_11;
    QString RANDOM_GOOD_AGAIN_12;
    QString RANDOM_GOOD_AGAIN_13;
    QString RANDOM_GOOD_AGAIN_14;
    QString RANDOM_GOOD_AGAIN_15;
    QString RANDOM_GOOD_AGAIN_16;
    QString RANDOM_GOOD_AGAIN_17;
    QString RANDOM_GOOD_AGAIN_18;
    QString RANDOM_GOOD_AGAIN_19;
    QString RANDOM_GOOD_AGAIN_20;
    QString RANDOM_GOOD_AGAIN_21;
    QString ADDL_GOOD_1;
    QString ADDL_GOOD_2;
    QString ADDL_GOOD_3;
    QString EXTRA_1;
    QString EXTRA_2;
    QString EXTRA_3;
    QString EXTRA_4;
    QString EXTRA_5;
    QString EXTRA_6;
    QString EXTRA_7;

protected:
    // RANDOM_GOOD_AGAIN_10 to _21 repeat the praise of RANDOM_GOOD_PHRASE_1 to _12 in every table.
    void ReusePraiseForRepeats();

    QString lineEndTest = "|";
};
