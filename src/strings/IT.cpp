/*
 * Fills one string object with the Italian texts of an app that teaches photography: control
 * labels, menu entries, explanations, about texts and feedback on a photo. The constructor does
 * the work by plain assignment, so the texts are in place once an IT object exists. Each text gets
 * lineEndTest appended, which is why that member is set before the rest. Labels and explanations
 * are complete in themselves, while much of the feedback consists of pieces with a trailing space,
 * written to be read one after another. ReusePraiseForRepeats() runs once both sets of praise are
 * stored.
 */
#include "strings/IT.h"

IT::IT() {
    // Must stay first: the lines below read lineEndTest while building their text, so a value set
    // further down would reach only the assignments after it. Adjacent literals are merged before
    // the + is applied, so a text split over several lines still gets the suffix once, at its very
    // end.
    lineEndTest = "";

    DISTANCE = "Distanza" + lineEndTest;
    FOCAL_LENGTH = "Focale" + lineEndTest;
    LIGHTING = "Luce" + lineEndTest;
    EXPOSURE_MODES = "Modalità di esposizione" + lineEndTest;
    PROGRAM = "Programma" + lineEndTest;
    APERTURE_PRIORITY = "Priorità diaframma" + lineEndTest;
    // The mode names are typed out again inside longer texts, not inserted from these members.
    // Renaming "Priorità tempi", for example, also means editing the mode explanation, the tips
    // for Manual mode and both sets of blur advice.
    SHUTTER_PRIORITY = "Priorità tempi" + lineEndTest;
    MANUAL = "Manuale" + lineEndTest;
    APERTURE = "Diaframma" + lineEndTest;
    SHUTTER_SPEED = "Tempo di scatto" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Treppiede" + lineEndTest;
    LIGHT_METER = "Esposimetro" + lineEndTest;
    SHUTTER_BUTTON = "Pulsante di scatto" + lineEndTest;

    // "Esempi" and "Spiegazioni" are quoted by name in EXPOSURE_BLUR_MULTIPLE, and "Esempi" again
    // in ADDL_GOOD_2, so an entry renamed here has to be renamed there too.
    MENU_EXAMPLES = "Esempi" + lineEndTest;
    MENU_EXPLANATIONS = "Spiegazioni" + lineEndTest;
    MENU_OVERVIEW = "Panoramica" + lineEndTest;
    MENU_ABOUT = "Info" + lineEndTest;
    // The text means "Language" despite the member's name, so it would mislead on an entry that
    // led to wider settings.
    MENU_SETTINGS = "Lingua" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Regola le impostazioni, poi scatta la foto!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Capito" + lineEndTest;
    // The \n takes the place of the space between the words and breaks the label into two short
    // lines. Adding a space as well would leave a stray blank at the break.
    PHOTO_BACK_TO_EXAMPLES = "Torna agli\nesempi" + lineEndTest;
    // The dots link the two steps: this one ends with them, and the next starts with them and a
    // lowercase letter, so both read as one sentence in this order.
    EXAMPLES_STEP1 = "Tocca un esempio..." + lineEndTest;
    EXAMPLES_STEP2 = "...poi scatta la foto per vedere il risultato!" + lineEndTest;

    // Where a literal is split, one of the pieces must carry the space at the join. Without the
    // one after "dello" the text would read "delloschermo".
    EXPLANATION_INTRO = "Tocca un comando per leggere a cosa serve, oppure tocca il centro dello "
                        "schermo per scoprirli uno alla volta." + lineEndTest;
    EXPLANATION_LIGHTING = "È soprattutto la luce a decidere come impostare la fotocamera. Con "
                           "luce intensa puoi usare un tempo di scatto veloce e ISO bassi; con "
                           "poca luce servono un tempo più lento, un diaframma più aperto o ISO "
                           "più alti. Usa questo comando per provare la luce di una giornata di "
                           "sole, di un cielo nuvoloso o di una stanza al chiuso." + lineEndTest;
    // The text promises a fixed division of work: P sets both values, each priority mode leaves
    // one to the user, Manual leaves both, and ISO is the user's choice throughout. It has to
    // change if the modes ever behave differently.
    EXPLANATION_MODE = "In Programma (P) la fotocamera imposta per te sia il diaframma sia il "
                       "tempo di scatto. In Priorità diaframma scegli tu il diaframma e la "
                       "fotocamera imposta il tempo; in Priorità tempi scegli tu il tempo e la "
                       "fotocamera imposta il diaframma. In Manuale li imposti tutti e due tu. Gli "
                       "ISO li scegli sempre tu." + lineEndTest;
    // The f-number runs against the size of the opening, which is easy to invert when editing.
    // Going from f/16 to f/2.8 makes the opening about 5.7 times wider and lets in about 33 times
    // the light, with less of the scene in focus.
    EXPLANATION_APERTURE = "Il diaframma è l'apertura nell'obiettivo che lascia entrare la luce; "
                           "il numero f ne indica la grandezza. Un numero f più grande, come f/16, "
                           "significa un'apertura più piccola: meno luce e una parte maggiore "
                           "della scena a fuoco (più profondità di campo). Un numero f più "
                           "piccolo, come f/2.8, significa più luce e meno profondità di campo, "
                           "con uno sfondo più sfocato." + lineEndTest;
    // The two sample speeds are far apart on purpose of contrast: 1/15 s lasts about 67 times as
    // long as 1/1000 s, so one plainly needs much light and the other plainly risks blur.
    EXPLANATION_SHUTTER_SPEED = "Il tempo di scatto indica quanto a lungo l'otturatore resta "
                                "aperto per far entrare la luce. Un tempo veloce, come 1/1000 di "
                                "secondo, congela il movimento ma richiede molta luce. Un tempo "
                                "lento, come 1/15 di secondo, fa entrare più luce ma rischia di "
                                "dare una foto mossa, se il soggetto si muove o se le tue mani "
                                "fanno tremare la fotocamera." + lineEndTest;
    EXPLANATION_ISO = "Gli ISO indicano quanto la fotocamera è sensibile alla luce. Con ISO più "
                      "alti puoi fotografare con meno luce o con un tempo più veloce, ma nella "
                      "foto compare più grana (rumore). Usa gli ISO più bassi che la luce ti "
                      "permette." + lineEndTest;
    // Keeps two kinds of blur apart: a tripod cures movement of the camera, not of the subject.
    // The feedback makes the same split between the CAMERASHAKE and SUBJECT_BLUR texts.
    EXPLANATION_TRIPOD = "Il treppiede tiene la fotocamera perfettamente ferma, così anche con "
                         "tempi lenti la foto non viene mossa. Però non evita che un soggetto in "
                         "movimento risulti mosso: per quello ti serve comunque un tempo veloce."
                         + lineEndTest;
    // Says that an arrow off centre means too light or too dark, but not which side means which,
    // so the sentence holds whichever way the scale runs.
    EXPLANATION_LIGHT_METER = "L'esposimetro mostra quanto sarà luminosa la foto con le tue "
                              "impostazioni e con questa luce. Con la freccia al centro "
                              "l'esposizione è corretta; spostata da un lato, la foto verrà troppo "
                              "chiara o troppo scura. È utilissimo in modalità Manuale, o quando "
                              "vuoi apposta una foto più chiara o più scura." + lineEndTest;
    // The last sentence describes the gesture itself: dragging up in the viewfinder moves away,
    // dragging down moves closer. It has to change together with that control, or it teaches the
    // wrong direction.
    EXPLANATION_DISTANCE = "Invece di zoomare, prova ad avvicinarti al soggetto o ad allontanarti. "
                           "Più vicino hai meno profondità di campo e uno sfondo più sfocato; più "
                           "lontano ne hai di più, con una parte maggiore della scena a fuoco. "
                           "Trascina verso l'alto nel mirino per allontanarti, o verso il basso "
                           "per avvicinarti." + lineEndTest;
    // The zoom limits are typed into the text, so a different lens range must be entered here by
    // hand. From the same spot, 55 mm frames about a third of the width that 18 mm does, since 18
    // / 55 is roughly 0.33.
    EXPLANATION_ZOOM = "La focale, in millimetri, indica quanto zooma l'obiettivo. Una focale "
                       "corta (grandangolo), come 18mm, mostra una parte più ampia della scena e "
                       "ne tiene a fuoco di più. Zoomando fino a 55mm restringi l'inquadratura e "
                       "stacchi il soggetto da uno sfondo sfocato. Pizzica il mirino per zoomare."
                       + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Premi il pulsante di scatto per fare la foto. Proprio come con "
                                 "una vera fotocamera, l'effetto completo delle tue impostazioni, "
                                 "come il mosso, la grana e la luminosità, si vede solo nella foto "
                                 "scattata." + lineEndTest;

    // Opens with "Oppure" (or), so it needs a zoom instruction before it, such as the pinch that
    // closes EXPLANATION_ZOOM. Neither text has a space at that end, so joining them directly
    // would run the sentences together.
    ZOOM_MOUSE_WHEEL = "Oppure usa la rotellina del mouse." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Aiuto e suggerimenti" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Ti serve aiuto, hai una domanda o un'idea per una nuova "
                                  "funzione? Tocca qui per contattarci." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Iscriviti alla newsletter" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Ricevi ogni tanto via e\u2011mail le novità su Lumavo. Puoi annullare "
                            "l'iscrizione in qualsiasi momento. Tocca qui per iscriverti."
                            + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Cosa ne pensi di Lumavo?" + lineEndTest;
    ABOUT_VANTO_MESSAGE = "Grazie mille per il tuo sostegno a Lumavo!\n\nSpero che aiuti "
                          "insegnanti e studenti di tutto il mondo a scattare foto meravigliose."
                          + lineEndTest;
    // The CONTACT texts read as a reply to a lukewarm answer to ABOUT_RATE_APP_QUESTION and ask
    // for comments, while the RATE texts below suit a pleased answer and ask for a review. Each
    // set has its own yes and no labels, worded for its own request.
    ABOUT_CONTACT_HEAD = "Vorremmo saperne di più!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Raccontaci cosa ne pensi, così potremo migliorare Lumavo." + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Scrivici" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "No, grazie" + lineEndTest;
    ABOUT_RATE_HEAD = "Fantastico!" + lineEndTest;
    ABOUT_RATE_BODY = "Ti va di lasciare una recensione positiva a Lumavo nella sua pagina dello "
                      "store? Così aiuterai altri studenti a scoprire l'app." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Scrivi una recensione" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Non ora" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Connessione Internet necessaria)" + lineEndTest;

    LANGUAGES_HEADING = "Scegli la tua lingua..." + lineEndTest;

    // These five openers say that more than one thing went wrong, so they suit only a photo with
    // several faults; the third even names them, blur and wrong brightness. From here on, each
    // text has a space before its closing quote, which separates it from whatever follows.
    RANDOM_BAD_PHRASE_1 = "Ops, questa foto ha più di un problema. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Mmm, in questa foto sono andate storte diverse cose. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Questa foto è mossa, e in più la luminosità non è giusta. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Non ci siamo ancora: questa foto ha diversi problemi insieme. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Riproviamo: qui c'è più di una cosa da sistemare. " + lineEndTest;
    // Suggests trying a priority mode instead of Manual, so it makes sense only for a photo taken
    // in Manual. EXPOSURE_BLUR names no mode and is not tied to one.
    EXPOSURE_BLUR_MANUAL = "In modalità Manuale devi impostare tutto tu nel modo giusto. Prova la "
                           "modalità Priorità diaframma o Priorità tempi, e controlla "
                           "l'esposimetro prima di scattare. " + lineEndTest;
    EXPOSURE_BLUR = "Prima di scattare, controlla l'esposimetro per vedere se l'esposizione sarà "
                    "giusta. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Se ti blocchi, le Spiegazioni e gli Esempi nel menu principale "
                             "possono aiutarti. " + lineEndTest;

    // The openers end in a clause that the imperative mode and ISO fragments complete.
    CAMERASHAKE_1 = "Accidenti, quanto mosso! Non preoccuparti: nessuno riesce a tenere ferma una "
                    "fotocamera così a lungo. Per avere una foto nitida, " + lineEndTest;
    CAMERASHAKE_2 = "Qui c'è parecchio mosso: la fotocamera si è spostata mentre l'otturatore era "
                    "aperto. Per avere una foto nitida, " + lineEndTest;
    CAMERASHAKE_3 = "In questa foto si comincia a vedere il mosso. Per avere una foto nitida, "
                    + lineEndTest;
    // Read in sequence, CAMERASHAKE_2, this text and CAMERASHAKE_ISO_2 end in "Per avere una foto
    // nitida, passa alla modalità Priorità tempi e imposta un tempo di scatto più veloce." Hence
    // the lowercase start and the missing full stop. Number 1 says to switch mode, number 2 to
    // stay in it.
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "passa alla modalità Priorità tempi " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "resta in modalità Priorità tempi " + lineEndTest;
    // Starts with "e" to join the mode fragment and brings the full stop that ends the sentence.
    // Number 1 adds that ISO may have to go up as well; number 2 leaves that out.
    CAMERASHAKE_ISO_1 = "e imposta un tempo di scatto più veloce; potrebbe servirti anche alzare "
                        "gli ISO. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "e imposta un tempo di scatto più veloce. " + lineEndTest;
    // Numbered from little light to plenty. "Però" (however) qualifies advice already given, so
    // this sentence belongs after an ISO fragment, not before it.
    CAMERASHAKE_LIGHTING_1 = "Con così poca luce, però, non è facile. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Con questa luce si può fare. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Con tutta questa luce è facile. " + lineEndTest;
    // "Anche" adds to an earlier tip, so this cannot open the advice. The same tremble of the
    // hands shows about three times as large at 55 mm as at 18 mm.
    CAMERASHAKE_MM = "Anche ridurre lo zoom aiuta, perché con una focale più corta il mosso si "
                     "nota meno. " + lineEndTest;
    CAMERASHAKE_COFFEE = "E magari bevi meno caffè! " + lineEndTest;

    // The openers end in a clause that the imperative mode and ISO fragments complete.
    SUBJECT_BLUR_1 = "La bambina è molto mossa perché il tempo di scatto era troppo lento rispetto "
                     "ai suoi movimenti. Per congelarli, " + lineEndTest;
    SUBJECT_BLUR_2 = "La bambina è un po' mossa perché il tempo di scatto era un po' troppo lento "
                     "rispetto ai suoi movimenti. Per congelarli, " + lineEndTest;
    // Worded like the CAMERASHAKE pair but held in separate members, so an edit there does not
    // reach these. They complete "Per congelarli,", where "li" stands for the girl's movements
    // named in the opener.
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "passa alla modalità Priorità tempi " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "resta in modalità Priorità tempi " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "e usa un tempo di scatto più veloce; forse dovrai anche alzare gli ISO. "
                         + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "e usa un tempo di scatto più veloce. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Con così poca luce, però, congelare il movimento è molto difficile. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Con questa luce si può fare. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Con tutta questa luce è facile. " + lineEndTest;
    // Numbers 1 to 3 go from the worst overexposure to the slightest. Number 4 is not a further
    // degree but the advice for taking the photo again.
    OVER_EXPOSURE_1 = "Questa foto è fortemente sovraesposta: è entrata davvero troppa luce. "
                      + lineEndTest;
    OVER_EXPOSURE_2 = "Questa foto è molto sovraesposta. Un file RAW si potrebbe forse ancora "
                      "recuperare con un programma di fotoritocco, un JPEG no. " + lineEndTest;
    OVER_EXPOSURE_3 = "Questa foto è leggermente sovraesposta. A volte è proprio quello che vuoi: "
                      "mostra più dettagli nelle ombre, a scapito delle zone chiare. "
                      + lineEndTest;
    // Each change listed darkens the photo: ISO 200 instead of 400, f/8 instead of f/5.6, or 1/250
    // s instead of 1/125 s halves the exposure. UNDER_EXPOSURE_4 names the same three controls in
    // the opposite direction, so edit the two as a pair.
    OVER_EXPOSURE_4 = "Rifalla con ISO più bassi, un diaframma più chiuso (un numero f più "
                      "grande), un tempo più veloce, o una combinazione di queste cose. "
                      + lineEndTest;
    // Neither MANUAL text says in which direction the exposure was off, which is why the
    // UNDER_EXPOSURE pair can use the same words. They are separate copies and need the same
    // edits.
    OVER_EXPOSURE_MANUAL_1 = "Per ottenere l'esposizione giusta, prova la modalità Priorità "
                             "diaframma o Priorità tempi. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Prima di scattare, controlla l'esposimetro per vedere quanto sarà "
                             "luminosa la foto. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Questa foto è fortemente sottoesposta: è entrata davvero troppo poca "
                       "luce. " + lineEndTest;
    UNDER_EXPOSURE_2 = "Questa foto è molto sottoesposta. Un file RAW si potrebbe forse ancora "
                       "recuperare con un programma di fotoritocco, ma avrebbe moltissima grana. "
                       + lineEndTest;
    UNDER_EXPOSURE_3 = "Questa foto è un po' sottoesposta. A volte è proprio quello che vuoi: "
                       "conserva i dettagli degli oggetti chiari, a scapito delle ombre. "
                       + lineEndTest;
    UNDER_EXPOSURE_4 = "Rifalla con ISO più alti, un diaframma più aperto (un numero f più "
                       "piccolo), un tempo più lento, o una combinazione di queste cose. "
                       + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Per ottenere l'esposizione giusta, prova la modalità Priorità "
                              "diaframma o Priorità tempi. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Prima di scattare, controlla l'esposimetro per vedere quanto sarà "
                              "luminosa la foto. " + lineEndTest;
    // Number 1 asks for a lower ISO and number 2 defends a high one in poor light, so the two
    // would contradict each other on the same photo.
    ISO_1 = "Niente male! La prossima volta abbassa gli ISO: a meno che tu non abbia un motivo per "
            "usare ISO alti, il valore più basso dà la foto più pulita. " + lineEndTest;
    ISO_2 = "Con così poca luce servono ISO alti. Un po' di grana è meglio di una foto mossa! "
            + lineEndTest;

    // Numbers 7 and 8 praise something definite, the exposure and the sharpness, so this set suits
    // only a photo that got both right.
    RANDOM_GOOD_PHRASE_1 = "Ottimo scatto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Bel lavoro! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Che bella foto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Ben fatto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Eccellente! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Gran bella foto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Esposizione perfetta! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Bella e nitida! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Ce l'hai fatta! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Scatto fantastico! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Magnifico! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Che bel risultato! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Un altro ottimo scatto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Ce l'hai fatta di nuovo! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Un'altra bella foto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "E un'altra ancora! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Un'altra foto riuscita! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Bene, un'altra foto nitida! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Un altro centro! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Ancora una volta, ben fatto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Un'altra foto eccellente! " + lineEndTest;
    // The call passes no arguments, so the praise it works with must already be stored in the
    // object. Keep it below the RANDOM_GOOD assignments.
    ReusePraiseForRepeats();
    // Urges the user to move on from Programma (P), so it fits only a photo taken in that mode.
    ADDL_GOOD_1 = "Ora prova una modalità di esposizione diversa da Programma (P) per avere più "
                  "controllo creativo. " + lineEndTest;
    ADDL_GOOD_2 = "Cerchi idee per altre impostazioni? Tocca Esempi nel menu principale. "
                  + lineEndTest;
    // "E hai anche" continues earlier praise, and the claim holds only if the shutter was fast
    // enough to freeze the pinwheel.
    ADDL_GOOD_3 = "E hai anche congelato la girandola in movimento! " + lineEndTest;
    // Each EXTRA text presumes a certain setup. The first three concern the wide angle: from afar,
    // close up, and in poor light.
    EXTRA_1 = "Fotografando da lontano con il grandangolo si vedono tanti dettagli e tanto spazio, "
              "e tutto è a fuoco, qualunque sia il diaframma. " + lineEndTest;
    EXTRA_2 = "Da vicino con il grandangolo, una parte maggiore dello sfondo resta a fuoco. "
              + lineEndTest;
    EXTRA_3 = "Con poca luce, il grandangolo aiuta anche contro il mosso ai tempi più lenti che ti "
              "servono. " + lineEndTest;
    // The remaining four concern a blurred background and differ in what is left to try: moving
    // closer here, moving closer or opening the aperture in 5, nothing in 6, and only the aperture
    // in 7.
    EXTRA_4 = "Bello sfondo sfocato! Avvicinandoti al soggetto lo sfocheresti ancora di più. "
              + lineEndTest;
    EXTRA_5 = "Per uno sfondo più sfocato, avvicinati o usa un diaframma più aperto (un numero f "
              "più piccolo). " + lineEndTest;
    EXTRA_6 = "Zoomare, avvicinarsi e aprire il diaframma: ecco come si ottiene la minima "
              "profondità di campo! " + lineEndTest;
    EXTRA_7 = "Zoomare e avvicinarsi danno poca profondità di campo. Un diaframma più aperto (un "
              "numero f più piccolo) la ridurrebbe ancora di più. " + lineEndTest;
}
