// Computes the pictures derived from the scene's art, the blurred backgrounds and the swept
// pinwheel stills, and writes each as OUTPUT_DIR/<name>.pixels: lumavo_derived_art OUTPUT_DIR.
// The build runs it and compiles the pictures into the resource, so the app never makes them.
#include "platform/Art.h"
#include "platform/ArtDerivation.h"
#include "platform/PixelFile.h"
#include "views/scene/DerivedPictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumavo_derived_art OUTPUT_DIR\n");
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "lumavo_derived_art: cannot make %s\n", qPrintable(directory));
        return 1;
    }
    for (const DerivedPictures::Picture& picture : DerivedPictures::All()) {
        QSvgRenderer* renderer = Art::Renderer(picture.recipe.file);
        if (!renderer || !Art::HasElement(picture.recipe.file, picture.recipe.elementId)) {
            std::fprintf(stderr, "lumavo_derived_art: no element %s in %s.svg\n", picture.recipe.elementId,
                         picture.recipe.file);
            return 1;
        }
        const QByteArray bytes = PixelFile::Encode(ArtDerivation::Make(picture.recipe, *renderer));
        const QString output = QDir(directory).filePath(picture.name + ".pixels");
        // An unchanged picture keeps its file and time stamp, so the resource is not compiled again.
        QFile file(output);
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) continue;
        file.close();
        QSaveFile saved(output);
        if (!saved.open(QIODevice::WriteOnly) || saved.write(bytes) != bytes.size() || !saved.commit()) {
            std::fprintf(stderr, "lumavo_derived_art: cannot write %s\n", qPrintable(output));
            return 1;
        }
    }
    return 0;
}
