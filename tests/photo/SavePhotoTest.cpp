/*
 * Presses the save key in a running app and compares what lands in the Pictures folder with what
 * the badge tells the user. The fixture first takes a photo, since saving needs the photo view;
 * its tests then send the key, list the folder and look at the clips. The folder is static state
 * of PicturesFolder, which SetOverride redirects between saves.
 */
#include "photo/PhotoApp.h"
#include "platform/InputEvents.h"
#include "platform/PicturesFolder.h"
#include "platform/TextField.h"
#include "views/photo/SnappedPhotoView.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {
// The app on its photo view, saving into a Pictures folder of the test's own.
class SavePhotoTest : public ::testing::Test {
protected:
    // Two seconds of app time carry the press through the curtain and the rendering to the photo
    // view, which the first test asserts.
    SavePhotoTest() {
        app.PressShutter();
        app.H().Advance(2);
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would spoil
    // the count.
    QStringList Saved() const { return QDir(PicturesFolder::Path()).entryList(QDir::Files | QDir::Hidden); }
    bool Shown(const QString& name) const { return app.Find(name)->Visible() && app.Find("saveBadge_mc")->Visible(); }

    PhotoApp app;
};
}  // namespace

TEST_F(SavePhotoTest, CtrlSWritesThePhotoWithItsSettingsLineAndNeverOverAnother) {
    ASSERT_EQ(app.Root().CurrentView(), LumavoState::PHOTO_VIEW);
    EXPECT_FALSE(app.Find("saveBadge_mc")->Visible());
    app.H().Key(KeyboardEvent::SAVE);
    EXPECT_TRUE(Shown("savedTick_mc"));
    EXPECT_FALSE(app.Find("saveFailed_mc")->Visible());
    EXPECT_TRUE(app.Find("saveFlash_mc")->Visible());
    app.H().Key(KeyboardEvent::SAVE);  // within the same second
    const QStringList saved = Saved();
    ASSERT_EQ(saved.size(), 2) << saved.join(", ").toStdString();
    EXPECT_TRUE(saved[0].startsWith("Lumavo 2") && saved[0].endsWith(".png")) << saved[0].toStdString();

    const QImage image(QDir(PicturesFolder::Path()).filePath(saved[0]));
    EXPECT_EQ(image.size(), app.Processor().FinalPhoto()->Image().size());
    const QString line = app.Find<TextField>("photoMetaData_txt")->Text();
    EXPECT_FALSE(line.isEmpty());
    // The settings line travels inside the PNG as its Description text and must equal the one on
    // screen.
    EXPECT_EQ(image.text("Description").toStdString(), line.toStdString());

    // The confirmation goes by itself.
    app.H().Advance(SnappedPhotoView::BADGE_SECONDS + 0.5);
    EXPECT_FALSE(app.Find("saveBadge_mc")->Visible());
    EXPECT_FALSE(app.Find("saveFlash_mc")->Visible());
}

TEST_F(SavePhotoTest, AFolderThatCannotBeWrittenShowsTheFailureAndLeavesNothing) {
    QTemporaryDir place;
    QFile plain(place.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A plain file stands where the parent folder should be, so this folder cannot be made,
    // whatever the user's permissions.
    PicturesFolder::SetOverride(place.filePath("plain/Lumavo"));
    app.H().Key(KeyboardEvent::SAVE);
    EXPECT_TRUE(Shown("saveFailed_mc"));
    EXPECT_FALSE(app.Find("savedTick_mc")->Visible());
    EXPECT_FALSE(app.Find("saveFlash_mc")->Visible());
    EXPECT_EQ(QDir(place.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"plain"});
    // The photo is still there to save elsewhere.
    EXPECT_EQ(app.Root().CurrentView(), LumavoState::PHOTO_VIEW);
    // This folder does not exist yet, so the save has to make it, and has to use the new path
    // rather than the one that failed.
    PicturesFolder::SetOverride(place.filePath("elsewhere"));
    app.H().Key(KeyboardEvent::SAVE);
    EXPECT_TRUE(Shown("savedTick_mc"));
    EXPECT_EQ(QDir(place.filePath("elsewhere")).entryList(QDir::Files).size(), 1);
}

// No photo has been taken, and not even the folder may appear. The suite has a name of its own
// because gtest refuses TEST and TEST_F in one suite.
TEST(SavePhoto, OnlyThePhotoViewSaves) {
    PhotoApp app;
    app.H().Key(KeyboardEvent::SAVE);
    EXPECT_FALSE(QDir(PicturesFolder::Path()).exists());
}
