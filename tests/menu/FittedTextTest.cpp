#include "platform/TextField.h"
#include "views/menu/FittedText.h"

#include <gtest/gtest.h>

// A screen fits a text it has just given the field from its string table: wrapping sets the field
// word by word, which must not eat the text it was handed.
TEST(FittedText, WrapsTheFieldsOwnTextWhole) {
    TextField field;
    field.SetDefaultTextFormat({.size = 16});
    field.SetText("Aperture Priority");
    FittedText::Wrapped(&field, field.Text(), QRectF(0, 0, 90, 60), 30);
    EXPECT_EQ(field.Text(), "Aperture Priority");
    EXPECT_EQ(field.NumLines(), 2);
}
