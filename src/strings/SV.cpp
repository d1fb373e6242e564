/*
 * Fills the inherited text fields with Swedish: control names, menu entries, explanations, and the
 * pieces of feedback given on a photo. The constructor does all of this in a straight run of
 * assignments, so the fields are ready as soon as the object exists. The suffix lineEndTest is set
 * first because each later assignment appends it. Labels and explanations stand alone, while the
 * feedback pieces end in a space so that they can be joined into a paragraph.
 * ReusePraiseForRepeats runs once both lists of praise are filled.
 */
#include "strings/SV.h"

// The LVStrings constructor has already run when this body starts, so the assignments here replace
// whatever it left in the same fields.
SV::SV() {
    // Must stay the first assignment. Each line below builds a new string from its literal and the
    // value lineEndTest has at that moment, so a change further down would reach only the fields
    // after it. It also gives + a string object to work on, since C++ can't add two bare literals.
    lineEndTest = "";

    // The longer texts repeat these names in lower case and inflected: Ljusmätare turns up as
    // ljusmätaren, Avtryckare as avtryckaren. When a label changes, look for its inflected forms
    // too, or the hints will name a control the user can't find.
    DISTANCE = "Avstånd" + lineEndTest;
    FOCAL_LENGTH = "Brännvidd" + lineEndTest;
    LIGHTING = "Ljus" + lineEndTest;
    EXPOSURE_MODES = "Exponeringslägen" + lineEndTest;
    PROGRAM = "Program" + lineEndTest;
    APERTURE_PRIORITY = "Bländarprioritet" + lineEndTest;
    SHUTTER_PRIORITY = "Tidsprioritet" + lineEndTest;
    MANUAL = "Manuell" + lineEndTest;
    APERTURE = "Bländare" + lineEndTest;
    SHUTTER_SPEED = "Slutartid" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Stativ" + lineEndTest;
    LIGHT_METER = "Ljusmätare" + lineEndTest;
    SHUTTER_BUTTON = "Avtryckare" + lineEndTest;

    // Exempel and Förklaringar are quoted with a capital in EXPOSURE_BLUR_MULTIPLE, and Exempel
    // again in ADDL_GOOD_2. Those sentences send the user to the main menu, so they have to match
    // these labels.
    MENU_EXAMPLES = "Exempel" + lineEndTest;
    MENU_EXPLANATIONS = "Förklaringar" + lineEndTest;
    MENU_OVERVIEW = "Översikt" + lineEndTest;
    MENU_ABOUT = "Om" + lineEndTest;
    // The text means "Language", so it belongs with LANGUAGES_HEADING despite the wider word in
    // the field name.
    MENU_SETTINGS = "Språk" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Ställ in kameran och ta sedan bilden!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Uppfattat" + lineEndTest;
    // The \n fixes where the label breaks in two. A longer translation needs its own break point,
    // chosen so that neither half gets too wide.
    PHOTO_BACK_TO_EXAMPLES = "Tillbaka till\nexemplen" + lineEndTest;
    // One sentence split over two steps: this half ends in dots and EXAMPLES_STEP2 opens with
    // them. Reword the two together.
    EXAMPLES_STEP1 = "Tryck på ett exempel..." + lineEndTest;
    EXAMPLES_STEP2 = "...och ta sedan bilden för att se resultatet!" + lineEndTest;

    // Adjacent literals are merged before + is applied, so this is one string with one suffix.
    // Nothing is inserted at the seams: without the space after "på", the text would read
    // "påskärmen".
    EXPLANATION_INTRO = "Tryck på ett reglage för att läsa vad det gör, eller tryck mitt på "
                        "skärmen för att gå igenom dem ett i taget." + lineEndTest;
    // Names three kinds of light: a sunny day, a cloudy sky and an indoor room. The text has to
    // follow if the choices behind the control change.
    EXPLANATION_LIGHTING = "Ljuset avgör det mesta av hur du ställer in kameran. I starkt ljus kan "
                           "du använda kort slutartid och lågt ISO; i svagt ljus behövs längre "
                           "slutartid, större bländare eller högre ISO. Med det här reglaget kan "
                           "du prova ljuset en solig dag, under en molnig himmel eller i ett rum "
                           "inomhus." + lineEndTest;
    EXPLANATION_MODE = "I Program (P) ställer kameran in både bländare och slutartid åt dig. I "
                       "bländarprioritet väljer du bländare och kameran ställer in slutartiden; i "
                       "tidsprioritet väljer du slutartid och kameran ställer in bländaren. I "
                       "manuellt läge ställer du in båda själv. ISO väljer du alltid själv."
                       + lineEndTest;
    // The number runs against the size of the opening because it divides the focal length: at 50
    // mm, f/16 is a hole about 3 mm wide and f/2.8 one about 18 mm wide. Hence "högre bländartal"
    // goes with "mindre öppning" here and in the exposure hints.
    EXPLANATION_APERTURE = "Bländaren är öppningen i objektivet som släpper in ljuset; "
                           "bländartalet anger hur stor den är. Ett högre bländartal, som f/16, "
                           "betyder en mindre öppning: mindre ljus och mer av motivet i fokus "
                           "(större skärpedjup). Ett lägre bländartal, som f/2.8, betyder mer ljus "
                           "och kortare skärpedjup, med en mjukare bakgrund." + lineEndTest;
    // The two examples lie far apart on purpose of contrast: 1/15 second lets in about 67 times as
    // much light as 1/1000 (1000 / 15).
    EXPLANATION_SHUTTER_SPEED = "Slutartiden är hur länge slutaren är öppen och släpper in ljus. "
                                "En kort slutartid, som 1/1000 sekund, fryser rörelser men kräver "
                                "mycket ljus. En lång, som 1/15 sekund, släpper in mer ljus men "
                                "kan ge oskärpa från ett motiv som rör sig eller från händer som "
                                "skakar kameran." + lineEndTest;
    EXPLANATION_ISO = "ISO anger hur ljuskänslig kameran är. Med högre ISO kan du fotografera i "
                      "svagare ljus eller med kortare slutartid, men bilden får mer korn (brus). "
                      "Använd det lägsta ISO som ljuset tillåter." + lineEndTest;
    EXPLANATION_TRIPOD = "Ett stativ håller kameran helt stilla, så även långa slutartider ger "
                         "ingen skakningsoskärpa. Det kan dock inte hindra ett motiv som rör sig "
                         "från att bli suddigt: för det behöver du fortfarande en kort slutartid."
                         + lineEndTest;
    EXPLANATION_LIGHT_METER = "Ljusmätaren visar hur ljus bilden blir med dina inställningar och "
                              "ljuset. När pilen står i mitten är exponeringen rätt; står den åt "
                              "ena sidan blir bilden för ljus eller för mörk. Den är mest "
                              "användbar i manuellt läge, eller när du med flit vill ha en ljusare "
                              "eller mörkare bild." + lineEndTest;
    // The last sentence ties the text to a gesture: dragging up moves away, dragging down moves
    // closer. If the drag direction changes, this string must change with it.
    EXPLANATION_DISTANCE = "I stället för att zooma kan du gå närmare motivet eller längre bort. "
                           "Närmare ger kortare skärpedjup, med en suddigare bakgrund; längre bort "
                           "ger större skärpedjup, med mer av motivet i fokus. Dra uppåt i sökaren "
                           "för att backa, eller nedåt för att gå närmare." + lineEndTest;
    EXPLANATION_ZOOM = "Brännvidden, i millimeter, avgör hur mycket objektivet zoomar. En kort "
                       "brännvidd (vidvinkel), som 18 mm, visar mer av motivet och håller mer av "
                       "det i fokus. Zoomar du in till 55 mm blir bildutsnittet smalare, och "
                       "motivet lyfts fram mot en suddig bakgrund. Nyp med två fingrar på sökaren "
                       "för att zooma." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Tryck på avtryckaren för att ta bilden. Precis som med en riktig "
                                 "kamera syns hela effekten av dina inställningar, som "
                                 "rörelseoskärpa, brus och ljusstyrka, först i den tagna bilden."
                                 + lineEndTest;

    // Opens with "Eller" (or), so it makes sense only after another way to zoom has been given,
    // such as the pinch that ends EXPLANATION_ZOOM.
    ZOOM_MOUSE_WHEEL = "Eller använd mushjulet." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Hjälp & feedback" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Behöver du hjälp, har du en fråga eller en idé om en ny "
                                  "funktion? Tryck här för att kontakta oss." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Vårt nyhetsbrev" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Få nyheter om Lumavo via e\u2011post då och då. Du kan avsluta "
                            "prenumerationen när du vill. Tryck här för att anmäla dig."
                            + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Vad tycker du om Lumavo?" + lineEndTest;
    // Spoken by one person ("Jag hoppas"), unlike the contact texts, which say "vi" and "oss". The
    // double \n leaves a blank line between the thanks and the wish.
    ABOUT_VANTO_MESSAGE = "Tack så mycket för att du stöder Lumavo!\n\nJag hoppas att Lumavo "
                          "hjälper lärare och elever överallt att ta underbara bilder."
                          + lineEndTest;
    // Two sets can follow ABOUT_RATE_APP_QUESTION, each with a heading, a body and a yes and no
    // button. The CONTACT set asks for opinions; the RATE set opens with "Toppen!" and so fits
    // only a favourable answer.
    ABOUT_CONTACT_HEAD = "Berätta mer!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Dela gärna med dig av dina synpunkter, så att vi kan göra Lumavo bättre."
                         + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Skicka feedback" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Nej tack" + lineEndTest;
    ABOUT_RATE_HEAD = "Toppen!" + lineEndTest;
    // Names no particular store, so the same sentence holds wherever the app was installed from.
    ABOUT_RATE_BODY = "Vill du ge Lumavo ett positivt omdöme på appens butikssida? Det hjälper "
                      "andra som vill lära sig fotografera att hitta den." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Skriv omdöme" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Inte nu" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Kräver internetanslutning)" + lineEndTest;

    LANGUAGES_HEADING = "Välj ditt språk..." + lineEndTest;

    // All five openers speak of several faults, and the third says outright that the photo is
    // blurred and wrongly lit. They suit only a photo with both blur and an exposure error.
    RANDOM_BAD_PHRASE_1 = "Hoppsan, den här bilden har mer än ett problem. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hmm, flera saker gick fel med den här bilden. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Bilden är suddig, och ljusstyrkan stämmer inte heller. " + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Inte riktigt: bilden har flera problem på en gång. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Vi tar det igen: här behöver mer än en sak rättas till. " + lineEndTest;
    // Already contains the advice about the light meter that EXPOSURE_BLUR gives, so the two are
    // alternatives; shown together they would repeat themselves.
    EXPOSURE_BLUR_MANUAL = "I manuellt läge måste du själv få allt rätt. Prova bländarprioritet "
                           "eller tidsprioritet, och kolla ljusmätaren innan du tar bilden. "
                           + lineEndTest;
    EXPOSURE_BLUR = "Kolla ljusmätaren innan du tar bilden, så ser du om exponeringen blir rätt. "
                    + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Om du kör fast kan Förklaringar och Exempel i huvudmenyn hjälpa dig. "
                             + lineEndTest;

    // The openers end in a condition; the mode fragments answer it with "så" and an imperative,
    // which the ISO fragments continue.
    CAMERASHAKE_1 = "Oj, vad mycket skakningsoskärpa! Ingen fara: ingen kan hålla en kamera stilla "
                    "så länge. Vill du ha en skarp bild, " + lineEndTest;
    // The openers go down in strength: 1 is shake nobody could avoid, 2 is plenty of it, 3 is
    // shake that only begins to show. Each stops after a comma and a space, so none can be shown
    // without the fragments that finish the sentence.
    CAMERASHAKE_2 = "Här syns en hel del skakningsoskärpa: kameran rörde sig medan slutaren var "
                    "öppen. Vill du ha en skarp bild, " + lineEndTest;
    CAMERASHAKE_3 = "Den här bilden börjar visa skakningsoskärpa. Vill du att nästa bild ska bli "
                    "skarp, " + lineEndTest;
    // The first variant says to switch to shutter priority and the second to stay there, so the
    // choice depends on the mode used for the photo. Joined in order, opener 2, this line and
    // CAMERASHAKE_ISO_2 end as "Vill du ha en skarp bild, så byt till tidsprioritet och välj en
    // kortare slutartid."
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "så byt till tidsprioritet " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "så stanna kvar i tidsprioritet " + lineEndTest;
    // The longer variant warns that ISO may have to rise, because a shorter shutter speed costs
    // light. Going from 1/15 to 1/60 second leaves a quarter of it, which ISO 400 instead of 100
    // makes up for.
    CAMERASHAKE_ISO_1 = "och välj en kortare slutartid; du kan också behöva höja ISO. "
                        + lineEndTest;
    CAMERASHAKE_ISO_2 = "och välj en kortare slutartid. " + lineEndTest;
    // "Det" and "dock" point back to the advice just given, so a lighting remark can't come before
    // the ISO fragment. The three run from weak light to plenty.
    CAMERASHAKE_LIGHTING_1 = "Det svaga ljuset gör det dock knepigt. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Med det här ljuset går det bra. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Med så mycket ljus är det lätt. " + lineEndTest;
    // Suits a photo taken zoomed in. The same hand movement smears the image about three times as
    // much at 55 mm as at 18 mm (55 / 18).
    CAMERASHAKE_MM = "Det hjälper också att zooma ut, eftersom skakningsoskärpan syns mindre med "
                     "kortare brännvidd. " + lineEndTest;
    CAMERASHAKE_COFFEE = "Och kanske lite mindre kaffe! " + lineEndTest;

    // As above: "så" and an imperative in the mode fragments, continued by the ISO fragments.
    SUBJECT_BLUR_1 = "Flickan är väldigt suddig eftersom slutartiden var för lång för hennes "
                     "rörelse. Vill du frysa rörelsen, " + lineEndTest;
    // Milder form of SUBJECT_BLUR_1. Both name the girl and "hennes rörelse", so they are tied to
    // a scene where she is the subject.
    SUBJECT_BLUR_2 = "Flickan är lite suddig eftersom slutartiden var lite för lång för hennes "
                     "rörelse. Vill du frysa rörelsen, " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "så byt till tidsprioritet " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "så stanna kvar i tidsprioritet " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "och använd en kortare slutartid; du kan också behöva höja ISO. "
                         + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "och använd en kortare slutartid. " + lineEndTest;
    // Contrasts with the advice before it through "dock", as in the camera shake set. Variants 2
    // and 3 repeat the wording used there; keep them alike when editing.
    SUBJECT_BLUR_LIGHTING_1 = "Att frysa rörelser i så svagt ljus är dock väldigt svårt. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Med det här ljuset går det bra. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Med så mycket ljus är det lätt. " + lineEndTest;

    // Variants 1 to 3 describe the error from worst to slight, and 4 holds the remedy. "Ta om den"
    // in 4 refers to "bilden" in the description, so 4 needs one of the others before it.
    OVER_EXPOSURE_1 = "Den här bilden är kraftigt överexponerad: alldeles för mycket ljus kom in. "
                      + lineEndTest;
    OVER_EXPOSURE_2 = "Den här bilden är ordentligt överexponerad. En RAW-fil kan kanske räddas i "
                      "ett bildredigeringsprogram, men inte en JPEG. " + lineEndTest;
    OVER_EXPOSURE_3 = "Den här bilden är lite överexponerad. Ibland är det just det man vill: den "
                      "visar mer detaljer i skuggorna, på bekostnad av de ljusa partierna. "
                      + lineEndTest;
    // Each remedy cuts light. The bracket matters, since a smaller aperture means a higher number:
    // from f/8 to f/11 halves the light.
    OVER_EXPOSURE_4 = "Ta om den med lägre ISO, mindre bländare (högre bländartal), kortare "
                      "slutartid eller en blandning av dessa. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "Prova bländarprioritet eller tidsprioritet för att få rätt "
                             "exponering. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Kolla ljusmätaren innan du tar bilden, så ser du hur ljus den blir. "
                             + lineEndTest;
    // Mirrors the over-exposure set: same order of severity, same place for the remedy, opposite
    // directions. Take care when copying between them, as "högre" and "lägre" swap places.
    UNDER_EXPOSURE_1 = "Den här bilden är kraftigt underexponerad: alldeles för lite ljus kom in. "
                       + lineEndTest;
    UNDER_EXPOSURE_2 = "Den här bilden är ordentligt underexponerad. En RAW-fil kan kanske räddas "
                       "i ett bildredigeringsprogram, men den skulle bli väldigt brusig. "
                       + lineEndTest;
    UNDER_EXPOSURE_3 = "Den här bilden är lite underexponerad. Ibland är det just det man vill: "
                       "den behåller detaljerna i ljusa föremål, på bekostnad av skuggorna. "
                       + lineEndTest;
    UNDER_EXPOSURE_4 = "Ta om den med högre ISO, större bländare (lägre bländartal), längre "
                       "slutartid eller en blandning av dessa. " + lineEndTest;
    // Both MANUAL strings here have the same wording as their over-exposure counterparts, because
    // the advice doesn't depend on which way the exposure was off.
    UNDER_EXPOSURE_MANUAL_1 = "Prova bländarprioritet eller tidsprioritet för att få rätt "
                              "exponering. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Kolla ljusmätaren innan du tar bilden, så ser du hur ljus den blir. "
                              + lineEndTest;
    // ISO_1 asks for a lower ISO and ISO_2 defends a high one in weak light. They contradict each
    // other, so a photo can be given only one of them.
    ISO_1 = "Inte illa! Sänk ISO nästa gång: om du inte har ett skäl till högt ISO ger det lägsta "
            "ISO-värdet den renaste bilden. " + lineEndTest;
    ISO_2 = "I så svagt ljus behöver du högt ISO. Lite brus är bättre än skakningsoskärpa! "
            + lineEndTest;

    // Phrase 7 praises the exposure and phrase 8 the sharpness, so the list as a whole fits only
    // photos that are good in both respects.
    RANDOM_GOOD_PHRASE_1 = "Snygg bild! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Bra jobbat! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Vacker bild! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Snyggt gjort! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Utmärkt! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Vilken fin bild! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Perfekt exponerad! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Härligt skarp! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Klockrent! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Fantastisk bild! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Toppen! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Det ser bra ut! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Ännu en snygg bild! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Du gjorde det igen! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Ännu en bra bild! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "Och en till! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Ännu en fin bild! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Snyggt, ännu en skarp! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Ännu en vinnare! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Återigen bra jobbat! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Ännu en utmärkt bild! " + lineEndTest;
    // Stands after both lists of praise. Called any earlier, it would run before those fields had
    // their Swedish text.
    ReusePraiseForRepeats();
    // Fits only a photo taken in Program mode, since it suggests trying a different one.
    ADDL_GOOD_1 = "Prova nu ett annat exponeringsläge än Program (P) för mer kreativ kontroll. "
                  + lineEndTest;
    ADDL_GOOD_2 = "Letar du efter idéer till andra inställningar? Tryck på Exempel i huvudmenyn. "
                  + lineEndTest;
    // Starts with "Och", so it needs praise before it, and it claims the spinning pinwheel came
    // out sharp, which takes a short shutter speed.
    ADDL_GOOD_3 = "Och du lyckades till och med frysa den snurrande vindsnurran! " + lineEndTest;

    // The EXTRA texts comment on depth of field, each for its own mix of zoom, distance and
    // aperture. This one is for wide angle from afar, where everything is sharp at any aperture.
    EXTRA_1 = "Med vidvinkel på långt avstånd får du med många detaljer och mycket rymd, och allt "
              "är skarpt, oavsett bländare. " + lineEndTest;
    EXTRA_2 = "På nära håll med vidvinkel blir mer av bakgrunden skarp. " + lineEndTest;
    // "Också" adds to an earlier remark on wide angle, so this follows EXTRA_1 or EXTRA_2 and
    // doesn't stand alone.
    EXTRA_3 = "I svagt ljus hjälper vidvinkeln också mot skakningsoskärpa vid de längre "
              "slutartider du behöver. " + lineEndTest;
    // Assumes the background is already blurred; EXTRA_5 is worded for a photo where the user may
    // want more blur.
    EXTRA_4 = "Snyggt suddig bakgrund! Går du närmare motivet blir den ännu suddigare. "
              + lineEndTest;
    EXTRA_5 = "Vill du ha en suddigare bakgrund, så gå närmare eller använd större bländare (lägre "
              "bländartal). " + lineEndTest;
    // Names all three ways to get a shallow depth of field. EXTRA_7 covers zoom and closeness
    // without the large aperture, so only one of the two can be true of a photo.
    EXTRA_6 = "Zooma in, gå nära och använd stor bländare: så får du det kortaste skärpedjupet! "
              + lineEndTest;
    EXTRA_7 = "När du zoomar in och går nära får du kort skärpedjup. Större bländare (lägre "
              "bländartal) skulle göra det ännu kortare. " + lineEndTest;
}
