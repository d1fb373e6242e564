// Takes the photo of one example preset headless, as the Examples screen loads it, and writes it
// at the size the screen shows it: lumavo_example_pictures NUMBER OUTPUT.png. The build runs it
// once per preset, so the screen's pictures always show what the photo pipeline makes of them.
#include "app/Application.h"
#include "app/Headless.h"
#include "app/HeadlessStage.h"
#include "controllers/StringManager.h"
#include "models/CameraSettings.h"
#include "platform/Fonts.h"
#include "platform/LocalStore.h"
#include "views/examples/ExamplePresets.h"
#include "views/LumavoState.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {
// The camera screen whose viewfinder window is the picture's size: blur and shake scale with
// the photo, but grain is per pixel and would fade if a larger photo were shrunk.
constexpr int STAGE_WIDTH = 808;
constexpr int STAGE_HEIGHT = 505;
// Long enough for the start-up fades and the first layouts.
constexpr double SETTLE_SECONDS = 3;
// Half as large again as the picture's place in the screen's own units, so that it stays sharp
// on large screens.
constexpr int PICTURE_WIDTH = 594;
constexpr int PICTURE_HEIGHT = 396;
}  // namespace

int main(int argc, char** argv) {
    const int number = argc == 3 ? std::atoi(argv[1]) : 0;
    if (number < 1 || number > ExamplePresets::COUNT) {
        std::fprintf(stderr, "usage: lumavo_example_pictures NUMBER OUTPUT.png, NUMBER from 1 to %d\n",
                     ExamplePresets::COUNT);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!Fonts::Register()) return 1;

    QTemporaryDir store;
    if (!store.isValid()) {
        std::fprintf(stderr, "lumavo_example_pictures: cannot make a temporary directory for the store\n");
        return 1;
    }
    LocalStore::SetDirectory(store.path());
    LocalStore(StringManager::STORE_NAME).SetValue(StringManager::LANGUAGE_KEY, StringManager::ENGLISH);
    HeadlessStage::Options options;
    options.width = STAGE_WIDTH;
    options.height = STAGE_HEIGHT;
    options.storeDirectory = store.path();
    HeadlessStage run(options, [] { return CreateLumavo(); });
    run.Advance(SETTLE_SECONDS);

    // As a tap on the example does: the camera keeps the preset's own pair through the load.
    static_cast<LumavoState*>(run.Root())->cameraSettings->SetPhotoIsExamplePhoto(true);
    const QImage photo = TakePhoto(run, ExamplePresets::All()[number - 1]);
    if (photo.isNull()) {
        std::fprintf(stderr, "lumavo_example_pictures: the camera screen made no photo of preset %d\n", number);
        return 1;
    }
    const QImage picture = photo.convertToFormat(QImage::Format_RGB32)
                               .scaled(PICTURE_WIDTH, PICTURE_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // An unchanged picture keeps its file and time stamp, so the build does not compile the
    // resource again after every change to the application that leaves the photos alone.
    QFile file(output);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == png) return 0;
    file.close();
    QDir().mkpath(QFileInfo(output).absolutePath());
    QSaveFile saved(output);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(png) != png.size() || !saved.commit()) {
        std::fprintf(stderr, "lumavo_example_pictures: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
