/*
 * Sends a random picture through the encoder and decoder and expects the same premultiplied pixels
 * back, then damages a good encoding in several ways and expects a null image for each.
 */
#include "platform/PixelFile.h"
#include "support/PixelFixtures.h"

#include <gtest/gtest.h>

// An odd width, so that a row is no multiple of 16 bytes, and every kind of pixel.
TEST(PixelFileTest, PixelsComeBackAsTheyWent) {
    const QImage image = RandomImage(37, 11, 4);
    const QImage back = PixelFile::Decode(PixelFile::Encode(image));
    EXPECT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(back, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(PixelFileTest, BytesThatAreNoPixelFileGiveNoPicture) {
    const QByteArray good = PixelFile::Encode(RandomImage(5, 3, 1));
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    QByteArray wrongSize = good;
    // The picture is 5 pixels wide, so a 6 in this byte claims longer rows than the bytes that
    // follow can fill. The total length stays that of a good file.
    wrongSize[4] = 6;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(16)},
        {"one byte short", good.chopped(1)},
        {"one byte long", good + '\0'},
        {"other magic", wrongMagic},
        {"width not matching the rows", wrongSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PixelFile::Decode(c.bytes).isNull());
    }
}
