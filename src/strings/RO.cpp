/*
 * Fills the text members inherited from LVStrings with Romanian for an app that teaches camera
 * settings. The constructor does all the work in one pass: labels and menus, explanations of the
 * controls, texts about the app, then the sentences that judge a photo. It sets lineEndTest first
 * and joins it to the end of each text that follows. The judging sentences, from
 * RANDOM_BAD_PHRASE_1 down, end in a space so that another can follow, and some are fragments that
 * make sense only when joined in order. The call to ReusePraiseForRepeats sits below the praise
 * phrases, which already hold their text when it runs.
 */
#include "strings/RO.h"

// The members belong to the base class, so C++ does not allow them in an initialiser list here.
// LVStrings is constructed first, and the body then assigns over what it left; a member that is
// not assigned keeps its base value.
RO::RO() {
    // This must stay above the first use. The + below reads the suffix at that moment, so changing
    // it later would not alter texts already built. It also supplies the string object that +
    // needs, since C++ cannot add two plain literals.
    lineEndTest = "";

    // The letters ș and ț in this file have a comma below. The cedilla forms ş and ţ look almost
    // the same but are different characters, so a search for one misses the other.
    DISTANCE = "Distanță" + lineEndTest;
    FOCAL_LENGTH = "Distanță focală" + lineEndTest;
    LIGHTING = "Lumină" + lineEndTest;
    EXPOSURE_MODES = "Moduri de expunere" + lineEndTest;
    PROGRAM = "Program" + lineEndTest;
    // Explanations and feedback quote the names of the two priority modes word for word, as in
    // "treci pe modul Prioritate timp", so a new name here has to be carried into those sentences.
    APERTURE_PRIORITY = "Prioritate diafragmă" + lineEndTest;
    SHUTTER_PRIORITY = "Prioritate timp" + lineEndTest;
    MANUAL = "Manual" + lineEndTest;
    APERTURE = "Diafragmă" + lineEndTest;
    SHUTTER_SPEED = "Timp de expunere" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Trepied" + lineEndTest;
    LIGHT_METER = "Exponometru" + lineEndTest;
    SHUTTER_BUTTON = "Declanșator" + lineEndTest;

    MENU_EXAMPLES = "Exemple" + lineEndTest;
    MENU_EXPLANATIONS = "Explicații" + lineEndTest;
    MENU_OVERVIEW = "Prezentare" + lineEndTest;
    MENU_ABOUT = "Despre" + lineEndTest;
    MENU_SETTINGS = "Limbă" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Potrivește setările, apoi fă fotografia!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Am înțeles" + lineEndTest;
    // The \n splits the label after "Înapoi la" and leaves the second line equal to MENU_EXAMPLES,
    // so the two should change together.
    PHOTO_BACK_TO_EXAMPLES = "Înapoi la\nExemple" + lineEndTest;
    EXAMPLES_STEP1 = "Atinge un exemplu..." + lineEndTest;
    EXAMPLES_STEP2 = "...apoi fă fotografia ca să vezi rezultatul!" + lineEndTest;

    // The compiler glues neighbouring literals together before + is applied, so lineEndTest is
    // added once, at the very end. Nothing is put between the pieces: the space after "ca să" is
    // what keeps it apart from "le parcurgi".
    EXPLANATION_INTRO = "Atinge un control ca să afli ce face, sau atinge mijlocul ecranului ca să "
                        "le parcurgi pe rând." + lineEndTest;
    EXPLANATION_LIGHTING = "Lumina hotărăște aproape tot când setezi aparatul. La lumină puternică "
                           "poți folosi un timp de expunere scurt și un ISO mic; la lumină slabă "
                           "ai nevoie de un timp de expunere mai lung, o diafragmă mai deschisă "
                           "sau un ISO mai mare. Folosește acest control ca să încerci lumina unei "
                           "zile însorite, a unui cer înnorat sau a unei încăperi." + lineEndTest;
    EXPLANATION_MODE = "În modul Program (P), aparatul setează singur și diafragma, și timpul de "
                       "expunere. În Prioritate diafragmă tu alegi diafragma, iar aparatul setează "
                       "timpul de expunere; în Prioritate timp tu alegi timpul de expunere, iar "
                       "aparatul setează diafragma. În Manual le setezi tu pe amândouă. ISO-ul îl "
                       "alegi mereu tu." + lineEndTest;
    // The f-number divides the focal length, which is why a larger one means a smaller opening. At
    // 55 mm, f/2.8 gives an opening about 20 mm wide and f/16 one of about 3.4 mm. Swapping the
    // two examples would teach the opposite.
    EXPLANATION_APERTURE = "Diafragma este deschiderea din obiectiv prin care intră lumina; "
                           "numărul f îi arată mărimea. Un număr f mai mare, cum ar fi f/16, "
                           "înseamnă o deschidere mai mică: mai puțină lumină și o parte mai mare "
                           "din scenă clară (o profunzime de câmp mai mare). Un număr f mai mic, "
                           "cum ar fi f/2.8, înseamnă mai multă lumină și o profunzime de câmp mai "
                           "mică, cu un fundal mai estompat." + lineEndTest;
    EXPLANATION_SHUTTER_SPEED = "Timpul de expunere arată cât stă deschis obturatorul ca să intre "
                                "lumina. Un timp scurt, cum ar fi 1/1000 de secundă, îngheață "
                                "mișcarea, dar are nevoie de multă lumină. Unul lung, cum ar fi "
                                "1/15 de secundă, lasă să intre mai multă lumină, dar riști ca "
                                "fotografia să iasă mișcată dacă subiectul se mișcă sau dacă îți "
                                "tremură mâinile." + lineEndTest;
    EXPLANATION_ISO = "ISO arată cât de sensibil este aparatul la lumină. Un ISO mai mare îți "
                      "permite să fotografiezi la lumină mai slabă sau cu un timp de expunere mai "
                      "scurt, dar adaugă granulație (zgomot) în fotografie. Folosește cel mai mic "
                      "ISO pe care ți-l permite lumina." + lineEndTest;
    EXPLANATION_TRIPOD = "Trepiedul ține aparatul perfect nemișcat, așa că nici timpii de expunere "
                         "lungi nu dau fotografii mișcate din cauza tremuratului. Totuși, nu poate "
                         "împiedica un subiect care se mișcă să iasă neclar: pentru asta îți "
                         "trebuie în continuare un timp de expunere scurt." + lineEndTest;
    EXPLANATION_LIGHT_METER = "Exponometrul arată cât de luminoasă va fi fotografia cu setările "
                              "tale și cu lumina de acum. Cu săgeata la mijloc, expunerea este "
                              "corectă; într-o parte sau în cealaltă, fotografia va ieși prea "
                              "luminoasă sau prea întunecată. Este cel mai util în modul Manual "
                              "sau când vrei intenționat o fotografie mai luminoasă ori mai "
                              "întunecată." + lineEndTest;
    // The drag directions are part of the text: up moves back and down moves closer. They have to
    // match what the viewfinder does with the gesture.
    EXPLANATION_DISTANCE = "În loc să folosești zoomul, încearcă să te apropii de subiect sau să "
                           "te depărtezi. Mai aproape, profunzimea de câmp e mai mică, cu un "
                           "fundal mai estompat; mai departe, e mai mare, cu o parte mai mare din "
                           "scenă clară. Trage în sus pe vizor ca să te dai înapoi sau în jos ca "
                           "să te apropii." + lineEndTest;
    // Despite the member name, this explains focal length, the term used in FOCAL_LENGTH. Going
    // from 18mm to 55mm makes a subject about three times larger in the frame (55 / 18 = 3.06).
    EXPLANATION_ZOOM = "Distanța focală, în milimetri, arată cât de mult apropie obiectivul. O "
                       "distanță focală scurtă (unghi larg), cum ar fi 18mm, arată mai mult din "
                       "scenă și păstrează clară o parte mai mare din ea. Cu zoom până la 55mm, "
                       "cadrul se strânge și subiectul se desprinde de un fundal estompat. "
                       "Apropie sau depărtează două degete pe vizor ca să faci zoom." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Apasă declanșatorul ca să faci fotografia. La fel ca la un "
                                 "aparat adevărat, efectul complet al setărilor, cum ar fi "
                                 "neclaritatea cauzată de mișcare, granulația și luminozitatea, "
                                 "se vede doar în fotografia făcută." + lineEndTest;

    ZOOM_MOUSE_WHEEL = "Sau folosește rotița mouse-ului." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Ajutor și sugestii" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Ai nevoie de ajutor, ai o întrebare sau o idee pentru o funcție "
                                  "nouă? Atinge aici ca să ne scrii." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Abonează-te la noutăți" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Primește din când în când vești despre Lumavo pe e\u2011mail. Te poți "
                            "dezabona oricând. Atinge aici ca să te abonezi." + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Ce părere ai despre Lumavo?" + lineEndTest;
    ABOUT_VANTO_MESSAGE = "Mulțumesc mult că susții Lumavo!\n\nSper să-i ajute pe profesorii și "
                          "elevii de pretutindeni să facă fotografii minunate." + lineEndTest;
    // The CONTACT and RATE groups have the same four parts: heading, request, acceptance and
    // refusal. CONTACT asks for an opinion to improve the app, while RATE opens with "Super!" and
    // asks for a store review, so it suits someone who has just answered ABOUT_RATE_APP_QUESTION
    // favourably.
    ABOUT_CONTACT_HEAD = "Ne-ar plăcea să aflăm mai multe!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Spune-ne părerea ta, ca să putem face Lumavo mai bun." + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Trimite părerea" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Nu, mersi" + lineEndTest;
    ABOUT_RATE_HEAD = "Super!" + lineEndTest;
    ABOUT_RATE_BODY = "Ai vrea să lași o recenzie pozitivă pentru Lumavo pe pagina lui din "
                      "magazin? Îi ajută și pe alții care învață să-l găsească." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Scrie o recenzie" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Nu acum" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Necesită conexiune la internet)" + lineEndTest;

    LANGUAGES_HEADING = "Alege limba..." + lineEndTest;

    // All five openers say that more than one thing went wrong, so they do not suit a photo with a
    // single fault. Number 3 goes further and names blur together with wrong brightness.
    RANDOM_BAD_PHRASE_1 = "Ups, fotografia asta are mai multe probleme. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hm, mai multe lucruri n-au ieșit bine la fotografia asta. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Fotografia e neclară, iar luminozitatea nu e bună nici ea. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Nu chiar: fotografia asta are câteva probleme deodată. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Hai să mai încercăm o dată: aici sunt mai multe lucruri de reparat. "
                          + lineEndTest;
    EXPOSURE_BLUR_MANUAL = "În modul Manual trebuie să potrivești totul singur. Încearcă modul "
                           "Prioritate diafragmă sau Prioritate timp și verifică exponometrul "
                           "înainte să faci fotografia. " + lineEndTest;
    EXPOSURE_BLUR = "Înainte să faci fotografia, verifică exponometrul ca să vezi dacă expunerea "
                    "va fi corectă. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Dacă te încurci, te pot ajuta Explicațiile și Exemplele din meniul "
                             "principal. " + lineEndTest;

    // The three openers end in a sentence that the mode and ISO fragments complete.
    CAMERASHAKE_1 = "Uau, aparatul s-a mișcat foarte mult! Nu-ți face griji: nimeni nu poate ține "
                    "un aparat nemișcat atâta timp. Ca să obții o fotografie clară, " + lineEndTest;
    // The numbers run from the worst shake to the slightest: a huge movement in 1, a clearly
    // shaken photo in 2 and the first signs in 3. Each opener stops after a comma and cannot be
    // shown alone.
    CAMERASHAKE_2 = "Fotografia e destul de mișcată: aparatul s-a clintit cât timp obturatorul era "
                    "deschis. Ca să obții o fotografie clară, " + lineEndTest;
    CAMERASHAKE_3 = "Fotografia începe să fie mișcată. Ca s-o păstrezi clară, " + lineEndTest;
    // Number 1 tells the user to switch to the mode and number 2 to stay in it. With opener 3 and
    // CAMERASHAKE_ISO_2 the result reads "Ca s-o păstrezi clară, treci pe modul Prioritate timp și
    // alege un timp de expunere mai scurt."
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "treci pe modul Prioritate timp " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "rămâi în modul Prioritate timp " + lineEndTest;
    CAMERASHAKE_ISO_1 = "și alege un timp de expunere mai scurt; s-ar putea să ai nevoie și de un "
                        "ISO mai mare. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "și alege un timp de expunere mai scurt. " + lineEndTest;
    CAMERASHAKE_LIGHTING_1 = "Doar că lumina slabă face asta mai greu. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Cu lumina asta, se poate. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Cu atâta lumină, e ușor. " + lineEndTest;
    CAMERASHAKE_MM = "Ajută și dacă micșorezi zoomul, pentru că la o distanță focală mai scurtă "
                     "mișcarea aparatului se vede mai puțin. " + lineEndTest;
    CAMERASHAKE_COFFEE = "Și poate ar fi bine să bei mai puțină cafea! " + lineEndTest;

    // The two openers end in a sentence that the mode and ISO fragments complete.
    SUBJECT_BLUR_1 = "Fetița e foarte neclară, pentru că timpul de expunere a fost prea lung "
                     "pentru mișcarea ei. Ca să-i îngheți mișcarea, " + lineEndTest;
    SUBJECT_BLUR_2 = "Fetița e puțin neclară, pentru că timpul de expunere a fost puțin prea lung "
                     "pentru mișcarea ei. Ca să-i îngheți mișcarea, " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "treci pe modul Prioritate timp " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "rămâi în modul Prioritate timp " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "și folosește un timp de expunere mai scurt; poate va trebui să mărești "
                         "și ISO-ul. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "și folosește un timp de expunere mai scurt. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Doar că e foarte greu să îngheți mișcarea la o lumină atât de "
                              "slabă. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Cu lumina asta, se poate. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Cu atâta lumină, e ușor. " + lineEndTest;

    // Numbers 1 to 3 grade the error from extreme to slight; number 4 is no fourth grade but the
    // advice on how to retake the photo. UNDER_EXPOSURE is laid out in the same way.
    OVER_EXPOSURE_1 = "Fotografia e puternic supraexpusă: a intrat mult prea multă lumină. "
                      + lineEndTest;
    OVER_EXPOSURE_2 = "Fotografia e serios supraexpusă. Un fișier RAW s-ar mai putea salva într-un "
                      "program de editare foto, dar un JPEG nu. " + lineEndTest;
    OVER_EXPOSURE_3 = "Fotografia e ușor supraexpusă. Uneori chiar asta vrei: arată mai multe "
                      "detalii în umbre, cu prețul zonelor luminoase. " + lineEndTest;
    OVER_EXPOSURE_4 = "Refă fotografia cu un ISO mai mic, o diafragmă mai închisă (un număr f mai "
                      "mare), un timp de expunere mai scurt sau o combinație a acestora. "
                      + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "Ca să obții expunerea corectă, încearcă modul Prioritate diafragmă "
                             "sau Prioritate timp. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Înainte să faci fotografia, verifică exponometrul ca să vezi cât de "
                             "luminoasă va fi. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Fotografia e puternic subexpusă: a intrat mult prea puțină lumină. "
                       + lineEndTest;
    UNDER_EXPOSURE_2 = "Fotografia e serios subexpusă. Un fișier RAW s-ar mai putea salva într-un "
                       "program de editare foto, dar ar avea foarte multă granulație. "
                       + lineEndTest;
    UNDER_EXPOSURE_3 = "Fotografia e puțin subexpusă. Uneori chiar asta vrei: păstrează detaliile "
                       "obiectelor luminoase, cu prețul umbrelor. " + lineEndTest;
    UNDER_EXPOSURE_4 = "Refă fotografia cu un ISO mai mare, o diafragmă mai deschisă (un număr f "
                       "mai mic), un timp de expunere mai lung sau o combinație a acestora. "
                       + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Ca să obții expunerea corectă, încearcă modul Prioritate diafragmă "
                              "sau Prioritate timp. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Înainte să faci fotografia, verifică exponometrul ca să vezi cât de "
                              "luminoasă va fi. " + lineEndTest;
    // Written for a photo that is otherwise good: it starts with praise and then asks for a lower
    // ISO. ISO_2 instead defends a high ISO in dim light, so the two would contradict each other
    // if shown together.
    ISO_1 = "Nu-i rău! Data viitoare, coboară ISO-ul: dacă nu ai un motiv pentru un ISO mare, cel "
            "mai mic îți dă cea mai curată fotografie. " + lineEndTest;
    ISO_2 = "La o lumină atât de slabă ai nevoie de un ISO mare. Puțină granulație e mai bună "
            "decât o fotografie mișcată! " + lineEndTest;

    RANDOM_GOOD_PHRASE_1 = "Fotografie grozavă! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Treabă bună! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Ce fotografie frumoasă! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Foarte bine! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Excelent! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Asta da fotografie! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Expunere perfectă! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Frumoasă și clară! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Ai nimerit-o! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Cadru fantastic! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Superb! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Arată bine! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Încă o fotografie grozavă! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Ai reușit din nou! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Încă una bună! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "Și încă una! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Încă o fotografie reușită! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Frumos, încă una clară! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Încă una de nota zece! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Încă o dată, bravo! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Încă o fotografie excelentă! " + lineEndTest;
    // The code above gives text to RANDOM_GOOD_AGAIN_1 to 9 only. At this call those nine and the
    // twelve RANDOM_GOOD_PHRASE members are already in Romanian, so keep it below both groups.
    ReusePraiseForRepeats();
    ADDL_GOOD_1 = "Acum încearcă alt mod de expunere decât Program (P), ca să ai mai mult control "
                  "creativ. " + lineEndTest;
    ADDL_GOOD_2 = "Cauți idei pentru alte setări? Atinge Exemple în meniul principal. "
                  + lineEndTest;
    // "Ba chiar" ("and even") adds to praise that has already been given, so this cannot open a
    // message. It says that the pinwheel was frozen while it was spinning, which takes a short
    // exposure.
    ADDL_GOOD_3 = "Ba chiar ai înghețat și morișca în timp ce se învârtea! " + lineEndTest;

    // These tips differ by the combination of zoom, distance, light and aperture that they
    // describe. Numbers 1 to 3 speak of a wide angle, 4 and 5 of blurring the background, 6 and 7
    // of zooming in from close by.
    EXTRA_1 = "Cu unghi larg și de departe se văd multe detalii și mult spațiu, iar totul e clar, "
              "oricare ar fi diafragma. " + lineEndTest;
    EXTRA_2 = "De aproape și cu unghi larg, o parte mai mare din fundal rămâne clară. "
              + lineEndTest;
    EXTRA_3 = "La lumină slabă, unghiul larg te ajută și împotriva mișcării aparatului la timpii "
              "de expunere mai lungi de care ai nevoie. " + lineEndTest;
    EXTRA_4 = "Fundal frumos estompat! Dacă te-ai apropia de subiect, l-ai estompa și mai mult. "
              + lineEndTest;
    EXTRA_5 = "Pentru un fundal mai estompat, apropie-te sau folosește o diafragmă mai deschisă "
              "(un număr f mai mic). " + lineEndTest;
    // Number 6 claims the shallowest depth of field there is, so it is true only with all three
    // conditions met. Number 7 covers the same zoom and closeness with an aperture that can still
    // be opened further.
    EXTRA_6 = "Zoom, apropiere și o diafragmă larg deschisă: așa obții cea mai mică profunzime de "
              "câmp! " + lineEndTest;
    EXTRA_7 = "Zoomul și apropierea dau o profunzime de câmp mică. O diafragmă mai deschisă (un "
              "număr f mai mic) ar micșora-o și mai mult. " + lineEndTest;
}
