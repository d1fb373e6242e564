/*
 * Supplies the Korean wording for the app's controls, menus, explanations, about texts and photo
 * feedback, stored by the constructor in members that KO does not declare itself here. lineEndTest
 * comes first because the other assignments append it. Feedback is cut into pieces whose endings
 * depend on Korean word order, so a piece can be reworded only with its neighbours in mind. The
 * praise has to be stored before ReusePraiseForRepeats() is called.
 */
#include "strings/KO.h"

KO::KO() {
    // Read by each text assignment below, so it has to be set before them. A new text should
    // append it in the same way to stay consistent with the rest.
    lineEndTest = "";

    DISTANCE = "거리" + lineEndTest;
    // "거리" alone is the distance to the subject, and "초점 거리" is the focal length. Shortening this
    // label would make it the same as DISTANCE.
    FOCAL_LENGTH = "초점 거리" + lineEndTest;
    LIGHTING = "조명" + lineEndTest;
    EXPOSURE_MODES = "노출 모드" + lineEndTest;
    PROGRAM = "프로그램" + lineEndTest;
    APERTURE_PRIORITY = "조리개 우선" + lineEndTest;
    SHUTTER_PRIORITY = "셔터 우선" + lineEndTest;
    MANUAL = "수동" + lineEndTest;
    APERTURE = "조리개" + lineEndTest;
    SHUTTER_SPEED = "셔터 속도" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "삼각대" + lineEndTest;
    LIGHT_METER = "노출계" + lineEndTest;
    SHUTTER_BUTTON = "셔터 버튼" + lineEndTest;

    // The feedback quotes "설명" and "예시" as menu names in EXPOSURE_BLUR_MULTIPLE, and "예시" again in
    // ADDL_GOOD_2. Keep those texts in step with these labels.
    MENU_EXAMPLES = "예시" + lineEndTest;
    MENU_EXPLANATIONS = "설명" + lineEndTest;
    MENU_OVERVIEW = "개요" + lineEndTest;
    MENU_ABOUT = "정보" + lineEndTest;
    MENU_SETTINGS = "언어" + lineEndTest;

    OVERVIEW_INSTRUCTION = "설정을 맞춘 다음 사진을 찍어 보세요!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "알겠어요" + lineEndTest;
    // The line break replaces the space that "예시로 돌아가기" would have on one line.
    PHOTO_BACK_TO_EXAMPLES = "예시로\n돌아가기" + lineEndTest;
    EXAMPLES_STEP1 = "예시를 하나 누르고..." + lineEndTest;
    EXAMPLES_STEP2 = "...사진을 찍어 결과를 확인해 보세요!" + lineEndTest;

    EXPLANATION_INTRO = "항목을 누르면 어떤 역할을 하는지 읽을 수 있고, 화면 가운데를 누르면 "
                        "하나씩 차례로 볼 수 있어요." + lineEndTest;
    EXPLANATION_LIGHTING = "카메라 설정은 대부분 빛에 따라 정해져요. 빛이 밝으면 빠른 셔터 속도와 "
                           "낮은 ISO를 쓸 수 있고, 빛이 어두우면 셔터 속도를 느리게 하거나, "
                           "조리개를 더 열거나, ISO를 높여야 해요. 이 조절기로 맑은 날, 흐린 날, "
                           "실내의 빛을 체험해 보세요." + lineEndTest;
    EXPLANATION_MODE = "프로그램(P) 모드에서는 카메라가 조리개와 셔터 속도를 모두 정해 줘요. "
                       "조리개 우선 모드에서는 조리개를 직접 고르면 카메라가 셔터 속도를 정하고, "
                       "셔터 우선 모드에서는 셔터 속도를 직접 고르면 카메라가 조리개를 정해요. "
                       "수동 모드에서는 둘 다 직접 설정해요. ISO는 언제나 직접 고를 수 있어요."
                       + lineEndTest;
    // Introduces "f값" as the short form of "조리개 값". The exposure advice and EXTRA_5 and EXTRA_7
    // use the short form without explaining it, so the definition must stay here.
    EXPLANATION_APERTURE = "조리개는 렌즈에서 빛이 들어오는 구멍이고, 그 크기는 조리개 값(f값)으로 "
                           "나타내요. f/16처럼 f값이 크면 구멍이 작아서 빛이 적게 들어오고, 장면의 "
                           "더 많은 부분이 선명하게 나와요. 이를 피사계 심도가 깊다고 해요. "
                           "f/2.8처럼 f값이 작으면 빛이 더 많이 들어오고 피사계 심도가 얕아져서 "
                           "배경이 부드럽게 흐려져요." + lineEndTest;
    // From 1/1000 to 1/15 the time doubles about six times: 1/500, 1/250, 1/125, 1/60, 1/30, 1/15.
    // Each doubling lets in twice the light and gives movement twice as long to blur.
    EXPLANATION_SHUTTER_SPEED = "셔터 속도는 빛이 들어오도록 셔터가 열려 있는 시간이에요. "
                                "1/1000초처럼 빠른 셔터 속도는 움직임을 멈춘 듯 담지만 빛이 많이 "
                                "필요해요. 1/15초처럼 느린 셔터 속도는 빛을 더 많이 받아들이지만, "
                                "피사체가 움직이거나 손이 떨려서 사진이 흐려질 수 있어요."
                                + lineEndTest;
    // Explains "노이즈" once, in brackets, as coarse grain. Later texts such as UNDER_EXPOSURE_2 and
    // ISO_2 use the word alone.
    EXPLANATION_ISO = "ISO는 카메라가 빛에 얼마나 민감한지를 나타내요. ISO를 높이면 더 어두운 "
                      "곳에서도, 더 빠른 셔터 속도로도 찍을 수 있지만 사진에 노이즈(거친 입자)가 "
                      "생겨요. 빛이 허락하는 한 가장 낮은 ISO를 쓰세요." + lineEndTest;
    EXPLANATION_TRIPOD = "삼각대는 카메라를 완전히 고정해 주기 때문에 느린 셔터 속도에서도 카메라 "
                         "흔들림 때문에 사진이 흐려지지 않아요. 하지만 움직이는 피사체가 흐려지는 "
                         "것은 막을 수 없어요. 그럴 때는 여전히 빠른 셔터 속도가 필요해요."
                         + lineEndTest;
    EXPLANATION_LIGHT_METER = "노출계는 지금 설정과 빛으로 사진이 얼마나 밝게 나올지 보여 줘요. "
                              "화살표가 가운데에 있으면 노출이 알맞고, 한쪽으로 치우치면 사진이 "
                              "너무 밝거나 너무 어둡게 나와요. 수동 모드에서, 또는 일부러 사진을 "
                              "더 밝거나 어둡게 찍고 싶을 때 가장 쓸모 있어요." + lineEndTest;
    // The drag directions are part of the text: up moves back, down moves closer. Swapping them in
    // the control without changing this sentence would mislead the user.
    EXPLANATION_DISTANCE = "줌 대신 피사체에 더 가까이 다가가거나 멀리 물러나 보세요. 가까이 가면 "
                           "피사계 심도가 얕아져 배경이 더 흐려지고, 멀어지면 깊어져 장면의 더 "
                           "많은 부분이 선명해져요. 뷰파인더를 위로 끌면 뒤로 물러나고, 아래로 "
                           "끌면 가까이 다가가요." + lineEndTest;
    EXPLANATION_ZOOM = "초점 거리는 밀리미터로 나타내며, 렌즈가 얼마나 당겨 찍는지를 정해요. "
                       "18mm 같은 광각 초점 거리는 장면을 더 넓게 보여 주고 더 많은 부분을 "
                       "선명하게 담아요. 55mm로 줌인하면 화각이 좁아지고 피사체가 흐린 배경에서 "
                       "돋보여요. 뷰파인더에서 두 손가락을 오므리거나 벌려 줌을 조절하세요."
                       + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "셔터 버튼을 누르면 사진이 찍혀요. 실제 카메라처럼 움직임으로 "
                                 "인한 흐림, 노이즈, 밝기 같은 설정의 효과는 찍은 사진에서만 "
                                 "제대로 보여요." + lineEndTest;

    // The particle "도" (also) and the missing object make this depend on a zoom instruction read
    // just before it, such as the end of EXPLANATION_ZOOM. Alone it would not say what the wheel
    // does.
    ZOOM_MOUSE_WHEEL = "마우스 휠로도 할 수 있어요." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "지원 및 의견" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "도움이 필요하거나, 궁금한 점이나 새 기능 아이디어가 있나요? "
                                  "여기를 눌러 연락해 주세요." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "이메일 소식 받기" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Lumavo 소식을 가끔 이메일로 받아 보세요. 언제든지 구독을 취소할 수 "
                            "있어요. 여기를 눌러 신청하세요." + lineEndTest;
    // The particle after the app's name depends on its last sound: "는" and "를" follow a vowel. A
    // name ending in a consonant would need "은" and "을", so it cannot simply be replaced in these
    // texts.
    ABOUT_RATE_APP_QUESTION = "Lumavo는 어떤가요?" + lineEndTest;
    // Uses the formal "-ㅂ니다" ending, while the neighbouring texts use the friendlier "-요". The two
    // \n set the thanks apart from the wish with an empty line.
    ABOUT_VANTO_MESSAGE = "Lumavo를 응원해 주셔서 정말 고맙습니다!\n\n전 세계의 선생님과 학생들이 "
                          "멋진 사진을 찍는 데 도움이 되기를 바랍니다." + lineEndTest;
    ABOUT_CONTACT_HEAD = "더 듣고 싶어요!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Lumavo를 더 좋게 만들 수 있도록 의견을 들려주세요." + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "의견 보내기" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "괜찮아요" + lineEndTest;
    ABOUT_RATE_HEAD = "멋져요!" + lineEndTest;
    ABOUT_RATE_BODY = "스토어 페이지에 Lumavo에 대한 좋은 리뷰를 남겨 주시겠어요? 다른 학습자들이 "
                      "Lumavo를 찾는 데 도움이 돼요." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "리뷰 쓰기" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "나중에" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(인터넷 연결 필요)" + lineEndTest;

    LANGUAGES_HEADING = "언어를 선택하세요..." + lineEndTest;

    // The five openers speak of several faults at once and would be wrong for a photo with a
    // single one. Number 3 names blur and brightness, so it needs exactly those two.
    RANDOM_BAD_PHRASE_1 = "이런, 이 사진에는 문제가 여러 개 있어요. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "음, 이 사진은 여러 가지가 잘못됐어요. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "이 사진은 흐리고, 밝기도 맞지 않아요. " + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "조금 아쉬워요. 이 사진에는 문제가 한꺼번에 몇 가지 있어요. "
                          + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "다시 해 봐요. 여기서는 고칠 점이 여러 가지예요. " + lineEndTest;
    EXPOSURE_BLUR_MANUAL = "수동 모드에서는 모든 것을 직접 맞춰야 해요. 조리개 우선 모드나 셔터 "
                           "우선 모드를 써 보고, 사진을 찍기 전에 노출계를 확인하세요. "
                           + lineEndTest;
    EXPOSURE_BLUR = "사진을 찍기 전에 노출계를 보고 노출이 알맞을지 확인하세요. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "막히면 메인 메뉴의 설명과 예시가 도움이 될 거예요. " + lineEndTest;

    // The verb comes last, so each opener ends in a condition ("...하려면,"), each mode
    // fragment in the connective "-고", and each ISO fragment carries the closing verb.
    CAMERASHAKE_1 = "와, 카메라가 많이 흔들렸네요! 걱정 마세요. 그렇게 오래 카메라를 가만히 들고 "
                    "있을 수 있는 사람은 없어요. 선명한 사진을 찍으려면, " + lineEndTest;
    CAMERASHAKE_2 = "카메라 흔들림이 꽤 보여요. 셔터가 열려 있는 동안 카메라가 움직였어요. 선명한 "
                    "사진을 찍으려면, " + lineEndTest;
    CAMERASHAKE_3 = "이 사진에 카메라 흔들림이 보이기 시작해요. 사진을 선명하게 찍으려면, "
                    + lineEndTest;
    // After CAMERASHAKE_3, this and CAMERASHAKE_ISO_2 give "사진을 선명하게 찍으려면, 셔터 우선 모드로 바꾸고 셔터 속도를 더
    // 빠르게 설정하세요." Number 2 keeps the "-고" ending but tells the user to leave the mode as it is.
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "셔터 우선 모드로 바꾸고 " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "셔터 우선 모드는 그대로 두고 " + lineEndTest;
    // The request ends in its own first sentence, and the remark about raising ISO follows as a
    // second one. That lets number 2 drop the remark without touching the grammar.
    CAMERASHAKE_ISO_1 = "셔터 속도를 더 빠르게 설정하세요. ISO도 함께 높여야 할 수 있어요. "
                        + lineEndTest;
    CAMERASHAKE_ISO_2 = "셔터 속도를 더 빠르게 설정하세요. " + lineEndTest;
    // "다만" (however) limits the advice before it, so this has to come after the ISO fragment. The
    // three texts go from dim light to ample light.
    CAMERASHAKE_LIGHTING_1 = "다만 빛이 어두워서 쉽지 않을 거예요. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "이 정도 빛이면 충분히 할 수 있어요. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "이렇게 빛이 넉넉하면 쉬워요. " + lineEndTest;
    CAMERASHAKE_MM = "줌아웃하는 것도 도움이 돼요. 광각일수록 카메라 흔들림이 덜 보이거든요. "
                     + lineEndTest;
    CAMERASHAKE_COFFEE = "그리고 커피는 좀 줄이는 게 좋겠어요! " + lineEndTest;

    // Built like the camera shake advice: the opener ends in the condition "찍으려면,", the mode
    // fragment in "-고", and the ISO fragment closes the sentence. Moving the verb into an earlier
    // piece would break the combinations.
    SUBJECT_BLUR_1 = "셔터 속도가 여자아이의 움직임에 비해 너무 느려서 아이가 많이 흐리게 "
                     "나왔어요. 움직임을 멈춘 듯 찍으려면, " + lineEndTest;
    SUBJECT_BLUR_2 = "셔터 속도가 여자아이의 움직임에 비해 조금 느려서 아이가 살짝 흐리게 "
                     "나왔어요. 움직임을 멈춘 듯 찍으려면, " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "셔터 우선 모드로 바꾸고 " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "셔터 우선 모드는 그대로 두고 " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "더 빠른 셔터 속도를 쓰세요. ISO를 높여야 할 수도 있어요. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "더 빠른 셔터 속도를 쓰세요. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "다만 이렇게 어두운 빛에서 움직임을 멈추기는 아주 어려워요. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "이 정도 빛이면 충분히 할 수 있어요. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "이렇게 빛이 넉넉하면 쉬워요. " + lineEndTest;

    // The first three texts step down from extreme to slight overexposure, and the fourth tells
    // how to retake the photo. The UNDER_EXPOSURE texts follow the same order.
    OVER_EXPOSURE_1 = "이 사진은 노출 과다가 아주 심해요. 빛이 너무 많이 들어왔어요. "
                      + lineEndTest;
    OVER_EXPOSURE_2 = "이 사진은 노출 과다가 심해요. RAW 파일이라면 사진 편집 프로그램에서 되살릴 "
                      "수도 있지만, JPEG는 되살릴 수 없어요. " + lineEndTest;
    OVER_EXPOSURE_3 = "이 사진은 노출이 약간 과다해요. 때로는 이게 원하는 결과일 수도 있어요. 밝은 "
                      "부분을 희생하는 대신 그림자 속 디테일이 더 잘 보이거든요. " + lineEndTest;
    // A larger f값 means a smaller opening, so "크게" goes with closing the aperture here and "작게"
    // with opening it in UNDER_EXPOSURE_4. Going from f/4 to f/8, for instance, cuts the light to
    // a quarter.
    OVER_EXPOSURE_4 = "ISO를 낮추거나, 조리개를 더 조이거나(f값을 크게), 셔터 속도를 더 빠르게 "
                      "하거나, 이것들을 함께 조절해서 다시 찍어 보세요. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "알맞은 노출을 얻으려면 조리개 우선 모드나 셔터 우선 모드를 써 "
                             "보세요. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "사진을 찍기 전에 노출계를 보고 얼마나 밝게 나올지 확인하세요. "
                             + lineEndTest;
    UNDER_EXPOSURE_1 = "이 사진은 노출 부족이 아주 심해요. 빛이 너무 적게 들어왔어요. "
                       + lineEndTest;
    UNDER_EXPOSURE_2 = "이 사진은 노출 부족이 심해요. RAW 파일이라면 사진 편집 프로그램에서 "
                       "되살릴 수도 있지만, 노이즈가 아주 많을 거예요. " + lineEndTest;
    UNDER_EXPOSURE_3 = "이 사진은 노출이 약간 부족해요. 때로는 이게 원하는 결과일 수도 있어요. "
                       "그림자를 희생하는 대신 밝은 물체의 디테일이 살아 있거든요. " + lineEndTest;
    UNDER_EXPOSURE_4 = "ISO를 높이거나, 조리개를 더 열거나(f값을 작게), 셔터 속도를 더 느리게 "
                       "하거나, 이것들을 함께 조절해서 다시 찍어 보세요. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "알맞은 노출을 얻으려면 조리개 우선 모드나 셔터 우선 모드를 써 "
                              "보세요. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "사진을 찍기 전에 노출계를 보고 얼마나 밝게 나올지 확인하세요. "
                              + lineEndTest;
    ISO_1 = "나쁘지 않아요! 다음에는 ISO를 낮춰 보세요. 높은 ISO가 꼭 필요한 게 아니라면, 가장 "
            "낮은 ISO가 가장 깨끗한 사진을 만들어요. " + lineEndTest;
    // Accepts a high ISO as the price of avoiding shake, the reverse of ISO_1, so it fits only a
    // photo taken in dim light.
    ISO_2 = "이렇게 어두운 빛에서는 높은 ISO가 필요해요. 노이즈가 조금 있는 편이 카메라 흔들림으로 "
            "흐려지는 것보다 나아요! " + lineEndTest;

    RANDOM_GOOD_PHRASE_1 = "멋진 사진이에요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "잘했어요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "아름다운 사진이에요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "훌륭해요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "최고예요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "정말 좋은 사진이에요! " + lineEndTest;
    // This and the next phrase credit the exposure and the sharpness, so the set must not be used
    // for a photo that failed in either.
    RANDOM_GOOD_PHRASE_7 = "노출이 완벽해요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "선명하고 멋져요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "제대로 해냈어요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "환상적인 사진이에요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "대단해요! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "아주 좋아 보여요! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "또 멋진 사진이에요! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "또 해냈어요! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "이번에도 잘 찍었어요! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "또 하나 성공! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "또 좋은 사진이에요! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "좋아요, 이번에도 선명해요! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "또 한 번 대성공! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "이번에도 잘했어요! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "또 훌륭한 사진이에요! " + lineEndTest;
    // Nothing is passed in, so the praise above has to be stored first. Moving the call up would
    // run it before those members hold their Korean texts.
    ReusePraiseForRepeats();
    ADDL_GOOD_1 = "이제 프로그램(P) 말고 다른 노출 모드도 써 보세요. 더 창의적으로 조절할 수 "
                  "있어요. " + lineEndTest;
    ADDL_GOOD_2 = "다른 설정 아이디어가 필요한가요? 메인 메뉴에서 예시를 눌러 보세요. "
                  + lineEndTest;
    // "게다가" (besides) ties this to praise already given, and it claims that the turning pinwheel
    // was frozen.
    ADDL_GOOD_3 = "게다가 돌아가는 바람개비까지 멈춘 듯 찍었네요! " + lineEndTest;

    EXTRA_1 = "멀리서 광각으로 찍으면 디테일과 공간이 많이 담기고, 조리개와 상관없이 모든 것이 "
              "선명해요. " + lineEndTest;
    EXTRA_2 = "가까이에서 광각으로 찍으면 배경도 더 많이 선명하게 남아요. " + lineEndTest;
    EXTRA_3 = "어두운 곳에서는 셔터 속도를 느리게 해야 하는데, 이때 광각이 카메라 흔들림을 줄이는 "
              "데도 도움이 돼요. " + lineEndTest;
    // Assumes that the background is already blurred and suggests moving closer, whereas EXTRA_5
    // is for a user who wants more blur and offers the aperture as well.
    EXTRA_4 = "배경이 멋지게 흐려졌어요! 피사체에 더 가까이 다가가면 배경이 더 흐려질 거예요. "
              + lineEndTest;
    EXTRA_5 = "배경을 더 흐리게 하려면 더 가까이 다가가거나 조리개를 더 여세요(f값을 작게). "
              + lineEndTest;
    EXTRA_6 = "줌인하고, 가까이 다가가고, 조리개를 활짝 열면 피사계 심도를 가장 얕게 만들 수 "
              "있어요! " + lineEndTest;
    // Leaves the aperture as the one step still open, while EXTRA_6 credits the user with zooming
    // in, moving closer and opening it wide.
    EXTRA_7 = "줌인하고 가까이 다가가면 피사계 심도가 얕아져요. 조리개를 더 열면(f값을 작게) "
              "더욱 얕아질 거예요. " + lineEndTest;
}
