/*
 * Checks the text LabelFormatter makes for shutter speeds, apertures, focal lengths and ISO
 * values. The two ladder tests read their inputs from a CameraSettings object by index, so they
 * pin the length and order of both ladders as well as the labels.
 */
#include "views/LabelFormatter.h"

#include "models/CameraSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShutterLabel {
    // The denominator of the exposure time: 1.25 means 1/1.25 = 0.8 s, and 3.3 comes to about 0.3
    // s. Entries below 4 are labelled in seconds; from 4 on the full form is a fraction and the
    // simple form the bare number.
    double value;
    const char* full;
    const char* simple;
};

// One row per ladder position, so the ladder itself is checked along with its labels.
const ShutterLabel SHUTTER_LABELS[] = {
    {1, "1''", "1''"},         {1.25, "0.8''", "0.8''"},  {1.6, "0.6''", "0.6''"},    {2, "0.5''", "0.5''"},
    {2.5, "0.4''", "0.4''"},   {3.3, "0.3''", "0.3''"},   {4, "1/4", "4"},            {5, "1/5", "5"},
    {6, "1/6", "6"},           {8, "1/8", "8"},           {10, "1/10", "10"},         {13, "1/13", "13"},
    {15, "1/15", "15"},        {20, "1/20", "20"},        {25, "1/25", "25"},         {30, "1/30", "30"},
    {40, "1/40", "40"},        {50, "1/50", "50"},        {60, "1/60", "60"},         {80, "1/80", "80"},
    {100, "1/100", "100"},     {125, "1/125", "125"},     {160, "1/160", "160"},      {200, "1/200", "200"},
    {250, "1/250", "250"},     {320, "1/320", "320"},     {400, "1/400", "400"},      {500, "1/500", "500"},
    {640, "1/640", "640"},     {800, "1/800", "800"},     {1000, "1/1000", "1000"},   {1250, "1/1250", "1250"},
    {1600, "1/1600", "1600"},  {2000, "1/2000", "2000"},  {4000, "1/4000", "4000"},
};

TEST(LabelFormatter, ShutterLabelsForTheWholeLadder) {
    CameraSettings settings;
    // Has to stop the test on a mismatch, because the loop indexes this table by the model's count
    // and would read past its end.
    ASSERT_EQ(settings.ShutterSpeedCount(), static_cast<int>(std::size(SHUTTER_LABELS)));
    for (int i = 0; i < settings.ShutterSpeedCount(); ++i) {
        const ShutterLabel& row = SHUTTER_LABELS[i];
        const double v = settings.GetShutterSpeedValueFromIndex(i);
        EXPECT_EQ(v, row.value) << "position " << i;
        EXPECT_EQ(LabelFormatter::ShutterSpeedFull(v).toStdString(), row.full) << "position " << i;
        EXPECT_EQ(LabelFormatter::ShutterSpeedSimple(v).toStdString(), row.simple) << "position " << i;
    }
}

TEST(LabelFormatter, ApertureLabelsForTheWholeLadder) {
    // Whole f-numbers carry no decimal, so 4 gives f/4 and not f/4.0.
    const char* expected[] = {"f/2.8", "f/3.2", "f/3.5", "f/4", "f/4.5", "f/5", "f/5.6", "f/6.3", "f/7.1", "f/8",
                              "f/9",   "f/10",  "f/11",  "f/13", "f/14", "f/16", "f/18", "f/20", "f/22"};
    CameraSettings settings;
    ASSERT_EQ(settings.ApertureCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < settings.ApertureCount(); ++i)
        EXPECT_EQ(LabelFormatter::Aperture(settings.GetApertureValueFromIndex(i)).toStdString(), expected[i]);
}

TEST(LabelFormatter, FocalLengthAndIsoJoinNumberAndUnit) {
    EXPECT_EQ(LabelFormatter::FocalLength(37), "37mm");
    EXPECT_EQ(LabelFormatter::FocalLength(55), "55mm");
    EXPECT_EQ(LabelFormatter::Iso(100), "ISO 100");
    EXPECT_EQ(LabelFormatter::Iso(6400), "ISO 6400");
}

}  // namespace
