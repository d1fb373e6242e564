/*
 * Walks the app through start-up, menu and tour, and saves a picture at each stop. Each pair of
 * stage size and language gets an app of its own, which gives five pictures for each of six pairs,
 * 30 in all. Without the environment variable the test is skipped.
 */
#include "events/LVControlEvent.h"
#include "support/LumavoApp.h"
#include "views/ControlNames.h"
#include "views/LumavoState.h"

#include <gtest/gtest.h>

#include <QString>

// Writes the open menu, three tour pages and the start-up hint into $LUMAVO_SCREENSHOTS for a wide
// and two narrow stages, in English and in a language with long words.
TEST(MenuScreenshots, MenuTourAndOverviewInEachStageShape) {
    const QString directory = qEnvironmentVariable("LUMAVO_SCREENSHOTS");
    if (directory.isEmpty()) GTEST_SKIP() << "set LUMAVO_SCREENSHOTS to a directory to write them";
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(768, 1024)}) {
        for (const char* language : {"en", "de"}) {
            const QString suffix = QString("%1-%2x%3.png").arg(language).arg(size.width()).arg(size.height());
            LumavoApp app({.width = size.width(), .height = size.height(), .language = language});
            Harness& h = app.H();
            h.Advance(2);
            EXPECT_TRUE(h.SavePng(directory + "/overview-" + suffix));
            h.TapNamed("ok_btn");
            h.Advance(0.5);
            // Looked up inside the menu's own clip, because other clips use the same name for
            // their buttons.
            DisplayObject* button = app.Find("menuControlsBg_mc")->Find("button_btn");
            h.Tap(button->GetBounds(&h.GetStage()).center());
            h.Advance(0.5);
            EXPECT_TRUE(h.SavePng(directory + "/menu-open-" + suffix));
            h.TapNamed("explanations_btn");
            h.Advance(2);
            EXPECT_TRUE(h.SavePng(directory + "/explanations-intro-" + suffix));
            for (const char* page : {ControlNames::APERTURE, ControlNames::DISTANCE}) {
                // Pages are selected by dispatching the event directly, so no control has to be
                // found and tapped at each stage size.
                app.Root().DispatchEvent(LVControlEvent(LVControlEvent::EXPLANATION, QString(page)));
                h.Advance(2);
                // Spaces in a page's name become hyphens to keep them out of the file name.
                EXPECT_TRUE(h.SavePng(directory + "/explanations-" + QString(page).replace(' ', '-') + "-" + suffix));
            }
        }
    }
}
