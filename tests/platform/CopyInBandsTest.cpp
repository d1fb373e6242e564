#include "platform/CopyInBands.h"
#include "support/PixelFixtures.h"

#include <QImage>

#include <gtest/gtest.h>

// Tall enough to be shared out in bands: every row arrives.
TEST(CopyInBands, CopiesEveryRowOfImagesAlike) {
    const QImage from = RandomImage(300, 700, 5);
    QImage to(300, 700, QImage::Format_ARGB32_Premultiplied);
    to.fill(Qt::transparent);
    CopyInBands(from, to);
    EXPECT_EQ(to, from);
    QImage none;
    CopyInBands(QImage(), none);
    EXPECT_TRUE(none.isNull());
}

// A copy into an image it does not fit would leave the target as it was, which no caller can
// tell from a copy made: it stops the program, naming both.
TEST(CopyInBandsDeathTest, ImagesOfAnotherSizeOrFormatStopTheProgram) {
    struct Case {
        const char* name;
        QImage to;
        const char* message;
    };
    const QImage from = RandomImage(40, 30, 6);
    const Case cases[] = {
        {"narrower", QImage(39, 30, QImage::Format_ARGB32_Premultiplied), "40x30 .* 39x30"},
        {"shorter", QImage(40, 29, QImage::Format_ARGB32_Premultiplied), "40x30 .* 40x29"},
        {"other format", QImage(40, 30, QImage::Format_RGB32), "format"},
        {"null", QImage(), "0x0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage to = c.to;
        EXPECT_DEATH(CopyInBands(from, to), c.message);
    }
}
