/*
 * Fills in the French text of a photography simulator: control labels, menu entries, explanations,
 * about-page text and the comments made on a photo. One constructor does the work by assigning
 * string members that FR inherits from LVStrings, so code holding the base type can read them
 * without knowing this class. Labels and explanations stand alone, while the photo comments are
 * pieces to be joined and therefore end in a space. Order matters twice: lineEndTest is set before
 * the first text that appends it, and ReusePraiseForRepeats() runs once the praise strings are in
 * place.
 */
#include "strings/FR.h"

// The strings are assigned in the body because they belong to the base class, and C++ does not let
// a derived constructor name inherited members in its initialiser list. A member left out here
// keeps whatever LVStrings gave it, and no compile error points to the gap.
FR::FR() {
    // Set first because the texts below copy it in at the moment they are built; a later change
    // would not reach them. It also has to be a string object: in "Distance" + lineEndTest the
    // left side is a plain character array, and two of those cannot be added.
    lineEndTest = "";

    DISTANCE = "Distance" + lineEndTest;
    FOCAL_LENGTH = "Focale" + lineEndTest;
    LIGHTING = "Lumière" + lineEndTest;
    EXPOSURE_MODES = "Modes d’exposition" + lineEndTest;
    // The four mode names from here to MANUAL are quoted in the explanations and photo comments,
    // for example as "Programme (P)" or "Priorité vitesse". Change one here without the others and
    // the advice sends the user to a mode that is not on the screen under that name.
    PROGRAM = "Programme" + lineEndTest;
    APERTURE_PRIORITY = "Priorité ouverture" + lineEndTest;
    SHUTTER_PRIORITY = "Priorité vitesse" + lineEndTest;
    MANUAL = "Manuel" + lineEndTest;
    APERTURE = "Ouverture" + lineEndTest;
    SHUTTER_SPEED = "Vitesse" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Trépied" + lineEndTest;
    LIGHT_METER = "Posemètre" + lineEndTest;
    SHUTTER_BUTTON = "Déclencheur" + lineEndTest;

    MENU_EXAMPLES = "Exemples" + lineEndTest;
    MENU_EXPLANATIONS = "Explications" + lineEndTest;
    MENU_OVERVIEW = "Aperçu" + lineEndTest;
    MENU_ABOUT = "À propos" + lineEndTest;
    // The visible word means language, whatever the member name suggests. It belongs with
    // LANGUAGES_HEADING, which asks the user to choose one.
    MENU_SETTINGS = "Langue" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Règle tes paramètres, puis prends la photo\u202F!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Compris" + lineEndTest;
    // The \n fixes the break after "aux", which gives two short rows whatever width is available.
    PHOTO_BACK_TO_EXAMPLES = "Retour aux\nexemples" + lineEndTest;
    // The two steps are one sentence cut at the dots: this half trails off and the next resumes in
    // lower case with "puis". Reword them together.
    EXAMPLES_STEP1 = "Touche un exemple..." + lineEndTest;
    EXAMPLES_STEP2 = "...puis prends la photo pour voir le résultat\u00A0!" + lineEndTest;

    // Adjacent literals are merged before + is evaluated, so lineEndTest is appended once, to the
    // whole paragraph. Nothing is inserted at the joins, so the piece before has to end in a
    // space: without it, "milieu de" and "l’écran" would run together.
    EXPLANATION_INTRO = "Touche un réglage pour savoir à quoi il sert, ou touche le milieu de "
                        "l’écran pour les découvrir un par un." + lineEndTest;
    EXPLANATION_LIGHTING = "C’est surtout la lumière qui décide de la façon de régler l’appareil. "
                           "Une lumière vive te permet d’utiliser une vitesse rapide et un ISO "
                           "bas\u202F; une lumière faible demande une vitesse plus lente, une plus "
                           "grande ouverture ou un ISO plus élevé. Ce réglage te permet d’essayer "
                           "la lumière d’une journée ensoleillée, d’un ciel nuageux ou d’un "
                           "intérieur." + lineEndTest;
    // "Les deux" stands for aperture and shutter speed, so ISO needs its own closing sentence: the
    // user picks it in all four modes. The camera sets two values in Program, one in either
    // priority mode and none in Manual.
    EXPLANATION_MODE = "En mode Programme (P), l’appareil règle pour toi l’ouverture et la vitesse "
                       "d’obturation. En Priorité ouverture, tu choisis l’ouverture et l’appareil "
                       "règle la vitesse\u202F; en Priorité vitesse, tu choisis la vitesse et "
                       "l’appareil règle l’ouverture. En Manuel, tu règles les deux toi-même. "
                       "L’ISO, c’est toujours toi qui le choisis." + lineEndTest;
    // Introduces "nombre f" and "profondeur de champ", which later advice takes as known. A larger
    // f-number means a smaller hole because it divides the focal length: at 50 mm, f/16 is about 3
    // mm wide and f/2.8 about 18 mm. The decimal point is camera notation, although French prose
    // would use a comma.
    EXPLANATION_APERTURE = "L’ouverture, c’est le trou dans l’objectif qui laisse entrer la "
                           "lumière\u202F; le nombre f indique sa taille. Un nombre f plus grand, comme "
                           "f/16, veut dire une ouverture plus petite\u00A0: moins de lumière, et une "
                           "plus grande partie de la scène nette (plus de profondeur de champ). Un "
                           "nombre f plus petit, comme f/2.8, donne plus de lumière et moins de "
                           "profondeur de champ, avec un arrière-plan plus flou." + lineEndTest;
    // 1/15 s is about 67 times as long as 1/1000 s (1000 / 15), so it lets in about 67 times the
    // light. The last sentence names two separate causes of blur, a moving subject and moving
    // hands, which match the SUBJECT_BLUR and CAMERASHAKE groups below.
    EXPLANATION_SHUTTER_SPEED = "La vitesse d’obturation, c’est le temps pendant lequel "
                                "l’obturateur reste ouvert pour laisser entrer la lumière. Une "
                                "vitesse rapide, comme 1/1000 de seconde, fige le mouvement mais "
                                "demande beaucoup de lumière. Une vitesse lente, comme 1/15 de "
                                "seconde, laisse entrer plus de lumière mais risque de donner du "
                                "flou si le sujet bouge ou si tes mains font bouger l’appareil."
                                + lineEndTest;
    EXPLANATION_ISO = "L’ISO indique à quel point l’appareil est sensible à la lumière. Un ISO "
                      "plus élevé te permet de photographier avec moins de lumière ou avec une "
                      "vitesse plus rapide, mais il ajoute du grain (du bruit) à la photo. Utilise "
                      "l’ISO le plus bas que la lumière permet." + lineEndTest;
    // "Bougé" is blur from a moving camera, while "flou" covers blur in general. The paragraph
    // depends on that difference, since a tripod cures the first but does nothing for a subject
    // that moves.
    EXPLANATION_TRIPOD = "Un trépied tient l’appareil parfaitement immobile\u00A0: même avec une "
                         "vitesse lente, la photo ne sera pas floue à cause du bougé. Par contre, "
                         "il n’empêche pas un sujet en mouvement d’être flou\u00A0: pour cela, il te "
                         "faut quand même une vitesse rapide." + lineEndTest;
    EXPLANATION_LIGHT_METER = "Le posemètre montre à quel point ta photo sera lumineuse avec tes "
                              "réglages et la lumière. Quand la flèche est au milieu, l’exposition "
                              "est correcte\u202F; décalée d’un côté, la photo sera trop claire ou trop "
                              "sombre. Il est surtout utile en mode Manuel, ou quand tu veux "
                              "exprès une photo plus claire ou plus sombre." + lineEndTest;
    // The drag directions are part of the text: up steps back, down steps closer. If the
    // viewfinder gesture is reversed, this string has to change with it.
    EXPLANATION_DISTANCE = "Au lieu de zoomer, essaie de te rapprocher de ton sujet ou de t’en "
                           "éloigner. De près, la profondeur de champ est réduite et "
                           "l’arrière-plan plus flou\u202F; de loin, elle augmente et une plus grande "
                           "partie de la scène est nette. Fais glisser vers le haut dans le viseur "
                           "pour reculer, ou vers le bas pour avancer." + lineEndTest;
    // Going from 18mm to 55mm enlarges the subject about three times from the same spot (55 / 18
    // is roughly 3.06). With no space inside "18mm", the number cannot be parted from its unit at
    // a line end.
    EXPLANATION_ZOOM = "La focale, en millimètres, indique à quel point l’objectif rapproche "
                       "la scène. Une focale courte (grand-angle), comme 18mm, montre un champ "
                       "plus large et garde plus de choses nettes. Zoomer jusqu’à 55mm resserre le "
                       "cadrage et détache ton sujet d’un arrière-plan flou. Écarte ou rapproche "
                       "deux doigts sur le viseur pour zoomer." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Appuie sur le déclencheur pour prendre la photo. Comme avec un "
                                 "vrai appareil, l’effet complet de tes réglages (flou de "
                                 "mouvement, grain, luminosité) n’apparaît que sur la photo prise."
                                 + lineEndTest;

    // Starts with "Ou", so it makes sense only after the pinch instruction that closes
    // EXPLANATION_ZOOM.
    ZOOM_MOUSE_WHEEL = "Ou utilise la molette de la souris." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Aide et commentaires" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Besoin d’aide, une question ou une idée de nouvelle fonction\u202F? "
                                  "Touche ici pour nous écrire." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Abonne-toi par e-mail" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Reçois de temps en temps des nouvelles de Lumavo par e\u2011mail. Tu peux "
                            "te désabonner à tout moment. Touche ici pour t’inscrire."
                            + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Que penses-tu de Lumavo\u00A0?" + lineEndTest;
    ABOUT_VANTO_MESSAGE = "Merci beaucoup de soutenir Lumavo\u202F!\n\nJ’espère que cette appli aidera "
                          "les enseignants et les élèves du monde entier à prendre de magnifiques "
                          "photos." + lineEndTest;
    ABOUT_CONTACT_HEAD = "On aimerait en savoir plus\u00A0!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Donne-nous ton avis pour nous aider à améliorer Lumavo." + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Donner mon avis" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Non merci" + lineEndTest;
    ABOUT_RATE_HEAD = "Génial\u00A0!" + lineEndTest;
    ABOUT_RATE_BODY = "Veux-tu laisser un avis positif sur la page de Lumavo dans la boutique\u202F? "
                      "Cela aide d’autres apprentis photographes à découvrir l’appli."
                      + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Laisser un avis" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Plus tard" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Connexion Internet requise)" + lineEndTest;

    LANGUAGES_HEADING = "Choisis ta langue..." + lineEndTest;

    // These five openers are for a photo with more than one fault. The third is the most specific,
    // since it says that the photo is blurred and its brightness wrong, so the group fits a photo
    // with both faults.
    RANDOM_BAD_PHRASE_1 = "Oups, cette photo a plus d’un problème. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hum, plusieurs choses ne vont pas sur cette photo. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Cette photo est floue, et sa luminosité n’est pas bonne non plus. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Pas tout à fait\u00A0: cette photo a plusieurs problèmes à la fois. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "On réessaie\u00A0: il y a plus d’une chose à corriger ici. " + lineEndTest;
    // Already contains the advice to check the meter, which is also what EXPOSURE_BLUR says.
    // Joining the two would tell the user the same thing twice.
    EXPOSURE_BLUR_MANUAL = "En mode Manuel, c’est à toi de tout régler correctement. Essaie le "
                           "mode Priorité ouverture ou Priorité vitesse, et regarde le posemètre "
                           "avant de prendre la photo. " + lineEndTest;
    EXPOSURE_BLUR = "Avant de prendre la photo, regarde le posemètre pour voir si l’exposition "
                    "sera bonne. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Si tu bloques, les Explications et les Exemples du menu principal "
                             "peuvent t’aider. " + lineEndTest;

    // The openers end in a clause that the imperative mode and ISO fragments complete.
    CAMERASHAKE_1 = "Ouh là, que de bougé\u202F! Pas d’inquiétude\u00A0: personne ne peut tenir "
                    "un appareil immobile aussi longtemps. Pour obtenir une photo nette, " + lineEndTest;
    // Severity falls with the number: heavy shake in 1, a fair amount here, the first signs in 3.
    CAMERASHAKE_2 = "Il y a pas mal de bougé ici\u00A0: l’appareil s’est déplacé pendant que "
                    "l’obturateur était ouvert. Pour obtenir une photo nette, " + lineEndTest;
    CAMERASHAKE_3 = "On commence à voir du bougé sur cette photo. Pour que la prochaine soit "
                    "nette, " + lineEndTest;
    // Sits in mid-sentence, hence no capital and no full stop. CAMERASHAKE_3, this piece and
    // CAMERASHAKE_ISO_2 give "Pour que la prochaine soit nette, passe en mode Priorité vitesse et
    // choisis une vitesse d’obturation plus rapide." "Passe" suits a user in another mode, "reste"
    // one who is already there.
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "passe en mode Priorité vitesse " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "reste en mode Priorité vitesse " + lineEndTest;
    // A faster shutter gathers less light, so this variant warns that ISO may have to rise; the
    // second one drops that clause. Both supply the full stop that the opener and the mode piece
    // lack.
    CAMERASHAKE_ISO_1 = "et choisis une vitesse d’obturation plus rapide\u202F; il te faudra peut-être "
                        "aussi un ISO plus élevé. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "et choisis une vitesse d’obturation plus rapide. " + lineEndTest;
    // The three remarks run from dim to bright light. "C’est" points back to the advice just
    // given, so they have to come after it.
    CAMERASHAKE_LIGHTING_1 = "Mais avec si peu de lumière, c’est délicat. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Avec cette lumière, c’est faisable. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Avec autant de lumière, c’est facile. " + lineEndTest;
    CAMERASHAKE_MM = "Dézoomer aide aussi, car avec une focale plus courte, le bougé se voit "
                     "moins. " + lineEndTest;
    CAMERASHAKE_COFFEE = "Et peut-être un peu moins de café\u202F! " + lineEndTest;

    // The openers end in a clause that the imperative mode and ISO fragments complete.
    SUBJECT_BLUR_1 = "La fillette est très floue, car la vitesse d’obturation était trop lente "
                     "pour ses mouvements. Pour les figer, " + lineEndTest;
    // "Les" in "Pour les figer" refers to "ses mouvements" just before it; rewording the first
    // sentence without a plural noun would break the second.
    SUBJECT_BLUR_2 = "La fillette est un peu floue, car la vitesse d’obturation était un peu trop "
                     "lente pour ses mouvements. Pour les figer, " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "passe en mode Priorité vitesse " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "reste en mode Priorité vitesse " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "et utilise une vitesse d’obturation plus rapide\u202F; tu devras peut-être "
                         "aussi monter l’ISO. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "et utilise une vitesse d’obturation plus rapide. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Mais figer le mouvement avec si peu de lumière, c’est très "
                              "difficile. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Avec cette lumière, c’est faisable. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Avec autant de lumière, c’est facile. " + lineEndTest;
    OVER_EXPOSURE_1 = "Cette photo est très fortement surexposée\u00A0: il est entré beaucoup trop "
                      "de lumière. " + lineEndTest;
    OVER_EXPOSURE_2 = "Cette photo est fortement surexposée. Un fichier RAW pourrait peut-être "
                      "encore être récupéré avec un logiciel de retouche, mais pas un JPEG. "
                      + lineEndTest;
    OVER_EXPOSURE_3 = "Cette photo est légèrement surexposée. C’est parfois voulu\u00A0: on voit plus "
                      "de détails dans les ombres, au détriment des zones claires. " + lineEndTest;
    // "La" stands for "cette photo" in one of the three verdicts above, so this remedy cannot open
    // a message. The f-number is spelled out in brackets because it runs opposite to the size of
    // the opening.
    OVER_EXPOSURE_4 = "Reprends-la avec un ISO plus bas, une ouverture plus petite (un nombre f "
                      "plus grand), une vitesse plus rapide, ou un mélange de tout ça. "
                      + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "Pour obtenir la bonne exposition, essaie le mode Priorité ouverture "
                             "ou Priorité vitesse. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Avant de prendre la photo, regarde le posemètre pour voir à quel "
                             "point elle sera lumineuse. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Cette photo est très fortement sous-exposée\u00A0: il est entré beaucoup "
                       "trop peu de lumière. " + lineEndTest;
    UNDER_EXPOSURE_2 = "Cette photo est fortement sous-exposée. Un fichier RAW pourrait peut-être "
                       "encore être récupéré avec un logiciel de retouche, mais il aurait beaucoup "
                       "de grain. " + lineEndTest;
    UNDER_EXPOSURE_3 = "Cette photo est un peu sous-exposée. C’est parfois voulu\u00A0: on garde les "
                       "détails des objets clairs, au détriment des ombres. " + lineEndTest;
    // Mirrors OVER_EXPOSURE_4 with each direction reversed. For a photo one stop too dark, ISO 100
    // to 200, f/8 to f/5.6 or 1/250 to 1/125 would each double the light or the sensitivity.
    UNDER_EXPOSURE_4 = "Reprends-la avec un ISO plus élevé, une ouverture plus grande (un nombre f "
                       "plus petit), une vitesse plus lente, ou un mélange de tout ça. "
                       + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Pour obtenir la bonne exposition, essaie le mode Priorité ouverture "
                              "ou Priorité vitesse. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Avant de prendre la photo, regarde le posemètre pour voir à quel "
                              "point elle sera lumineuse. " + lineEndTest;
    // ISO_1 is for a high ISO that the light did not call for, ISO_2 for one that it did; swapping
    // them would give the opposite advice.
    ISO_1 = "Pas mal\u202F! La prochaine fois, baisse l’ISO\u00A0: sauf si tu as une raison "
            "d’utiliser un ISO élevé, le plus bas donne la photo la plus propre. " + lineEndTest;
    ISO_2 = "Avec si peu de lumière, il faut un ISO élevé. Un peu de grain vaut mieux qu’une photo "
            "floue à cause du bougé\u202F! " + lineEndTest;

    // Some of these praises state facts: 7 claims perfect exposure and 8 claims sharpness. The
    // group therefore fits a photo with neither fault, and a new phrase may rely on the same.
    RANDOM_GOOD_PHRASE_1 = "Beau cliché\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Beau travail\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Très jolie photo\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Bien joué\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Excellent\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "C’est une super photo\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Exposition parfaite\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Belle et nette\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Dans le mille\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Photo fantastique\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Superbe\u202F! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Très réussi\u202F! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Encore un beau cliché\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Tu as encore réussi\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Encore une bonne photo\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "Et une de plus\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Encore une jolie photo\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Bien, encore une photo nette\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Encore une réussite\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Encore une fois, bravo\u202F! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Encore une excellente photo\u202F! " + lineEndTest;
    // Takes no arguments, so it has to work from what the object already holds. Keep it below the
    // last praise string: moved up, it would run before these texts are set.
    ReusePraiseForRepeats();
    // Worded for a user who is in Program mode, since it proposes a mode other than that one.
    ADDL_GOOD_1 = "Essaie maintenant un autre mode d’exposition que Programme (P) pour plus de "
                  "contrôle créatif. " + lineEndTest;
    ADDL_GOOD_2 = "Tu cherches des idées pour d’autres réglages\u202F? Touche Exemples dans le menu "
                  "principal. " + lineEndTest;
    // "Et en plus" adds to something already said, so a sentence of praise has to come before it.
    ADDL_GOOD_3 = "Et en plus, tu as figé le moulin à vent qui tourne\u202F! " + lineEndTest;
    EXTRA_1 = "Photographier de loin au grand-angle montre beaucoup de détails et d’espace, et "
              "tout est net, quelle que soit l’ouverture. " + lineEndTest;
    EXTRA_2 = "De près au grand-angle, une plus grande partie de l’arrière-plan reste nette. "
              + lineEndTest;
    EXTRA_3 = "Quand la lumière est faible, le grand-angle aide aussi contre le bougé aux vitesses "
              "plus lentes dont tu as besoin. " + lineEndTest;
    EXTRA_4 = "Joli arrière-plan flou\u202F! En te rapprochant de ton sujet, tu le rendrais "
              "encore plus flou. " + lineEndTest;
    EXTRA_5 = "Pour un arrière-plan plus flou, rapproche-toi ou utilise une plus grande ouverture "
              "(un nombre f plus petit). " + lineEndTest;
    // Describes a shot that is zoomed in, close and wide open. EXTRA_7 is for the same shot with a
    // smaller opening, which is why it still has an improvement to suggest.
    EXTRA_6 = "Zoomer, se rapprocher et utiliser une grande ouverture\u00A0: c’est comme ça qu’on "
              "obtient la plus faible profondeur de champ\u202F! " + lineEndTest;
    EXTRA_7 = "Zoomer et se rapprocher donnent une faible profondeur de champ. Une plus grande "
              "ouverture (un nombre f plus petit) la réduirait encore. " + lineEndTest;
}
