/*
 * Constructing a PL fills the text fields inherited from LVStrings with Polish wording, after
 * which the object serves as a plain lookup table. The constructor runs straight down without
 * branches: it empties the shared marker, writes the labels, screen texts and lessons, then the
 * feedback fragments. Labels and lessons are complete as they stand, while many fragments are
 * parts of sentences and read properly only in certain orders and pairings. Two steps depend on
 * their position: clearing the marker at the top, and ReusePraiseForRepeats after the praise it
 * draws on.
 */
#include "strings/PL.h"

PL::PL() {
    // Comes first because each assignment below reads the marker at the moment it runs. The base
    // class starts it as "|", so with this line at the bottom DISTANCE would stay "Odległość|";
    // here the sum is "Odległość" + "" and the wording is unchanged.
    lineEndTest = "";

    // Qt decodes a plain literal added to a QString as UTF-8, so the source has to stay in that
    // encoding or letters such as ł and ś turn into wrong characters.
    DISTANCE = "Odległość" + lineEndTest;
    FOCAL_LENGTH = "Ogniskowa" + lineEndTest;
    LIGHTING = "Światło" + lineEndTest;
    EXPOSURE_MODES = "Tryby ekspozycji" + lineEndTest;
    PROGRAM = "Program" + lineEndTest;
    // Mode names are inflected inside sentences: this label becomes "preselekcji przysłony" in the
    // lessons and feedback. A search for the label's exact wording therefore misses those places
    // when the term is changed.
    APERTURE_PRIORITY = "Preselekcja przysłony" + lineEndTest;
    SHUTTER_PRIORITY = "Preselekcja czasu" + lineEndTest;
    MANUAL = "Manualny" + lineEndTest;
    APERTURE = "Przysłona" + lineEndTest;
    SHUTTER_SPEED = "Czas naświetlania" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Statyw" + lineEndTest;
    LIGHT_METER = "Światłomierz" + lineEndTest;
    SHUTTER_BUTTON = "Spust migawki" + lineEndTest;

    // ADDL_GOOD_2 and EXPOSURE_BLUR_MULTIPLE send the user to this entry by name, and the latter
    // names MENU_EXPLANATIONS too, so renaming either entry means rewording those sentences.
    MENU_EXAMPLES = "Przykłady" + lineEndTest;
    MENU_EXPLANATIONS = "Objaśnienia" + lineEndTest;
    MENU_OVERVIEW = "Przegląd" + lineEndTest;
    MENU_ABOUT = "Informacje" + lineEndTest;
    // The wording means "language", which keeps it apart from "ustawienia", the word
    // OVERVIEW_INSTRUCTION uses for the camera settings.
    MENU_SETTINGS = "Język" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Dopasuj ustawienia i zrób zdjęcie!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Rozumiem" + lineEndTest;
    // The line break is part of the text and splits the label into 7 and 10 characters. A longer
    // translation needs its own break at a sensible word boundary.
    PHOTO_BACK_TO_EXAMPLES = "Wróć do\nprzykładów" + lineEndTest;
    // The trailing dots here and the leading dots of EXAMPLES_STEP2 make one sentence out of two
    // texts, so they have to be changed together.
    EXAMPLES_STEP1 = "Dotknij przykładu..." + lineEndTest;
    EXAMPLES_STEP2 = "...a potem zrób zdjęcie i zobacz, co wyszło!" + lineEndTest;

    // Adjacent literals are merged by the compiler before the marker is added. The space before
    // each closing quote is what separates words across source lines: without it this would read
    // "środkaekranu".
    EXPLANATION_INTRO = "Dotknij ustawienia, aby przeczytać, do czego służy, albo dotknij środka "
                        "ekranu, aby poznać wszystkie po kolei." + lineEndTest;
    EXPLANATION_LIGHTING = "Od światła w dużej mierze zależy, jak ustawisz aparat. W jasnym "
                           "świetle możesz użyć krótkiego czasu naświetlania i niskiego ISO; w "
                           "słabym świetle potrzebujesz dłuższego czasu, szerzej otwartej "
                           "przysłony albo wyższego ISO. Tutaj wypróbujesz światło słonecznego "
                           "dnia, pochmurnego nieba albo wnętrza." + lineEndTest;
    // Sorts the modes by who sets aperture and time: the camera sets both, one of them, or
    // neither. ISO stays with the user throughout, which is why the exposure advice further down
    // can suggest changing it without naming a mode.
    EXPLANATION_MODE = "W trybie Program (P) aparat sam ustawia przysłonę i czas naświetlania. W "
                       "trybie preselekcji przysłony ty wybierasz przysłonę, a aparat dobiera "
                       "czas; w trybie preselekcji czasu ty wybierasz czas naświetlania, a aparat "
                       "dobiera przysłonę. W trybie manualnym obie wartości ustawiasz "
                       "samodzielnie. O ISO zawsze decydujesz ty." + lineEndTest;
    // The number runs against the size of the opening, so later advice gives both forms, as in
    // "szerzej otwartą przysłoną (mniejszą liczbą przysłony)". From f/2.8 to f/16 the diameter
    // shrinks by 16 / 2.8, about 5.7 times, and the light by its square, about 33 times.
    EXPLANATION_APERTURE = "Przysłona to otwór w obiektywie, przez który wpada światło; jego "
                           "wielkość podaje liczba przysłony. Większa liczba, na przykład f/16, "
                           "oznacza mniejszy otwór: wpada mniej światła, a ostra jest większa "
                           "część sceny (większa głębia ostrości). Mniejsza liczba, na przykład "
                           "f/2.8, wpuszcza więcej światła i daje mniejszą głębię ostrości, z "
                           "łagodnie rozmytym tłem." + lineEndTest;
    // The two risks at the end match the two blur groups below: a moving subject belongs to
    // SUBJECT_BLUR, unsteady hands to CAMERASHAKE. Going from 1/1000 to 1/15 of a second leaves
    // the shutter open about 67 times as long.
    EXPLANATION_SHUTTER_SPEED = "Czas naświetlania określa, jak długo migawka pozostaje otwarta i "
                                "wpuszcza światło. Krótki czas, na przykład 1/1000 sekundy, "
                                "zamraża ruch, ale wymaga dużo światła. Długi, na przykład 1/15 "
                                "sekundy, wpuszcza więcej światła, ale grozi rozmyciem przez ruch "
                                "fotografowanego obiektu albo drżenie rąk trzymających aparat."
                                + lineEndTest;
    EXPLANATION_ISO = "ISO określa, jak czuły na światło jest aparat. Wyższe ISO pozwala "
                      "fotografować w słabszym świetle albo z krótszym czasem naświetlania, ale "
                      "dodaje do zdjęcia ziarno (szum). Używaj najniższego ISO, na jakie pozwala "
                      "światło." + lineEndTest;
    // Separates the two kinds of blur again: a tripod cures camera movement only, so the advice
    // for a moving subject has to remain a shorter time.
    EXPLANATION_TRIPOD = "Statyw trzyma aparat idealnie nieruchomo, więc nawet przy długich "
                         "czasach naświetlania zdjęcie nie będzie poruszone. Nie powstrzyma jednak "
                         "rozmycia poruszającego się obiektu: do tego nadal potrzebujesz krótkiego "
                         "czasu naświetlania." + lineEndTest;
    // Leaves open which side of the scale means too bright, so the text does not depend on how the
    // meter is drawn.
    EXPLANATION_LIGHT_METER = "Światłomierz pokazuje, jak jasne będzie zdjęcie przy twoich "
                              "ustawieniach i tym świetle. Gdy strzałka jest pośrodku, ekspozycja "
                              "jest prawidłowa; gdy odchyla się w jedną stronę, zdjęcie wyjdzie za "
                              "jasne albo za ciemne. Najbardziej przydaje się w trybie manualnym "
                              "albo wtedy, gdy celowo chcesz jaśniejsze lub ciemniejsze zdjęcie."
                              + lineEndTest;
    // Up moves away and down moves closer. This is an instruction to the user, so it has to agree
    // with what the viewfinder does with a drag.
    EXPLANATION_DISTANCE = "Zamiast zoomować, spróbuj podejść bliżej do obiektu albo się oddalić. "
                           "Z bliska głębia ostrości jest mniejsza, a tło bardziej rozmyte; z "
                           "daleka głębia jest większa i ostra jest większa część sceny. "
                           "Przeciągnij palcem w górę po wizjerze, aby się cofnąć, albo w dół, aby "
                           "podejść bliżej." + lineEndTest;
    // The closing sentence mentions the pinch, so ZOOM_MOUSE_WHEEL belongs beside this lesson.
    // Neither text has a space where they would meet; whatever puts them on one line has to supply
    // it.
    EXPLANATION_ZOOM = "Ogniskowa, podawana w milimetrach, określa, jak mocno obiektyw przybliża. "
                       "Krótka, szerokokątna ogniskowa, na przykład 18 mm, pokazuje większy "
                       "fragment sceny i utrzymuje w ostrości większą jego część. Przybliżenie do "
                       "55 mm zawęża kadr i oddziela obiekt od rozmytego tła. Zsuń lub rozsuń "
                       "palce na wizjerze, aby zoomować." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Naciśnij spust migawki, aby zrobić zdjęcie. Tak jak w "
                                 "prawdziwym aparacie, pełny efekt ustawień, na przykład rozmycie "
                                 "ruchu, ziarno i jasność, widać dopiero na zrobionym zdjęciu."
                                 + lineEndTest;

    // "Też" (also) leans on a gesture named just before, so the sentence makes little sense by
    // itself.
    ZOOM_MOUSE_WHEEL = "Możesz też użyć kółka myszy." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Pomoc i opinie" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Potrzebujesz pomocy, masz pytanie albo pomysł na nową funkcję? "
                                  "Dotknij tutaj, aby się z nami skontaktować." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Dołącz do listy mailowej" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Otrzymuj od czasu do czasu e\u2011maile z nowościami o Lumavo. Możesz "
                            "zrezygnować w każdej chwili. Dotknij tutaj, aby się zapisać."
                            + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Jak ci się podoba Lumavo?" + lineEndTest;
    // Speaks as one person ("Dziękuję", "Mam nadzieję"), unlike the contact texts around it, which
    // say "we". The double line break sets the thanks apart from the wish.
    ABOUT_VANTO_MESSAGE = "Dziękuję bardzo za wsparcie Lumavo!\n\nMam nadzieję, że Lumavo pomoże "
                          "nauczycielom i uczniom na całym świecie robić wspaniałe zdjęcia."
                          + lineEndTest;
    ABOUT_CONTACT_HEAD = "Chętnie dowiemy się więcej!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Podziel się z nami swoją opinią, abyśmy mogli ulepszyć Lumavo."
                         + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Wyślij opinię" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Nie, dzięki" + lineEndTest;
    ABOUT_RATE_HEAD = "Super!" + lineEndTest;
    ABOUT_RATE_BODY = "Czy wystawisz Lumavo pozytywną opinię na stronie aplikacji w sklepie? To "
                      "pomoże innym uczącym się ją znaleźć." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Napisz opinię" + lineEndTest;
    // Means "not now", so declining a rating reads as a postponement, whereas
    // ABOUT_CONTACT_BUTTON_NO is a plain "no, thanks".
    ABOUT_RATE_BUTTON_NO = "Nie teraz" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Wymagane połączenie z internetem)" + lineEndTest;

    LANGUAGES_HEADING = "Wybierz język..." + lineEndTest;

    RANDOM_BAD_PHRASE_1 = "Ups, to zdjęcie ma więcej niż jeden problem. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hmm, przy tym zdjęciu kilka rzeczy poszło nie tak. " + lineEndTest;
    // Names the faults: blur together with wrong brightness in either direction. It is true only
    // of a photo with both, while the other four openers merely say that several things went
    // wrong.
    RANDOM_BAD_PHRASE_3 = "To zdjęcie jest rozmyte, a do tego za jasne albo za ciemne. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Jeszcze nie to: to zdjęcie ma naraz kilka problemów. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Spróbujmy jeszcze raz: tu trzeba poprawić więcej niż jedną rzecz. "
                          + lineEndTest;
    EXPOSURE_BLUR_MANUAL = "W trybie manualnym wszystko zależy od ciebie. Spróbuj trybu "
                           "preselekcji przysłony albo preselekcji czasu i przed zrobieniem "
                           "zdjęcia sprawdź światłomierz. " + lineEndTest;
    // Names no mode, so it suits any of them. EXPOSURE_BLUR_MANUAL already contains the same light
    // meter advice; using both would say it twice.
    EXPOSURE_BLUR = "Zanim zrobisz zdjęcie, sprawdź na światłomierzu, czy ekspozycja będzie "
                    "prawidłowa. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Jeśli utkniesz, pomogą ci Objaśnienia i Przykłady w menu głównym. "
                             + lineEndTest;

    // Each opener ends in a clause that takes an imperative: both mode fragments are one, and
    // both ISO fragments add a second one with "i".
    CAMERASHAKE_1 = "Ojej, ale poruszone zdjęcie! Nie martw się: nikt nie utrzyma aparatu "
                    "nieruchomo tak długo. Aby zdjęcie było ostre, " + lineEndTest;
    CAMERASHAKE_2 = "Widać tu spore poruszenie: aparat drgnął, gdy migawka była otwarta. Aby "
                    "zdjęcie było ostre, " + lineEndTest;
    // The mildest of three grades, from heavy shake down to the first signs. Three openers, two
    // mode fragments and two ISO fragments give 3 * 2 * 2 = 12 sentences that must all read
    // correctly. One of them is "Aby zachować ostrość, " + "zostań w trybie preselekcji czasu " +
    // "i ustaw krótszy czas naświetlania. ".
    CAMERASHAKE_3 = "Na tym zdjęciu zaczyna być widać poruszenie aparatu. Aby zachować ostrość, "
                    + lineEndTest;
    // Starts in lower case and has no full stop because it sits mid-sentence. This one tells the
    // user to switch modes and the next one to stay, so only one of them fits a given photo.
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "przełącz aparat w tryb preselekcji czasu " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "zostań w trybie preselekcji czasu " + lineEndTest;
    CAMERASHAKE_ISO_1 = "i ustaw krótszy czas naświetlania; być może trzeba będzie też podnieść "
                        "ISO. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "i ustaw krótszy czas naświetlania. " + lineEndTest;
    // "To" points back to the shorter time just recommended, so a lighting remark has to follow
    // the ISO fragment. The three run from poor light to good light.
    CAMERASHAKE_LIGHTING_1 = "Przy tak słabym świetle nie będzie to jednak łatwe. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Przy tym świetle da się to zrobić. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Przy tak dobrym świetle to proste. " + lineEndTest;
    // "Też" adds this tip to advice already given. The same small turn of the camera shifts the
    // image roughly in proportion to focal length, so at 18 mm it shows about a third as much as
    // at 55 mm.
    CAMERASHAKE_MM = "Pomoże też krótsza ogniskowa, czyli mniejsze przybliżenie: poruszenie "
                     "aparatu jest przy niej mniej widoczne. " + lineEndTest;
    // Opens with "I" (and), so it works as a closing joke after other advice and not as the first
    // remark.
    CAMERASHAKE_COFFEE = "I może trochę mniej kawy! " + lineEndTest;

    // Names the girl and refers to her as "jej", so the text fits only a scene in which she is the
    // moving subject.
    SUBJECT_BLUR_1 = "Dziewczynka jest mocno rozmyta, bo czas naświetlania był za długi jak na to, "
                     "jak szybko się porusza. Aby zamrozić jej ruch, " + lineEndTest;
    SUBJECT_BLUR_2 = "Dziewczynka jest trochę rozmyta, bo czas naświetlania był odrobinę za długi "
                     "jak na to, jak szybko się porusza. Aby zamrozić jej ruch, " + lineEndTest;
    // Both mode fragments repeat the camera shake wording exactly, but under their own keys: a
    // change to one group does not reach the other. The ISO fragments differ, with "użyj" here and
    // "ustaw" there.
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "przełącz aparat w tryb preselekcji czasu " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "zostań w trybie preselekcji czasu " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "i użyj krótszego czasu naświetlania; może trzeba będzie też podnieść "
                         "ISO. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "i użyj krótszego czasu naświetlania. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Przy tak słabym świetle zamrożenie ruchu jest jednak bardzo "
                              "trudne. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Przy tym świetle da się to zrobić. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Przy tak dobrym świetle to proste. " + lineEndTest;

    OVER_EXPOSURE_1 = "To zdjęcie jest bardzo mocno prześwietlone: wpadło o wiele za dużo światła. "
                      + lineEndTest;
    // A RAW file keeps more tonal range than an 8-bit JPEG, hence the different chances of rescue.
    // The grades go from hopeless through serious to slight, where the effect may even be wanted.
    OVER_EXPOSURE_2 = "To zdjęcie jest poważnie prześwietlone. Plik RAW można by jeszcze uratować "
                      "w edytorze zdjęć, ale JPEG już nie. " + lineEndTest;
    OVER_EXPOSURE_3 = "To zdjęcie jest lekko prześwietlone. Czasem właśnie o to chodzi: w cieniach "
                      "widać więcej szczegółów, kosztem jasnych partii. " + lineEndTest;
    // The remedy shared by the grades above. "Je" stands for "zdjęcie" in the sentence before, so
    // this text cannot open the feedback.
    OVER_EXPOSURE_4 = "Zrób je jeszcze raz z niższym ISO, mocniej przymkniętą przysłoną (większą "
                      "liczbą przysłony), krótszym czasem naświetlania albo kilkoma z tych zmian "
                      "naraz. " + lineEndTest;
    // Repeated word for word in UNDER_EXPOSURE_MANUAL_1, as the next text is in
    // UNDER_EXPOSURE_MANUAL_2, because the advice does not depend on the direction of the error.
    // Edits have to be made in both places.
    OVER_EXPOSURE_MANUAL_1 = "Aby uzyskać prawidłową ekspozycję, spróbuj trybu preselekcji "
                             "przysłony albo preselekcji czasu. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Zanim zrobisz zdjęcie, sprawdź na światłomierzu, jak jasne będzie. "
                             + lineEndTest;
    UNDER_EXPOSURE_1 = "To zdjęcie jest bardzo mocno niedoświetlone: wpadło o wiele za mało "
                       "światła. " + lineEndTest;
    // Brightening a dark file amplifies its noise along with the picture, which is why grain is
    // the price here and not in the overexposed case.
    UNDER_EXPOSURE_2 = "To zdjęcie jest poważnie niedoświetlone. Plik RAW można by jeszcze "
                       "uratować w edytorze zdjęć, ale byłoby na nim mnóstwo ziarna. "
                       + lineEndTest;
    UNDER_EXPOSURE_3 = "To zdjęcie jest lekko niedoświetlone. Czasem właśnie o to chodzi: jasne "
                       "przedmioty zachowują szczegóły, kosztem cieni. " + lineEndTest;
    // Reverses each direction given in OVER_EXPOSURE_4: higher ISO, wider opening, longer time.
    // Swapping the two texts would make the fault worse.
    UNDER_EXPOSURE_4 = "Zrób je jeszcze raz z wyższym ISO, szerzej otwartą przysłoną (mniejszą "
                       "liczbą przysłony), dłuższym czasem naświetlania albo kilkoma z tych zmian "
                       "naraz. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Aby uzyskać prawidłową ekspozycję, spróbuj trybu preselekcji "
                              "przysłony albo preselekcji czasu. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Zanim zrobisz zdjęcie, sprawdź na światłomierzu, jak jasne będzie. "
                              + lineEndTest;
    // Praises the photo but treats the high ISO as avoidable. ISO_2 defends the same choice in
    // poor light, so the two contradict each other and suit different photos.
    ISO_1 = "Nieźle! Następnym razem obniż ISO: jeśli nie masz powodu, by używać wysokiego ISO, "
            "najniższe daje najczystsze zdjęcie. " + lineEndTest;
    ISO_2 = "Przy tak słabym świetle potrzebujesz wysokiego ISO. Trochę ziarna jest lepsze niż "
            "poruszone zdjęcie! " + lineEndTest;

    RANDOM_GOOD_PHRASE_1 = "Świetne ujęcie! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Dobra robota! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Piękne zdjęcie! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Brawo! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Doskonale! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "To świetne zdjęcie! " + lineEndTest;
    // This phrase and the next state facts, correct exposure and sharpness, and are not just
    // applause. They suit only a photo that has earned them, also when they return as
    // RANDOM_GOOD_AGAIN_16 and _17.
    RANDOM_GOOD_PHRASE_7 = "Idealna ekspozycja! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Pięknie ostre! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Strzał w dziesiątkę! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Fantastyczne ujęcie! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Znakomicie! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Wygląda świetnie! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Kolejne świetne ujęcie! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Znowu się udało! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Kolejne dobre zdjęcie! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "I jeszcze jedno! " + lineEndTest;
    // "Jedno" is neuter to agree with the unspoken "zdjęcie". A different noun for the photo would
    // change the ending here and in "Pięknie ostre!".
    RANDOM_GOOD_AGAIN_5 = "Kolejne udane zdjęcie! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Super, kolejne ostre zdjęcie! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Kolejny strzał w dziesiątkę! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Znowu brawo! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Kolejne doskonałe zdjęcie! " + lineEndTest;
    // Placed after RANDOM_GOOD_PHRASE_1 to _12 because those are its source. Numbers shift by 9,
    // so _1 returns as _10 and _12 as _21; together with the nine texts above that makes 21.
    ReusePraiseForRepeats();
    // Suggests leaving Program, so it makes sense only after a photo taken in that mode.
    ADDL_GOOD_1 = "Teraz wypróbuj inny tryb ekspozycji niż Program (P), aby mieć większą kontrolę "
                  "twórczą. " + lineEndTest;
    ADDL_GOOD_2 = "Szukasz pomysłów na inne ustawienia? Dotknij pozycji Przykłady w menu głównym. "
                  + lineEndTest;
    // Begins as an addition to earlier praise and claims that the pinwheel is sharp, so it needs a
    // scene with the pinwheel and a time short enough to stop it.
    ADDL_GOOD_3 = "I jeszcze udało ci się zamrozić kręcący się wiatraczek! " + lineEndTest;

    // Wide angle and distance both deepen the zone of sharpness, which is why aperture hardly
    // matters here. The next text covers wide angle from close up, and EXTRA_3 wide angle in poor
    // light.
    EXTRA_1 = "Zdjęcie szerokim kątem z daleka pokazuje mnóstwo szczegółów i przestrzeni, a "
              "wszystko jest ostre bez względu na przysłonę. " + lineEndTest;
    EXTRA_2 = "Fotografując z bliska szerokim kątem, zachowujesz ostrość większej części tła. "
              + lineEndTest;
    EXTRA_3 = "Przy słabym świetle szeroki kąt pomaga też uniknąć poruszenia przy dłuższych "
              "czasach naświetlania, których wtedy potrzebujesz. " + lineEndTest;
    // The last four texts differ in what is left to improve. Here the background is already soft
    // and only distance remains; EXTRA_5 still offers both distance and aperture.
    EXTRA_4 = "Ładnie rozmyte tło! Gdyby podejść bliżej do obiektu, tło rozmyłoby się jeszcze "
              "bardziej. " + lineEndTest;
    EXTRA_5 = "Aby tło było bardziej rozmyte, podejdź bliżej albo szerzej otwórz przysłonę "
              "(mniejsza liczba przysłony). " + lineEndTest;
    EXTRA_6 = "Przybliżenie, mała odległość i szeroko otwarta przysłona: tak uzyskuje się "
              "najmniejszą głębię ostrości! " + lineEndTest;
    // Zoom and closeness are in place and only the aperture can still open up. EXTRA_6 is the case
    // with nothing left to add, so the two exclude each other.
    EXTRA_7 = "Przybliżenie i mała odległość dają małą głębię ostrości. Szerzej otwarta przysłona "
              "(mniejsza liczba przysłony) zmniejszyłaby ją jeszcze bardziej. " + lineEndTest;
}
