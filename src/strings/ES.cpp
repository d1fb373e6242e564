/*
 * Gives the same inherited members as EN their Spanish wording, in the same order, so the two
 * constructors can be compared side by side. Here too lineEndTest is assigned before the texts
 * that append it, and ReusePraiseForRepeats() follows the praise. The translation is free within a
 * text, but the joints between photo comments must fit as they do in English: an opener that ends
 * in a comma, a mode part, then an ISO part that closes the sentence. Spanish grammar adds rules
 * of its own at those joints, above all on verb forms and gender.
 */
#include "strings/ES.h"

// Nothing ties this list to the one in EN: a member set there but forgotten here compiles without
// complaint and does not fall back to the English text, since ES does not derive from EN.
ES::ES() {
    // Assigned first because the sums below read it. Moving it down would leave the texts above it
    // with whatever suffix the base class had set.
    lineEndTest = "";

    DISTANCE = "Distancia" + lineEndTest;
    FOCAL_LENGTH = "Distancia focal" + lineEndTest;
    LIGHTING = "Luz" + lineEndTest;
    // Accented letters and inverted marks stand in the source as they are, so the file must be
    // saved in the encoding the compiler expects. In UTF-8 they take more than one byte:
    // "exposición" has 10 letters but 11 bytes, so a length in bytes is not a count of characters.
    EXPOSURE_MODES = "Modos de exposición" + lineEndTest;
    PROGRAM = "Programa" + lineEndTest;
    APERTURE_PRIORITY = "Prioridad de apertura" + lineEndTest;
    // This exact name is quoted in the mode explanation, the blur advice and the exposure advice,
    // where it tells the user which mode to pick. If it changes, the quotes must change as well,
    // or the advice will name a mode that the screen does not show.
    SHUTTER_PRIORITY = "Prioridad de velocidad" + lineEndTest;
    MANUAL = "Manual" + lineEndTest;
    APERTURE = "Apertura" + lineEndTest;
    // The label is the short "Velocidad", while the longer texts mostly say "velocidad de
    // obturación" at first mention, because "velocidad" alone could be taken for the speed of the
    // subject.
    SHUTTER_SPEED = "Velocidad" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Trípode" + lineEndTest;
    LIGHT_METER = "Fotómetro" + lineEndTest;
    SHUTTER_BUTTON = "Disparador" + lineEndTest;

    MENU_EXAMPLES = "Ejemplos" + lineEndTest;
    MENU_EXPLANATIONS = "Explicaciones" + lineEndTest;
    MENU_OVERVIEW = "Resumen" + lineEndTest;
    MENU_ABOUT = "Acerca de" + lineEndTest;
    MENU_SETTINGS = "Idioma" + lineEndTest;

    OVERVIEW_INSTRUCTION = "¡Elige tus ajustes y luego haz la foto!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Entendido" + lineEndTest;
    // "Ejemplos" keeps its capital after the line break because it is the name of the menu entry,
    // as in MENU_EXAMPLES.
    PHOTO_BACK_TO_EXAMPLES = "Volver a\nEjemplos" + lineEndTest;
    EXAMPLES_STEP1 = "Toca un ejemplo..." + lineEndTest;
    // The inverted mark comes after the dots, since the exclamation opens here, while the sentence
    // itself began in EXAMPLES_STEP1.
    EXAMPLES_STEP2 = "...¡y luego haz la foto para ver el resultado!" + lineEndTest;

    EXPLANATION_INTRO = "Toca un control para leer qué hace, o toca el centro de la pantalla para "
                        "verlos uno a uno." + lineEndTest;
    EXPLANATION_LIGHTING = "La luz decide casi todo a la hora de ajustar la cámara. Con mucha luz "
                           "puedes usar una velocidad de obturación rápida y un ISO bajo; con poca "
                           "luz necesitas una velocidad más lenta, una apertura mayor o un ISO más "
                           "alto. Usa este control para probar la luz de un día de sol, de un "
                           "cielo nublado o de un interior." + lineEndTest;
    // The texts address the user as "tú", here and in the verb forms throughout ("elige", "toca",
    // "prueba"). A new text in the "usted" form would clash, most visibly where several parts are
    // joined into one message.
    EXPLANATION_MODE = "En Programa (P), la cámara elige por ti la apertura y la velocidad de "
                       "obturación. En Prioridad de apertura eliges tú la apertura y la cámara "
                       "ajusta la velocidad; en Prioridad de velocidad eliges tú la velocidad y la "
                       "cámara ajusta la apertura. En Manual ajustas las dos tú mismo. El ISO "
                       "siempre lo eliges tú." + lineEndTest;
    // The f-number is the focal length divided by the width of the opening, hence the inverse
    // relation explained here. On a 50mm lens, f/16 is an opening of about 3mm and f/2.8 one of
    // about 18mm. The decimal point in "f/2.8" is part of the usual notation and is not turned
    // into a Spanish comma.
    EXPLANATION_APERTURE = "La apertura es el orificio del objetivo por el que entra la luz; el "
                           "número f indica su tamaño. Un número f mayor, como f/16, significa un "
                           "orificio más pequeño: entra menos luz y sale enfocada una parte mayor "
                           "de la escena (más profundidad de campo). Un número f menor, como "
                           "f/2.8, deja pasar más luz y da menos profundidad de campo, con el "
                           "fondo más desenfocado." + lineEndTest;
    // The two example speeds are far enough apart to show the trade-off: 1/15 of a second lets in
    // about 67 times as much light as 1/1000 (1000 / 15), but gives the subject or the camera that
    // much longer to move.
    EXPLANATION_SHUTTER_SPEED = "La velocidad de obturación es el tiempo que el obturador se queda "
                                "abierto para dejar pasar la luz. Una velocidad rápida, como "
                                "1/1000 de segundo, congela el movimiento, pero necesita mucha "
                                "luz. Una lenta, como 1/15 de segundo, deja entrar más luz, pero "
                                "la foto puede salir movida si el sujeto se mueve o si tus manos "
                                "mueven la cámara." + lineEndTest;
    EXPLANATION_ISO = "El ISO indica lo sensible que es la cámara a la luz. Un ISO más alto te "
                      "permite hacer fotos con menos luz o con una velocidad de obturación más "
                      "rápida, pero añade grano (ruido) a la foto. Usa el ISO más bajo que permita "
                      "la luz." + lineEndTest;
    // Different words keep the kinds of blur apart: "movida" is a photo spoilt by movement,
    // "borroso" a subject that is not sharp, and "desenfocado" a background out of focus. Mixing
    // them up would send the learner to the wrong control, shutter speed instead of aperture or
    // the reverse.
    EXPLANATION_TRIPOD = "Un trípode mantiene la cámara totalmente quieta, así que incluso con "
                         "velocidades lentas la foto no sale movida por el temblor de la cámara. "
                         "Pero no evita que un sujeto en movimiento salga borroso: para eso sigues "
                         "necesitando una velocidad de obturación rápida." + lineEndTest;
    EXPLANATION_LIGHT_METER = "El fotómetro muestra lo clara que saldrá tu foto con tus ajustes y "
                              "la luz que hay. Con la flecha en el centro, la exposición es "
                              "correcta; si se va hacia un lado, la foto saldrá demasiado clara o "
                              "demasiado oscura. Es muy útil en el modo Manual, o cuando quieres "
                              "una foto más clara o más oscura a propósito." + lineEndTest;
    EXPLANATION_DISTANCE = "En lugar de usar el zoom, prueba a acercarte al sujeto o a alejarte. "
                           "De cerca tienes menos profundidad de campo y el fondo sale más "
                           "desenfocado; de lejos tienes más profundidad de campo y una parte "
                           "mayor de la escena enfocada. Arrastra hacia arriba en el visor para "
                           "alejarte, o hacia abajo para acercarte." + lineEndTest;
    // "Gran angular" is introduced here as the gloss for a short focal length, and the EXTRA texts
    // later use it without explaining it again.
    EXPLANATION_ZOOM = "La distancia focal, en milímetros, indica cuánto zoom hace el objetivo. "
                       "Una focal corta (gran angular), como 18mm, muestra una parte mayor de la "
                       "escena y deja más zona enfocada. Al hacer zoom hasta 55mm, el encuadre se "
                       "estrecha y el sujeto destaca sobre un fondo desenfocado. Pellizca el "
                       "visor para hacer zoom." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Pulsa el disparador para hacer la foto. Igual que con una cámara "
                                 "de verdad, el efecto completo de tus ajustes, como el desenfoque "
                                 "por movimiento, el grano y la luminosidad, solo se ve en la foto "
                                 "ya hecha." + lineEndTest;

    // Continues the last sentence of EXPLANATION_ZOOM, "Pellizca el visor para hacer zoom.", and
    // would be left hanging without it.
    ZOOM_MOUSE_WHEEL = "O usa la rueda del ratón." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Ayuda y comentarios" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "¿Necesitas ayuda, tienes una pregunta o una idea para una nueva "
                                  "función? Toca aquí para escribirnos." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Suscríbete al boletín" + lineEndTest;
    // The escaped hyphen is the non-breaking one, which looks like the ordinary "-" but allows no
    // line break. A search for "e-mail" typed with the ordinary hyphen will therefore not find
    // this text.
    ABOUT_JOIN_EMAIL_BODY = "Recibe de vez en cuando novedades de Lumavo por e\u2011mail. Puedes darte "
                            "de baja cuando quieras. Toca aquí para suscribirte." + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "¿Qué te parece Lumavo?" + lineEndTest;
    // \n\n leaves an empty line between the thanks and the wish. This text speaks as "I"
    // ("Espero"), whereas the contact texts below speak as "we" ("Nos encantaría").
    ABOUT_VANTO_MESSAGE = "¡Muchas gracias por apoyar Lumavo!\n\nEspero que ayude a profesores y "
                          "alumnos de todo el mundo a hacer fotos maravillosas." + lineEndTest;
    ABOUT_CONTACT_HEAD = "¡Nos encantaría saber más!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Cuéntanos tu opinión para que podamos mejorar Lumavo." + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Enviar opinión" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "No, gracias" + lineEndTest;
    ABOUT_RATE_HEAD = "¡Genial!" + lineEndTest;
    // "La descubran" treats the app's name as feminine, as in "la aplicación"; other texts that
    // refer back to the name should agree with it.
    ABOUT_RATE_BODY = "¿Le darías a Lumavo una valoración positiva en su página de la tienda? Así "
                      "ayudas a que otros alumnos la descubran." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Escribir reseña" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Ahora no" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Requiere conexión a Internet)" + lineEndTest;

    LANGUAGES_HEADING = "Elige tu idioma..." + lineEndTest;

    // The closing space inside the quotes is part of the text here and in the photo comments that
    // follow. Without it, the next sentence would stick to the full stop: "problema.Antes de hacer
    // la foto".
    RANDOM_BAD_PHRASE_1 = "¡Uy! Esta foto tiene más de un problema. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Mmm, en esta foto fallan varias cosas. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Esta foto está movida y, además, su luminosidad no es la adecuada. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "No del todo: esta foto tiene varios problemas a la vez. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Vamos a intentarlo otra vez: aquí hay más de una cosa que arreglar. "
                          + lineEndTest;
    EXPOSURE_BLUR_MANUAL = "En el modo Manual tienes que acertar con todo tú solo. Prueba el modo "
                           "Prioridad de apertura o Prioridad de velocidad, y mira el fotómetro "
                           "antes de hacer la foto. " + lineEndTest;
    EXPOSURE_BLUR = "Antes de hacer la foto, mira el fotómetro para ver si la exposición será "
                    "correcta. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Si te atascas, las Explicaciones y los Ejemplos del menú principal "
                             "pueden ayudarte. " + lineEndTest;

    // The openers end in a clause that the imperative mode and ISO fragments complete.
    CAMERASHAKE_1 = "¡Uf, cuánto temblor de la cámara! No te preocupes: nadie puede sujetar "
                    "una cámara quieta durante tanto tiempo. Para conseguir una foto nítida, "
                    + lineEndTest;
    CAMERASHAKE_2 = "Aquí hay bastante temblor de la cámara: se ha movido mientras el "
                    "obturador estaba abierto. Para conseguir una foto nítida, " + lineEndTest;
    CAMERASHAKE_3 = "Esta foto empieza a mostrar temblor de la cámara. Para que salga nítida, "
                    + lineEndTest;
    // The verb must be an imperative in the "tú" form, because the ISO part goes on with another
    // one. CAMERASHAKE_3, this part and CAMERASHAKE_ISO_2 give: "Para que salga nítida, cambia al
    // modo Prioridad de velocidad y elige una velocidad de obturación más rápida."
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "cambia al modo Prioridad de velocidad " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "sigue en el modo Prioridad de velocidad " + lineEndTest;
    CAMERASHAKE_ISO_1 = "y elige una velocidad de obturación más rápida; puede que también "
                        "necesites un ISO más alto. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "y elige una velocidad de obturación más rápida. " + lineEndTest;
    // "Eso sí" introduces a reservation, so this remark needs the advice before it; the other two
    // lighting remarks encourage instead and also lean on that advice.
    CAMERASHAKE_LIGHTING_1 = "Eso sí, con tan poca luz es complicado. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Con esta luz, se puede conseguir. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Con tanta luz como hay aquí, es fácil. " + lineEndTest;
    CAMERASHAKE_MM = "Reducir el zoom también ayuda, porque con una focal más corta se nota "
                     "menos el temblor de la cámara. " + lineEndTest;
    CAMERASHAKE_COFFEE = "¡Y quizá deberías tomar menos café! " + lineEndTest;

    // The openers end in a clause that the imperative mode and ISO fragments complete.
    SUBJECT_BLUR_1 = "La niña sale muy borrosa porque la velocidad de obturación era demasiado "
                     "lenta para lo rápido que se mueve. Para congelar su movimiento, "
                     + lineEndTest;
    SUBJECT_BLUR_2 = "La niña sale un poco borrosa porque la velocidad de obturación era algo "
                     "lenta para lo rápido que se mueve. Para congelar su movimiento, "
                     + lineEndTest;
    // Has the same wording as its camera shake counterpart but is a separate member, so a
    // correction to one has to be repeated in the other.
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "cambia al modo Prioridad de velocidad " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "sigue en el modo Prioridad de velocidad " + lineEndTest;
    // The part opens with "y" because a verb stands before it in the mode part. If "usa" is
    // replaced by a verb that starts with an i sound, such as "intenta", the "y" has to become
    // "e".
    SUBJECT_BLUR_ISO_1 = "y usa una velocidad de obturación más rápida; puede que también tengas "
                         "que subir el ISO. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "y usa una velocidad de obturación más rápida. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Eso sí, congelar el movimiento con tan poca luz es muy difícil. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Con esta luz, se puede conseguir. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Con tanta luz como hay aquí, es fácil. " + lineEndTest;
    // The grades are set by the adverb: "muy, muy" here, "muy" in the second and "ligeramente" in
    // the third. Keep the steps distinct, and matched with the under-exposure texts, so that the
    // user can tell how far off the photo was.
    OVER_EXPOSURE_1 = "Esta foto está muy, muy sobreexpuesta: ha entrado muchísima más luz de "
                      "la necesaria. " + lineEndTest;
    OVER_EXPOSURE_2 = "Esta foto está muy sobreexpuesta. Un archivo RAW quizá aún podría salvarse "
                      "con un editor de fotos, pero un JPEG no. " + lineEndTest;
    OVER_EXPOSURE_3 = "Esta foto está ligeramente sobreexpuesta. A veces es lo que buscas: muestra "
                      "más detalle en las sombras, a costa de las zonas claras. " + lineEndTest;
    // "Hacerla" stands for "la foto" in the sentence before, so this cannot open a message. All
    // three remedies cut the light: a lower ISO at the sensor, a larger f-number at the lens and a
    // faster speed in time.
    OVER_EXPOSURE_4 = "Vuelve a hacerla con un ISO más bajo, una apertura más pequeña (un número f "
                      "mayor), una velocidad de obturación más rápida, o combinando varias de "
                      "estas cosas. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "Para conseguir la exposición correcta, prueba el modo Prioridad de "
                             "apertura o Prioridad de velocidad. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Antes de hacer la foto, mira el fotómetro para ver lo clara que "
                             "saldrá. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Esta foto está muy, muy subexpuesta: ha entrado muchísima menos luz de "
                       "la necesaria. " + lineEndTest;
    UNDER_EXPOSURE_2 = "Esta foto está muy subexpuesta. Un archivo RAW quizá aún podría salvarse "
                       "con un editor de fotos, pero tendría muchísimo grano. " + lineEndTest;
    UNDER_EXPOSURE_3 = "Esta foto está un poco subexpuesta. A veces es lo que buscas: conserva el "
                       "detalle de los objetos claros, a costa de las sombras. " + lineEndTest;
    UNDER_EXPOSURE_4 = "Vuelve a hacerla con un ISO más alto, una apertura más grande (un número f "
                       "menor), una velocidad de obturación más lenta, o combinando varias de "
                       "estas cosas. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Para conseguir la exposición correcta, prueba el modo Prioridad de "
                              "apertura o Prioridad de velocidad. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Antes de hacer la foto, mira el fotómetro para ver lo clara que "
                              "saldrá. " + lineEndTest;
    ISO_1 = "¡No está mal! La próxima vez, baja el ISO: salvo que tengas un motivo para usar un "
            "ISO alto, el más bajo da la foto más limpia. " + lineEndTest;
    // The comparison is the reason for not blaming the grain: a lower ISO in the same light would
    // need a slower shutter speed or a larger aperture, and the slower speed brings camera shake.
    ISO_2 = "Con tan poca luz necesitas un ISO alto. ¡Un poco de grano es mejor que una foto "
            "movida por el temblor de la cámara! " + lineEndTest;

    RANDOM_GOOD_PHRASE_1 = "¡Gran foto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "¡Buen trabajo! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "¡Qué foto tan bonita! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "¡Bien hecho! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "¡Excelente! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "¡Una foto estupenda! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "¡Exposición perfecta! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "¡Preciosa y nítida! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "¡Lo has conseguido! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "¡Foto fantástica! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "¡Magnífico! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "¡Qué bien queda! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "¡Otra gran foto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "¡Lo has vuelto a conseguir! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "¡Otra buena! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "¡Y otra más! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "¡Otra foto estupenda! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "¡Genial, otra foto nítida! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "¡Otro acierto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "¡De nuevo, bien hecho! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "¡Otra foto excelente! " + lineEndTest;
    // Takes its input from the object itself, so it has to stay below the praise assigned above.
    // Moved to the top of the constructor, it would run before any Spanish praise had been set.
    ReusePraiseForRepeats();
    // Makes sense only for a photo taken in Program mode, since it asks the user to leave that
    // mode.
    ADDL_GOOD_1 = "Ahora prueba un modo de exposición que no sea Programa (P) para tener más "
                  "control creativo. " + lineEndTest;
    ADDL_GOOD_2 = "¿Buscas ideas para otros ajustes? Toca Ejemplos en el menú principal. "
                  + lineEndTest;
    ADDL_GOOD_3 = "¡Y además has congelado el molinillo en pleno giro! " + lineEndTest;
    EXTRA_1 = "Al fotografiar con gran angular desde lejos se ven muchos detalles y mucho espacio, "
              "y todo sale enfocado, sea cual sea la apertura. " + lineEndTest;
    EXTRA_2 = "De cerca y con gran angular, buena parte del fondo sigue enfocada. " + lineEndTest;
    EXTRA_3 = "Con poca luz, el gran angular también ayuda contra el temblor de la cámara a "
              "las velocidades lentas que necesitas. " + lineEndTest;
    EXTRA_4 = "¡Qué fondo tan bien desenfocado! Si te acercas más al sujeto, se desenfocará "
              "todavía más. " + lineEndTest;
    EXTRA_5 = "Para desenfocar más el fondo, acércate o usa una apertura mayor (un número f "
              "menor). " + lineEndTest;
    // Names three conditions at once: zoomed in, close and a large aperture. With the first two
    // but a smaller aperture, EXTRA_7 is the text that fits, as it asks for the one thing still
    // lacking.
    EXTRA_6 = "Hacer zoom, acercarte y usar una apertura grande: ¡así se consigue la menor "
              "profundidad de campo! " + lineEndTest;
    // "Menor" is used twice with different meanings: first for the f-number and then for the depth
    // of field. Both go down together when the aperture is opened.
    EXTRA_7 = "Hacer zoom y acercarte dan poca profundidad de campo. Con una apertura mayor (un "
              "número f menor), sería aún menor. " + lineEndTest;
}
