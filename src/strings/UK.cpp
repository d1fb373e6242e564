/*
 * Fills the inherited text fields with Ukrainian, from control labels and menu entries to
 * explanations and photo feedback. The constructor assigns them in sequence without branching,
 * after first setting lineEndTest, which ends up at the end of each text. Feedback is stored as
 * pieces: some are whole sentences, while the blur openers break off mid-sentence and rely on a
 * mode fragment and an ISO fragment to finish them. Both lists of praise are assigned before
 * ReusePraiseForRepeats is called.
 */
#include "strings/UK.h"

// UK declares no fields of its own, so the assignments reach members that come from LVStrings,
// whose constructor has finished by now.
UK::UK() {
    // Read by each assignment that follows, so it has to be set before them. The value is copied
    // into the text at that point: changing lineEndTest after construction leaves the finished
    // strings as they are.
    lineEndTest = "";

    // DISTANCE is how far away the subject is, while FOCAL_LENGTH contains the same word,
    // "відстань". The longer texts keep the two apart by saying "зум" or the full "фокусна
    // відстань" for the lens; a bare "відстань", as in EXTRA_6, means the subject.
    DISTANCE = "Відстань" + lineEndTest;
    FOCAL_LENGTH = "Фокусна відстань" + lineEndTest;
    LIGHTING = "Освітлення" + lineEndTest;
    EXPOSURE_MODES = "Режими експозиції" + lineEndTest;
    // PROGRAM and MANUAL are masculine adjectives that agree with an implied "режим", while the
    // two priority labels are nouns. Inside sentences the adjectives are declined, as in "У
    // програмному режимі (P)".
    PROGRAM = "Програмний" + lineEndTest;
    APERTURE_PRIORITY = "Пріоритет діафрагми" + lineEndTest;
    SHUTTER_PRIORITY = "Пріоритет витримки" + lineEndTest;
    MANUAL = "Ручний" + lineEndTest;
    APERTURE = "Діафрагма" + lineEndTest;
    SHUTTER_SPEED = "Витримка" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Штатив" + lineEndTest;
    LIGHT_METER = "Експонометр" + lineEndTest;
    SHUTTER_BUTTON = "Кнопка спуску" + lineEndTest;

    // Приклади and Пояснення are quoted with a capital in EXPOSURE_BLUR_MULTIPLE, and Приклади
    // also in ADDL_GOOD_2. Rename them in all places, or the hints will point to menu entries that
    // don't exist.
    MENU_EXAMPLES = "Приклади" + lineEndTest;
    MENU_EXPLANATIONS = "Пояснення" + lineEndTest;
    MENU_OVERVIEW = "Огляд" + lineEndTest;
    MENU_ABOUT = "Про програму" + lineEndTest;
    // Means "Language", in step with LANGUAGES_HEADING; the field name alone would suggest a
    // broader menu.
    MENU_SETTINGS = "Мова" + lineEndTest;

    // Sets the tone for the table: the user is addressed with the informal singular imperative
    // ("Налаштуй", "Торкнися", "Обери"). New texts should keep to it, since the blur fragments
    // combine several such verbs in one sentence.
    OVERVIEW_INSTRUCTION = "Налаштуй параметри й зроби знімок!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Зрозуміло" + lineEndTest;
    // The break comes after the first word, so that "до прикладів" stays together on the second
    // line.
    PHOTO_BACK_TO_EXAMPLES = "Назад\nдо прикладів" + lineEndTest;
    // The dots at the end are picked up by those that open EXAMPLES_STEP2: the two steps form one
    // sentence and can't be reworded separately.
    EXAMPLES_STEP1 = "Торкнися прикладу..." + lineEndTest;
    EXAMPLES_STEP2 = "...а потім зроби знімок і подивися, що вийшло!" + lineEndTest;

    // The pieces are fused into one literal before the suffix is added, with nothing put between
    // them. The space that closes a piece is therefore part of the text: drop the one after
    // "торкнися" and it runs into "середини".
    EXPLANATION_INTRO = "Торкнися елемента керування, щоб дізнатися, для чого він, або торкнися "
                        "середини екрана, щоб переглянути їх усі по черзі." + lineEndTest;
    EXPLANATION_LIGHTING = "Від світла здебільшого залежить, як ти налаштуєш камеру. За яскравого "
                           "світла можна взяти коротку витримку й низьке ISO; за тьмяного потрібні "
                           "довша витримка, ширше відкрита діафрагма або вище ISO. Тут можна "
                           "спробувати світло сонячного дня, хмарного неба чи кімнати."
                           + lineEndTest;
    // Says who sets what in each of the four modes. ISO is left to the user in all of them, which
    // is why the feedback can suggest changing ISO whatever the mode.
    EXPLANATION_MODE = "У програмному режимі (P) камера сама встановлює і діафрагму, і витримку. У "
                       "режимі пріоритету діафрагми ти обираєш діафрагму, а камера добирає "
                       "витримку; у режимі пріоритету витримки ти обираєш витримку, а камера "
                       "добирає діафрагму. У ручному режимі обидва параметри налаштовуєш ти. ISO "
                       "завжди обираєш ти." + lineEndTest;
    // The apostrophe in "обʼєктиві" and "мʼяко" is the letter ʼ (U+02BC), not the ASCII quote. It
    // counts as part of the word, so text search and word selection treat the word as whole; use
    // the same character in new texts.
    EXPLANATION_APERTURE = "Діафрагмою називають отвір в обʼєктиві, крізь який проходить світло; "
                           "його розмір позначає діафрагмове число. Більше число, наприклад f/16, "
                           "означає менший отвір: світла менше, а різкою виходить більша частина "
                           "сцени (глибина різкості більша). Менше число, наприклад f/2.8, дає "
                           "більше світла й меншу глибину різкості, з мʼяко розмитим тлом."
                           + lineEndTest;
    // The examples show the trade-off: 1/15 second is roughly 67 ms against 1 ms for 1/1000, so it
    // gathers about 67 times the light but gives hands and subject that much longer to move.
    EXPLANATION_SHUTTER_SPEED = "Витримка показує, як довго затвор лишається відкритим і "
                                "пропускає світло. Коротка витримка, наприклад 1/1000 секунди, "
                                "заморожує рух, але потребує багато світла. Довга, наприклад 1/15 "
                                "секунди, пропускає більше світла, але знімок може розмитися через "
                                "рух обʼєкта або через те, що в тебе тремтять руки."
                                + lineEndTest;
    EXPLANATION_ISO = "ISO показує, наскільки камера чутлива до світла. Вище ISO дає змогу знімати "
                      "за слабшого світла або з коротшою витримкою, але додає на знімок зерно "
                      "(шум). Обирай найнижче ISO, яке дозволяє світло." + lineEndTest;
    // Separates two kinds of blur: a tripod cures camera shake but not a moving subject. This is
    // why the CAMERASHAKE and SUBJECT_BLUR feedback are kept as separate sets.
    EXPLANATION_TRIPOD = "Штатив тримає камеру цілком нерухомо, тож навіть за довгої витримки "
                         "знімок не розмиється від тремтіння камери. Але від розмиття рухомого "
                         "обʼєкта штатив не врятує: для цього все одно потрібна коротка витримка."
                         + lineEndTest;
    EXPLANATION_LIGHT_METER = "Експонометр показує, наскільки світлим буде знімок із твоїми "
                              "налаштуваннями за такого світла. Якщо стрілка посередині, "
                              "експозиція правильна; якщо вона зміщена вбік, знімок вийде надто "
                              "світлим або надто темним. Він найкорисніший у ручному режимі або "
                              "тоді, коли ти навмисно хочеш світліший чи темніший знімок."
                              + lineEndTest;
    // The closing sentence describes the control itself: swipe up to step back, down to come
    // closer. It has to agree with how the viewfinder reacts to a drag.
    EXPLANATION_DISTANCE = "Замість зуму спробуй підійти до обʼєкта ближче або відійти далі. "
                           "Зблизька глибина різкості менша, а тло розмите сильніше; здалеку вона "
                           "більша, і різкою виходить більша частина сцени. Проведи пальцем по "
                           "видошукачу вгору, щоб відійти, або вниз, щоб підійти ближче."
                           + lineEndTest;
    // Going from 18 to 55 mm narrows the frame to about a third of its width (18 / 55), which is
    // the "звужує кадр" of the text.
    EXPLANATION_ZOOM = "Фокусна відстань (у міліметрах) визначає, наскільки обʼєктив наближає. "
                       "Коротка, ширококутна фокусна відстань, наприклад 18 мм, показує більше "
                       "сцени, і різкою лишається більша її частина. Наближення до 55 мм звужує "
                       "кадр і відокремлює обʼєкт від розмитого тла. Зведи або розведи пальці на "
                       "видошукачі, щоб змінити зум." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Натисни кнопку спуску, щоб зробити знімок. Як і в справжній "
                                 "камері, повний ефект налаштувань, наприклад розмиття руху, "
                                 "зерно та яскравість, видно лише на готовому знімку."
                                 + lineEndTest;

    // Begins with "Або" and so continues an earlier zoom instruction, like the pinch at the end of
    // EXPLANATION_ZOOM.
    ZOOM_MOUSE_WHEEL = "Або покрути коліщатко миші." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Підтримка та відгуки" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Потрібна допомога, маєш запитання чи ідею нової функції? "
                                  "Торкнися тут, щоб звʼязатися з нами." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Підпишися на розсилку" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Час від часу отримуй листи з новинами про Lumavo. Відписатися можна "
                            "будь-коли. Торкнися тут, щоб підписатися." + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Як тобі Lumavo?" + lineEndTest;
    // The verbs are in the first person singular, as from one author, while ABOUT_CONTACT_BODY
    // speaks as "ми". The two \n characters put a blank line between the paragraphs.
    ABOUT_VANTO_MESSAGE = "Щиро дякую за підтримку Lumavo!\n\nСподіваюся, Lumavo допоможе "
                          "вчителям і учням у всьому світі робити чудові знімки." + lineEndTest;
    // The CONTACT texts ask for feedback and the RATE texts, which begin with "Чудово!", ask for a
    // good review. Each set has its own yes and no labels, so don't mix buttons between them.
    ABOUT_CONTACT_HEAD = "Будемо раді дізнатися більше!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Поділися своєю думкою, щоб ми могли зробити Lumavo кращим."
                         + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Надіслати відгук" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Ні, дякую" + lineEndTest;
    ABOUT_RATE_HEAD = "Чудово!" + lineEndTest;
    ABOUT_RATE_BODY = "Може, залишиш схвальний відгук про Lumavo на сторінці застосунку в "
                      "магазині? Це допоможе іншим учням його знайти." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Написати відгук" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Не зараз" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Потрібне підключення до інтернету)" + lineEndTest;

    LANGUAGES_HEADING = "Обери мову..." + lineEndTest;

    // Each phrase says there is more than one fault, and the third names blur together with wrong
    // brightness. They don't suit a photo with a single problem.
    RANDOM_BAD_PHRASE_1 = "Ой, у цього знімка не одна проблема. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Хм, у цьому знімку одразу кілька помилок. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Цей знімок розмитий, та ще й яскравість у нього не та. " + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Ще не зовсім: у цього знімка одразу кілька проблем. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Спробуймо ще раз: тут треба виправити не одну, а кілька речей. "
                          + lineEndTest;
    // Covers manual mode in full, including the reminder about the light meter. EXPOSURE_BLUR is
    // that reminder alone, for use in its place.
    EXPOSURE_BLUR_MANUAL = "У ручному режимі все залежить тільки від тебе. Спробуй режим "
                           "пріоритету діафрагми або пріоритету витримки й перед зйомкою перевір "
                           "експонометр. " + lineEndTest;
    EXPOSURE_BLUR = "Перш ніж зробити знімок, перевір за експонометром, чи буде експозиція "
                    "правильною. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Якщо щось не виходить, допоможуть Пояснення та Приклади в головному "
                             "меню. " + lineEndTest;

    // Each opener ends in a clause that takes an imperative: both mode fragments are one, and
    // both ISO fragments add a second one with "та".
    CAMERASHAKE_1 = "Ого, як сильно смикнулася камера! Не хвилюйся: ніхто не втримає камеру "
                    "нерухомо так довго. Щоб знімок вийшов різким, " + lineEndTest;
    // The three openers weaken step by step, from shake nobody could prevent to shake that is just
    // starting to show. All end in a "Щоб" clause and a comma, which leaves the sentence open.
    CAMERASHAKE_2 = "Тут помітне розмиття від тремтіння камери: вона зрушила, поки затвор був "
                    "відкритий. Щоб знімок вийшов різким, " + lineEndTest;
    CAMERASHAKE_3 = "На цьому знімку вже починає проявлятися тремтіння камери. Щоб зберегти "
                    "різкість, " + lineEndTest;
    // Variant 1 moves the user to shutter priority and variant 2 keeps them there. With opener 3
    // and CAMERASHAKE_ISO_2 the result reads "Щоб зберегти різкість, залишайся в режимі пріоритету
    // витримки та встанови коротшу витримку."
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "перейди в режим пріоритету витримки " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "залишайся в режимі пріоритету витримки " + lineEndTest;
    // Unlike CAMERASHAKE_ISO_2, this one mentions raising ISO. A shutter speed four times shorter
    // lets in a quarter of the light, and two doublings of ISO, say 200 to 800, restore the
    // brightness.
    CAMERASHAKE_ISO_1 = "та встанови коротшу витримку; можливо, доведеться ще й підняти ISO. "
                        + lineEndTest;
    CAMERASHAKE_ISO_2 = "та встанови коротшу витримку. " + lineEndTest;
    // "Щоправда" and "це" refer to the advice before them, so the remark must follow a finished
    // ISO fragment.
    CAMERASHAKE_LIGHTING_1 = "Щоправда, за такого слабкого світла це непросто. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "За такого світла це цілком можливо. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Коли світла так багато, це легко. " + lineEndTest;
    // "Ще" marks this as an extra tip after the main one. It helps only when there is some zoom
    // left to take back.
    CAMERASHAKE_MM = "Ще допоможе зменшити зум: за коротшої фокусної відстані тремтіння камери "
                     "менш помітне. " + lineEndTest;
    CAMERASHAKE_COFFEE = "І, може, варто пити менше кави! " + lineEndTest;

    // Built like the camera shake openers: the sentence stops after "Щоб заморозити рух, " and
    // needs an imperative next. With fragments 1 and ISO_2 it becomes "Щоб заморозити рух, перейди
    // в режим пріоритету витримки та обери коротшу витримку." The past forms and "її" agree with
    // "Дівчинка", so another subject would change the grammar too.
    SUBJECT_BLUR_1 = "Дівчинка сильно розмита, бо витримка була задовгою для її рухів. Щоб "
                     "заморозити рух, " + lineEndTest;
    SUBJECT_BLUR_2 = "Дівчинка трохи розмита, бо витримка була дещо задовгою для її рухів. Щоб "
                     "заморозити рух, " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "перейди в режим пріоритету витримки " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "залишайся в режимі пріоритету витримки " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "та обери коротшу витримку; можливо, знадобиться також вище ISO. "
                         + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "та обери коротшу витримку. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Щоправда, заморозити рух за такого слабкого світла дуже важко. "
                              + lineEndTest;
    // Same wording as the matching camera shake remark, as is variant 3. Only variant 1 differs,
    // because it speaks of freezing movement.
    SUBJECT_BLUR_LIGHTING_2 = "За такого світла це цілком можливо. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Коли світла так багато, це легко. " + lineEndTest;

    // Ordered from extreme to slight, with the remedy in 4. Variant 3 admits that the effect can
    // be intended, so it would be wrong for a badly burnt-out photo.
    OVER_EXPOSURE_1 = "Цей знімок дуже сильно переекспонований: у камеру потрапило набагато більше "
                      "світла, ніж треба. " + lineEndTest;
    OVER_EXPOSURE_2 = "Цей знімок серйозно переекспонований. Файл RAW ще можна було б урятувати "
                      "у фоторедакторі, а от JPEG уже ні. " + lineEndTest;
    OVER_EXPOSURE_3 = "Цей знімок трохи переекспонований. Іноді так і задумано: у тінях видно "
                      "більше деталей, зате страждають світлі ділянки. " + lineEndTest;
    // Gives the aperture both as an opening and as a number because they move in opposite ways:
    // closing from f/4 to f/8 doubles the number and leaves a quarter of the light.
    OVER_EXPOSURE_4 = "Зніми ще раз із нижчим ISO, більш закритою діафрагмою (більшим діафрагмовим "
                      "числом), коротшою витримкою або поєднанням цих налаштувань. "
                      + lineEndTest;
    // This and the next string reappear word for word in the under-exposure set; a change to one
    // copy belongs in the other as well.
    OVER_EXPOSURE_MANUAL_1 = "Щоб отримати правильну експозицію, спробуй режим пріоритету "
                             "діафрагми або пріоритету витримки. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Перш ніж зробити знімок, перевір за експонометром, наскільки світлим "
                             "він вийде. " + lineEndTest;
    // Counterpart of the over-exposure set, with the directions reversed. In variant 2 the RAW
    // file is limited by grain, where the bright version contrasts it with JPEG.
    UNDER_EXPOSURE_1 = "Цей знімок дуже сильно недоекспонований: у камеру потрапило набагато менше "
                       "світла, ніж треба. " + lineEndTest;
    UNDER_EXPOSURE_2 = "Цей знімок серйозно недоекспонований. Файл RAW ще можна було б урятувати "
                       "у фоторедакторі, але на ньому було б дуже багато зерна. " + lineEndTest;
    UNDER_EXPOSURE_3 = "Цей знімок трохи недоекспонований. Іноді так і задумано: на яскравих "
                       "предметах зберігаються деталі, зате страждають тіні. " + lineEndTest;
    UNDER_EXPOSURE_4 = "Зніми ще раз із вищим ISO, ширше відкритою діафрагмою (меншим "
                       "діафрагмовим числом), довшою витримкою або поєднанням цих налаштувань. "
                       + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Щоб отримати правильну експозицію, спробуй режим пріоритету "
                              "діафрагми або пріоритету витримки. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Перш ніж зробити знімок, перевір за експонометром, наскільки "
                              "світлим він вийде. " + lineEndTest;
    // Praises the result but faults a needlessly high ISO. ISO_2 accepts grain as the price of
    // avoiding shake, so it replaces this text in weak light and can't accompany it.
    ISO_1 = "Непогано! Наступного разу знизь ISO: якщо немає причини знімати з високим ISO, "
            "найнижче дає найчистіший знімок. " + lineEndTest;
    ISO_2 = "За такого слабкого світла потрібне високе ISO. Трохи зерна краще, ніж розмиття від "
            "тремтіння камери! " + lineEndTest;

    // Phrases 7 and 8 claim perfect exposure and sharpness, so the list isn't neutral praise: a
    // photo with either fault would make them false.
    RANDOM_GOOD_PHRASE_1 = "Чудовий кадр! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Добра робота! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Прекрасний знімок! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Молодець! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Відмінно! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Оце так знімок! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Ідеальна експозиція! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Гарно й чітко! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Просто в яблучко! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Фантастичний кадр! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Неперевершено! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Класно вийшло! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Ще один чудовий кадр! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "І знову вийшло! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Ще один гарний знімок! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "І ще один! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Ще один вдалий знімок! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Класно, ще один чіткий знімок! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Знову в яблучко! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "І знову молодець! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Ще один відмінний знімок! " + lineEndTest;
    // Placed below both praise lists, which must have their Ukrainian text before the call is
    // made.
    ReusePraiseForRepeats();
    // Presupposes that the photo was taken in Program mode; in another mode the advice would make
    // no sense.
    ADDL_GOOD_1 = "Тепер спробуй інший режим експозиції замість програмного (P): так у тебе буде "
                  "більше творчого контролю. " + lineEndTest;
    ADDL_GOOD_2 = "Шукаєш ідеї для інших налаштувань? Відкрий Приклади в головному меню. "
                  + lineEndTest;
    // Opens with "І" and uses "теж", so it adds to praise already given. The impersonal "удалося"
    // avoids a past tense that would have to mark the user as male or female.
    ADDL_GOOD_3 = "І вертушку, що крутиться, теж удалося заморозити! " + lineEndTest;

    // The EXTRA texts each describe a particular combination of zoom, distance and aperture. Here
    // it is wide angle at a distance, so the text promises sharpness at any aperture.
    EXTRA_1 = "Знімок широким кутом здалеку показує багато деталей і простору, і все виходить "
              "різким за будь-якої діафрагми. " + lineEndTest;
    EXTRA_2 = "Якщо знімати зблизька широким кутом, більша частина тла лишається різкою. "
              + lineEndTest;
    // "Ще й" links it to a preceding wide-angle remark; it adds the benefit in weak light.
    EXTRA_3 = "За слабкого світла широкий кут ще й допомагає боротися з тремтінням камери на "
              "довгих витримках, які тоді потрібні. " + lineEndTest;
    // States that the background is blurred, whereas EXTRA_5 only says how to blur it more.
    EXTRA_4 = "Гарно розмите тло! Якщо підійти до обʼєкта ще ближче, тло розмиється сильніше. "
              + lineEndTest;
    EXTRA_5 = "Щоб тло було більш розмитим, підійди ближче або відкрий діафрагму ширше (менше "
              "діафрагмове число). " + lineEndTest;
    // True only when zoom, short distance and an open aperture come together. With the aperture
    // less open, EXTRA_7 applies and names the one step that remains.
    EXTRA_6 = "Зум, невелика відстань і відкрита діафрагма: ось як отримати найменшу глибину "
              "різкості! " + lineEndTest;
    EXTRA_7 = "Зум і невелика відстань дають малу глибину різкості. Ширше відкрита діафрагма "
              "(менше діафрагмове число) зробила б її ще меншою. " + lineEndTest;
}
