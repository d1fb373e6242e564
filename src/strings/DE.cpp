/*
 * Fills the German string table when a DE object is constructed, assigning members that DE
 * inherits from LVStrings. One shared suffix is set first and then appended to each string, so it
 * must stay at the top of the constructor. The first part holds finished labels, explanations and
 * dialog texts. The second part holds photo feedback, much of it sentence fragments written to be
 * read one after another, so their wording, case and trailing spaces depend on each other.
 */
#include "strings/DE.h"

DE::DE() {
    // This must come before the first assignment, because each one below reads it while building
    // its value. Changing it later in the constructor would leave the strings already built as
    // they were. Text placed here lands at the end of each string assigned below, after any
    // trailing space, and so also in the middle of sentences joined from fragments.
    lineEndTest = "";

    DISTANCE = "Entfernung" + lineEndTest;
    FOCAL_LENGTH = "Brennweite" + lineEndTest;
    LIGHTING = "Licht" + lineEndTest;
    EXPOSURE_MODES = "Belichtungsmodi" + lineEndTest;
    PROGRAM = "Programm" + lineEndTest;
    // The mode names here and on the next line are quoted word for word in the explanations and
    // the feedback, for example "Probier die Blendenvorwahl oder die Zeitvorwahl aus". Those texts
    // hold their own copies, so renaming a mode means editing each of them too.
    APERTURE_PRIORITY = "Blendenvorwahl" + lineEndTest;
    SHUTTER_PRIORITY = "Zeitvorwahl" + lineEndTest;
    MANUAL = "Manuell" + lineEndTest;
    APERTURE = "Blende" + lineEndTest;
    SHUTTER_SPEED = "Verschlusszeit" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Stativ" + lineEndTest;
    LIGHT_METER = "Belichtungsmesser" + lineEndTest;
    // Umlauts are written directly in the literals, so the compiler has to read this file in the
    // encoding it is saved in, or the displayed text will be garbled.
    SHUTTER_BUTTON = "Auslöser" + lineEndTest;

    // Feedback further down sends the user to "Beispiele" and "Erklärungen" in the main menu by
    // these exact names, so the labels and those sentences have to change together.
    MENU_EXAMPLES = "Beispiele" + lineEndTest;
    MENU_EXPLANATIONS = "Erklärungen" + lineEndTest;
    MENU_OVERVIEW = "Überblick" + lineEndTest;
    MENU_ABOUT = "Info" + lineEndTest;
    // The displayed word means "language", not "settings", so a translator should go by the text
    // rather than the member name.
    MENU_SETTINGS = "Sprache" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Stell die Kamera ein und mach dann das Foto!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Alles klar" + lineEndTest;
    // The embedded newline forces a two-line label, breaking after "Zu den".
    PHOTO_BACK_TO_EXAMPLES = "Zu den\nBeispielen" + lineEndTest;
    // The two steps form one sentence: this one ends in three dots and the next begins with three
    // dots and a lowercase "und". Neither reads well if reworded alone.
    EXAMPLES_STEP1 = "Tippe auf ein Beispiel..." + lineEndTest;
    EXAMPLES_STEP2 = "...und mach dann das Foto, um dein Ergebnis zu sehen!" + lineEndTest;

    // Adjacent literals are joined at compile time, before the + is applied, so the suffix is
    // added once at the very end and not per source line. Nothing is inserted between the pieces:
    // each one needs its own space before the closing quote, or "die " and "Mitte" would run
    // together as "dieMitte".
    EXPLANATION_INTRO = "Tippe auf ein Bedienelement, um zu lesen, was es macht, oder tippe in die "
                        "Mitte des Bildschirms, um alle nacheinander durchzugehen." + lineEndTest;
    EXPLANATION_LIGHTING = "Das Licht bestimmt am meisten, wie du die Kamera einstellst. Bei "
                           "hellem Licht kannst du eine kurze Verschlusszeit und einen niedrigen "
                           "ISO-Wert nehmen; bei schwachem Licht brauchst du eine längere "
                           "Verschlusszeit, eine größere Blende oder einen höheren ISO-Wert. Mit "
                           "diesem Regler kannst du das Licht eines sonnigen Tages, eines "
                           "bewölkten Himmels oder eines Innenraums ausprobieren." + lineEndTest;
    // The last sentence matters for the rest of the advice: ISO is the user's choice in all modes,
    // even Programm, which is why feedback can suggest changing it without naming a mode.
    EXPLANATION_MODE = "Im Modus Programm (P) stellt die Kamera Blende und Verschlusszeit für dich "
                       "ein. In der Blendenvorwahl wählst du die Blende, und die Kamera stellt die "
                       "Verschlusszeit ein; in der Zeitvorwahl wählst du die Verschlusszeit, und "
                       "die Kamera stellt die Blende ein. Im Modus Manuell stellst du beides "
                       "selbst ein. Den ISO-Wert wählst du immer selbst." + lineEndTest;
    // The f-number runs opposite to the opening, so "größere Blende" must always be paired with
    // "kleinere Blendenzahl". Light goes with the inverse square of the number: f/2.8 lets in
    // about (16 / 2.8)², or roughly 33 times, as much as f/16.
    EXPLANATION_APERTURE = "Die Blende ist die Öffnung im Objektiv, die das Licht hereinlässt; die "
                           "Blendenzahl gibt ihre Größe an. Eine größere Blendenzahl wie f/16 "
                           "bedeutet eine kleinere Öffnung: weniger Licht, und mehr vom Bild ist "
                           "scharf (eine größere Schärfentiefe). Eine kleinere Blendenzahl wie "
                           "f/2.8 bedeutet mehr Licht und eine geringere Schärfentiefe mit einem "
                           "weicheren Hintergrund." + lineEndTest;
    // "Kurz" and "lang" describe duration, not the size of the denominator: 1/15 second lasts
    // about 67 times as long as 1/1000. The feedback below uses the same pair of words, so
    // "kürzere Verschlusszeit" means less light and less blur.
    EXPLANATION_SHUTTER_SPEED = "Die Verschlusszeit gibt an, wie lange der Verschluss offen bleibt "
                                "und Licht hereinlässt. Eine kurze Verschlusszeit wie 1/1000 "
                                "Sekunde friert Bewegungen ein, braucht aber viel Licht. Eine "
                                "lange wie 1/15 Sekunde lässt mehr Licht herein, aber dann können "
                                "ein bewegtes Motiv oder deine wackelnden Hände das Foto unscharf "
                                "machen." + lineEndTest;
    EXPLANATION_ISO = "Der ISO-Wert gibt an, wie lichtempfindlich die Kamera ist. Mit einem "
                      "höheren ISO-Wert kannst du bei schwächerem Licht oder mit einer kürzeren "
                      "Verschlusszeit fotografieren, aber das Foto bekommt mehr Körnung "
                      "(Rauschen). Nimm den niedrigsten ISO-Wert, den das Licht erlaubt."
                      + lineEndTest;
    EXPLANATION_TRIPOD = "Ein Stativ hält die Kamera völlig still, sodass auch bei langen "
                         "Verschlusszeiten nichts verwackelt. Dass ein bewegtes Motiv unscharf "
                         "wird, kann es aber nicht verhindern: Dafür brauchst du weiterhin eine "
                         "kurze Verschlusszeit." + lineEndTest;
    EXPLANATION_LIGHT_METER = "Der Belichtungsmesser zeigt, wie hell dein Foto mit deinen "
                              "Einstellungen und dem Licht wird. Steht der Pfeil in der Mitte, "
                              "stimmt die Belichtung; steht er seitlich daneben, wird das Foto zu "
                              "hell oder zu dunkel. Am nützlichsten ist er im Modus Manuell oder "
                              "wenn du ein Foto absichtlich heller oder dunkler haben willst."
                              + lineEndTest;
    // The drag directions are spelled out here: up moves back, down moves closer. The text has to
    // be updated if the viewfinder gesture changes.
    EXPLANATION_DISTANCE = "Statt zu zoomen, kannst du auch näher an dein Motiv herangehen oder "
                           "weiter weggehen. Näher ergibt eine geringere Schärfentiefe mit einem "
                           "unschärferen Hintergrund; weiter weg eine größere, bei der mehr vom "
                           "Bild scharf ist. Zieh im Sucher nach oben, um zurückzugehen, oder nach "
                           "unten, um näher heranzukommen." + lineEndTest;
    // The 18 mm and 55 mm examples are plain text, so they do not follow a change to the zoom
    // range.
    EXPLANATION_ZOOM = "Die Brennweite in Millimetern bestimmt, wie weit das Objektiv zoomt. Eine "
                       "kurze Brennweite (Weitwinkel) wie 18 mm zeigt mehr vom Bild und hält mehr "
                       "davon scharf. Zoomst du auf 55 mm heran, wird der Ausschnitt enger, und "
                       "dein Motiv hebt sich von einem unscharfen Hintergrund ab. Zum Zoomen "
                       "ziehst du zwei Finger auf dem Sucher zusammen oder auseinander."
                       + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Drück den Auslöser, um das Foto zu machen. Wie bei einer echten "
                                 "Kamera siehst du die volle Wirkung deiner Einstellungen, etwa "
                                 "Bewegungsunschärfe, Rauschen und Helligkeit, erst auf dem "
                                 "fertigen Foto." + lineEndTest;

    // Begins with "Oder" because it continues the pinch instruction that ends the zoom
    // explanation; shown by itself it would have nothing to refer to.
    ZOOM_MOUSE_WHEEL = "Oder nutze das Mausrad." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Hilfe & Feedback" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Brauchst du Hilfe, hast du eine Frage oder eine Idee für eine "
                                  "neue Funktion? Tippe hier, um uns zu schreiben." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Unser Newsletter" + lineEndTest;
    // The escape is a non-breaking hyphen, which keeps "E-Mails" from being split at a line end.
    // It looks like an ordinary hyphen in an editor, so the escape keeps the difference visible.
    // It takes exactly four hex digits, so the following "M" is not swallowed.
    ABOUT_JOIN_EMAIL_BODY = "Erhalte ab und zu E\u2011Mails mit Neuigkeiten zu Lumavo. Du kannst dich "
                            "jederzeit wieder abmelden. Tippe hier, um dich anzumelden."
                            + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Wie findest du Lumavo?" + lineEndTest;
    ABOUT_VANTO_MESSAGE = "Vielen Dank, dass du Lumavo unterstützt!\n\nIch hoffe, Lumavo hilft "
                          "Lehrkräften und Lernenden überall, wunderbare Fotos zu machen."
                          + lineEndTest;
    // This group and the rating group below read as two different replies to the question "Wie
    // findest du Lumavo?": this one asks what could be better, the other opens with "Super!" and
    // asks for a store rating. Each has its own pair of button labels.
    ABOUT_CONTACT_HEAD = "Erzähl uns mehr!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Bitte schreib uns deine Meinung, damit wir Lumavo besser machen können."
                         + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Feedback senden" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Nein danke" + lineEndTest;
    ABOUT_RATE_HEAD = "Super!" + lineEndTest;
    ABOUT_RATE_BODY = "Würdest du Lumavo im Store positiv bewerten? Das hilft anderen Lernenden, "
                      "die App zu finden." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Jetzt bewerten" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Jetzt nicht" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Internetverbindung erforderlich)" + lineEndTest;

    LANGUAGES_HEADING = "Wähle deine Sprache..." + lineEndTest;

    // From here to the end, each string finishes with a space so that another sentence or fragment
    // can follow directly. Trimming it would glue two sentences together. All five phrases in this
    // group claim several faults at once, and the third names them as blur and wrong brightness,
    // so none suits a photo with a single problem.
    RANDOM_BAD_PHRASE_1 = "Hoppla, dieses Foto hat mehr als ein Problem. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hmm, bei diesem Foto ist einiges schiefgegangen. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Dieses Foto ist unscharf, und die Helligkeit stimmt auch nicht. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Nicht ganz: Dieses Foto hat mehrere Probleme auf einmal. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Versuchen wir es noch einmal: Hier gibt es mehr als eine Sache zu "
                          "verbessern. " + lineEndTest;
    // This version advises leaving manual mode, so it makes sense only for a photo taken there.
    // The next one gives just the light meter tip and names no mode.
    EXPOSURE_BLUR_MANUAL = "Im Modus Manuell musst du alles selbst richtig einstellen. Probier die "
                           "Blendenvorwahl oder die Zeitvorwahl aus, und schau vor dem Auslösen "
                           "auf den Belichtungsmesser. " + lineEndTest;
    EXPOSURE_BLUR = "Schau vor dem Auslösen auf den Belichtungsmesser, dann siehst du, ob die "
                    "Belichtung stimmt. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Wenn du nicht weiterkommst, helfen dir die Erklärungen und Beispiele "
                             "im Hauptmenü. " + lineEndTest;

    // The openers end in a clause that the mode and ISO fragments complete as imperatives.
    CAMERASHAKE_1 = "Hui, das ist aber stark verwackelt! Keine Sorge: So lange kann niemand eine "
                    "Kamera ruhig halten. Damit dein Foto scharf wird, " + lineEndTest;
    // The openers run from strongest to mildest shake. The first says nobody can hold a camera
    // still for that long, which would be wrong for a merely borderline shutter speed.
    CAMERASHAKE_2 = "Hier ist einiges verwackelt: Die Kamera hat sich bewegt, während der "
                    "Verschluss offen war. Damit dein Foto scharf wird, " + lineEndTest;
    CAMERASHAKE_3 = "Dieses Foto ist schon ein wenig verwackelt. Damit das nächste ganz scharf "
                    "wird, " + lineEndTest;
    // Lowercase and without a full stop, because it continues an opener. Read in order, the pieces
    // give "Damit dein Foto scharf wird, " + "wechsle in die Zeitvorwahl " + "und stell eine
    // kürzere Verschlusszeit ein. ". This variant tells the user to switch mode; the next,
    // "bleib", suits someone already in shutter priority.
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "wechsle in die Zeitvorwahl " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "bleib in der Zeitvorwahl " + lineEndTest;
    // Closes the sentence, so it carries the full stop. The first variant adds that ISO may have
    // to go up, since a shorter shutter time lets in less light; the second leaves that out.
    CAMERASHAKE_ISO_1 = "und stell eine kürzere Verschlusszeit ein; vielleicht musst du dafür auch "
                        "den ISO-Wert erhöhen. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "und stell eine kürzere Verschlusszeit ein. " + lineEndTest;
    // "Das" in these three points back to the advice just given, so they have to follow it. They
    // run from little light to plenty, and the verdict from tricky to easy.
    CAMERASHAKE_LIGHTING_1 = "Bei so wenig Licht ist das allerdings knifflig. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Bei diesem Licht ist das machbar. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Bei so viel Licht ist das ganz leicht. " + lineEndTest;
    // Shake blur grows with focal length. By the usual handheld rule of one over the focal length,
    // 55 mm calls for about 1/55 second, while 18 mm tolerates about 1/18.
    CAMERASHAKE_MM = "Herauszoomen hilft auch, denn bei einer kürzeren Brennweite fällt das "
                     "Verwackeln weniger auf. " + lineEndTest;
    CAMERASHAKE_COFFEE = "Und vielleicht etwas weniger Kaffee trinken! " + lineEndTest;

    // The openers end in a clause that the mode and ISO fragments complete as imperatives.
    SUBJECT_BLUR_1 = "Das Mädchen ist stark verwischt, weil die Verschlusszeit für die Bewegung "
                     "zu lang war. Um die Bewegung einzufrieren, " + lineEndTest;
    SUBJECT_BLUR_2 = "Das Mädchen ist etwas verwischt, weil die Verschlusszeit für die Bewegung "
                     "ein bisschen zu lang war. Um die Bewegung einzufrieren, " + lineEndTest;
    // These two match the camera shake fragments word for word but are separate members, so a
    // wording change in one group does not reach the other. They must stay imperatives that can
    // follow "Um die Bewegung einzufrieren, ".
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "wechsle in die Zeitvorwahl " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "bleib in der Zeitvorwahl " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "und wähle eine kürzere Verschlusszeit; vielleicht musst du auch den "
                         "ISO-Wert erhöhen. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "und wähle eine kürzere Verschlusszeit. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Bei so wenig Licht ist es allerdings sehr schwer, Bewegung "
                              "einzufrieren. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Bei diesem Licht ist das machbar. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Bei so viel Licht ist das ganz leicht. " + lineEndTest;

    // Numbers 1 to 3 grade the error from severe to slight, while number 4 is the remedy rather
    // than a fourth grade. The underexposure group follows the same layout with each direction
    // reversed: higher ISO, larger aperture, longer shutter time.
    OVER_EXPOSURE_1 = "Dieses Foto ist stark überbelichtet: Es ist viel zu viel Licht "
                      "hereingekommen. " + lineEndTest;
    OVER_EXPOSURE_2 = "Dieses Foto ist deutlich überbelichtet. Eine RAW-Datei ließe sich in einem "
                      "Bildbearbeitungsprogramm vielleicht noch retten, ein JPEG nicht. "
                      + lineEndTest;
    OVER_EXPOSURE_3 = "Dieses Foto ist leicht überbelichtet. Manchmal ist das gewollt: Man sieht "
                      "mehr Details in den Schatten, auf Kosten der hellen Bereiche. "
                      + lineEndTest;
    OVER_EXPOSURE_4 = "Fotografiere noch einmal mit einem niedrigeren ISO-Wert, einer kleineren "
                      "Blende (einer größeren Blendenzahl), einer kürzeren Verschlusszeit oder "
                      "einer Kombination daraus. " + lineEndTest;
    // The first tip suggests trying a mode that sets the exposure for the user; the second lets
    // them stay in manual and watch the meter. Both sentences are repeated word for word for
    // underexposure, so edit the two places together.
    OVER_EXPOSURE_MANUAL_1 = "Probier für die richtige Belichtung die Blendenvorwahl oder die "
                             "Zeitvorwahl aus. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Schau vor dem Auslösen auf den Belichtungsmesser, dann siehst du, "
                             "wie hell das Foto wird. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Dieses Foto ist stark unterbelichtet: Es ist viel zu wenig Licht "
                       "hereingekommen. " + lineEndTest;
    UNDER_EXPOSURE_2 = "Dieses Foto ist deutlich unterbelichtet. Eine RAW-Datei ließe sich in "
                       "einem Bildbearbeitungsprogramm vielleicht noch retten, sie wäre aber stark "
                       "verrauscht. " + lineEndTest;
    UNDER_EXPOSURE_3 = "Dieses Foto ist etwas unterbelichtet. Manchmal ist das gewollt: Helle "
                       "Motive behalten ihre Details, auf Kosten der Schatten. " + lineEndTest;
    UNDER_EXPOSURE_4 = "Fotografiere noch einmal mit einem höheren ISO-Wert, einer größeren Blende "
                       "(einer kleineren Blendenzahl), einer längeren Verschlusszeit oder einer "
                       "Kombination daraus. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Probier für die richtige Belichtung die Blendenvorwahl oder die "
                              "Zeitvorwahl aus. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Schau vor dem Auslösen auf den Belichtungsmesser, dann siehst du, "
                              "wie hell das Foto wird. " + lineEndTest;
    // The two ISO remarks give opposite verdicts: the first asks for a lower value when nothing
    // calls for a high one, the second accepts noise because the light is poor. Swapping them
    // would tell a user in the dark to lower the ISO.
    ISO_1 = "Nicht schlecht! Nimm beim nächsten Mal einen niedrigeren ISO-Wert: Wenn du keinen "
            "Grund für einen hohen hast, gibt der niedrigste das rauschärmste Foto. " + lineEndTest;
    ISO_2 = "Bei so wenig Licht brauchst du einen hohen ISO-Wert. Ein bisschen Rauschen ist besser "
            "als ein verwackeltes Foto! " + lineEndTest;

    RANDOM_GOOD_PHRASE_1 = "Tolles Foto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Gut gemacht! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Wunderschönes Foto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Sehr gut! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Ausgezeichnet! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Das ist ein super Foto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Perfekt belichtet! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Schön scharf! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Volltreffer! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Fantastische Aufnahme! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Großartig! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Sieht gut aus! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Noch ein tolles Foto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Wieder geschafft! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Noch ein gutes! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "Und noch eins! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Wieder ein schönes Foto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Schön, noch ein scharfes! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Noch ein Volltreffer! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Wieder gut gemacht! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Noch ein ausgezeichnetes Foto! " + lineEndTest;
    // Runs once both praise groups above hold their German text: twelve phrases for a good photo
    // and nine for a repeat. Keep it below them, and add new praise above this call.
    ReusePraiseForRepeats();
    // Tells the user to try something other than Programm (P), so it fits only a photo taken in
    // that mode.
    ADDL_GOOD_1 = "Probier jetzt einen anderen Belichtungsmodus als Programm (P) aus, dann hast du "
                  "mehr kreative Kontrolle. " + lineEndTest;
    ADDL_GOOD_2 = "Suchst du Ideen für andere Einstellungen? Tippe im Hauptmenü auf Beispiele. "
                  + lineEndTest;
    // "Auch" assumes that another movement was frozen as well, so this is an addition to praise
    // and not an opening line.
    ADDL_GOOD_3 = "Und das drehende Windrad hast du auch eingefroren! " + lineEndTest;

    // These tips each describe a particular mix of focal length, distance, light and background
    // blur, and are false outside it. This one needs wide angle and a large distance, where depth
    // of field is great enough that aperture hardly matters.
    EXTRA_1 = "Mit Weitwinkel aus großer Entfernung siehst du viele Details und viel Raum, und "
              "alles ist scharf, egal bei welcher Blende. " + lineEndTest;
    EXTRA_2 = "Aus der Nähe mit Weitwinkel bleibt mehr vom Hintergrund scharf. " + lineEndTest;
    EXTRA_3 = "Bei wenig Licht hilft der Weitwinkel auch gegen Verwackeln bei den längeren "
              "Verschlusszeiten, die du dann brauchst. " + lineEndTest;
    // Praises a blurred background and suggests moving closer, so it suits a subject that is not
    // yet near. The next tip is its counterpart for a background that is still too sharp.
    EXTRA_4 = "Schön unscharfer Hintergrund! Wenn du näher an dein Motiv herangehst, wird er noch "
              "unschärfer. " + lineEndTest;
    EXTRA_5 = "Für einen unschärferen Hintergrund geh näher heran oder nimm eine größere Blende "
              "(eine kleinere Blendenzahl). " + lineEndTest;
    EXTRA_6 = "Heranzoomen, nah herangehen und eine große Blende nehmen: So bekommst du die "
              "geringste Schärfentiefe! " + lineEndTest;
    // Differs from the tip before it in the aperture: here zoom and closeness are already in place
    // and a larger opening is the step still left, while the previous one names all three
    // together.
    EXTRA_7 = "Durch Heranzoomen und nahes Herangehen bekommst du eine geringe Schärfentiefe. Mit "
              "einer größeren Blende (einer kleineren Blendenzahl) würde sie noch geringer. "
              + lineEndTest;
}
