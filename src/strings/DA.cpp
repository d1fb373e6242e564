/*
 * Fills in the Danish texts of a photography trainer: labels, menu entries, explanations, the
 * about and language texts, and the feedback on a photo taken. The constructor sets the shared
 * suffix first and appends it to each text after that. Labels and explanations stand alone, while
 * the feedback from RANDOM_BAD_PHRASE_1 on consists of pieces that end in a space, so that another
 * can follow. Several texts quote the words of others, so a label and its mentions have to change
 * together.
 */
#include "strings/DA.h"

DA::DA() {
    // Has to come before the texts, since each of them appends its value at the moment of
    // assignment; a later change would not reach them.
    lineEndTest = "";

    DISTANCE = "Afstand" + lineEndTest;
    FOCAL_LENGTH = "Brændvidde" + lineEndTest;
    LIGHTING = "Lys" + lineEndTest;
    EXPOSURE_MODES = "Optagetilstande" + lineEndTest;
    PROGRAM = "Program" + lineEndTest;
    // The mode names return in lower case in EXPLANATION_MODE and in the feedback, for example
    // "lukkertidsprioritet" in CAMERASHAKE_SHUTTER_PRIORITY_1; rename them in all places, or the
    // advice points to a mode the user cannot find.
    APERTURE_PRIORITY = "Blændeprioritet" + lineEndTest;
    SHUTTER_PRIORITY = "Lukkertidsprioritet" + lineEndTest;
    MANUAL = "Manuel" + lineEndTest;
    APERTURE = "Blænde" + lineEndTest;
    SHUTTER_SPEED = "Lukkertid" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Stativ" + lineEndTest;
    LIGHT_METER = "Lysmåler" + lineEndTest;
    SHUTTER_BUTTON = "Udløserknap" + lineEndTest;

    // EXPOSURE_BLUR_MULTIPLE sends the user to this entry and the next by name, and ADDL_GOOD_2 to
    // this one, so the wording must stay the same there.
    MENU_EXAMPLES = "Eksempler" + lineEndTest;
    MENU_EXPLANATIONS = "Forklaringer" + lineEndTest;
    MENU_OVERVIEW = "Oversigt" + lineEndTest;
    MENU_ABOUT = "Om" + lineEndTest;
    // The text says "Language", not "Settings" as the member name suggests.
    MENU_SETTINGS = "Sprog" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Juster dine indstillinger, og tag så billedet!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Forstået" + lineEndTest;
    // The line break is part of the label and splits it over two lines; keep one when rewording.
    PHOTO_BACK_TO_EXAMPLES = "Tilbage til\neksempler" + lineEndTest;
    EXAMPLES_STEP1 = "Tryk på et eksempel..." + lineEndTest;
    EXAMPLES_STEP2 = "...og tag så billedet for at se resultatet!" + lineEndTest;

    // Adjacent literals are joined before the suffix is added, with nothing put between them, so
    // each piece but the last needs its own space at the end, as in "midt på " and "skærmen".
    EXPLANATION_INTRO = "Tryk på en indstilling for at læse, hvad den gør, eller tryk midt på "
                        "skærmen for at gå dem igennem en ad gangen." + lineEndTest;
    EXPLANATION_LIGHTING = "Lyset bestemmer det meste af, hvordan du indstiller kameraet. I stærkt "
                           "lys kan du bruge en kort lukkertid og lav ISO; i svagt lys skal du "
                           "bruge en længere lukkertid, en større blænde eller højere ISO. Med "
                           "denne indstilling kan du prøve lyset på en solskinsdag, under en "
                           "overskyet himmel eller i et rum indendørs." + lineEndTest;
    EXPLANATION_MODE = "I Program (P) indstiller kameraet både blænde og lukkertid for dig. I "
                       "blændeprioritet vælger du blænden, og kameraet indstiller lukkertiden; i "
                       "lukkertidsprioritet vælger du lukkertiden, og kameraet indstiller blænden. I "
                       "manuel tilstand indstiller du begge dele selv. ISO vælger du altid selv."
                       + lineEndTest;
    // The number runs against the opening because it divides the focal length: at 55 mm, f/16 is
    // an opening of about 3.4 mm and f/2.8 one of about 19.6 mm.
    EXPLANATION_APERTURE = "Blænden er åbningen i objektivet, der lukker lyset ind; blændetallet "
                           "angiver dens størrelse. Et større blændetal, som f/16, betyder en "
                           "mindre åbning: mindre lys og mere af motivet i fokus (større "
                           "dybdeskarphed). Et mindre blændetal, som f/2.8, betyder mere lys og "
                           "mindre dybdeskarphed med en blødere baggrund." + lineEndTest;
    EXPLANATION_SHUTTER_SPEED = "Lukkertiden er den tid, lukkeren står åben og lukker lys ind. En "
                                "kort lukkertid, som 1/1000 sekund, fryser bevægelse, men kræver "
                                "masser af lys. En lang, som 1/15 sekund, lukker mere lys ind, men "
                                "giver risiko for uskarphed fra et motiv i bevægelse eller fra "
                                "hænder, der ryster kameraet." + lineEndTest;
    EXPLANATION_ISO = "ISO er, hvor lysfølsomt kameraet er. Med højere ISO kan du fotografere i "
                      "svagere lys eller med en kortere lukkertid, men billedet får mere korn "
                      "(støj). Brug den laveste ISO, som lyset tillader." + lineEndTest;
    EXPLANATION_TRIPOD = "Et stativ holder kameraet helt stille, så selv lange lukkertider ikke "
                         "giver uskarphed fra kamerarystelser. Det kan dog ikke forhindre, at et "
                         "motiv i bevægelse bliver uskarpt: Til det skal du stadig bruge en kort "
                         "lukkertid." + lineEndTest;
    EXPLANATION_LIGHT_METER = "Lysmåleren viser, hvor lyst dit billede bliver med dine "
                              "indstillinger og lyset. Står pilen i midten, er eksponeringen "
                              "rigtig; står den ude i siden, bliver billedet for lyst eller for "
                              "mørkt. Den er mest nyttig i manuel tilstand, eller når du med vilje "
                              "vil have et lysere eller mørkere billede." + lineEndTest;
    // Ties the text to the gesture: up moves back, down moves closer. If the drag changes, the
    // last sentence must too.
    EXPLANATION_DISTANCE = "I stedet for at zoome kan du gå tættere på motivet eller længere væk. "
                           "Tættere på giver mindre dybdeskarphed med en mere uskarp baggrund; "
                           "længere væk giver større dybdeskarphed med mere af motivet i fokus. "
                           "Træk op i søgeren for at gå tilbage eller ned for at komme tættere på."
                           + lineEndTest;
    // From 18 mm to 55 mm the focal length grows about threefold (55 / 18 = 3.06), so the view
    // narrows to roughly a third of its width.
    EXPLANATION_ZOOM = "Brændvidden i millimeter bestemmer, hvor meget objektivet zoomer. En kort "
                       "brændvidde (vidvinkel), som 18 mm, viser mere af motivet og holder mere af "
                       "det i fokus. Zoomer du ind til 55 mm, bliver udsnittet smallere, og "
                       "motivet skiller sig ud fra en uskarp baggrund. Knib to fingre sammen eller "
                       "fra hinanden på søgeren for at zoome." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Tryk på udløserknappen for at tage billedet. Ligesom med et "
                                 "rigtigt kamera ser du først den fulde virkning af dine "
                                 "indstillinger, som bevægelsesuskarphed, korn og lysstyrke, på "
                                 "det færdige billede." + lineEndTest;

    // Begins with "Or", so it makes sense only after a text that has named another way to zoom, as
    // EXPLANATION_ZOOM does in its last sentence.
    ZOOM_MOUSE_WHEEL = "Eller brug musehjulet." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Hjælp & feedback" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Brug for hjælp, har du et spørgsmål eller en idé til en ny "
                                  "funktion? Tryk her for at kontakte os." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Tilmeld nyhedsbrev" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Få nyt om Lumavo på e\u2011mail en gang imellem. Du kan til enhver tid "
                            "framelde dig. Tryk her for at tilmelde dig." + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Hvad synes du om Lumavo?" + lineEndTest;
    ABOUT_VANTO_MESSAGE = "Tusind tak, fordi du støtter Lumavo!\n\nJeg håber, at Lumavo hjælper "
                          "lærere og elever overalt med at tage fantastiske billeder."
                          + lineEndTest;
    ABOUT_CONTACT_HEAD = "Vi vil gerne høre mere!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Del gerne din feedback, så vi kan gøre Lumavo bedre." + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Send feedback" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Nej tak" + lineEndTest;
    // The opening cheer fits only a favourable reply to ABOUT_RATE_APP_QUESTION; the CONTACT
    // texts, which ask for feedback to make the app better, suit the other case.
    ABOUT_RATE_HEAD = "Super!" + lineEndTest;
    ABOUT_RATE_BODY = "Vil du give Lumavo en positiv anmeldelse på appens side i butikken? Det "
                      "hjælper andre, der vil lære at fotografere, med at finde den." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Anmeld appen" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Ikke nu" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Kræver internetforbindelse)" + lineEndTest;

    LANGUAGES_HEADING = "Vælg dit sprog..." + lineEndTest;

    // These five are interchangeable only if each is true of the same photo. The third names the
    // faults, blur and wrong brightness, so the set is for photos with both, and a new phrase must
    // not mention others.
    RANDOM_BAD_PHRASE_1 = "Ups, det her billede har mere end ét problem. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hmm, flere ting gik galt med det her billede. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Billedet er uskarpt, og lysstyrken er heller ikke rigtig. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Ikke helt: Billedet har flere problemer på én gang. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Lad os prøve igen: Mere end én ting skal rettes her. " + lineEndTest;
    // Opens with the manual mode, so it is wrong for a photo taken in another one. It also
    // includes the light meter advice of EXPOSURE_BLUR, so using both would say it twice.
    EXPOSURE_BLUR_MANUAL = "I manuel tilstand skal du selv få det hele til at passe. Prøv "
                           "blændeprioritet eller lukkertidsprioritet, og tjek lysmåleren, før du "
                           "tager billedet. " + lineEndTest;
    EXPOSURE_BLUR = "Tjek lysmåleren, før du tager billedet, så du kan se, om eksponeringen bliver "
                    "rigtig. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Hvis du går i stå, kan Forklaringer og Eksempler i hovedmenuen "
                             "hjælpe dig. " + lineEndTest;

    // The openers end in a condition; the mode fragments carry "skal du" and the ISO fragments
    // continue its infinitive.
    CAMERASHAKE_1 = "Hov, det billede er godt nok rystet! Bare rolig: Ingen kan holde et kamera "
                    "stille så længe. Vil du have et skarpt billede, " + lineEndTest;
    // The three openers go down in strength: 1 for a badly shaken photo, 2 for clear shake, 3 for
    // shake that just begins to show.
    CAMERASHAKE_2 = "Der er en del kamerarystelser her: Kameraet bevægede sig, mens lukkeren var "
                    "åben. Vil du have et skarpt billede, " + lineEndTest;
    CAMERASHAKE_3 = "Det her billede begynder at vise kamerarystelser. Vil du have det næste helt "
                    "skarpt, " + lineEndTest;
    // Opener 2, this text and CAMERASHAKE_ISO_2 give "Vil du have et skarpt billede, skal du
    // skifte til lukkertidsprioritet og vælge en kortere lukkertid." This variant tells the user
    // to switch mode, the next one to stay, so the right choice depends on the mode the photo was
    // taken in.
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "skal du skifte til lukkertidsprioritet " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "skal du blive i lukkertidsprioritet " + lineEndTest;
    CAMERASHAKE_ISO_1 = "og vælge en kortere lukkertid; måske skal du også skrue op for ISO. "
                        + lineEndTest;
    CAMERASHAKE_ISO_2 = "og vælge en kortere lukkertid. " + lineEndTest;
    // The numbers rise with the light, from weak to plenty. "Dog" (though) contrasts with the
    // advice before it, so this line cannot come first.
    CAMERASHAKE_LIGHTING_1 = "Det svage lys gør det dog vanskeligt. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Med det her lys kan det godt lade sig gøre. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Med så meget lys er det nemt. " + lineEndTest;
    CAMERASHAKE_MM = "Det hjælper også at zoome ud, for ved en kortere brændvidde ses "
                     "kamerarystelser mindre. " + lineEndTest;
    CAMERASHAKE_COFFEE = "Og måske skulle du drikke lidt mindre kaffe! " + lineEndTest;

    // As above: "skal du" in the mode fragments, its infinitive in the ISO fragments.
    SUBJECT_BLUR_1 = "Pigen er meget uskarp, fordi lukkertiden var for lang til hendes bevægelse. "
                     "Vil du fryse bevægelsen, " + lineEndTest;
    // Says "Pigen" (the girl) and "hendes" (her), so the text assumes that subject. Variant 1 is
    // for strong blur, this one for slight blur.
    SUBJECT_BLUR_2 = "Pigen er lidt uskarp, fordi lukkertiden var en smule for lang til hendes "
                     "bevægelse. Vil du fryse bevægelsen, " + lineEndTest;
    // Both mode fragments match their CAMERASHAKE counterparts word for word, as do lighting 2 and
    // 3 below; a correction in one group belongs in the other as well.
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "skal du skifte til lukkertidsprioritet " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "skal du blive i lukkertidsprioritet " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "og bruge en kortere lukkertid; måske skal du også skrue op for ISO. "
                         + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "og bruge en kortere lukkertid. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Det er dog meget svært at fryse bevægelse i så svagt lys. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Med det her lys kan det godt lade sig gøre. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Med så meget lys er det nemt. " + lineEndTest;

    // Variants 1 to 3 fall from extreme to slight. Number 4 is no further degree but the remedy,
    // so it reads on from any of them.
    OVER_EXPOSURE_1 = "Det her billede er voldsomt overeksponeret: Der kom alt for meget lys ind. "
                      + lineEndTest;
    OVER_EXPOSURE_2 = "Det her billede er kraftigt overeksponeret. En RAW-fil kan måske reddes i "
                      "et billedbehandlingsprogram, men det kan en JPEG ikke. " + lineEndTest;
    OVER_EXPOSURE_3 = "Det her billede er en smule overeksponeret. Nogle gange er det meningen: "
                      "Det viser flere detaljer i skyggerne på bekostning af de lyse områder. "
                      + lineEndTest;
    // A full step of each remedy halves the brightness: ISO 400 to 200, f/8 to f/11, or 1/125 to
    // 1/250 second. The bracket is needed because a smaller aperture has the larger number.
    OVER_EXPOSURE_4 = "Tag det igen med lavere ISO, en mindre blænde (et større blændetal), en "
                      "kortere lukkertid eller en kombination af dem. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "Prøv blændeprioritet eller lukkertidsprioritet for at få den rigtige "
                             "eksponering. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Tjek lysmåleren, før du tager billedet, så du kan se, hvor lyst det "
                             "bliver. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Det her billede er voldsomt undereksponeret: Der kom alt for lidt lys ind. "
                       + lineEndTest;
    UNDER_EXPOSURE_2 = "Det her billede er kraftigt undereksponeret. En RAW-fil kan måske reddes i "
                       "et billedbehandlingsprogram, men den ville blive meget kornet. "
                       + lineEndTest;
    UNDER_EXPOSURE_3 = "Det her billede er lidt undereksponeret. Nogle gange er det meningen: Det "
                       "bevarer detaljerne i lyse motiver på bekostning af skyggerne. "
                       + lineEndTest;
    UNDER_EXPOSURE_4 = "Tag det igen med højere ISO, en større blænde (et mindre blændetal), en "
                       "længere lukkertid eller en kombination af dem. " + lineEndTest;
    // This and the next text equal their OVER_EXPOSURE counterparts, since the advice does not
    // depend on the direction of the error.
    UNDER_EXPOSURE_MANUAL_1 = "Prøv blændeprioritet eller lukkertidsprioritet for at få den rigtige "
                              "eksponering. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Tjek lysmåleren, før du tager billedet, så du kan se, hvor lyst det "
                              "bliver. " + lineEndTest;
    // Praises first and then asks for a lower ISO, whereas ISO_2 defends a high one in weak light;
    // the two contradict each other, so a photo can take only one.
    ISO_1 = "Ikke dårligt! Sænk ISO næste gang: Medmindre du har en grund til høj ISO, giver den "
            "laveste ISO det reneste billede. " + lineEndTest;
    ISO_2 = "I så svagt lys har du brug for høj ISO. Lidt korn er bedre end et rystet billede! "
            + lineEndTest;

    // Phrases 7 and 8 praise exposure and sharpness outright, so the set suits only photos that
    // are right in both.
    RANDOM_GOOD_PHRASE_1 = "Flot billede! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Godt arbejde! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Smukt billede! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Godt gået! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Fremragende! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Sikke et flot billede! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Perfekt eksponeret! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Dejligt skarpt! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Du ramte plet! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Fantastisk billede! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Suverænt! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Det ser godt ud! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Endnu et flot billede! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Du gjorde det igen! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Endnu et godt et! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "Og endnu et! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Endnu et fint billede! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Fint, endnu et skarpt et! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Endnu et vinderbillede! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Endnu en gang godt gået! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Endnu et fremragende billede! " + lineEndTest;
    // Stands after both groups of praise, so their texts are already in place when it runs.
    ReusePraiseForRepeats();
    // Assumes the photo was taken in Program mode, since it urges the user to try another.
    ADDL_GOOD_1 = "Prøv nu en anden optagetilstand end Program (P), så får du mere kreativ "
                  "kontrol. " + lineEndTest;
    ADDL_GOOD_2 = "Mangler du idéer til andre indstillinger? Tryk på Eksempler i hovedmenuen. "
                  + lineEndTest;
    // Begins with "And you also", so it has to follow praise, and it is true only if the windmill
    // came out frozen.
    ADDL_GOOD_3 = "Og du fik også frosset den snurrende vindmølle! " + lineEndTest;

    EXTRA_1 = "Når du fotograferer med vidvinkel langt fra, får du mange detaljer og meget plads "
              "med, og alt er skarpt, uanset blænden. " + lineEndTest;
    EXTRA_2 = "Tæt på med vidvinkel holder du mere af baggrunden skarp. " + lineEndTest;
    EXTRA_3 = "I svagt lys hjælper vidvinklen også mod kamerarystelser ved de længere lukkertider, "
              "du har brug for. " + lineEndTest;
    EXTRA_4 = "Flot uskarp baggrund! Går du tættere på motivet, bliver den endnu mere uskarp. "
              + lineEndTest;
    EXTRA_5 = "Vil du have en mere uskarp baggrund, så gå tættere på, eller brug en større blænde "
              "(et mindre blændetal). " + lineEndTest;
    EXTRA_6 = "Zoom ind, gå tæt på og brug en stor blænde: Sådan får du den mindste dybdeskarphed! "
              + lineEndTest;
    // Grants the zoom and the closeness and asks only for a wider aperture, so it would be wrong
    // at the widest setting.
    EXTRA_7 = "Når du zoomer ind og går tæt på, får du en lille dybdeskarphed. En større blænde "
              "(et mindre blændetal) ville gøre den endnu mindre. " + lineEndTest;
}
