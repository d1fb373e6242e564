/*
 * Builds the Portuguese table: constructing a PT writes each text into a field inherited from
 * LVStrings, and readers then use the fields directly. The wording follows Brazilian usage, with
 * "você", "tela" and "a gente". Texts for labels, menus, lessons and dialogs stand alone, whereas
 * the feedback near the end is cut into pieces that continue, answer or refer back to one another.
 * The marker has to be emptied before the first text, and the praise has to be set before
 * ReusePraiseForRepeats runs.
 */
#include "strings/PT.h"

PT::PT() {
    // A finished QString does not follow later changes to lineEndTest, so emptying it after the
    // assignments would leave the inherited marker in them. Done here, "Distância" + "" stays
    // "Distância" and not "Distância|".
    lineEndTest = "";

    DISTANCE = "Distância" + lineEndTest;
    // Shares a word with DISTANCE but is a different control: that one is how far the camera
    // stands from the subject, this one belongs to the lens. Shortening this label would make the
    // two look alike.
    FOCAL_LENGTH = "Distância focal" + lineEndTest;
    LIGHTING = "Luz" + lineEndTest;
    EXPOSURE_MODES = "Modos de exposição" + lineEndTest;
    PROGRAM = "Programa" + lineEndTest;
    // Lessons and feedback quote the mode names exactly as written here, capital included, for
    // instance in EXPLANATION_MODE and OVER_EXPOSURE_MANUAL_1. A renamed mode has to be changed
    // there as well.
    APERTURE_PRIORITY = "Prioridade de abertura" + lineEndTest;
    SHUTTER_PRIORITY = "Prioridade do obturador" + lineEndTest;
    MANUAL = "Manual" + lineEndTest;
    APERTURE = "Abertura" + lineEndTest;
    // The label is shortened; running text mostly says "velocidade do obturador" where the term is
    // introduced. "Rápida" always means a short time here and "lenta" a long one.
    SHUTTER_SPEED = "Velocidade" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Tripé" + lineEndTest;
    LIGHT_METER = "Fotômetro" + lineEndTest;
    SHUTTER_BUTTON = "Botão do obturador" + lineEndTest;

    // Quoted with its capital in EXPOSURE_BLUR_MULTIPLE and ADDL_GOOD_2, and in
    // PHOTO_BACK_TO_EXAMPLES as the place to return to. All of them have to keep matching this
    // entry.
    MENU_EXAMPLES = "Exemplos" + lineEndTest;
    MENU_EXPLANATIONS = "Explicações" + lineEndTest;
    MENU_OVERVIEW = "Visão geral" + lineEndTest;
    MENU_ABOUT = "Sobre" + lineEndTest;
    MENU_SETTINGS = "Idioma" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Ajuste as configurações e tire a foto!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Entendi" + lineEndTest;
    // The embedded break gives two short lines of 10 and 8 characters and keeps the menu name
    // whole on the second one.
    PHOTO_BACK_TO_EXAMPLES = "Voltar aos\nExemplos" + lineEndTest;
    EXAMPLES_STEP1 = "Toque em um exemplo..." + lineEndTest;
    // Continues the sentence that EXAMPLES_STEP1 leaves open, hence the leading dots and the
    // lower-case "depois".
    EXAMPLES_STEP2 = "...depois tire a foto para ver o resultado!" + lineEndTest;

    EXPLANATION_INTRO = "Toque em um controle para ler o que ele faz, ou toque no meio da tela "
                        "para ver todos, um por um." + lineEndTest;
    // Lists three ways to make up for weak light, and each has a cost explained in its own lesson:
    // blur from a slow speed, less depth of field from a large opening, grain from a high ISO.
    EXPLANATION_LIGHTING = "A luz decide quase tudo na hora de ajustar a câmera. Com luz forte, "
                           "você pode usar uma velocidade do obturador rápida e um ISO baixo; com "
                           "pouca luz, precisa de uma velocidade mais lenta, uma abertura maior ou "
                           "um ISO mais alto. Use este controle para experimentar a luz de um dia "
                           "de sol, de um céu nublado ou de um ambiente interno." + lineEndTest;
    // "As duas" means aperture and speed, the pair that the modes share out between camera and
    // user. ISO is kept out of that pair on purpose in the last sentence, since no mode takes it
    // over.
    EXPLANATION_MODE = "No modo Programa (P), a câmera ajusta a abertura e a velocidade do "
                       "obturador para você. Em Prioridade de abertura, você escolhe a abertura e "
                       "a câmera ajusta a velocidade; em Prioridade do obturador, você escolhe a "
                       "velocidade e a câmera ajusta a abertura. No Manual, você mesmo ajusta as "
                       "duas. O ISO é sempre você quem escolhe." + lineEndTest;
    // The f number divides the focal length, so a larger number is a smaller hole. At 55mm, f/2.8
    // is an opening of about 19.6 mm and f/16 one of about 3.4 mm.
    EXPLANATION_APERTURE = "A abertura é o orifício da lente que deixa a luz entrar; o número f "
                           "indica o tamanho dele. Um número f maior, como f/16, significa uma "
                           "abertura menor: menos luz e mais coisas da cena em foco (maior "
                           "profundidade de campo). Um número f menor, como f/2.8, significa mais "
                           "luz e menor profundidade de campo, com o fundo mais desfocado."
                           + lineEndTest;
    // Introduces a distinction the feedback keeps: "borrar" for a subject that moves, "tremida"
    // for a camera that moves. In time, 1/1000 is 1 ms and 1/15 about 67 ms.
    EXPLANATION_SHUTTER_SPEED = "A velocidade do obturador é o tempo que o obturador fica aberto "
                                "para deixar a luz entrar. Uma velocidade rápida, como 1/1000 de "
                                "segundo, congela o movimento, mas precisa de bastante luz. Uma "
                                "lenta, como 1/15 de segundo, deixa entrar mais luz, mas pode "
                                "borrar um assunto em movimento ou deixar a foto tremida se as suas "
                                "mãos mexerem a câmera." + lineEndTest;
    // "Granulação" is the word for noise in the feedback too, in UNDER_EXPOSURE_2 and ISO_2, so a
    // learner can connect the remark with this lesson.
    EXPLANATION_ISO = "O ISO é a sensibilidade da câmera à luz. Um ISO mais alto permite "
                      "fotografar com menos luz ou com uma velocidade do obturador mais rápida, "
                      "mas acrescenta granulação (ruído) à foto. Use o menor ISO que a luz "
                      "permitir." + lineEndTest;
    // Uses both blur words to make its point: the tripod prevents "tremida" but not "borrado".
    EXPLANATION_TRIPOD = "O tripé mantém a câmera perfeitamente parada, então nem as velocidades "
                         "lentas deixam a foto tremida. Mas ele não impede que um assunto em "
                         "movimento saia borrado: para isso, você ainda precisa de uma velocidade "
                         "do obturador rápida." + lineEndTest;
    // Says that either side of centre is wrong without saying which one is bright, so the drawing
    // of the scale can differ without making the text false.
    EXPLANATION_LIGHT_METER = "O fotômetro mostra o quão clara a sua foto vai ficar com as suas "
                              "configurações e a luz. Com a seta no meio, a exposição está "
                              "correta; para um lado ou para o outro, a foto vai ficar clara ou "
                              "escura demais. Ele é mais útil no modo Manual, ou quando você quer "
                              "uma foto mais clara ou mais escura de propósito." + lineEndTest;
    // Describes the drag directions as well as the optics. If the viewfinder reversed its gesture,
    // the last sentence would mislead the user.
    EXPLANATION_DISTANCE = "Em vez de usar o zoom, experimente chegar mais perto do assunto ou se "
                           "afastar. Mais perto, a profundidade de campo fica menor, com o fundo "
                           "mais desfocado; mais longe, ela fica maior, com mais coisas da cena em "
                           "foco. Arraste para cima no visor para se afastar, ou para baixo para "
                           "chegar mais perto." + lineEndTest;
    // Zooming from 18mm to 55mm narrows the frame to about a third of its width, since 18 / 55 is
    // roughly 0.33. That is the effect "fecha o enquadramento" describes.
    EXPLANATION_ZOOM = "A distância focal, em milímetros, define o quanto a lente aproxima a "
                       "imagem. Uma distância focal curta (grande-angular), como 18mm, mostra mais "
                       "da cena e mantém mais coisas em foco. Aproximar até 55mm fecha o "
                       "enquadramento e destaca o assunto de um fundo desfocado. Junte ou afaste dois "
                       "dedos no visor para dar zoom." + lineEndTest;
    EXPLANATION_SHUTTER_BUTTON = "Aperte o botão do obturador para tirar a foto. Assim como numa "
                                 "câmera de verdade, o efeito completo das suas configurações, "
                                 "como o desfoque de movimento, a granulação e o brilho, só "
                                 "aparece na foto tirada." + lineEndTest;

    // "Ou" presents the wheel as an alternative, so it has to stand after the sentence about two
    // fingers.
    ZOOM_MOUSE_WHEEL = "Ou use a rodinha do mouse." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Suporte e sugestões" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Precisa de ajuda, tem uma dúvida ou uma ideia para um novo "
                                  "recurso? Toque aqui para falar com a gente." + lineEndTest;
    // The escape takes exactly four hex digits, so the "m" that follows is ordinary text. The
    // character is a hyphen at which a line may not wrap.
    ABOUT_JOIN_EMAIL_HEAD = "Assine nossa lista de e\u2011mails" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Receba de vez em quando novidades do Lumavo por e\u2011mail. Você pode "
                            "cancelar a inscrição quando quiser. Toque aqui para se inscrever."
                            + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "O que você acha do Lumavo?" + lineEndTest;
    // First person singular, and "obrigado" makes the speaker masculine. ABOUT_CONTACT_BUTTON_NO
    // uses the same form, though there it is the user who speaks.
    ABOUT_VANTO_MESSAGE = "Muito obrigado por apoiar o Lumavo!\n\nEspero que ele ajude professores "
                          "e alunos do mundo todo a tirar fotos maravilhosas." + lineEndTest;
    ABOUT_CONTACT_HEAD = "Queremos saber mais!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Conte para a gente o que você achou, para podermos melhorar o Lumavo."
                         + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Enviar opinião" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Não, obrigado" + lineEndTest;
    ABOUT_RATE_HEAD = "Ótimo!" + lineEndTest;
    // The ending of "encontrá-lo" is masculine to agree with the app's name, which takes "o"
    // throughout this table.
    ABOUT_RATE_BODY = "Que tal deixar uma avaliação positiva na página do Lumavo na loja? Isso "
                      "ajuda outros alunos a encontrá-lo." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Avaliar agora" + lineEndTest;
    // "Agora não" only puts the request off, unlike the flat refusal on the contact dialog's
    // button.
    ABOUT_RATE_BUTTON_NO = "Agora não" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Requer conexão com a internet)" + lineEndTest;

    LANGUAGES_HEADING = "Escolha o seu idioma..." + lineEndTest;

    RANDOM_BAD_PHRASE_1 = "Opa, esta foto tem mais de um problema. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hum, várias coisas deram errado nesta foto. " + lineEndTest;
    // The only one of the five openers that says what is wrong. It leaves the direction of the
    // brightness error open, so it serves both too light and too dark, but it needs a blurred
    // photo.
    RANDOM_BAD_PHRASE_3 = "Esta foto saiu borrada, e o brilho também não ficou bom. " + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Quase lá: esta foto tem alguns problemas ao mesmo tempo. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Vamos tentar de novo: tem mais de uma coisa para corrigir aqui. "
                          + lineEndTest;
    // Combines two pieces of advice, a change of mode and a look at the light meter, and is worded
    // for a user in Manual. EXPOSURE_BLUR carries just the meter advice and fits other modes.
    EXPOSURE_BLUR_MANUAL = "No modo Manual, você mesmo tem que acertar tudo. Experimente o modo "
                           "Prioridade de abertura ou Prioridade do obturador, e confira o "
                           "fotômetro antes de tirar a foto. " + lineEndTest;
    EXPOSURE_BLUR = "Antes de tirar a foto, confira o fotômetro para ver se a exposição vai ficar "
                    "certa. " + lineEndTest;
    EXPOSURE_BLUR_MULTIPLE = "Se estiver com dificuldade, as Explicações e os Exemplos do menu "
                             "principal podem ajudar. " + lineEndTest;

    // The three openers end in a sentence that the mode and ISO fragments complete.
    CAMERASHAKE_1 = "Nossa, a câmera tremeu muito! Não se preocupe: ninguém consegue segurar uma "
                    "câmera parada por tanto tempo. Para ter uma foto nítida, " + lineEndTest;
    CAMERASHAKE_2 = "A foto está bem tremida: a câmera se mexeu enquanto o obturador estava "
                    "aberto. Para ter uma foto nítida, " + lineEndTest;
    // Takes one mode fragment and then one ISO fragment, and only the latter brings the full stop:
    // "Para mantê-la nítida, " + "continue no modo Prioridade do obturador " + "e escolha uma
    // velocidade mais rápida. ". Leaving out either piece breaks the sentence.
    CAMERASHAKE_3 = "Esta foto está começando a ficar tremida. Para mantê-la nítida, "
                    + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "mude para o modo Prioridade do obturador " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "continue no modo Prioridade do obturador " + lineEndTest;
    // Differs from CAMERASHAKE_ISO_2 only in warning that a higher ISO may be needed. A faster
    // speed admits less light, so something else may have to make up for it.
    CAMERASHAKE_ISO_1 = "e escolha uma velocidade mais rápida; talvez você também precise de um "
                        "ISO mais alto. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "e escolha uma velocidade mais rápida. " + lineEndTest;
    // "Só que" and "isso" contrast with the advice just given, so this remark cannot come before
    // it. The other two lighting texts refer back less directly but answer the same question: how
    // feasible is it?
    CAMERASHAKE_LIGHTING_1 = "Só que, com tão pouca luz, isso é complicado. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Com esta luz, dá para fazer. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Com bastante luz assim, é fácil. " + lineEndTest;
    // "Também" presents the shorter focal length as an extra remedy next to the faster speed, not
    // as a replacement for it.
    CAMERASHAKE_MM = "Diminuir o zoom também ajuda, porque com uma distância focal mais curta o "
                     "tremor da câmera aparece menos. " + lineEndTest;
    CAMERASHAKE_COFFEE = "E talvez seja bom maneirar no café! " + lineEndTest;

    // The two openers end in a sentence that the mode and ISO fragments complete.
    SUBJECT_BLUR_1 = "A menina saiu muito borrada porque a velocidade do obturador estava lenta "
                     "demais para o movimento dela. Para congelar o movimento, " + lineEndTest;
    // Differs from SUBJECT_BLUR_1 in degree alone. Both speak of the girl and of "dela", so a
    // different moving subject would need new wording in both.
    SUBJECT_BLUR_2 = "A menina saiu um pouco borrada porque a velocidade do obturador estava um "
                     "pouco lenta demais para o movimento dela. Para congelar o movimento, "
                     + lineEndTest;
    // Same words as the camera shake pair, stored under separate keys. SUBJECT_BLUR_LIGHTING_2 and
    // _3 likewise repeat their camera shake counterparts, so a correction in one group has to be
    // carried over by hand.
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "mude para o modo Prioridade do obturador " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "continue no modo Prioridade do obturador " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "e use uma velocidade mais rápida; talvez você também tenha que aumentar "
                         "o ISO. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "e use uma velocidade mais rápida. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Só que congelar o movimento com tão pouca luz é muito difícil. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Com esta luz, dá para fazer. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Com bastante luz assim, é fácil. " + lineEndTest;

    OVER_EXPOSURE_1 = "Esta foto ficou extremamente superexposta: entrou luz demais. "
                      + lineEndTest;
    // Middle of three grades. A RAW file holds highlight detail that an 8-bit JPEG has already
    // dropped, so the text offers hope for one and not for the other.
    OVER_EXPOSURE_2 = "Esta foto ficou bem superexposta. Um arquivo RAW talvez ainda pudesse ser "
                      "recuperado num editor de fotos, mas um JPEG não. " + lineEndTest;
    OVER_EXPOSURE_3 = "Esta foto ficou um pouco superexposta. Às vezes é isso que você quer: ela "
                      "mostra mais detalhes nas sombras, à custa das áreas claras. " + lineEndTest;
    // Each remedy cuts the exposure independently, so they can be mixed. ISO 400 to 200, f/4 to
    // f/5.6 and 1/60 to 1/125 each take off about half; any two together leave about a quarter.
    OVER_EXPOSURE_4 = "Tire de novo com um ISO mais baixo, uma abertura menor (um número f maior), "
                      "uma velocidade mais rápida, ou uma combinação disso. " + lineEndTest;
    // Identical to UNDER_EXPOSURE_MANUAL_1, just as the next text equals UNDER_EXPOSURE_MANUAL_2.
    // The separate keys allow the wording to differ, and for the same reason they can drift apart.
    OVER_EXPOSURE_MANUAL_1 = "Para acertar a exposição, experimente o modo Prioridade de abertura "
                             "ou Prioridade do obturador. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Antes de tirar a foto, confira o fotômetro para ver o quão clara ela "
                             "vai ficar. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Esta foto ficou extremamente subexposta: entrou pouquíssima luz. "
                       + lineEndTest;
    // Rescue is possible here but costs grain, because lifting dark tones lifts their noise too.
    UNDER_EXPOSURE_2 = "Esta foto ficou bem subexposta. Um arquivo RAW talvez ainda pudesse ser "
                       "recuperado num editor de fotos, mas ficaria com muita granulação. "
                       + lineEndTest;
    // Mirror image of OVER_EXPOSURE_3: there shadows gain at the cost of bright areas, here bright
    // objects keep their detail at the cost of shadows.
    UNDER_EXPOSURE_3 = "Esta foto ficou um pouco subexposta. Às vezes é isso que você quer: ela "
                       "preserva os detalhes dos objetos claros, à custa das sombras. "
                       + lineEndTest;
    // The same three controls as OVER_EXPOSURE_4, each turned the other way. The bracketed f
    // number is the part most easily inverted by mistake, since a larger opening has the smaller
    // number.
    UNDER_EXPOSURE_4 = "Tire de novo com um ISO mais alto, uma abertura maior (um número f menor), "
                       "uma velocidade mais lenta, ou uma combinação disso. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Para acertar a exposição, experimente o modo Prioridade de abertura "
                              "ou Prioridade do obturador. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Antes de tirar a foto, confira o fotômetro para ver o quão clara "
                              "ela vai ficar. " + lineEndTest;
    // Assumes a good photo whose ISO could have been lower. In poor light ISO_2 gives the opposite
    // verdict, preferring grain to shake, so showing both would confuse the user.
    ISO_1 = "Nada mal! Da próxima vez, baixe o ISO: a não ser que você tenha um motivo para usar "
            "um ISO alto, o mais baixo dá a foto mais limpa. " + lineEndTest;
    ISO_2 = "Com tão pouca luz, você precisa de um ISO alto. Um pouco de granulação é melhor do "
            "que uma foto tremida! " + lineEndTest;

    RANDOM_GOOD_PHRASE_1 = "Ótima foto! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Bom trabalho! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Que foto linda! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Muito bem! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Excelente! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Que foto incrível! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Exposição perfeita! " + lineEndTest;
    // Feminine because it describes "a foto", as "nítida" does again in RANDOM_GOOD_AGAIN_6. It
    // also asserts sharpness, just as the phrase before it asserts correct exposure, so neither
    // suits a flawed photo.
    RANDOM_GOOD_PHRASE_8 = "Linda e nítida! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Mandou bem! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Foto fantástica! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Sensacional! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Ficou muito bom! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Mais uma ótima foto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Acertou de novo! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Mais uma boa! " + lineEndTest;
    // "Uma" also agrees with the unspoken "foto". The short forms in this group rely on that noun
    // being understood.
    RANDOM_GOOD_AGAIN_4 = "E mais uma! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Mais uma bela foto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Legal, mais uma nítida! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Mais um acerto! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Mais uma vez, muito bem! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Mais uma foto excelente! " + lineEndTest;
    // Needs the twelve praise phrases above to be in place already. RANDOM_GOOD_AGAIN_10
    // corresponds to phrase 1 and _21 to phrase 12, so a reworded "Exposição perfeita!" (phrase 7)
    // also shows up as _16.
    ReusePraiseForRepeats();
    // Recommends a mode other than Program and would be pointless to someone who has already left
    // it.
    ADDL_GOOD_1 = "Agora experimente um modo de exposição diferente do Programa (P) para ter mais "
                  "controle criativo. " + lineEndTest;
    ADDL_GOOD_2 = "Quer ideias para outras configurações? Toque em Exemplos no menu principal. "
                  + lineEndTest;
    // "E você ainda" adds to praise already given. The claim holds only if the pinwheel is in the
    // picture and the speed was fast enough to stop it.
    ADDL_GOOD_3 = "E você ainda congelou o cata-vento girando! " + lineEndTest;

    // From far enough away a wide lens is sharp to the horizon. At 18mm and f/2.8, allowing a blur
    // spot of 0.02 mm, focusing at about 5.8 m or beyond achieves that, and smaller openings need
    // even less distance.
    EXTRA_1 = "Fotografar em grande-angular de longe mostra muitos detalhes e espaço, e tudo fica "
              "em foco, seja qual for a abertura. " + lineEndTest;
    EXTRA_2 = "De perto e em grande-angular, mais coisas do fundo ficam em foco. " + lineEndTest;
    // Links wide angle to the shake advice: a short focal length magnifies the camera's movement
    // less, which matters most when weak light forces a slow speed.
    EXTRA_3 = "Com pouca luz, a grande-angular também ajuda contra o tremor da câmera nas "
              "velocidades mais lentas que você precisa usar. " + lineEndTest;
    // Assumes a background that is already soft with the subject still some way off, so moving
    // closer is the one step suggested.
    EXTRA_4 = "Que fundo bem desfocado! Chegar mais perto do assunto o desfocaria ainda mais. "
              + lineEndTest;
    // The background is still too sharp here, and both remedies are open: distance and aperture.
    EXTRA_5 = "Para desfocar mais o fundo, chegue mais perto ou use uma abertura maior (um número "
              "f menor). " + lineEndTest;
    // Zoom, closeness and a large opening together are the end point of this series, so the text
    // congratulates and suggests nothing further.
    EXTRA_6 = "Usar o zoom, chegar perto e usar uma abertura grande: é assim que se consegue a "
              "menor profundidade de campo! " + lineEndTest;
    // One step short of EXTRA_6: zoom and closeness are there but the opening is not yet large.
    // The conditional "deixaria" marks it as something to try next.
    EXTRA_7 = "Com o zoom e de perto, a profundidade de campo fica rasa. Uma abertura maior (um "
              "número f menor) a deixaria ainda mais rasa. " + lineEndTest;
}
