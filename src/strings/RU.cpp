/*
 * Assigns Russian text to members that RU inherits from LVStrings, all inside the constructor.
 * Data flows one way: a literal is joined with lineEndTest and stored, and nothing here chooses or
 * combines texts for display. The feedback on a photo is cut into openers, continuations and
 * closing remarks, and Russian case and verb forms tie these pieces together, so a change of
 * wording in one often affects its neighbours. The last twelve repeat phrases are copies of the
 * praise phrases and depend on those being assigned earlier. Where a text addresses the user, it
 * uses the informal "ты".
 */
#include "strings/RU.h"

RU::RU() {
    // Joined to the end of each text by + as that text is built, so it has to be set first.
    // RANDOM_GOOD_AGAIN_10 to 21 get it through the phrases they copy and must not add it again.
    lineEndTest = "";

    DISTANCE = "Расстояние" + lineEndTest;
    FOCAL_LENGTH = "Фокусное расстояние" + lineEndTest;
    LIGHTING = "Освещение" + lineEndTest;
    EXPOSURE_MODES = "Режимы экспозиции" + lineEndTest;
    PROGRAM = "Программный" + lineEndTest;
    // In sentences these names change their endings: "Приоритет выдержки" becomes "в режим
    // приоритета выдержки". Searching for the label therefore misses its uses in the explanations
    // and the feedback, which have to be checked by hand after a rename.
    APERTURE_PRIORITY = "Приоритет диафрагмы" + lineEndTest;
    SHUTTER_PRIORITY = "Приоритет выдержки" + lineEndTest;
    MANUAL = "Ручной" + lineEndTest;
    APERTURE = "Диафрагма" + lineEndTest;
    SHUTTER_SPEED = "Выдержка" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Штатив" + lineEndTest;
    LIGHT_METER = "Экспонометр" + lineEndTest;
    SHUTTER_BUTTON = "Кнопка спуска" + lineEndTest;

    MENU_EXAMPLES = "Примеры" + lineEndTest;
    MENU_EXPLANATIONS = "Пояснения" + lineEndTest;
    MENU_OVERVIEW = "Обзор" + lineEndTest;
    MENU_ABOUT = "О программе" + lineEndTest;
    // The text means "Language" in spite of the member name, and LANGUAGES_HEADING asks the user
    // to choose one.
    MENU_SETTINGS = "Язык" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Настрой параметры и сделай снимок!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Понятно" + lineEndTest;
    // The second line needs the dative "примерам" after "к", so it cannot be built from
    // MENU_EXAMPLES, which is in the nominative.
    PHOTO_BACK_TO_EXAMPLES = "Назад\nк примерам" + lineEndTest;
    EXAMPLES_STEP1 = "Нажми на пример..." + lineEndTest;
    EXAMPLES_STEP2 = "...а потом сделай снимок и посмотри, что получилось!" + lineEndTest;

    EXPLANATION_INTRO = "Нажми на элемент управления, чтобы узнать, для чего он нужен, или на "
                        "середину экрана, чтобы просмотреть их все по очереди." + lineEndTest;
    EXPLANATION_LIGHTING = "От света во многом зависит, как ты настроишь камеру. При ярком свете "
                           "можно взять короткую выдержку и низкое ISO; при тусклом нужна более "
                           "длинная выдержка, более открытая диафрагма или более высокое ISO. "
                           "Здесь можно попробовать свет солнечного дня, облачного неба или "
                           "комнаты." + lineEndTest;
    // The modes divide the work: program sets both aperture and exposure time, each priority mode
    // leaves one of them to the user, and manual leaves both. The closing sentence keeps ISO
    // outside this split, so advice to change ISO, as in OVER_EXPOSURE_4, can be followed in any
    // of the modes.
    EXPLANATION_MODE = "В программном режиме (P) камера сама устанавливает и диафрагму, и "
                       "выдержку. В режиме приоритета диафрагмы ты выбираешь диафрагму, а камера "
                       "подбирает выдержку; в режиме приоритета выдержки ты выбираешь выдержку, а "
                       "камера подбирает диафрагму. В ручном режиме и то и другое настраиваешь ты. "
                       "ISO ты выбираешь всегда." + lineEndTest;
    // From f/2.8 to f/16 the light drops by a factor of (16 / 2.8)², about 33, or some five
    // halvings. The point in f/2.8 is the usual notation for apertures, so the Russian decimal
    // comma is not used here.
    EXPLANATION_APERTURE = "Диафрагмой называют отверстие в объективе, через которое проходит "
                           "свет; его размер обозначают диафрагменным числом. Большее число, "
                           "например f/16, означает меньшее отверстие: света меньше, а резкой "
                           "получается большая часть сцены (глубина резкости больше). Меньшее "
                           "число, например f/2.8, даёт больше света и меньшую глубину резкости, с "
                           "мягко размытым фоном." + lineEndTest;
    EXPLANATION_SHUTTER_SPEED = "Выдержка показывает, на какое время открывается затвор, "
                                "чтобы впустить свет. Короткая выдержка, например 1/1000 секунды, "
                                "замораживает движение, но ей нужно много света. Длинная, "
                                "например 1/15 секунды, впускает больше света, но снимок может "
                                "размыться из-за движения объекта или из-за того, что у тебя "
                                "дрожат руки." + lineEndTest;
    EXPLANATION_ISO = "ISO показывает, насколько камера чувствительна к свету. Более высокое ISO "
                      "позволяет снимать при более слабом свете или с более короткой выдержкой, "
                      "но добавляет на снимок зерно (шум). Выбирай самое низкое ISO, какое "
                      "позволяет свет." + lineEndTest;
    EXPLANATION_TRIPOD = "Штатив держит камеру совершенно неподвижно, поэтому даже при длинной "
                         "выдержке снимок не смажется от дрожания камеры. Но от размытия "
                         "движущегося объекта штатив не спасёт: для этого всё равно нужна "
                         "короткая выдержка." + lineEndTest;
    // The text calls the middle of the scale correct but does not say which side means too bright,
    // so it holds whichever way the scale runs.
    EXPLANATION_LIGHT_METER = "Экспонометр показывает, насколько светлым получится снимок при "
                              "твоих настройках и таком свете. Если стрелка посередине, экспозиция "
                              "правильная; если она сдвинута в сторону, снимок выйдет слишком "
                              "светлым или слишком тёмным. Он особенно полезен в ручном режиме или "
                              "когда ты нарочно хочешь сделать снимок светлее или темнее."
                              + lineEndTest;
    EXPLANATION_DISTANCE = "Вместо зума попробуй подойти к объекту ближе или отойти дальше. Вблизи "
                           "глубина резкости меньше, а фон размыт сильнее; издалека она больше, и "
                           "резкой получается большая часть сцены. Проведи пальцем по видоискателю "
                           "вверх, чтобы отойти, или вниз, чтобы подойти ближе." + lineEndTest;
    // At the same distance and f-number, depth of field shrinks roughly with the square of the
    // focal length, so 55 мм gives about nine times less than 18 мм ((55 / 18)² = 9.3). That is
    // why the text ties zoom to a blurred background.
    EXPLANATION_ZOOM = "Фокусное расстояние (в миллиметрах) определяет, насколько объектив "
                       "приближает. Короткое, широкоугольное фокусное расстояние, например 18 мм, "
                       "показывает больше сцены, и резкой остаётся большая её часть. Зум до 55 мм "
                       "сужает кадр и отделяет объект от размытого фона. Сведи или разведи пальцы "
                       "на видоискателе, чтобы изменить зум." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Нажми кнопку спуска, чтобы сделать снимок. Как и в настоящей "
                                 "камере, весь эффект настроек, например размытие движения, "
                                 "зерно и яркость, виден только на готовом снимке." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Поддержка и отзывы" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Нужна помощь, есть вопрос или идея новой функции? Нажми здесь, "
                                  "чтобы связаться с нами." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Подпишись на рассылку" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Получай иногда письма с новостями о Lumavo. Отписаться можно в любой "
                            "момент. Нажми здесь, чтобы подписаться." + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Как тебе Lumavo?" + lineEndTest;
    ABOUT_VANTO_MESSAGE = "Огромное спасибо за поддержку Lumavo!\n\nНадеюсь, Lumavo поможет "
                          "учителям и ученикам по всему миру делать чудесные снимки."
                          + lineEndTest;
    ABOUT_CONTACT_HEAD = "Будем рады узнать больше!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Поделись своим мнением, чтобы мы могли сделать Lumavo лучше."
                         + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Отправить отзыв" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Нет, спасибо" + lineEndTest;
    ABOUT_RATE_HEAD = "Отлично!" + lineEndTest;
    ABOUT_RATE_BODY = "Может, оставишь хороший отзыв о Lumavo на странице приложения в магазине? "
                      "Это поможет другим ученикам его найти." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Написать отзыв" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Не сейчас" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Нужно подключение к интернету)" + lineEndTest;

    LANGUAGES_HEADING = "Выбери язык..." + lineEndTest;

    RANDOM_BAD_PHRASE_1 = "Ой, у этого снимка не одна проблема. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Хм, в этом снимке сразу несколько ошибок. " + lineEndTest;
    // Unlike the other four openers, this one names the faults, blur and wrong brightness, so it
    // is true only of a photo that has both.
    RANDOM_BAD_PHRASE_3 = "Этот снимок размыт, да и яркость у него не та. " + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Пока не совсем: у этого снимка сразу несколько проблем. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Давай попробуем ещё раз: здесь нужно поправить несколько вещей. "
                          + lineEndTest;
    EXPOSURE_BLUR_MANUAL = "В ручном режиме всё зависит только от тебя. Попробуй режим приоритета "
                           "диафрагмы или приоритета выдержки и перед съёмкой проверь экспонометр. "
                           + lineEndTest;
    EXPOSURE_BLUR = "Перед тем как сделать снимок, проверь по экспонометру, будет ли экспозиция "
                    "правильной. " + lineEndTest;
    // The two names repeat MENU_EXPLANATIONS and MENU_EXAMPLES with their capitals, so that the
    // user can recognise them in the menu. ADDL_GOOD_2 points to "Примеры" in the same way.
    EXPOSURE_BLUR_MULTIPLE = "Если что-то не получается, помогут Пояснения и Примеры в главном "
                             "меню. " + lineEndTest;

    // Each opener ends in a clause that takes an imperative: both mode fragments are one, and
    // both ISO fragments add a second one with "и".
    CAMERASHAKE_1 = "Ого, как сильно дрогнула камера! Не переживай: никто не удержит камеру "
                    "неподвижно так долго. Чтобы снимок получился резким, " + lineEndTest;
    CAMERASHAKE_2 = "Здесь заметно размытие от дрожания камеры: она сдвинулась, пока затвор был "
                    "открыт. Чтобы снимок получился резким, " + lineEndTest;
    CAMERASHAKE_3 = "На этом снимке уже начинает проявляться дрожание камеры. Чтобы сохранить "
                    "резкость, " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "переключись в режим приоритета выдержки " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "оставайся в режиме приоритета выдержки " + lineEndTest;
    // A shorter exposure lets in less light, so number 1 adds that ISO may have to rise, while
    // number 2 leaves that out. Going from 1/30 to 1/125 of a second cuts the light to about a
    // quarter, which ISO 400 instead of 100 makes up for.
    CAMERASHAKE_ISO_1 = "и поставь выдержку покороче; возможно, придётся поднять и ISO. "
                        + lineEndTest;
    CAMERASHAKE_ISO_2 = "и поставь выдержку покороче. " + lineEndTest;
    // The three remarks go from dim to plentiful light and judge how hard the preceding advice is
    // to follow. The word "это" refers back to that advice, so they cannot come before it.
    CAMERASHAKE_LIGHTING_1 = "Правда, при таком слабом свете это непросто. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "При таком свете это вполне возможно. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Когда света так много, это легко. " + lineEndTest;
    // A common rule of thumb asks for an exposure no longer than one over the focal length: about
    // 1/55 of a second at 55 mm, but 1/18 at 18 mm. Zooming out therefore allows longer exposures
    // by hand.
    CAMERASHAKE_MM = "Ещё поможет уменьшить зум: при более коротком фокусном расстоянии дрожание "
                     "камеры видно меньше. " + lineEndTest;
    // Starts with "И", so it is a joke to add after other advice on shake, not a message by
    // itself.
    CAMERASHAKE_COFFEE = "И, может, стоит пить поменьше кофе! " + lineEndTest;

    // The subject is a girl, and "размыта" and "её" agree with her in the feminine. A different
    // subject in the scene would need new wording in both openers.
    SUBJECT_BLUR_1 = "Девочка сильно размыта, потому что выдержка была слишком длинной для её "
                     "движений. Чтобы заморозить движение, " + lineEndTest;
    SUBJECT_BLUR_2 = "Девочка немного размыта, потому что выдержка была длинновата для её "
                     "движений. Чтобы заморозить движение, " + lineEndTest;
    // As with camera shake, these pieces complete the openers above: "Чтобы заморозить движение, "
    // plus "оставайся в режиме приоритета выдержки " plus "и выбери выдержку покороче. " makes one
    // sentence. The spaces at the ends of the pieces keep the words apart.
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "переключись в режим приоритета выдержки " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "оставайся в режиме приоритета выдержки " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "и выбери выдержку покороче; возможно, понадобится и более высокое ISO. "
                         + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "и выбери выдержку покороче. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Правда, заморозить движение при таком слабом свете очень трудно. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "При таком свете это вполне возможно. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Когда света так много, это легко. " + lineEndTest;

    OVER_EXPOSURE_1 = "Этот снимок очень сильно переэкспонирован: в камеру попало гораздо больше "
                      "света, чем нужно. " + lineEndTest;
    // A RAW file keeps more tonal range than a JPEG, hence the different verdicts on the two
    // formats. UNDER_EXPOSURE_2 names another price: brightening a dark file brightens its noise
    // too.
    OVER_EXPOSURE_2 = "Этот снимок серьёзно переэкспонирован. Файл RAW ещё можно было бы спасти в "
                      "фоторедакторе, а вот JPEG уже нет. " + lineEndTest;
    OVER_EXPOSURE_3 = "Этот снимок слегка переэкспонирован. Иногда так и задумано: в тенях видно "
                      "больше деталей, зато страдают светлые участки. " + lineEndTest;
    OVER_EXPOSURE_4 = "Сними ещё раз с более низким ISO, более закрытой диафрагмой (большим "
                      "диафрагменным числом), более короткой выдержкой или сочетанием этих "
                      "настроек. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "Чтобы получить правильную экспозицию, попробуй режим приоритета "
                             "диафрагмы или приоритета выдержки. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Перед тем как сделать снимок, проверь по экспонометру, насколько "
                             "светлым он получится. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Этот снимок очень сильно недоэкспонирован: в камеру попало гораздо меньше "
                       "света, чем нужно. " + lineEndTest;
    UNDER_EXPOSURE_2 = "Этот снимок серьёзно недоэкспонирован. Файл RAW ещё можно было бы спасти "
                       "в фоторедакторе, но на нём было бы очень много зерна. " + lineEndTest;
    UNDER_EXPOSURE_3 = "Этот снимок немного недоэкспонирован. Иногда так и задумано: на ярких "
                       "предметах сохраняются детали, зато страдают тени. " + lineEndTest;
    // The directions are the reverse of those in OVER_EXPOSURE_4: higher ISO, wider aperture with
    // a smaller f-number, longer exposure. Mixing up one of them would advise a darker photo
    // still. With the other settings unchanged, going from ISO 100 to 200, or from 1/60 to 1/30 of
    // a second, doubles the brightness.
    UNDER_EXPOSURE_4 = "Сними ещё раз с более высоким ISO, более открытой диафрагмой (меньшим "
                       "диафрагменным числом), более длинной выдержкой или сочетанием этих "
                       "настроек. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Чтобы получить правильную экспозицию, попробуй режим приоритета "
                              "диафрагмы или приоритета выдержки. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Перед тем как сделать снимок, проверь по экспонометру, насколько "
                              "светлым он получится. " + lineEndTest;
    ISO_1 = "Неплохо! В следующий раз снизь ISO: если нет причины снимать с высоким ISO, самое "
            "низкое даёт самый чистый снимок. " + lineEndTest;
    ISO_2 = "При таком слабом свете нужно высокое ISO. Немного зерна лучше, чем размытие от "
            "дрожания камеры! " + lineEndTest;

    RANDOM_GOOD_PHRASE_1 = "Отличный кадр! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Хорошая работа! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Красивый снимок! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Молодец! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Превосходно! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Замечательный снимок! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Идеальная экспозиция! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Чётко и красиво! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "В яблочко! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Фантастический кадр! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Великолепно! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Выглядит здорово! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Ещё один отличный кадр! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "И снова получилось! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Ещё один хороший снимок! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "И ещё один! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Ещё один удачный снимок! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Здорово, ещё один чёткий снимок! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Снова в яблочко! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "И снова молодец! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Ещё один превосходный снимок! " + lineEndTest;
    // From here the repeat phrases reuse the twelve praise phrases, shifted by nine: 10 takes
    // phrase 1 and 21 takes phrase 12. The values are read at this moment, so the praise phrases
    // must be assigned above. They already end in lineEndTest, which is therefore not added again.
    // None of them mentions an earlier photo, so they fit a repeated success as well as a first
    // one.
    RANDOM_GOOD_AGAIN_10 = RANDOM_GOOD_PHRASE_1;
    RANDOM_GOOD_AGAIN_11 = RANDOM_GOOD_PHRASE_2;
    RANDOM_GOOD_AGAIN_12 = RANDOM_GOOD_PHRASE_3;
    RANDOM_GOOD_AGAIN_13 = RANDOM_GOOD_PHRASE_4;
    RANDOM_GOOD_AGAIN_14 = RANDOM_GOOD_PHRASE_5;
    RANDOM_GOOD_AGAIN_15 = RANDOM_GOOD_PHRASE_6;
    RANDOM_GOOD_AGAIN_16 = RANDOM_GOOD_PHRASE_7;
    RANDOM_GOOD_AGAIN_17 = RANDOM_GOOD_PHRASE_8;
    RANDOM_GOOD_AGAIN_18 = RANDOM_GOOD_PHRASE_9;
    RANDOM_GOOD_AGAIN_19 = RANDOM_GOOD_PHRASE_10;
    RANDOM_GOOD_AGAIN_20 = RANDOM_GOOD_PHRASE_11;
    RANDOM_GOOD_AGAIN_21 = RANDOM_GOOD_PHRASE_12;
    ADDL_GOOD_1 = "Теперь попробуй другой режим экспозиции вместо программного (P): так у тебя "
                  "будет больше творческого контроля. " + lineEndTest;
    ADDL_GOOD_2 = "Ищешь идеи для других настроек? Открой Примеры в главном меню. " + lineEndTest;
    // The Russian past tense shows gender: "ты заморозил" fits only a male user. The impersonal
    // "удалось" avoids that, as does "получилось" in RANDOM_GOOD_AGAIN_2, and new texts addressed
    // to the user need the same care.
    ADDL_GOOD_3 = "И крутящуюся вертушку тоже удалось заморозить! " + lineEndTest;

    EXTRA_1 = "Снимок широким углом издалека показывает много деталей и пространства, и всё "
              "получается резким при любой диафрагме. " + lineEndTest;
    EXTRA_2 = "Если снимать вблизи широким углом, большая часть фона остаётся резкой. "
              + lineEndTest;
    EXTRA_3 = "При слабом свете широкий угол ещё и помогает бороться с дрожанием камеры на длинных "
              "выдержках, которые тогда нужны. " + lineEndTest;
    // Number 4 praises blur that is already there, while number 5 explains how to get more of it,
    // so the two fit different photos.
    EXTRA_4 = "Красиво размытый фон! Если подойти к объекту ещё ближе, фон размоется сильнее. "
              + lineEndTest;
    EXTRA_5 = "Чтобы фон был более размытым, подойди ближе или открой диафрагму шире (меньшее "
              "диафрагменное число). " + lineEndTest;
    EXTRA_6 = "Зум, близкое расстояние и открытая диафрагма: вот как получить самую малую глубину "
              "резкости! " + lineEndTest;
    EXTRA_7 = "Зум и близкое расстояние дают малую глубину резкости. Более открытая диафрагма "
              "(меньшее диафрагменное число) сделала бы её ещё меньше. " + lineEndTest;
}
