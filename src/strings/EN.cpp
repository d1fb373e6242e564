/*
 * Gives a set of inherited string members their English wording, in one pass through the
 * constructor. The suffix lineEndTest is set first and then appended to each text. Down to the
 * language heading, the texts stand alone: control names, menu entries, help and the about page.
 * After it come sentences and sentence parts that comment on a snapped photo; these end in a
 * space, so that they can be joined into one message. ReusePraiseForRepeats() is called once both
 * sets of praise have their wording.
 */
#include "strings/EN.h"

// The members are declared in the base class, so an initializer list here cannot set them; the
// base part is built first and this body then assigns over it. A text left out here still compiles
// and keeps whatever the base gave it, so add a new text both here and in ES.
EN::EN() {
    // This must come before the first text. Each + below copies the suffix as it is at that
    // moment, so a later change to lineEndTest would not reach strings already built. If the
    // suffix were "|", DISTANCE would become "Distance|", and a photo comment would carry the mark
    // after its closing space: "Great shot! |".
    lineEndTest = "";

    // Several of these names are also quoted inside the longer texts: "Shutter Priority" appears
    // in the mode explanation, the blur advice and the exposure advice. Those are separate
    // literals, so renaming a control means changing the quotes by hand too.
    DISTANCE = "Distance" + lineEndTest;
    FOCAL_LENGTH = "Focal Length" + lineEndTest;
    LIGHTING = "Lighting" + lineEndTest;
    EXPOSURE_MODES = "Exposure Modes" + lineEndTest;
    PROGRAM = "Program" + lineEndTest;
    APERTURE_PRIORITY = "Aperture Priority" + lineEndTest;
    SHUTTER_PRIORITY = "Shutter Priority" + lineEndTest;
    MANUAL = "Manual" + lineEndTest;
    APERTURE = "Aperture" + lineEndTest;
    SHUTTER_SPEED = "Shutter Speed" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Tripod" + lineEndTest;
    LIGHT_METER = "Light Meter" + lineEndTest;
    SHUTTER_BUTTON = "Shutter Button" + lineEndTest;

    MENU_EXAMPLES = "Examples" + lineEndTest;
    MENU_EXPLANATIONS = "Explanations" + lineEndTest;
    MENU_OVERVIEW = "Overview" + lineEndTest;
    MENU_ABOUT = "About" + lineEndTest;
    MENU_SETTINGS = "Language" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Adjust your settings, then snap the photo!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Got it" + lineEndTest;
    // The \n fixes the line break, so the menu name stands on a line of its own. It repeats
    // MENU_EXAMPLES and has to change with it.
    PHOTO_BACK_TO_EXAMPLES = "Back to\nExamples" + lineEndTest;
    // The two steps read as one sentence: the first trails off in dots and the second picks up
    // with dots and a small letter.
    EXAMPLES_STEP1 = "Tap an example..." + lineEndTest;
    EXAMPLES_STEP2 = "...then snap the photo to see your results!" + lineEndTest;

    // Adjacent literals are merged before + is applied, so the suffix is added once, after the
    // whole text. Nothing is inserted at a seam: the space after "go" has to be inside the quotes,
    // or the text would read "gothrough". Do not put a + between two pieces, because two plain
    // literals cannot be added.
    EXPLANATION_INTRO = "Tap a control to read what it does, or tap the middle of the screen to go "
                        "through them one by one." + lineEndTest;
    EXPLANATION_LIGHTING = "Light decides most of how you set the camera. Bright light lets you "
                           "use a fast shutter speed and a low ISO; dim light needs a slower "
                           "shutter speed, a larger aperture or a higher ISO. Use this control to "
                           "try the light of a sunny day, a cloudy sky or a room indoors."
                           + lineEndTest;
    EXPLANATION_MODE = "In Program (P) the camera sets both the aperture and the shutter speed for "
                       "you. In Aperture Priority you choose the aperture and the camera sets the "
                       "shutter speed; in Shutter Priority you choose the shutter speed and the "
                       "camera sets the aperture. In Manual you set both yourself. The ISO is "
                       "always yours to choose." + lineEndTest;
    // The f-number runs against the size of the opening, which is why the text spells out both
    // directions. Light goes with the inverse square of the number: from f/2.8 to f/16 it falls by
    // (16 / 2.8)², about 33 times, or some five stops.
    EXPLANATION_APERTURE = "The aperture is the opening in the lens that lets in light; f-stops "
                           "give its size. A larger f-number, such as f/16, means a smaller "
                           "opening: less light, and more of the scene in focus (a deeper depth of "
                           "field). A smaller f-number, such as f/2.8, means more light and a "
                           "shallower depth of field, with a softer background." + lineEndTest;
    EXPLANATION_SHUTTER_SPEED = "The shutter speed is how long the shutter stays open to let light "
                                "in. A fast shutter speed, such as 1/1000 of a second, freezes "
                                "motion but needs plenty of light. A slow one, such as 1/15 of a "
                                "second, lets in more light but risks blur from a moving subject "
                                "or from your hands shaking the camera." + lineEndTest;
    EXPLANATION_ISO = "ISO is how sensitive the camera is to light. A higher ISO lets you take "
                      "photos in dimmer light or with a faster shutter speed, but it adds grain "
                      "(noise) to the photo. Use the lowest ISO that the light allows."
                      + lineEndTest;
    EXPLANATION_TRIPOD = "A tripod holds the camera perfectly still, so even slow shutter speeds "
                         "give no blur from camera shake. It cannot stop a moving subject from "
                         "blurring, though: for that you still need a fast shutter speed."
                         + lineEndTest;
    // The text says only that the arrow moves "off to one side", not which side means too bright,
    // so it holds whichever way the meter is drawn.
    EXPLANATION_LIGHT_METER = "The light meter shows how bright your photo will be with your "
                              "settings and the light. With the arrow in the middle the exposure "
                              "is correct; off to one side the photo will be too bright or too "
                              "dark. It is most useful in Manual mode, or when you want a photo "
                              "brighter or darker on purpose." + lineEndTest;
    // The last sentence describes a gesture, drag up to step back and down to come closer, so it
    // must be kept in step with how the viewfinder handles a drag.
    EXPLANATION_DISTANCE = "Instead of zooming, try moving closer to your subject or farther away. "
                           "Closer gives a shallower depth of field, with a more blurred "
                           "background; farther gives a deeper one, with more of the scene in "
                           "focus. Drag up on the viewfinder to step back, or down to come closer."
                           + lineEndTest;
    EXPLANATION_ZOOM = "The focal length, in millimetres, sets how far the lens zooms. A wide "
                       "focal length, such as 18mm, shows more of the scene and keeps more of it "
                       "in focus. Zooming in to 55mm narrows the view and sets your subject apart "
                       "from a blurred background. Pinch the viewfinder to zoom." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Press the shutter button to take the photo. Just like with a "
                                 "real camera, the full effect of your settings, such as motion "
                                 "blur, grain and brightness, only shows in the snapped photo."
                                 + lineEndTest;

    // This starts with "Or" and makes sense only after EXPLANATION_ZOOM, whose last sentence tells
    // the user to pinch. That text ends without a space, so whatever joins the two has to supply a
    // separator.
    ZOOM_MOUSE_WHEEL = "Or use the mouse wheel." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Support & Feedback" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Need help, have a question or an idea for a new feature? Tap "
                                  "here to get in touch." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Join Our E-mail List" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Get occasional e\u2011mail updates about Lumavo. You can unsubscribe at "
                            "any time. Tap here to sign up." + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "What do you think of Lumavo?" + lineEndTest;
    ABOUT_VANTO_MESSAGE = "Thank you so much for supporting Lumavo!\n\nI hope it helps teachers "
                          "and students everywhere take wonderful photos." + lineEndTest;
    ABOUT_CONTACT_HEAD = "We'd love to hear more!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Please share your feedback, so we can make Lumavo better." + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Send Feedback" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "No Thanks" + lineEndTest;
    ABOUT_RATE_HEAD = "Awesome!" + lineEndTest;
    ABOUT_RATE_BODY = "Would you give Lumavo a positive review on its store page? It helps other "
                      "learners find it." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Write a Review" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Not Now" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Internet connection required)" + lineEndTest;

    LANGUAGES_HEADING = "Select your language..." + lineEndTest;

    // From here on, the texts end in a space so that another can follow directly. These five
    // openers suit only a photo with at least two faults, and the third names them: blur and wrong
    // brightness. If one is to be swapped for another, the photo must have both.
    RANDOM_BAD_PHRASE_1 = "Oops, this photo has more than one problem. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hmm, several things went wrong with this photo. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "This photo is blurry, and its brightness is off too. " + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Not quite: this photo has a few problems at once. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Let's try that again: more than one thing needs fixing here. "
                          + lineEndTest;
    // This already contains the light meter advice that EXPOSURE_BLUR gives, so using both in one
    // message would say it twice.
    EXPOSURE_BLUR_MANUAL = "In Manual mode you have to get everything right yourself. Try Aperture "
                           "Priority or Shutter Priority mode, and check the light meter before "
                           "you snap the photo. " + lineEndTest;
    EXPOSURE_BLUR = "Before you snap the photo, check the light meter to see whether the exposure "
                    "will be right. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "If you get stuck, the Explanations and Examples in the main menu can "
                             "help. " + lineEndTest;

    // The three openers end in a sentence that the mode and ISO fragments complete.
    CAMERASHAKE_1 = "Whoa, that's a lot of camera shake! Don't worry: nobody can hold a camera "
                    "still for that long. To get a sharp photo, " + lineEndTest;
    CAMERASHAKE_2 = "There is quite a bit of camera shake here: the camera moved while the shutter "
                    "was open. To get a sharp photo, " + lineEndTest;
    CAMERASHAKE_3 = "This photo is starting to show camera shake. To keep it sharp, " + lineEndTest;
    // The mode parts start with a small letter and have no full stop, because they sit in the
    // middle of a sentence. CAMERASHAKE_3, this part and CAMERASHAKE_ISO_2 give: "This photo is
    // starting to show camera shake. To keep it sharp, switch to Shutter Priority mode and set a
    // faster shutter speed."
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "switch to Shutter Priority mode " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "stay in Shutter Priority mode " + lineEndTest;
    CAMERASHAKE_ISO_1 = "and set a faster shutter speed; you may need a higher ISO as well. "
                        + lineEndTest;
    CAMERASHAKE_ISO_2 = "and set a faster shutter speed. " + lineEndTest;
    // "That" in the three lighting remarks points back to the advice to use a faster shutter
    // speed, so they only read correctly after one of the ISO parts.
    CAMERASHAKE_LIGHTING_1 = "The low light makes that tricky, though. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "With this light, that's doable. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "With plenty of light like this, that's easy. " + lineEndTest;
    // The same small turn of the camera shifts the image in proportion to the focal length, so at
    // 55mm the shake shows about three times as much as at 18mm (55 / 18 ≈ 3.1).
    CAMERASHAKE_MM = "Zooming out helps too, because a wider focal length shows less camera shake. "
                     + lineEndTest;
    CAMERASHAKE_COFFEE = "And maybe cut down on the coffee! " + lineEndTest;

    // The two openers end in a sentence that the mode and ISO fragments complete.
    SUBJECT_BLUR_1 = "The girl is badly blurred because the shutter speed was too slow for her "
                     "movement. To freeze her motion, " + lineEndTest;
    SUBJECT_BLUR_2 = "The girl is a little blurred because the shutter speed was a bit too slow "
                     "for her movement. To freeze her motion, " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "switch to Shutter Priority mode " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "stay in Shutter Priority mode " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "and use a faster shutter speed; you may have to raise the ISO too. "
                         + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "and use a faster shutter speed. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Freezing motion in such low light is very hard, though. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "With this light, that's doable. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "With plenty of light like this, that's easy. " + lineEndTest;

    // The first three texts describe the fault in falling order of severity, while the fourth
    // holds the remedy and says "it" for the photo, so it has to follow one of them.
    OVER_EXPOSURE_1 = "This photo is hugely over-exposed: far too much light got in. "
                      + lineEndTest;
    OVER_EXPOSURE_2 = "This photo is seriously over-exposed. A RAW file might still be rescued in "
                      "a photo editor, but a JPEG could not. " + lineEndTest;
    OVER_EXPOSURE_3 = "This photo is slightly over-exposed. Sometimes that's what you want: it "
                      "shows more detail in the shadows, at the cost of the bright areas. "
                      + lineEndTest;
    OVER_EXPOSURE_4 = "Take it again with a lower ISO, a smaller aperture (a larger f-number), a "
                      "faster shutter speed, or a mix of these. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "To get the right exposure, try Aperture Priority or Shutter Priority "
                             "mode. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Before you snap the photo, check the light meter to see how bright "
                             "it will be. " + lineEndTest;
    UNDER_EXPOSURE_1 = "This photo is hugely under-exposed: far too little light got in. "
                       + lineEndTest;
    UNDER_EXPOSURE_2 = "This photo is seriously under-exposed. A RAW file might still be rescued "
                       "in a photo editor, but it would be very grainy. " + lineEndTest;
    UNDER_EXPOSURE_3 = "This photo is a little under-exposed. Sometimes that's what you want: it "
                       "keeps the detail in bright objects, at the cost of the shadows. "
                       + lineEndTest;
    // Mirrors OVER_EXPOSURE_4 with each direction reversed. The f-number in brackets moves the
    // opposite way to the aperture, so if one word of the pair changes, the other must change too.
    UNDER_EXPOSURE_4 = "Take it again with a higher ISO, a larger aperture (a smaller f-number), a "
                       "slower shutter speed, or a mix of these. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "To get the right exposure, try Aperture Priority or Shutter "
                              "Priority mode. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Before you snap the photo, check the light meter to see how bright "
                              "it will be. " + lineEndTest;
    // The two ISO texts give opposite advice: this one asks for a lower ISO, while ISO_2 defends a
    // high one. They must not meet in one message.
    ISO_1 = "Not bad! Next time, lower the ISO: unless you have a reason for a high ISO, the "
            "lowest one gives the cleanest photo. " + lineEndTest;
    ISO_2 = "In light this low you need a high ISO. A little grain is better than blur from camera "
            "shake! " + lineEndTest;

    // Some of these make a claim about the photo, such as "Perfectly exposed!" and "Lovely and
    // sharp!". For them to be interchangeable, the photo has to be both correctly exposed and free
    // of blur.
    RANDOM_GOOD_PHRASE_1 = "Great shot! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Nice work! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Beautiful photo! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Well done! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Excellent! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "That's a great photo! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Perfectly exposed! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Lovely and sharp! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "You nailed it! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Fantastic shot! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Superb! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Looking good! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Another great shot! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "You did it again! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Another good one! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "And another one! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Another fine photo! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Nice, another sharp one! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Another winner! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Once again, well done! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Another excellent photo! " + lineEndTest;
    // The call passes no arguments, so any wording it uses has to be in the members already. Keep
    // it below both praise sets; text assigned after it would come too late for it.
    ReusePraiseForRepeats();
    ADDL_GOOD_1 = "Now try an exposure mode other than Program (P) for more creative control. "
                  + lineEndTest;
    ADDL_GOOD_2 = "Looking for ideas for other settings? Tap Examples in the main menu. "
                  + lineEndTest;
    // "And" and "too" make this an addition to earlier praise, so it cannot open a message.
    ADDL_GOOD_3 = "And you froze the spinning pinwheel, too! " + lineEndTest;

    EXTRA_1 = "Shooting wide from far away shows lots of detail and space, and everything is in "
              "focus, whatever the aperture. " + lineEndTest;
    EXTRA_2 = "Up close with a wide angle, more of the background stays in focus. " + lineEndTest;
    EXTRA_3 = "In low light, the wide angle also helps against camera shake at the slower shutter "
              "speeds you need. " + lineEndTest;
    // The advice limits where each text fits. This one suggests getting closer, so it is wrong for
    // a photo already taken up close. EXTRA_6 and EXTRA_7 both describe a close, zoomed-in shot
    // and differ in the aperture: the first praises a large one, the second asks for a larger one.
    EXTRA_4 = "Nicely blurred background! Getting closer to your subject would blur it even more. "
              + lineEndTest;
    EXTRA_5 = "For a blurrier background, get closer or use a larger aperture (a smaller "
              "f-number). " + lineEndTest;
    EXTRA_6 = "Zooming in, getting close and using a large aperture: that's how you get the "
              "shallowest depth of field! " + lineEndTest;
    EXTRA_7 = "Zooming in and getting close give a shallow depth of field. A larger aperture (a "
              "smaller f-number) would make it shallower still. " + lineEndTest;
}
