/*
 * Gives a photography simulator its Indonesian text by assigning inherited string members in one
 * constructor. The first part is text shown as it stands: labels, menu entries, explanations and
 * about-page wording. The second part is the response to a photo, written in pieces with a
 * trailing space so that several can form one message. Many pieces are whole sentences, but the
 * camera-shake and subject-blur groups contain half sentences that read properly only as opener,
 * mode, then ISO. The suffix lineEndTest has to be set before the first text, and the helper call
 * has to follow the praise strings.
 */
#include "strings/ID.h"

// ID declares nothing but this constructor, so the text is complete as soon as the object exists,
// with no separate loading step. A misspelled member name fails to compile, but a forgotten one
// goes unnoticed and leaves in place what LVStrings put there.
ID::ID() {
    // Has to stay the first assignment. The strings below take a copy of the suffix as they are
    // built, so a text placed above this line would get whatever the member held before.
    lineEndTest = "";

    DISTANCE = "Jarak" + lineEndTest;
    FOCAL_LENGTH = "Panjang Fokus" + lineEndTest;
    LIGHTING = "Cahaya" + lineEndTest;
    EXPOSURE_MODES = "Mode Eksposur" + lineEndTest;
    // The mode names from here to MANUAL come back word for word in the explanations and the
    // advice, for example "Prioritas Apertur" and "Prioritas Rana". Change them together, or the
    // advice names a mode that the user cannot find.
    PROGRAM = "Program" + lineEndTest;
    APERTURE_PRIORITY = "Prioritas Apertur" + lineEndTest;
    SHUTTER_PRIORITY = "Prioritas Rana" + lineEndTest;
    MANUAL = "Manual" + lineEndTest;
    APERTURE = "Apertur" + lineEndTest;
    // "Rana" is the shutter, and the word links this label with the mode name "Prioritas Rana" and
    // the button "Tombol Rana". A different term in one place would hide that link from a
    // beginner.
    SHUTTER_SPEED = "Kecepatan Rana" + lineEndTest;
    ISO = "ISO" + lineEndTest;
    TRIPOD = "Tripod" + lineEndTest;
    LIGHT_METER = "Pengukur Cahaya" + lineEndTest;
    SHUTTER_BUTTON = "Tombol Rana" + lineEndTest;

    MENU_EXAMPLES = "Contoh" + lineEndTest;
    MENU_EXPLANATIONS = "Penjelasan" + lineEndTest;
    MENU_OVERVIEW = "Ikhtisar" + lineEndTest;
    MENU_ABOUT = "Tentang" + lineEndTest;
    // Shows the word for language although the member name speaks of settings; LANGUAGES_HEADING
    // is the text that goes with it.
    MENU_SETTINGS = "Bahasa" + lineEndTest;

    OVERVIEW_INSTRUCTION = "Sesuaikan pengaturan, lalu jepret fotonya!" + lineEndTest;
    OVERVIEW_BUTTON_LABEL = "Mengerti" + lineEndTest;
    // The line break is fixed before "Contoh", which has its capital because it repeats the menu
    // label in MENU_EXAMPLES.
    PHOTO_BACK_TO_EXAMPLES = "Kembali ke\nContoh" + lineEndTest;
    // Ends in dots that the next string picks up with "lalu", so the two read as one instruction
    // and should be translated as a pair.
    EXAMPLES_STEP1 = "Ketuk salah satu contoh..." + lineEndTest;
    EXAMPLES_STEP2 = "...lalu jepret fotonya untuk melihat hasilnya!" + lineEndTest;

    // The compiler glues neighbouring literals together before the suffix is added, and it puts
    // nothing between them. The space that ends the first piece is what separates "tengah" from
    // "layar".
    EXPLANATION_INTRO = "Ketuk sebuah kontrol untuk membaca fungsinya, atau ketuk bagian tengah "
                        "layar untuk melihat semuanya satu per satu." + lineEndTest;
    EXPLANATION_LIGHTING = "Cahaya paling menentukan cara kamu mengatur kamera. Cahaya terang "
                           "memungkinkan kecepatan rana yang cepat dan ISO rendah; cahaya redup "
                           "membutuhkan kecepatan rana yang lebih lambat, apertur yang lebih "
                           "besar, atau ISO yang lebih tinggi. Gunakan kontrol ini untuk mencoba "
                           "cahaya di hari yang cerah, di bawah langit berawan, atau di dalam "
                           "ruangan." + lineEndTest;
    // "Keduanya" means both and counts aperture and shutter speed alone. ISO is handled in the
    // last sentence because the user chooses it in every mode, Program included.
    EXPLANATION_MODE = "Pada mode Program (P), kamera mengatur apertur dan kecepatan rana untukmu. "
                       "Pada Prioritas Apertur, kamu memilih apertur dan kamera mengatur kecepatan "
                       "rana; pada Prioritas Rana, kamu memilih kecepatan rana dan kamera mengatur "
                       "apertur. Pada Manual, kamu mengatur keduanya sendiri. ISO selalu kamu yang "
                       "memilih." + lineEndTest;
    // "Ruang tajam" is the term for depth of field, introduced here as wide ("luas") or narrow
    // ("sempit"); the distance text and the EXTRA hints use it with no further explanation. The
    // f-number is a divisor, so it grows as the hole shrinks: a 32 mm lens has a 2 mm opening at
    // f/16 and one of about 11 mm at f/2.8.
    EXPLANATION_APERTURE = "Apertur adalah bukaan pada lensa yang memasukkan cahaya; angka f "
                           "menunjukkan ukurannya. Angka f yang lebih besar, seperti f/16, berarti "
                           "bukaan yang lebih kecil: cahaya lebih sedikit, dan lebih banyak bagian "
                           "pemandangan yang tajam (ruang tajam lebih luas). Angka f yang lebih "
                           "kecil, seperti f/2.8, berarti cahaya lebih banyak dan ruang tajam "
                           "lebih sempit, dengan latar belakang yang lebih kabur." + lineEndTest;
    // The two speeds are about six stops apart: doubling 1/1000 s six times gives 64/1000 s, close
    // to 1/15 s. Subject movement and camera movement are named separately because the photo
    // comments treat them as different faults.
    EXPLANATION_SHUTTER_SPEED = "Kecepatan rana adalah lamanya rana terbuka untuk memasukkan "
                                "cahaya. Kecepatan rana yang cepat, seperti 1/1000 detik, "
                                "membekukan gerakan tetapi butuh banyak cahaya. Kecepatan yang "
                                "lambat, seperti 1/15 detik, memasukkan lebih banyak cahaya tetapi "
                                "berisiko membuat foto kabur karena subjek bergerak atau tanganmu "
                                "menggoyangkan kamera." + lineEndTest;
    // The loanword "noise" is explained here in brackets as specks. Later texts use it bare, so
    // the explanation should not be dropped.
    EXPLANATION_ISO = "ISO menunjukkan seberapa peka kamera terhadap cahaya. ISO yang lebih tinggi "
                      "memungkinkan kamu memotret dalam cahaya yang lebih redup atau dengan "
                      "kecepatan rana yang lebih cepat, tetapi menambah noise (bintik-bintik) "
                      "pada foto. Gunakan ISO terendah yang dimungkinkan oleh cahaya." + lineEndTest;
    EXPLANATION_TRIPOD = "Tripod menahan kamera agar benar-benar diam, jadi kecepatan rana yang "
                         "lambat pun tidak membuat foto kabur karena kamera goyang. Namun tripod "
                         "tidak bisa mencegah subjek yang bergerak menjadi kabur: untuk itu kamu "
                         "tetap perlu kecepatan rana yang cepat." + lineEndTest;
    // The text does not say which side means too bright, so it stays true whichever way the arrow
    // runs. Naming a side would tie this string to the drawing of the meter.
    EXPLANATION_LIGHT_METER = "Pengukur cahaya menunjukkan seberapa terang fotomu nanti dengan "
                              "pengaturan dan cahaya yang ada. Jika panahnya di tengah, "
                              "eksposurnya tepat; jika bergeser ke satu sisi, foto akan terlalu "
                              "terang atau terlalu gelap. Alat ini paling berguna di mode Manual, "
                              "atau saat kamu sengaja ingin foto yang lebih terang atau lebih "
                              "gelap." + lineEndTest;
    // States the gesture as well as the idea: dragging up moves away from the subject and dragging
    // down moves closer. The wording and the viewfinder's drag direction have to agree.
    EXPLANATION_DISTANCE = "Daripada memakai zoom, coba mendekat ke subjek atau menjauh. Makin "
                           "dekat, ruang tajam makin sempit dan latar belakang makin kabur; makin "
                           "jauh, ruang tajam makin luas dan lebih banyak bagian pemandangan yang "
                           "tajam. Seret ke atas di jendela bidik untuk mundur, atau ke bawah "
                           "untuk mendekat." + lineEndTest;
    // Between the two focal lengths the view narrows to about a third of its width, since 18 / 55
    // is roughly 0.33. That is the sense of "mempersempit pandangan", which narrows the view
    // without moving the camera.
    EXPLANATION_ZOOM = "Panjang fokus, dalam milimeter, menentukan seberapa jauh lensa melakukan "
                       "zoom. Panjang fokus sudut lebar, seperti 18mm, menampilkan lebih banyak "
                       "pemandangan dan membuat lebih banyak bagiannya tajam. Zoom in ke 55mm "
                       "mempersempit pandangan dan memisahkan subjekmu dari latar belakang yang "
                       "kabur. Cubit jendela bidik dengan dua jari untuk zoom." + lineEndTest;
    // Tells the user that motion blur, noise and brightness show fully in the finished photo and
    // not before, so the viewfinder should not be taken as a preview of them.
    EXPLANATION_SHUTTER_BUTTON = "Tekan tombol rana untuk mengambil foto. Sama seperti pada kamera "
                                 "sungguhan, efek penuh dari pengaturanmu, seperti gerakan yang "
                                 "kabur, noise, dan kecerahan, baru terlihat pada foto yang sudah "
                                 "dijepret." + lineEndTest;

    // "Atau" offers an alternative to the two-finger pinch at the end of EXPLANATION_ZOOM, so it
    // has to be read after that text.
    ZOOM_MOUSE_WHEEL = "Atau putar roda mouse." + lineEndTest;

    ABOUT_SUPPORT_FEEDBACK_HEAD = "Bantuan & Masukan" + lineEndTest;
    ABOUT_SUPPORT_FEEDBACK_BODY = "Butuh bantuan, punya pertanyaan, atau ide untuk fitur baru? "
                                  "Ketuk di sini untuk menghubungi kami." + lineEndTest;
    ABOUT_JOIN_EMAIL_HEAD = "Gabung ke Milis Kami" + lineEndTest;
    ABOUT_JOIN_EMAIL_BODY = "Dapatkan kabar terbaru tentang Lumavo lewat email sesekali. Kamu "
                            "bisa berhenti berlangganan kapan saja. Ketuk di sini untuk mendaftar."
                            + lineEndTest;
    ABOUT_RATE_APP_QUESTION = "Apa pendapatmu tentang Lumavo?" + lineEndTest;
    // The double \n leaves an empty row between the thanks and the wish.
    ABOUT_VANTO_MESSAGE = "Terima kasih banyak sudah mendukung Lumavo!\n\nSemoga aplikasi ini "
                          "membantu guru dan murid di mana pun mengambil foto-foto yang indah."
                          + lineEndTest;
    ABOUT_CONTACT_HEAD = "Kami ingin tahu lebih banyak!" + lineEndTest;
    ABOUT_CONTACT_BODY = "Silakan bagikan masukanmu, supaya kami bisa membuat Lumavo lebih baik."
                         + lineEndTest;
    ABOUT_CONTACT_BUTTON_YES = "Kirim Masukan" + lineEndTest;
    ABOUT_CONTACT_BUTTON_NO = "Tidak, Terima Kasih" + lineEndTest;
    ABOUT_RATE_HEAD = "Keren!" + lineEndTest;
    ABOUT_RATE_BODY = "Maukah kamu memberi ulasan positif untuk Lumavo di halaman tokonya? Itu "
                      "membantu pelajar lain menemukannya." + lineEndTest;
    ABOUT_RATE_BUTTON_YES = "Tulis Ulasan" + lineEndTest;
    ABOUT_RATE_BUTTON_NO = "Nanti Saja" + lineEndTest;
    ABOUT_INTERNET_REQUIRED = "(Memerlukan koneksi internet)" + lineEndTest;

    LANGUAGES_HEADING = "Pilih bahasamu..." + lineEndTest;

    // The five openers speak of several problems at once, and the third names them: blur and wrong
    // brightness. They would be untrue of a photo with a single fault.
    RANDOM_BAD_PHRASE_1 = "Ups, foto ini punya lebih dari satu masalah. " + lineEndTest;
    RANDOM_BAD_PHRASE_2 = "Hmm, ada beberapa hal yang salah pada foto ini. " + lineEndTest;
    RANDOM_BAD_PHRASE_3 = "Foto ini kabur, dan kecerahannya juga tidak pas. " + lineEndTest;
    RANDOM_BAD_PHRASE_4 = "Belum pas: foto ini punya beberapa masalah sekaligus. " + lineEndTest;
    RANDOM_BAD_PHRASE_5 = "Ayo coba lagi: ada lebih dari satu hal yang perlu diperbaiki di sini. "
                          + lineEndTest;
    // Goes further than EXPOSURE_BLUR by pointing to the two priority modes, and it repeats the
    // meter advice, so one of the two is enough in a message.
    EXPOSURE_BLUR_MANUAL = "Di mode Manual, kamu harus mengatur semuanya sendiri dengan tepat. "
                           "Coba mode Prioritas Apertur atau Prioritas Rana, dan periksa pengukur "
                           "cahaya sebelum menjepret foto. " + lineEndTest;
    EXPOSURE_BLUR = "Sebelum menjepret foto, periksa pengukur cahaya untuk melihat apakah "
                    "eksposurnya akan tepat. " + lineEndTest;
    // Refers to two menu entries by their labels, so it has to follow a change in
    // MENU_EXPLANATIONS or MENU_EXAMPLES.
    EXPOSURE_BLUR_MULTIPLE = "Kalau kamu bingung, Penjelasan dan Contoh di menu utama bisa "
                             "membantu. " + lineEndTest;

    // The three openers end in a sentence that the mode and ISO fragments complete.
    CAMERASHAKE_1 = "Wah, kameranya goyang sekali! Jangan khawatir: tidak ada yang bisa memegang "
                    "kamera diam selama itu. Supaya fotonya tajam, " + lineEndTest;
    // The middle degree of three: the first opener is for extreme shake, the third for shake that
    // is just starting to show.
    CAMERASHAKE_2 = "Ada cukup banyak goyangan kamera di sini: kamera bergerak saat rana terbuka. "
                    "Supaya fotonya tajam, " + lineEndTest;
    CAMERASHAKE_3 = "Foto ini mulai terlihat goyang. Agar hasilnya tajam, " + lineEndTest;
    // Starts in lower case because it continues an opener. With CAMERASHAKE_3 before it and
    // CAMERASHAKE_ISO_2 after it, the result is "Agar hasilnya tajam, pindah ke mode Prioritas
    // Rana dan pakai kecepatan rana yang lebih cepat." "Pindah" tells the user to switch mode;
    // "tetap" in the next string tells them to stay.
    CAMERASHAKE_SHUTTER_PRIORITY_1 = "pindah ke mode Prioritas Rana " + lineEndTest;
    CAMERASHAKE_SHUTTER_PRIORITY_2 = "tetap di mode Prioritas Rana " + lineEndTest;
    // The extra clause about raising ISO is the difference from CAMERASHAKE_ISO_2. It makes up for
    // the light lost with a shorter exposure, so it matters where the light leaves little to
    // spare.
    CAMERASHAKE_ISO_1 = "dan pakai kecepatan rana yang lebih cepat; mungkin ISO juga perlu "
                        "dinaikkan. " + lineEndTest;
    CAMERASHAKE_ISO_2 = "dan pakai kecepatan rana yang lebih cepat. " + lineEndTest;
    // "Itu" refers to the advice before it, so these remarks cannot stand first. They go from dim
    // light to plentiful light, and "Tapi" fits the dim case alone because that one limits the
    // advice.
    CAMERASHAKE_LIGHTING_1 = "Tapi dengan cahaya seredup ini, itu tidak mudah. " + lineEndTest;
    CAMERASHAKE_LIGHTING_2 = "Dengan cahaya ini, itu masih bisa. " + lineEndTest;
    CAMERASHAKE_LIGHTING_3 = "Dengan cahaya yang melimpah seperti ini, itu mudah. " + lineEndTest;
    // A long lens enlarges hand movement together with the scene. The same wobble looks about
    // three times as large at 55mm as at 18mm, which is why zooming out hides it.
    CAMERASHAKE_MM = "Zoom out juga membantu, karena dengan panjang fokus yang lebih pendek "
                     "goyangan kamera kurang terlihat. " + lineEndTest;
    CAMERASHAKE_COFFEE = "Dan mungkin kurangi minum kopi! " + lineEndTest;

    // The two openers end in a sentence that the mode and ISO fragments complete.
    SUBJECT_BLUR_1 = "Anak perempuan itu sangat kabur karena kecepatan rananya terlalu lambat "
                     "untuk gerakannya. Untuk membekukan gerakannya, " + lineEndTest;
    // Blames the shutter speed and the girl's movement, not the camera, so the cure is a faster
    // shutter. A tripod would not help, as EXPLANATION_TRIPOD says.
    SUBJECT_BLUR_2 = "Anak perempuan itu sedikit kabur karena kecepatan rananya agak terlalu "
                     "lambat untuk gerakannya. Untuk membekukan gerakannya, " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_1 = "pindah ke mode Prioritas Rana " + lineEndTest;
    SUBJECT_BLUR_SHUTTER_PRIORITY_2 = "tetap di mode Prioritas Rana " + lineEndTest;
    SUBJECT_BLUR_ISO_1 = "dan gunakan kecepatan rana yang lebih cepat; mungkin kamu juga harus "
                         "menaikkan ISO. " + lineEndTest;
    SUBJECT_BLUR_ISO_2 = "dan gunakan kecepatan rana yang lebih cepat. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_1 = "Tapi membekukan gerakan dalam cahaya seredup ini sangat sulit. "
                              + lineEndTest;
    SUBJECT_BLUR_LIGHTING_2 = "Dengan cahaya ini, itu masih bisa. " + lineEndTest;
    SUBJECT_BLUR_LIGHTING_3 = "Dengan cahaya yang melimpah seperti ini, itu mudah. " + lineEndTest;

    // The first three strings give the degree, from far too much light down to slightly too much.
    // The third softens the verdict, since a slight excess may be wanted.
    OVER_EXPOSURE_1 = "Foto ini jauh kelebihan eksposur: cahaya yang masuk jauh terlalu banyak. "
                      + lineEndTest;
    OVER_EXPOSURE_2 = "Foto ini kelebihan eksposur cukup parah. File RAW mungkin masih bisa "
                      "diselamatkan di aplikasi edit foto, tetapi JPEG tidak. " + lineEndTest;
    OVER_EXPOSURE_3 = "Foto ini sedikit kelebihan eksposur. Kadang justru itu yang kamu mau: "
                      "detail di bagian bayangan jadi lebih terlihat, dengan mengorbankan bagian "
                      "yang terang. " + lineEndTest;
    // "Ketiganya" means the three of them: ISO, aperture and shutter speed. Adding or removing a
    // remedy means changing that word too. For a photo one stop too bright, ISO 400 to 200, f/5.6
    // to f/8 or 1/125 to 1/250 would each correct it alone.
    OVER_EXPOSURE_4 = "Ambil lagi dengan ISO yang lebih rendah, apertur yang lebih kecil (angka f "
                      "lebih besar), kecepatan rana yang lebih cepat, atau gabungan dari "
                      "ketiganya. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_1 = "Untuk mendapatkan eksposur yang tepat, coba mode Prioritas Apertur "
                             "atau Prioritas Rana. " + lineEndTest;
    OVER_EXPOSURE_MANUAL_2 = "Sebelum menjepret foto, periksa pengukur cahaya untuk melihat "
                             "seberapa terang hasilnya nanti. " + lineEndTest;
    UNDER_EXPOSURE_1 = "Foto ini jauh kekurangan eksposur: cahaya yang masuk jauh terlalu "
                       "sedikit. " + lineEndTest;
    // Unlike its overexposed counterpart, this one holds out hope with a price: brightening a dark
    // RAW file also brightens its noise.
    UNDER_EXPOSURE_2 = "Foto ini kekurangan eksposur cukup parah. File RAW mungkin masih bisa "
                       "diselamatkan di aplikasi edit foto, tetapi hasilnya akan penuh noise. "
                       + lineEndTest;
    UNDER_EXPOSURE_3 = "Foto ini sedikit kekurangan eksposur. Kadang justru itu yang kamu mau: "
                       "detail pada benda yang terang tetap terjaga, dengan mengorbankan bagian "
                       "bayangan. " + lineEndTest;
    UNDER_EXPOSURE_4 = "Ambil lagi dengan ISO yang lebih tinggi, apertur yang lebih besar (angka f "
                       "lebih kecil), kecepatan rana yang lebih lambat, atau gabungan dari "
                       "ketiganya. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_1 = "Untuk mendapatkan eksposur yang tepat, coba mode Prioritas Apertur "
                              "atau Prioritas Rana. " + lineEndTest;
    UNDER_EXPOSURE_MANUAL_2 = "Sebelum menjepret foto, periksa pengukur cahaya untuk melihat "
                              "seberapa terang hasilnya nanti. " + lineEndTest;
    // Praise with a hint, for a high ISO used without need. ISO_2 defends a high ISO in dim light,
    // so the two contradict each other if joined.
    ISO_1 = "Lumayan! Lain kali, turunkan ISO-nya: kecuali kamu punya alasan memakai ISO tinggi, "
            "ISO terendah memberi foto yang paling bersih. " + lineEndTest;
    ISO_2 = "Dalam cahaya seredup ini, kamu memang butuh ISO tinggi. Sedikit noise lebih baik "
            "daripada foto kabur karena kamera goyang! " + lineEndTest;

    // Numbers 7 and 8 praise exposure and sharpness outright, so this set belongs to a photo that
    // has both right.
    RANDOM_GOOD_PHRASE_1 = "Jepretan hebat! " + lineEndTest;
    RANDOM_GOOD_PHRASE_2 = "Kerja bagus! " + lineEndTest;
    RANDOM_GOOD_PHRASE_3 = "Foto yang indah! " + lineEndTest;
    RANDOM_GOOD_PHRASE_4 = "Bagus sekali! " + lineEndTest;
    RANDOM_GOOD_PHRASE_5 = "Luar biasa! " + lineEndTest;
    RANDOM_GOOD_PHRASE_6 = "Fotonya keren sekali! " + lineEndTest;
    RANDOM_GOOD_PHRASE_7 = "Eksposurnya sempurna! " + lineEndTest;
    RANDOM_GOOD_PHRASE_8 = "Indah dan tajam! " + lineEndTest;
    RANDOM_GOOD_PHRASE_9 = "Tepat sasaran! " + lineEndTest;
    RANDOM_GOOD_PHRASE_10 = "Jepretan yang fantastis! " + lineEndTest;
    RANDOM_GOOD_PHRASE_11 = "Mantap! " + lineEndTest;
    RANDOM_GOOD_PHRASE_12 = "Hasilnya bagus! " + lineEndTest;

    // An again-phrase can also praise the first good photo after several in Program mode, so
    // none of them counts photos or speaks of a streak.
    RANDOM_GOOD_AGAIN_1 = "Satu lagi jepretan hebat! " + lineEndTest;
    RANDOM_GOOD_AGAIN_2 = "Kamu berhasil lagi! " + lineEndTest;
    RANDOM_GOOD_AGAIN_3 = "Satu lagi yang bagus! " + lineEndTest;
    RANDOM_GOOD_AGAIN_4 = "Dan satu lagi! " + lineEndTest;
    RANDOM_GOOD_AGAIN_5 = "Satu lagi foto yang apik! " + lineEndTest;
    RANDOM_GOOD_AGAIN_6 = "Keren, satu lagi yang tajam! " + lineEndTest;
    RANDOM_GOOD_AGAIN_7 = "Satu lagi yang juara! " + lineEndTest;
    RANDOM_GOOD_AGAIN_8 = "Sekali lagi, bagus sekali! " + lineEndTest;
    RANDOM_GOOD_AGAIN_9 = "Satu lagi foto yang luar biasa! " + lineEndTest;
    // Called without arguments after both praise groups have been filled, so it can find their
    // final text in the object. An assignment to a praise string placed after it might undo its
    // work or be missed by it.
    ReusePraiseForRepeats();
    // Assumes that the photo was taken in Program mode; in another mode the suggestion to leave
    // Program would make no sense.
    ADDL_GOOD_1 = "Sekarang coba mode eksposur selain Program (P) agar kamu punya lebih banyak "
                  "kendali kreatif. " + lineEndTest;
    ADDL_GOOD_2 = "Cari ide untuk pengaturan lain? Ketuk Contoh di menu utama. " + lineEndTest;
    // "Dan kamu juga" continues earlier praise, so this cannot be the first sentence of a message.
    ADDL_GOOD_3 = "Dan kamu juga berhasil membekukan kincir angin mainan yang berputar! "
                  + lineEndTest;

    // The EXTRA hints depend on distance, focal length, light and aperture. This one is for wide
    // angle from far away, the next for wide angle close up, the third for wide angle in dim
    // light.
    EXTRA_1 = "Memotret dengan sudut lebar dari jauh menampilkan banyak detail dan ruang, dan "
              "semuanya tajam, berapa pun aperturnya. " + lineEndTest;
    EXTRA_2 = "Dari dekat dengan sudut lebar, lebih banyak bagian latar belakang yang tetap tajam. "
              + lineEndTest;
    EXTRA_3 = "Dalam cahaya redup, sudut lebar juga membantu melawan goyangan kamera pada "
              "kecepatan rana lambat yang kamu perlukan. " + lineEndTest;
    // "Membuatnya" refers to the background in the sentence before. The hint suggests moving
    // closer, so it suits a shot not yet taken from close up.
    EXTRA_4 = "Latar belakangnya kabur dengan indah! Mendekat ke subjek akan membuatnya lebih "
              "kabur lagi. " + lineEndTest;
    EXTRA_5 = "Untuk latar belakang yang lebih kabur, mendekatlah atau gunakan apertur yang lebih "
              "besar (angka f lebih kecil). " + lineEndTest;
    EXTRA_6 = "Zoom in, mendekat, dan memakai apertur besar: begitulah cara mendapatkan ruang "
              "tajam yang paling sempit! " + lineEndTest;
    // Differs from EXTRA_6 in the aperture: there the large opening is already in use, here it is
    // the one step left.
    EXTRA_7 = "Zoom in dan mendekat membuat ruang tajam sempit. Apertur yang lebih besar (angka f "
              "lebih kecil) akan membuatnya lebih sempit lagi. " + lineEndTest;
}
